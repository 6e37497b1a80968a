// Saved workouts (the workout bank) and the dynamic plans, whose one workout
// is generated again whenever its goal, level, equipment, muscles or time
// change.

#include "services/workout_plan/workout_plan_service.h"

#include "domain/user/user_equipment.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/id_generator.h"
#include "services/database/data_service_protocol.h"
#include "services/workout_plan/record_lists.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include <QPointer>

namespace korvella {

namespace {

QString describeTargetMuscles(const std::vector<SplitCategory> &muscles) {
    QStringList names;
    for (const SplitCategory muscle : muscles) {
        const auto name = toString(muscle);
        names.append(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

}  // namespace

// --- Saved workouts ---

QCoro::Task<void> WorkoutPlanService::saveWorkoutToSavedWorkouts(WorkoutPtr workout) {
    if (!workout) co_return;
    QPointer<WorkoutPlanService> self(this);
    WorkoutPtr copy = workout->copyObject();
    copy->workoutId = ids().newId();
    DataServiceProtocol &data = dataService_;
    runDetached(data.saveSavedWorkoutsLocally({copy}));
    savedWorkouts_->push_back(copy);
    if (const auto uid = userService_.currentUserId()) {
        co_await data.saveSavedWorkoutToDatabase(*uid, copy);
        if (!self) co_return;
    }
    notify();
}

void WorkoutPlanService::deleteWorkoutFromSavedWorkouts(WorkoutPtr workout) {
    if (!workout) return;
    // A new list, so that observers comparing lists by identity see a change.
    auto workouts = std::make_shared<WorkoutList>(*savedWorkouts_);
    const auto found = workout_lists::findEntry(*workouts, workout);
    if (found != workouts->end()) workouts->erase(found);
    runDetached(dataService_.deleteSavedWorkoutFromLocal(workout));
    if (userService_.currentUserId()) runDetached(dataService_.deleteSavedWorkoutFromDatabase(workout));
    savedWorkouts_ = std::move(workouts);
    notifyAfterNextFrame();
}

void WorkoutPlanService::duplicateWorkoutFromSavedWorkouts(WorkoutPtr workout) {
    if (!workout) return;
    WorkoutPtr copy = workout->copyObject();
    copy->workoutId = ids().newId();
    const QDateTime now = clock().now();
    copy->dateCreated = now;
    copy->lastDateUpdated = now;
    savedWorkouts_->push_back(copy);
    runDetached(dataService_.saveSavedWorkoutsLocally(*savedWorkouts_));
    if (const auto uid = userService_.currentUserId()) runDetached(dataService_.saveSavedWorkoutToDatabase(*uid, copy));
    notifyAfterNextFrame();
}

// --- Dynamic plans ---

QCoro::Task<void> WorkoutPlanService::updateDynamicWorkout(PlanPtr plan) {
    if (!plan) co_return;
    QPointer<WorkoutPlanService> self(this);
    const ProfilePtr profile = userEquipmentProfileService_.returnEquipmentProfile(plan->equipmentProfileId);
    WorkoutPlanGeneratorServiceProtocol &generator = workoutPlanGeneratorService_;
    WorkoutPtr workout = co_await generator.createDynamicWorkout(profile, plan->experienceLevel, plan->goal,
                                                                 *plan->settings.workoutDays, plan->settings);
    if (!self) co_return;
    if (workout) workout->workoutId = ids().newId();
    plan->dynamicWorkout = workout;
    workoutPlan_ = plan;
    if (plan->dynamicWorkout) cacheWorkoutVideos(*plan->dynamicWorkout);
    notify();
    co_await saveCurrentWorkoutPlanToDatabase();
}

void WorkoutPlanService::finishDynamicChange(WorkoutPlan &plan, const PlanPtr &planPtr) {
    if (plan.dynamicWorkout) plan.dynamicWorkout->notifyListeners();
    plan.notifyListeners();
    workoutPlan_ = planPtr;
    notify();
    startPlanSave();
}

QCoro::Task<void> WorkoutPlanService::regenerateAndFinishDynamicChange(PlanPtr plan) {
    QPointer<WorkoutPlanService> self(this);
    co_await updateDynamicWorkout(plan);
    if (self) finishDynamicChange(*plan, plan);
}

QCoro::Task<void> WorkoutPlanService::updateOverallDynamicGoal(GoalType goal, PlanPtr plan) {
    if (!plan) co_return;
    plan->goal = goal;
    co_await regenerateAndFinishDynamicChange(plan);
}

QCoro::Task<void> WorkoutPlanService::updateOverallDynamicDifficulty(ExperienceLevel experienceLevel, PlanPtr plan) {
    if (!plan) co_return;
    plan->experienceLevel = experienceLevel;
    co_await regenerateAndFinishDynamicChange(plan);
}

QCoro::Task<void> WorkoutPlanService::updateDynamicWorkoutEquipmentProfile(ProfilePtr profile, PlanPtr plan) {
    if (!plan) co_return;
    if (profile) plan->equipmentProfileId = profile->id;
    co_await regenerateAndFinishDynamicChange(plan);
}

QCoro::Task<void> WorkoutPlanService::updateOverallDynamicWorkoutTargetMuscles(bool regenerate,
                                                                               std::vector<SplitCategory> targetMuscles,
                                                                               PlanPtr plan) {
    if (!plan) co_return;
    QPointer<WorkoutPlanService> self(this);
    plan->settings.targetMuscles = std::move(targetMuscles);
    if (regenerate) {
        co_await updateDynamicWorkout(plan);
        if (!self) co_return;
    }
    debugLine(QStringLiteral("target muscles: ") + describeTargetMuscles(plan->settings.targetMuscles));
    finishDynamicChange(*plan, plan);
}

QCoro::Task<void> WorkoutPlanService::updateDynamicWorkoutTime(PlanPtr plan, double minutes) {
    if (!plan) co_return;
    QPointer<WorkoutPlanService> self(this);
    debugLine(QStringLiteral("target muscles: ") + describeTargetMuscles(plan->settings.targetMuscles));
    std::vector<SplitCategory> categories;
    if (plan->dynamicWorkout) categories = plan->dynamicWorkout->returnSplitCategoriesFromPrimaryMuscles();
    if (categories.empty()) categories = plan->settings.targetMuscles;
    const ProfilePtr profile = userEquipmentProfileService_.returnEquipmentProfile(plan->equipmentProfileId);
    WorkoutPlanGeneratorServiceProtocol &generator = workoutPlanGeneratorService_;
    WorkoutPtr workout = co_await generator.createAutomaticWorkout(profile, plan->experienceLevel, plan->goal,
                                                                   std::move(categories), minutes,
                                                                   plan->settings.injuredMuscles);
    if (!self) co_return;
    plan->dynamicWorkout = workout;
    finishDynamicChange(*plan, plan);
}

}  // namespace korvella
