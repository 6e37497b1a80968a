// Single exercises: the equipment filter that decides which catalogue entries
// a profile allows, and the exercises built from one entry with their first
// sets, prefilled from the user's history.

#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout_exercise.h"

#include <QSet>

#include <algorithm>

namespace korvella {

namespace generator_exercises {

bool isOneOf(const QString &value, std::initializer_list<const char *> names) {
    return std::any_of(names.begin(), names.end(), [&](const char *name) { return value == QLatin1String(name); });
}

// Whether a muscle name of the catalogue names the group, as written or with
// spaces in place of underscores.
bool namesGroup(const QString &muscle, const QString &groupName) {
    if (muscle == groupName) return true;
    QString spaced = groupName;
    spaced.replace(QLatin1Char('_'), QLatin1Char(' '));
    return muscle == spaced;
}

}  // namespace generator_exercises

WorkoutPlanGeneratorService::ExerciseList WorkoutPlanGeneratorService::filterExerciseForEquipment(
    const UserEquipmentProfile &profile, const ExerciseList &exercises) {
    using generator_exercises::isOneOf;
    QSet<QString> available;
    if (profile.availableEquipment) {
        for (const auto &piece : *profile.availableEquipment) {
            if (piece && piece->equipmentId) available.insert(*piece->equipmentId);
        }
    }
    const bool holdsBodyweight = available.contains(QStringLiteral("bodyweight"));

    const auto allowed = [&](const ExerciseItem &item) {
        const bool bodyweightMain = item.mainEquipment == QLatin1String("bodyweight");
        if (profile.bodyweightOnly) {
            return bodyweightMain && std::all_of(item.otherEquipment.begin(), item.otherEquipment.end(),
                                                 [](const QString &e) {
                                                     return isOneOf(e, {"bodyweight", "exercise_mat", "motion_capture"});
                                                 });
        }
        if (!available.contains(item.mainEquipment)) return false;
        // Other equipment "bodyweight" is available exactly when the profile
        // holds it; a profile that holds it also lets bodyweight exercises
        // use a mat or motion capture.
        return std::all_of(item.otherEquipment.begin(), item.otherEquipment.end(), [&](const QString &e) {
            if (available.contains(e)) return true;
            return holdsBodyweight && bodyweightMain && isOneOf(e, {"exercise_mat", "motion_capture"});
        });
    };

    ExerciseList out;
    QSet<QString> seen;
    for (const auto &item : exercises) {
        if (!item || seen.contains(item->id) || !allowed(*item)) continue;
        seen.insert(item->id);
        out.push_back(item);
    }
    return out;
}

double WorkoutPlanGeneratorService::randomWorkingTime(ExerciseCounterType counterType, bool timeOnlyIsCardio,
                                                     bool *isCardio) {
    using T = ExerciseCounterType;
    bool cardio = false;
    bool timed = false;
    switch (counterType) {
    case T::time:
    case T::time_and_distance:
    case T::time_and_distance_and_incline:
    case T::time_and_distance_and_elevation:
    case T::time_and_floors_and_steps:
    case T::time_and_distance_and_laps:
    case T::time_and_distance_and_resistance: cardio = true; break;
    case T::time_only:
        cardio = timeOnlyIsCardio;
        timed = !timeOnlyIsCardio;
        break;
    case T::time_and_weight:
    case T::time_and_sets:
    case T::resistance_band_strength_and_time: timed = true; break;
    case T::reps_only:
    case T::reps_and_weight:
    case T::reps:
    case T::bodyweight:
    case T::resistance_band_strength: break;
    }
    if (isCardio) *isCardio = cardio;
    if (cardio) return pick(cardioDurations_);
    return timed ? pick(timedSetDurations_) : 0;
}

QCoro::Task<WorkoutPlanGeneratorService::ExercisePtr> WorkoutPlanGeneratorService::createAutomaticSingleWorkoutExercise(
    EntryPtr exerciseItem, GoalType goal, int workoutOrder, bool isBodyweightOnly, std::optional<SplitCategory> group) {
    if (!exerciseItem) co_return ExercisePtr();
    const RepsSetsRest &ranges = getRepsSetsRestRanges(goal, isBodyweightOnly);
    const double reps = pick(ranges.reps);
    const double sets = pick(ranges.sets);
    const double rest = pick(ranges.rest);
    bool isCardio = false;
    const double exerciseTime = randomWorkingTime(exerciseItem->exerciseCounterType, false, &isCardio);
    co_return createSingleWorkoutExercise(*exerciseItem, workoutOrder, exerciseTime, reps, rest, isCardio ? 1 : sets,
                                          std::nullopt, group);
}

QCoro::Task<WorkoutPlanGeneratorService::ExercisePtr> WorkoutPlanGeneratorService::createAutomaticSingleWorkoutExercise(
    EntryPtr exerciseItem, GoalType goal, int workoutOrder) {
    auto task = createAutomaticSingleWorkoutExercise(std::move(exerciseItem), goal, workoutOrder, false);
    co_return co_await std::move(task);
}

WorkoutPlanGeneratorService::ExercisePtr WorkoutPlanGeneratorService::createSingleWorkoutExercise(
    const ExerciseItem &exerciseItem, int workoutOrder, double exerciseTime, double reps, double restTime,
    double numberOfSets, const std::optional<std::vector<SetDetails>> &setDetailsArray,
    std::optional<SplitCategory> group) {
    using T = ExerciseCounterType;
    auto exercise = WorkoutExercise::create(&exerciseService_);
    setShareableItemVariables(static_cast<WorkoutItem &>(*exercise));
    exercise->workoutOrder = workoutOrder;
    exercise->exerciseId = exerciseItem.id;

    const T ownType = exerciseItem.exerciseCounterType;
    const MeasurementUnit *trackedUnit = exerciseService_.returnTrackedUnit(ownType);
    exercise->setWorkingSets(generateExerciseEstimates(exerciseItem, setDetailsArray,
                                                       trackedUnit ? *trackedUnit : UnitKilograms::instance(),
                                                       exerciseTime, reps, restTime, numberOfSets));
    exercise->exerciseCycleIndex = 0;
    exercise->exerciseName = exerciseItem.name;
    exercise->exerciseCounterType = ownType;

    exerciseLogService_.updateWorkoutExerciseWithMostRecentValues(currentUnitSystem(), *exercise);

    // The sets were built for the entry's own type; a bodyweight exercise
    // that is not timed is counted by repetitions of the body's weight.
    if (exerciseItem.mainEquipment == QLatin1String("bodyweight") && ownType != T::time && ownType != T::time_only &&
        ownType != T::time_and_sets && ownType != T::time_and_weight) {
        exercise->exerciseCounterType = T::bodyweight;
    }

    exercise->exerciseEquipment = exerciseItem.mainEquipment;
    QStringList primaryMuscles = exerciseItem.primaryMuscles;
    if (group) {
        const QString groupName = QString::fromLatin1(toString(*group));
        const auto named = std::find_if(primaryMuscles.begin(), primaryMuscles.end(), [&](const QString &muscle) {
            return generator_exercises::namesGroup(muscle, groupName);
        });
        if (named != primaryMuscles.end()) std::rotate(primaryMuscles.begin(), named, named + 1);
    }
    exercise->exercisePrimaryMuscles = std::move(primaryMuscles);
    exercise->exerciseSecondaryMuscles = exerciseItem.secondaryMuscles;
    exercise->exercisePrimaryMuscleFocus = exerciseItem.primaryMuscleFocus;
    return exercise;
}

}  // namespace korvella
