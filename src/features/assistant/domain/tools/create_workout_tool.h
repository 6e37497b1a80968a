#pragma once

// create_workout and modify_workout: the model's exercise list, resolved to
// catalogue exercises (kept away from what was trained in the last seven
// days and from what the equipment profile cannot serve), written as the set
// details the workout generator builds a workout from. Nothing is stored: the
// workout becomes the coach's current workout.

#include "core/json.h"
#include "features/assistant/domain/tools/tool_result.h"

#include <qcoro/qcorotask.h>

#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace korvella {

class ExerciseItem;
class ExerciseLogServiceProtocol;
class ExerciseService;
class GamificationServiceProtocol;
class ToolArguments;
class UserEquipmentProfile;
class Workout;
class WorkoutPlanGeneratorServiceProtocol;

inline constexpr int kMaxWorkoutExercises = 30;
inline constexpr int kMaxListedSets = 20;

class CreateWorkoutTool {
public:
    CreateWorkoutTool() = delete;

    // The pure argument step of both tools over the workout map: too many
    // exercises, a set list too long and over-long names are refused
    // (ToolArgumentError); numbers are clamped later, where they are read.
    static void readArguments(ToolArguments &arguments, const Json &workoutMap);

    // `requestedDuration`: the whole number the model sent (none when absent).
    static QCoro::Task<WorkoutToolResult> execute(Json workoutMap, std::shared_ptr<UserEquipmentProfile> profile,
                                                  const ExerciseLogServiceProtocol *exerciseLogs,
                                                  const ExerciseService *exercises,
                                                  GamificationServiceProtocol *gamification,
                                                  WorkoutPlanGeneratorServiceProtocol *generator,
                                                  std::optional<double> requestedDuration);

    // Replaces the map's "exercises" with transformed exercise maps.
    static void transformExercises(Json &workoutMap, const ExerciseService &exercises,
                                   const UserEquipmentProfile *profile, const ExerciseLogServiceProtocol *exerciseLogs);

    // "ai_" + the lower-cased name with every character outside a-z and 0-9 as "_".
    static QString aiExerciseId(const QString &name);

private:
    friend struct CreateWorkoutToolProbe;
    static std::shared_ptr<ExerciseItem> resolveExerciseItem(const QString &name, const ExerciseService &exercises);
    static std::shared_ptr<ExerciseItem> resolveConstrainedExercise(
        const UserEquipmentProfile *profile, const ExerciseService &exercises, std::shared_ptr<ExerciseItem> resolved,
        const QSet<QString> &recentIds, const QSet<QString> &recentNames, const QSet<QString> &usedIds,
        const QSet<QString> &usedNames);
};

class ModifyWorkoutTool {
public:
    ModifyWorkoutTool() = delete;
    static QCoro::Task<WorkoutToolResult> execute(Json workoutMap, std::shared_ptr<UserEquipmentProfile> profile,
                                                  const ExerciseLogServiceProtocol *exerciseLogs,
                                                  const ExerciseService *exercises,
                                                  std::shared_ptr<Workout> currentWorkout,
                                                  WorkoutPlanGeneratorServiceProtocol *generator);
};

}  // namespace korvella
