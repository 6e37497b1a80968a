#pragma once

// edit_workout applies a list of small, targeted edits to the coach's current
// workout in place: add, remove, replace or reorder an exercise, change its
// sets, reps, rest or weight, scale the intensity, add or remove a set,
// rename the workout. Untouched exercises keep their identity and logged
// sets, and logged sets are never removed. An operation that cannot be
// carried out leaves a warning; the call itself never throws.

#include "domain/domain_enums.h"
#include "core/json.h"
#include "features/assistant/domain/tools/tool_result.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class ExerciseLogServiceProtocol;
class ExerciseService;
class ExerciseStandardSet;
class ToolArguments;
class UserEquipmentProfile;
class Workout;
class WorkoutExercise;
class WorkoutPlanGeneratorServiceProtocol;

inline constexpr int kMaxEditOperations = 50;

class EditWorkoutTool {
public:
    EditWorkoutTool() = delete;

    struct Arguments {
        std::vector<Json> operations;  // the map elements, in order
        QString explanation;
    };
    // The pure argument step: more than 50 operations are refused
    // (ToolArgumentError) before any is applied.
    static Arguments readArguments(ToolArguments &arguments);

    // `unitSystem` is the user's: an update_weight value is read in it and
    // stored in the unit the set's weight already has.
    static QCoro::Task<WorkoutToolResult> execute(Json arguments, std::shared_ptr<UserEquipmentProfile> profile,
                                                  const ExerciseLogServiceProtocol *exerciseLogs,
                                                  const ExerciseService *exercises, std::shared_ptr<Workout> workout,
                                                  WorkoutPlanGeneratorServiceProtocol *generator,
                                                  UnitSystem unitSystem);

    // The exercises a target names among `exercises` (the workout's, superset
    // members in place): "all", "last", a 1-based position, else the first
    // name holding the target (or, for two or more words, every word).
    static std::vector<std::shared_ptr<WorkoutExercise>> resolveTargets(
        const QString &target, const std::vector<std::shared_ptr<WorkoutExercise>> &exercises);

    // A copy of the set under a new identifier with nothing logged: the
    // logged flag, every logged value and the time stamp cleared (its drop
    // sets' too), template and planned values kept.
    static std::shared_ptr<ExerciseStandardSet> copyWithoutTrackedFields(const ExerciseStandardSet &set);
};

}  // namespace korvella
