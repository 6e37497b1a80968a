// Moving a workout on after a finished session: per exercise nothing, a
// replacement once its cycle has reached the plan's refresh interval, or one
// random option (more repetitions, time, weight or distance, or less rest)
// applied to all of its sets. The whole-workout entry works on deep copies,
// so the caller's items stay as they are whatever happens.

#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include "domain/helperfunctions.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/number_formatters.h"
#include "core/random_source.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace generator_progression {

using O = ProgressionOption;
using T = ExerciseCounterType;

bool isTimedCounterType(T type) {
    switch (type) {
    case T::time:
    case T::time_only:
    case T::time_and_sets:
    case T::time_and_weight:
    case T::time_and_floors_and_steps:
    case T::resistance_band_strength_and_time:
    case T::time_and_distance:
    case T::time_and_distance_and_incline:
    case T::time_and_distance_and_elevation:
    case T::time_and_distance_and_laps:
    case T::time_and_distance_and_resistance: return true;
    default: return false;
    }
}

std::vector<O> optionsFor(std::optional<T> type) {
    if (!type) return {O::no_changes};
    switch (*type) {
    case T::bodyweight:
    case T::reps_only: return {O::increased_reps, O::decreased_rest_time};
    case T::reps_and_weight:
    case T::reps: return {O::increased_reps, O::increased_weight};
    case T::time:
    case T::time_only:
    case T::time_and_floors_and_steps: return {O::increased_exercise_time};
    case T::time_and_sets:
    case T::resistance_band_strength_and_time: return {O::increased_exercise_time, O::decreased_rest_time};
    case T::time_and_distance:
    case T::time_and_distance_and_elevation:
    case T::time_and_distance_and_incline:
    case T::time_and_distance_and_laps:
    case T::time_and_distance_and_resistance: return {O::increased_exercise_time, O::increased_distance};
    case T::time_and_weight:
    case T::resistance_band_strength: return {O::no_changes};
    }
    return {O::no_changes};
}

template <typename Fn>
void forEachSet(const std::vector<ExerciseStandardSetPtr> &sets, Fn &&fn) {
    for (const auto &set : sets) {
        if (set) fn(*set);
    }
}

}  // namespace generator_progression

QCoro::Task<std::optional<ProgressedWorkoutItems>> WorkoutPlanGeneratorService::generateProgressedWorkoutItems(
    std::shared_ptr<WorkoutPlan> plan, std::optional<QString> equipmentProfileId, Items workoutItems) {
    using O = ProgressionOption;
    if (!plan) throw std::invalid_argument("generateProgressedWorkoutItems: no plan");
    const auto profile =
        userEquipmentProfileService_.returnEquipmentProfile(equipmentProfileId.value_or(QStringLiteral("all_equipment")));

    // Everything below works on the copies: an error part-way leaves the
    // caller's items exactly as they were.
    Items copies;
    copies.reserve(workoutItems.size());
    for (const auto &item : workoutItems) copies.push_back(item ? item->copyKeepingIdentity() : nullptr);

    ProgressedWorkoutItems result;
    result.items.reserve(copies.size());
    result.progressionChanges.reserve(copies.size());
    for (const auto &item : copies) {
        auto options = std::make_shared<std::vector<ProgressionOption>>();
        auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(item);
        auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item);
        if (!item || item->returnNumberOfLoggedTotalSets() == 0) {
            if (superSet) {
                options->assign(superSet->exercises.size(), O::no_changes);
            } else {
                options->push_back(O::no_changes);
            }
            result.items.push_back(item);
        } else if (exercise) {
            auto [progressed, option] = co_await progressWorkoutExercise(plan, profile, false, {}, exercise);
            options->push_back(option);
            result.items.push_back(std::move(progressed));
        } else if (superSet) {
            auto [progressed, memberOptions] = co_await progressWorkoutSuperSet(plan, profile, superSet);
            *options = std::move(memberOptions);
            result.items.push_back(std::move(progressed));
        } else {
            options->push_back(O::no_changes);
            result.items.push_back(item);
        }
        result.progressionChanges.push_back(std::move(options));
    }
    co_return result;
}

QCoro::Task<std::pair<WorkoutPlanGeneratorService::SuperSetPtr, std::vector<ProgressionOption>>>
WorkoutPlanGeneratorService::progressWorkoutSuperSet(std::shared_ptr<WorkoutPlan> plan,
                                                     std::shared_ptr<UserEquipmentProfile> profile,
                                                     SuperSetPtr superSet) {
    std::vector<ProgressionOption> options;
    for (std::size_t i = 0; i < superSet->exercises.size(); ++i) {
        const ExercisePtr member = superSet->exercises[i];
        if (!member) continue;
        std::vector<ExercisePtr> others;
        for (const auto &other : superSet->exercises) {
            if (other && other->exerciseId != member->exerciseId) others.push_back(other);
        }
        auto [progressed, option] = co_await progressWorkoutExercise(plan, profile, true, std::move(others), member);
        superSet->exercises[i] = std::move(progressed);
        options.push_back(option);
    }
    co_return std::pair{std::move(superSet), std::move(options)};
}

QCoro::Task<std::pair<WorkoutPlanGeneratorService::ExercisePtr, ProgressionOption>>
WorkoutPlanGeneratorService::progressWorkoutExercise(std::shared_ptr<WorkoutPlan> plan,
                                                     std::shared_ptr<UserEquipmentProfile> profile, bool inSuperSet,
                                                     std::vector<ExercisePtr> otherExercises, ExercisePtr exercise) {
    if (!plan || !exercise) throw std::invalid_argument("progressWorkoutExercise: no plan or no exercise");
    const int interval = plan->settings.exerciseRefreshInterval;
    if (interval == -1) co_return std::pair{std::move(exercise), ProgressionOption::no_changes};
    if (exercise->exerciseCycleIndex < interval) co_return progressWorkoutExerciseRandomly(inSuperSet, exercise);
    ExercisePtr replacement = co_await replaceWorkoutExercise(std::move(profile), plan->goal, inSuperSet, false,
                                                              std::move(otherExercises), exercise, nullptr);
    if (replacement != exercise) replacement->workout = exercise->workout;
    co_return std::pair{std::move(replacement), ProgressionOption::new_exercise};
}

