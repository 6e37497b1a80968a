#pragma once

// Upgrades workout records written by older app versions as they are read:
// cardio times from minutes to seconds, the repair of short timed durations
// that those versions stored wrongly, and the version stamp. Pure functions
// over the records: they never read or write a store.

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class AdvancedExerciseLogItem;
class ShareableItem;
class Workout;
class WorkoutExercise;
class WorkoutItem;
class WorkoutPlan;

namespace migration {

// Records of major versions before this one stored cardio times in minutes
// and could carry the short-duration fault.
inline constexpr double kFirstMigratedMajor = 3;

// The major version that wrote `record` ("3.0" when it does not say; an
// unreadable version counts as 3).
double createdByMajor(const ShareableItem &record);

// Cardio sets of the item's exercises from minutes to seconds.
void updateWorkoutItem(WorkoutItem &item);
void updateCardioExerciseTimes(const std::vector<std::shared_ptr<ExerciseStandardSet>> &sets,
                               const WorkoutExercise &exercise);
// Repairs the short timed durations older versions stored wrongly.
void normalizeShortTimedExerciseDurations(WorkoutItem &item);

// Each upgrades a record written before kFirstMigratedMajor, then stamps it
// with `appVersion` (the running app's), so the upgrade runs once.
Workout &convertWorkout(Workout &workout, const std::optional<QString> &appVersion);
AdvancedExerciseLogItem &convertAdvancedExerciseLog(AdvancedExerciseLogItem &log,
                                                    const std::optional<QString> &appVersion);
WorkoutPlan &convertWorkoutPlan(WorkoutPlan &plan, const std::optional<QString> &appVersion);

}  // namespace migration
}  // namespace korvella
