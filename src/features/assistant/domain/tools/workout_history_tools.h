#pragma once

// query_workouts lists the recent workout sessions, optionally with their
// exercises and logged sets; query_exercise_history follows one exercise,
// named in free text, across its sessions, with the heaviest set of the
// window and a weight trend. Both read only; neither throws: a failure is an
// error result.

#include "domain/domain_enums.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

namespace korvella {

class AdvancedExerciseLogItem;
class ExerciseLogServiceProtocol;
class ExerciseService;
class ExerciseStandardSet;
class ToolArguments;
class WorkoutExercise;

class QueryWorkoutsTool {
public:
    QueryWorkoutsTool() = delete;

    struct Arguments {
        long long daysBack = 30;  // within +-36,500
        std::optional<long long> limit;
        QString muscleGroup;
        bool includeExercises = false;
        bool includeSets = false;
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, const ExerciseLogServiceProtocol &exerciseLogs,
                                     UnitSystem unitSystem);

    // The set's map: "warmup", "is_pr", then the keys of each field of the
    // exercise's set field sequence, in the user's units.
    static Json serializeSet(const WorkoutExercise &exercise, const ExerciseStandardSet &set, UnitSystem unitSystem);
    // True when the set's record map holds a field marked as a record.
    static bool hasPR(const ExerciseStandardSet &set);
};

class QueryExerciseHistoryTool {
public:
    QueryExerciseHistoryTool() = delete;

    struct Arguments {
        QString exerciseName;
        long long daysBack = 90;  // within +-36,500
        std::optional<long long> limit;
        bool includeSets = false;
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, const ExerciseLogServiceProtocol &exerciseLogs,
                                     const ExerciseService &exercises, UnitSystem unitSystem);
};

// The set's weight in the user's unit (kilograms for metric, pounds
// otherwise): its logged tracked value, else its current one, when that is a
// mass; none otherwise.
std::optional<double> setWeightInUserUnit(const ExerciseStandardSet &set, UnitSystem unitSystem);

}  // namespace korvella