std::pair<WorkoutPlanGeneratorService::ExercisePtr, ProgressionOption>
WorkoutPlanGeneratorService::progressWorkoutExerciseRandomly(bool inSuperSet, ExercisePtr exercise) {
    using O = ProgressionOption;
    using generator_progression::forEachSet;
    const std::vector<O> options = returnProgressionOptions(*exercise);
    if (options.empty()) return {std::move(exercise), O::no_changes};
    const O drawn = options.at(random_.uniformIndex(options.size()));
    O reported = drawn;
    const auto everySet = [&](auto &&fn) {
        forEachSet(exercise->warmupSets(), fn);
        forEachSet(exercise->workingSets(), fn);
    };

    switch (drawn) {
    case O::increased_reps:
        everySet([&](ExerciseStandardSet &set) {
            if (!progressReps(set)) reported = O::decreased_reps_to_baseline;
        });
        break;
    case O::increased_exercise_time: {
        const int increment = exerciseTimeProgressionIncrementFor(*exercise);
        everySet([&](ExerciseStandardSet &set) { set.exerciseTime += increment; });
        break;
    }
    case O::increased_weight: {
        const double increment = exercise->exerciseIncrement > 1           ? exercise->exerciseIncrement
                                 : currentUnitSystem() == UnitSystem::metric ? 2.5
                                                                             : 5.0;
        everySet([&](ExerciseStandardSet &set) { progressWeight(set, *exercise, increment); });
        break;
    }
    case O::increased_distance: {
        const double increment = exercise->exerciseIncrement;
        everySet([&](ExerciseStandardSet &set) {
            set.ownTemplateValues();
            if (set.trackedValue && set.trackedValue->measurement) set.trackedValue->measurement->value += increment;
        });
        break;
    }
    case O::decreased_rest_time:
        if (inSuperSet) {
            reported = O::no_changes;
            forEachSet(exercise->workingSets(), [](ExerciseStandardSet &set) { decreaseRestTime(set); });
        } else {
            everySet([&](ExerciseStandardSet &set) {
                if (!decreaseRestTime(set)) reported = O::no_changes;
            });
        }
        break;
    case O::decreased_reps_to_baseline:
    case O::no_changes:
    case O::new_exercise: break;
    }
    return {std::move(exercise), reported};
}

std::vector<ProgressionOption> WorkoutPlanGeneratorService::returnProgressionOptions(const WorkoutExercise &exercise) {
    using O = ProgressionOption;
    std::vector<O> options = generator_progression::optionsFor(exercise.exerciseCounterType);
    if (exercise.exerciseEquipment == QLatin1String("bodyweight") && exercise.exerciseCounterType &&
        !generator_progression::isTimedCounterType(*exercise.exerciseCounterType)) {
        options = {O::increased_reps, O::decreased_rest_time};
    }
    return options;
}

bool WorkoutPlanGeneratorService::progressReps(ExerciseStandardSet &set) {
    if (set.reps - set.baseLineReps >= 2) {
        set.reps = set.baseLineReps;
        return false;
    }
    set.reps += 1;
    return true;
}

bool WorkoutPlanGeneratorService::decreaseRestTime(ExerciseStandardSet &set) {
    if (set.restTime <= 30) return false;
    set.restTime = std::max(set.restTime - 15, 30);
    return true;
}

void WorkoutPlanGeneratorService::progressWeight(ExerciseStandardSet &set, const WorkoutExercise &exercise,
                                                 double weightIncrement) const {
    const UnitSystem unitSystem = currentUnitSystem();
    const SetUnits units = SetUnits::of(unitSystem);
    const NumberFormatter format = decimalNumberFormatter();
    EntryOptions raw;
    raw.rawValues = true;
    const QString entry = set.returnEntry(units, format, SetFieldType::weight, raw);
    const WorkoutKeyboardEntryType entryType = exercise.returnWorkoutKeyboardEntryType(SetFieldType::weight);
    set.updateSet(units, increment(entry, format, unitSystem, entryType, weightIncrement), format,
                  SetFieldType::weight);
}

int WorkoutPlanGeneratorService::exerciseTimeProgressionIncrementFor(const WorkoutExercise &exercise) {
    using T = ExerciseCounterType;
    if (!exercise.exerciseCounterType) return 15;
    switch (*exercise.exerciseCounterType) {
    case T::time:
    case T::time_and_distance:
    case T::time_and_distance_and_elevation:
    case T::time_and_distance_and_incline:
    case T::time_and_distance_and_laps:
    case T::time_and_floors_and_steps:
    case T::time_and_distance_and_resistance: return allExerciseTimesAreShort(exercise) ? 15 : 300;
    default: return 15;
    }
}

bool WorkoutPlanGeneratorService::allExerciseTimesAreShort(const WorkoutExercise &exercise) {
    bool any = false;
    bool allShort = true;
    for (const auto *sets : {&exercise.warmupSets(), &exercise.workingSets()}) {
        for (const auto &set : *sets) {
            if (!set || set->exerciseTime < 1) continue;
            any = true;
            if (set->exerciseTime > 60) allShort = false;
        }
    }
    return any && allShort;
}

}  // namespace korvella
