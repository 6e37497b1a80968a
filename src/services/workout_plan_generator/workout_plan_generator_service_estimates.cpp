// Starting estimates: the first sets of a new exercise, from plain numbers or
// from the coach's set descriptions, and the starting loads they begin with.

#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/id_generator.h"
#include "core/random_source.h"
#include "services/workout_plan/set_details.h"

#include <cmath>
#include <limits>

namespace korvella {

namespace generator_estimates {

// A real as a whole number: the fraction cut off, NaN as 0, and values
// beyond the int range held at its ends.
int wholeNumber(double value) {
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    if (whole <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (whole >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(whole);
}

bool tracksWeight(ExerciseCounterType type) {
    using T = ExerciseCounterType;
    return type == T::time_and_weight || type == T::reps_and_weight || type == T::reps;
}

bool tracksDistance(ExerciseCounterType type) {
    using T = ExerciseCounterType;
    switch (type) {
    case T::time:
    case T::time_and_distance:
    case T::time_and_distance_and_incline:
    case T::time_and_distance_and_elevation:
    case T::time_and_distance_and_laps:
    case T::time_and_distance_and_resistance: return true;
    default: return false;
    }
}

}  // namespace generator_estimates

ExerciseStandardSetPtr WorkoutPlanGeneratorService::newSet() const {
    auto set = ExerciseStandardSet::create();
    set->itemId = ids_.newId();
    return set;
}

double WorkoutPlanGeneratorService::pick(const Values &values) { return values.at(random_.uniformIndex(values.size())); }

UnitSystem WorkoutPlanGeneratorService::currentUnitSystem() const {
    const auto user = userService_.currentUser();
    return user ? user->unitSystem() : UnitSystem::metric;
}

double WorkoutPlanGeneratorService::getBeginningWeight(Equipment equipment, UnitSystem unitSystem) {
    return pick(beginningWeights(equipment, unitSystem));
}

double WorkoutPlanGeneratorService::startingValue(const ExerciseItem &exerciseItem) {
    const ExerciseCounterType type = exerciseItem.exerciseCounterType;
    if (generator_estimates::tracksWeight(type)) {
        const auto equipment = tryFromString<Equipment>(exerciseItem.mainEquipment.toStdString());
        return getBeginningWeight(equipment.value_or(Equipment::bodyweight), currentUnitSystem());
    }
    if (generator_estimates::tracksDistance(type)) return pick(startDistances(currentUnitSystem()));
    return 0;
}

void WorkoutPlanGeneratorService::configureSetFromDetails(ExerciseCounterType counterType, int setIndex,
                                                          ExerciseStandardSet &set, const SetDetails &setDetails,
                                                          const MeasurementUnit &trackedUnit, bool isDropSet,
                                                          bool isWarmup) const {
    using generator_estimates::wholeNumber;
    double trackedAmount = 0;
    if (generator_estimates::tracksWeight(counterType)) {
        trackedAmount = setDetails.weight;
    } else if (generator_estimates::tracksDistance(counterType)) {
        trackedAmount = setDetails.distance;
    }
    set.reps = wholeNumber(setDetails.reps);
    set.baseLineReps = set.reps;
    set.exerciseTime = wholeNumber(setDetails.time);
    set.setIndex = setIndex;
    set.trackedValue = TrackedValue::fromValueAndUnit(trackedAmount, trackedUnit);
    set.restTime = wholeNumber(setDetails.restTime);
    set.editTemplateExtras().incline = setDetails.incline;
    set.editTemplateExtras().floors = setDetails.floors;
    set.steps = wholeNumber(setDetails.steps);
    set.editTemplateExtras().laps = setDetails.laps;
    set.editTemplateExtras().resistance = setDetails.resistance;
    if (isWarmup) set.warmupSet = true;
    if (setDetails.resistanceBandStrength) {
        set.resistanceBandStrength = fromString(setDetails.resistanceBandStrength->toStdString(),
                                                ResistanceBandStrength::medium);
    }
    set.setType = isDropSet ? ExerciseSetType::dropset
                            : (isWarmup ? ExerciseSetType::warmup : ExerciseSetType::standard);
}

std::vector<ExerciseStandardSetPtr> WorkoutPlanGeneratorService::generateExerciseEstimates(
    const ExerciseItem &exerciseItem, const std::optional<std::vector<SetDetails>> &setDetails,
    const MeasurementUnit &trackedUnit, double exerciseTime, double reps, double restTime, double numberOfSets) {
    using generator_estimates::wholeNumber;
    std::vector<ExerciseStandardSetPtr> sets;
    const ExerciseCounterType counterType = exerciseItem.exerciseCounterType;

    if (!setDetails) {
        const int count = wholeNumber(numberOfSets);
        if (count <= 0) return sets;
        const double start = startingValue(exerciseItem);
        sets.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            auto set = newSet();
            set->reps = wholeNumber(reps);
            set->baseLineReps = set->reps;
            set->exerciseTime = wholeNumber(exerciseTime);
            set->restTime = wholeNumber(restTime);
            set->setIndex = i;
            set->trackedValue = TrackedValue::fromValueAndUnit(start, trackedUnit);
            set->setType = ExerciseSetType::standard;
            sets.push_back(std::move(set));
        }
        return sets;
    }

    const QString warmup = QStringLiteral("warmup");
    const QString dropset = QStringLiteral("dropset");
    for (const SetDetails &details : *setDetails) {
        if (details.setType != warmup) continue;
        auto set = newSet();
        configureSetFromDetails(counterType, int(sets.size()), *set, details, trackedUnit, false, true);
        sets.push_back(std::move(set));
    }
    ExerciseStandardSetPtr mainSet;
    for (const SetDetails &details : *setDetails) {
        if (details.setType == warmup) continue;
        if (details.setType == dropset && !mainSet) continue;
        auto set = newSet();
        if (details.setType == dropset) {
            configureSetFromDetails(counterType, int(mainSet->dropSets.size()), *set, details, trackedUnit, true);
            mainSet->dropSets.push_back(std::move(set));
            continue;
        }
        configureSetFromDetails(counterType, int(sets.size()), *set, details, trackedUnit);
        mainSet = set;
        sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace korvella
