#include "domain/workout_plan/workout_migration.h"

#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_super_set.h"

namespace korvella::migration {

namespace {
int repairedDuration(int t) {
    if (t <= 60) return t;
    const int r = t % 300;
    return (r == 20 || r == 30 || r == 45 || r == 60) ? r : t;
}

template <typename Fn>
void forEachExerciseOf(WorkoutItem &item, Fn fn) {
    if (auto *exercise = dynamic_cast<WorkoutExercise *>(&item)) {
        fn(*exercise);
    } else if (auto *superSet = dynamic_cast<WorkoutSuperSet *>(&item)) {
        for (const auto &member : superSet->exercises) fn(*member);
    }
}

void normalizeShortTimedExercise(WorkoutExercise &exercise) {
    if (!exercise.exerciseCounterType) return;
    switch (*exercise.exerciseCounterType) {
    case ExerciseCounterType::time_only:
    case ExerciseCounterType::time_and_sets:
    case ExerciseCounterType::resistance_band_strength_and_time: break;
    default: return;
    }
    for (const auto &set : exercise.allSets()) {
        set->exerciseTime = repairedDuration(set->exerciseTime);
        set->editPlanned().exerciseTime = repairedDuration(set->planned().exerciseTime);
        if (set->actualExerciseTime) set->actualExerciseTime = repairedDuration(*set->actualExerciseTime);
    }
}
}  // namespace

double createdByMajor(const ShareableItem &record) {
    const QString version = record.createdByAppVersion.value_or(QStringLiteral("3.0"));
    bool ok = false;
    const double major = version.section(QLatin1Char('.'), 0, 0).toDouble(&ok);
    return ok ? major : 3;
}

void updateWorkoutItem(WorkoutItem &item) {
    forEachExerciseOf(item, [](WorkoutExercise &exercise) {
        updateCardioExerciseTimes(exercise.warmupSets(), exercise);
        updateCardioExerciseTimes(exercise.workingSets(), exercise);
    });
}

void updateCardioExerciseTimes(const std::vector<std::shared_ptr<ExerciseStandardSet>> &sets,
                               const WorkoutExercise &exercise) {
    if (!exercise.exercisePrimaryMuscles.contains(QStringLiteral("cardio"))) return;
    for (const auto &set : sets) {
        set->exerciseTime *= 60;
        set->editPlanned().exerciseTime *= 60;
        if (set->actualExerciseTime) *set->actualExerciseTime *= 60;
    }
}

void normalizeShortTimedExerciseDurations(WorkoutItem &item) {
    forEachExerciseOf(item, [](WorkoutExercise &exercise) { normalizeShortTimedExercise(exercise); });
}

Workout &convertWorkout(Workout &workout, const std::optional<QString> &appVersion) {
    // Only the versions that wrote minutes could hold the short-duration
    // fault; a current record's 360 s or 1845 s is a real duration. The
    // stamp below makes both steps run once.
    if (createdByMajor(workout) < kFirstMigratedMajor) {
        for (const auto &item : workout.workoutItems()) {
            updateWorkoutItem(*item);
            normalizeShortTimedExerciseDurations(*item);
        }
    }
    workout.createdByAppVersion = appVersion;
    return workout;
}

AdvancedExerciseLogItem &convertAdvancedExerciseLog(AdvancedExerciseLogItem &log,
                                                    const std::optional<QString> &appVersion) {
    if (createdByMajor(log) < kFirstMigratedMajor && log.workoutItem) updateWorkoutItem(*log.workoutItem);
    log.createdByAppVersion = appVersion;
    return log;
}

WorkoutPlan &convertWorkoutPlan(WorkoutPlan &plan, const std::optional<QString> &appVersion) {
    if (plan.dynamicWorkout) convertWorkout(*plan.dynamicWorkout, appVersion);
    if (plan.temporaryWorkout) convertWorkout(*plan.temporaryWorkout, appVersion);
    for (const auto &week : plan.schedule) {
        for (int index = 0; index < 7; ++index) {
            const auto day = week->returnWorkoutPlanDay(index);
            if (!day) continue;
            for (const auto &workout : day->workouts()) convertWorkout(*workout, appVersion);
            day->setWorkouts(day->workouts());  // sorted and notified
            week->setWorkoutPlanDay(index, day);
        }
    }
    plan.createdByAppVersion = appVersion;
    return plan;
}

}  // namespace korvella::migration
