#pragma once

// What workout editing hands to the app-wide coach: regenerating a workout
// for a duration, an equipment profile or target muscles, and a free
// instruction about the workout. Whether the coach can take a control's
// request now is asked per mode: the free instruction opens the coach in
// workoutModification, the regenerations run it in workoutCreation.

#include "domain/domain_enums.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/assistant_status.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>
#include <vector>

namespace korvella {

class MealLogItem;
class NutritionDayLogItem;
class UserEquipmentProfile;
class Workout;
class WorkoutPlan;

// The data of a workout-modification conversation.
struct WorkoutModificationRequest {
    QString instructions;  // the text, or the recorded audio file's path
    bool isAudio = false;
    std::shared_ptr<Workout> workout;
};

class WorkoutEditCoachProtocol {
public:
    virtual ~WorkoutEditCoachProtocol() = default;

    // Whether the coach can open (or run) a conversation of `mode` now.
    virtual bool canOpen(AssistantMode mode) const = 0;
    virtual QCoro::Task<void> adjustWorkoutDuration(int minutes, std::shared_ptr<Workout> workout) = 0;
    virtual QCoro::Task<void> adjustTargetEquipmentProfile(bool forWholePlan,
                                                           std::shared_ptr<UserEquipmentProfile> profile,
                                                           std::shared_ptr<Workout> workout) = 0;
    virtual QCoro::Task<void> adjustTargetMusclesInWorkout(std::vector<SplitCategory> muscles,
                                                           std::shared_ptr<Workout> workout) = 0;
    // Opens the coach in `mode` with the request (workoutModification), or
    // with none (guidedWorkoutPlan from the plans list).
    virtual void toggle(AssistantMode mode, WorkoutModificationRequest request) = 0;
    // Opens the guided questions that build one workout on `day` of the
    // plan's current week (guidedWorkout, from the add-workout sheet).
    virtual void openGuidedWorkout(WeekDay day) { notTaken("openGuidedWorkout", day); }

    // The plan settings' regenerations, run in workoutCreation. A coach that
    // does not take them logs the request and changes nothing.
    virtual QCoro::Task<void> adjustWorkoutPlanGoal(GoalType goal, std::shared_ptr<WorkoutPlan> plan) {
        notTaken("adjustWorkoutPlanGoal", goal, plan);
        co_return;
    }
    virtual QCoro::Task<void> adjustWorkoutPlanDifficulty(ExperienceLevel level, std::shared_ptr<WorkoutPlan> plan) {
        notTaken("adjustWorkoutPlanDifficulty", level, plan);
        co_return;
    }
    virtual QCoro::Task<void> adjustDynamicWorkoutPlanTargetMuscles(std::vector<SplitCategory> muscles,
                                                                    std::shared_ptr<WorkoutPlan> plan) {
        notTaken("adjustDynamicWorkoutPlanTargetMuscles", muscles, plan);
        co_return;
    }
    // The food logging screens' requests for one meal of one day log: the
    // food camera (nutritionCamera), or a typed or recorded description
    // (foodDescription, whose recording's file the coach owns from here).
    virtual void toggleFoodLogging(AssistantMode mode, QString description, bool isAudio,
                                   std::shared_ptr<MealLogItem> meal, std::shared_ptr<NutritionDayLogItem> dayLog) {
        notTaken("toggleFoodLogging", mode, description, isAudio, meal, dayLog);
    }
    // The coach's loading look over the app, and closing the coach again.
    virtual void showLoading() { notTaken("showLoading"); }
    virtual void deactivate() { notTaken("deactivate"); }

private:
    template <typename... Ignored>
    static void notTaken(const char *request, const Ignored &...) {
        KorvellaLogger::log(QStringLiteral("The coach does not take ") + QLatin1String(request) +
                                QStringLiteral(" yet: it changes nothing"),
                            EKorvellaLoggerLevels::warning);
    }
};

}  // namespace korvella
