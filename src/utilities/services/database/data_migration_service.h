#pragma once

// Upgrades workout records written by older app versions as they are
// loaded: cardio times from minutes to seconds, the repair of short timed
// durations that those versions stored wrongly, and the version stamp.
// Never reads or writes a store itself.

#include "core/change_notifier.h"

#include <QString>

#include <optional>
#include <vector>

namespace korvella {

class AdvancedExerciseLogItem;
class ExerciseStandardSet;
class ShareableItem;
class UserServiceProtocol;
class Workout;
class WorkoutExercise;
class WorkoutItem;
class WorkoutPlan;

class DataMigrationServiceProtocol : public ChangeNotifier {
public:
    virtual Workout &convertWorkout(Workout &workout) = 0;
    virtual AdvancedExerciseLogItem &convertAdvancedExerciseLog(AdvancedExerciseLogItem &log) = 0;
    virtual WorkoutPlan &convertWorkoutPlan(WorkoutPlan &plan) = 0;
    virtual void createWeeklyWorkoutGoalFromWorkoutPlan(WorkoutPlan &plan, UserServiceProtocol &userService) = 0;
};

class DataMigrationService : public DataMigrationServiceProtocol {
public:
    // Records of major versions before this one stored cardio times in
    // minutes and could carry the short-duration fault.
    static constexpr double kFirstMigratedMajor = 3;

    // `appVersion` stamps upgraded records; by default the running app's version.
    explicit DataMigrationService(std::optional<QString> appVersion = std::nullopt);

    static double createdByMajor(const ShareableItem &record);
    Workout &convertWorkout(Workout &workout) override;
    AdvancedExerciseLogItem &convertAdvancedExerciseLog(AdvancedExerciseLogItem &log) override;
    WorkoutPlan &convertWorkoutPlan(WorkoutPlan &plan) override;
    // Fills a missing weekly workout goal from the plan's current week; a
    // plan whose current week cannot be read or holds no workout is skipped.
    void createWeeklyWorkoutGoalFromWorkoutPlan(WorkoutPlan &plan, UserServiceProtocol &userService) override;

    static void updateWorkoutItem(WorkoutItem &item);
    static void updateCardioExerciseTimes(const std::vector<std::shared_ptr<ExerciseStandardSet>> &sets,
                                          const WorkoutExercise &exercise);
    static void normalizeShortTimedExerciseDurations(WorkoutItem &item);

private:
    static void normalizeShortTimedExercise(WorkoutExercise &exercise);
    std::optional<QString> appVersion() const;

    std::optional<QString> appVersion_;
};

}  // namespace korvella
