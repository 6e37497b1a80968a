#pragma once

// suggest_exercises lists catalogue exercises for named muscle groups;
// substitute_exercise finds replacements for one exercise: other exercises
// for the same main muscle that the equipment profile allows and that were
// not trained in the last seven days, best first. Neither changes a workout;
// neither throws: a failure is an error result.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace korvella {

class ExerciseItem;
class ExerciseLogServiceProtocol;
class ExerciseService;
class ToolArguments;
class UserEquipmentProfile;

inline constexpr int kMaxTargetMuscles = 30;
inline constexpr int kMaxAlternatives = 8;

class SuggestExercisesTool {
public:
    SuggestExercisesTool() = delete;

    struct Arguments {
        QStringList targetMuscles;
        bool musclesGiven = false;
        long long count = 5;  // may be negative, which the tool refuses
    };
    // "target_muscles" must hold texts only (ToolArgumentError).
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, const ExerciseService &exercises);
};

class SubstituteExerciseTool {
public:
    SubstituteExerciseTool() = delete;

    struct Arguments {
        QString exerciseName;  // trimmed
        std::optional<QString> reason;
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, std::shared_ptr<UserEquipmentProfile> profile,
                                     const ExerciseLogServiceProtocol *exerciseLogs, const ExerciseService &exercises);

    // The difficulty, plus 3 when the profile is absent or not
    // bodyweight-only and the exercise needs equipment.
    static int equipmentScore(const ExerciseItem &exercise, const UserEquipmentProfile *profile);
};

}  // namespace korvella
