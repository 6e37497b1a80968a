#include "services/database/data_migration_service.h"

#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout_migration.h"
#include "domain/workout_plan/workout_plan.h"

namespace korvella {

DataMigrationService::DataMigrationService(std::optional<QString> appVersion) : appVersion_(std::move(appVersion)) {}

Workout &DataMigrationService::convertWorkout(Workout &workout) {
    return migration::convertWorkout(workout, appVersion_);
}

AdvancedExerciseLogItem &DataMigrationService::convertAdvancedExerciseLog(AdvancedExerciseLogItem &log) {
    return migration::convertAdvancedExerciseLog(log, appVersion_);
}

WorkoutPlan &DataMigrationService::convertWorkoutPlan(WorkoutPlan &plan) {
    return migration::convertWorkoutPlan(plan, appVersion_);
}

void DataMigrationService::createWeeklyWorkoutGoalFromWorkoutPlan(WorkoutPlan &plan, UserServiceProtocol &userService) {
    if (userService.streakWeeklyWorkoutGoal()) return;
    const std::optional<int> workouts = plan.tryNumberOfWorkoutsInCurrentWeek();
    if (!workouts || *workouts <= 0) return;  // no readable week: no goal rather than a goal of 0
    userService.setStreakWeeklyWorkoutGoal(*workouts);
    userService.saveUserInDatabase();
}

}  // namespace korvella
