#pragma once

// Upgrades workout records written by older app versions as they are
// loaded (the rules are the model's, in workout_migration.h), and fills a
// missing weekly workout goal from a plan. Never reads or writes a store.


#include <QString>

#include <optional>

namespace korvella {

class AdvancedExerciseLogItem;
class ExerciseStandardSet;
class UserServiceProtocol;
class Workout;
class WorkoutPlan;

class DataMigrationServiceProtocol {
public:
    virtual ~DataMigrationServiceProtocol() = default;
    virtual Workout &convertWorkout(Workout &workout) = 0;
    virtual AdvancedExerciseLogItem &convertAdvancedExerciseLog(AdvancedExerciseLogItem &log) = 0;
    virtual WorkoutPlan &convertWorkoutPlan(WorkoutPlan &plan) = 0;
    virtual void createWeeklyWorkoutGoalFromWorkoutPlan(WorkoutPlan &plan, UserServiceProtocol &userService) = 0;
};

// The service face of the record migration (domain/workout_plan/
// workout_migration.h) for the services that load records: it stamps what it
// upgrades with the app version it was given.
class DataMigrationService : public DataMigrationServiceProtocol {
public:
    explicit DataMigrationService(std::optional<QString> appVersion);

    Workout &convertWorkout(Workout &workout) override;
    AdvancedExerciseLogItem &convertAdvancedExerciseLog(AdvancedExerciseLogItem &log) override;
    WorkoutPlan &convertWorkoutPlan(WorkoutPlan &plan) override;
    // Fills a missing weekly workout goal from the plan's current week; a
    // plan whose current week cannot be read or holds no workout is skipped.
    void createWeeklyWorkoutGoalFromWorkoutPlan(WorkoutPlan &plan, UserServiceProtocol &userService) override;

private:
    std::optional<QString> appVersion_;
};

}  // namespace korvella
