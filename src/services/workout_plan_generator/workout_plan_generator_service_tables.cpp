// The generator's constant tables: training splits, muscle groups per split
// category, repetition, set and rest lists per goal, time lists, ratio pairs
// and starting loads.

#include "domain/enums.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

namespace korvella {

// Named rather than anonymous: the library is built in unity batches.
namespace generator_tables {

using Split = WorkoutPlanGeneratorService::TrainingSplit;
using Ranges = WorkoutPlanGeneratorService::RepsSetsRest;

// Each template day becomes a day of one workout holding that day's categories.
Split trainingSplitOf(std::initializer_list<std::vector<SplitCategory>> days) {
    Split split;
    split.reserve(days.size());
    for (const auto &day : days) split.push_back({day});
    return split;
}

std::vector<SplitCategory> muscleGroupsOf(SplitCategory category) {
    using S = SplitCategory;
    switch (category) {
    case S::push: return {S::chest, S::triceps, S::shoulders};
    case S::pull: return {S::abs, S::biceps, S::lats, S::middle_back, S::lower_back};
    case S::legs: return {S::hamstrings, S::quadriceps, S::glutes};
    case S::upper: return {S::upper, S::biceps, S::triceps, S::shoulders, S::chest, S::lats, S::middle_back};
    case S::upper_without_core: return {S::upper};
    case S::lower: return {S::lower, S::hamstrings, S::quadriceps, S::glutes, S::lower_back};
    case S::core: return {S::abs};
    case S::cardio: return {S::cardio};
    case S::full_body: return SplitCategoryExtension::fullBodyMuscles();
    case S::arms: return {S::biceps, S::triceps, S::shoulders};
    case S::back: return {S::lats, S::middle_back, S::lower_back};
    case S::abs:
    case S::shoulders:
    case S::chest:
    case S::biceps:
    case S::forearms:
    case S::obliques:
    case S::quadriceps:
    case S::traps:
    case S::triceps:
    case S::lats:
    case S::middle_back:
    case S::lower_back:
    case S::hamstrings:
    case S::glutes:
    case S::calves:
    case S::adductors:
    case S::abductors:
    case S::all:
    case S::custom: return {category};
    }
    return {category};
}

Ranges rangesOf(GoalType goal) {
    switch (goal) {
    case GoalType::bodybuilding:
    case GoalType::total_bodybuilding: return {{8, 10, 12}, {3, 4}, {60, 75, 90}};
    case GoalType::strength:
    case GoalType::strength_building: return {{4, 5, 6, 8}, {3, 4, 5}, {120, 150, 190}};
    case GoalType::weight_loss:
    case GoalType::total_body_toning: return {{10, 12, 15}, {3, 4}, {30, 45, 60}};
    case GoalType::general_fitness:
    case GoalType::sports_conditioning:
    case GoalType::fitness_boosting: return {{10, 12, 15}, {3, 4}, {45, 60}};
    case GoalType::chest_and_arms:
    case GoalType::glutes_and_legs: return {{8, 10, 12}, {3, 4}, {60, 75, 90}};
    case GoalType::abs_and_stomach: return {{8, 10, 12}, {3, 4}, {45, 60}};
    }
    return {{8, 10, 12}, {3, 4}, {60, 75, 90}};
}

// The row of the beginning-weight table: dumbbell, barbell, kettlebell, any other.
std::size_t beginningWeightRow(Equipment equipment) {
    switch (equipment) {
    case Equipment::dumbbell: return 0;
    case Equipment::barbell: return 1;
    case Equipment::kettlebell: return 2;
    default: return 3;
    }
}

std::size_t unitColumn(UnitSystem unitSystem) { return unitSystem == UnitSystem::metric ? 0 : 1; }

}  // namespace generator_tables

void WorkoutPlanGeneratorService::buildTables() {
    using namespace generator_tables;
    using S = SplitCategory;
    fixedSplits_ = {
        Split{},
        trainingSplitOf({{S::full_body}}),
        trainingSplitOf({{S::upper}, {S::lower}}),
        trainingSplitOf({{S::push}, {S::pull}, {S::legs}}),
        trainingSplitOf({{S::push}, {S::pull}, {S::legs}, {S::core}}),
        trainingSplitOf({{S::push}, {S::core, S::cardio}, {S::pull}, {S::core, S::cardio}, {S::legs}}),
    };
    sixDaySplits_ = {
        trainingSplitOf({{S::push}, {S::core, S::cardio}, {S::pull}, {S::core, S::cardio}, {S::legs},
                         {S::core, S::cardio}}),
        trainingSplitOf({{S::push}, {S::pull}, {S::legs}, {S::push}, {S::pull}, {S::legs}}),
        trainingSplitOf({{S::chest}, {S::back}, {S::legs}, {S::shoulders}, {S::arms}, {S::core}}),
    };
    const Split sevenDays = trainingSplitOf({{S::core, S::cardio}, {S::push}, {S::cardio}, {S::pull},
                                             {S::core, S::cardio}, {S::legs}, {S::cardio}});
    sevenDaySplits_ = {
        sevenDays,
        sevenDays,
        trainingSplitOf({{S::cardio}, {S::chest}, {S::shoulders}, {S::legs}, {S::back}, {S::arms}, {S::abs}}),
    };

    muscleSplits_.clear();
    for (SplitCategory category : EnumTraits<SplitCategory>::values) {
        muscleSplits_.push_back(muscleGroupsOf(category));
    }

    goalRanges_.clear();
    for (GoalType goal : EnumTraits<GoalType>::values) goalRanges_.push_back(rangesOf(goal));
    bodyweightOnlyRanges_ = {{10, 20, 30}, {3, 5, 8}, {30, 45}};

    cardioDurations_ = {300, 600, 900, 1200, 1800};
    timedSetDurations_ = {20, 30, 45, 60};

    compoundToIsolationRatios_ = {RatioPair{3, 1}, RatioPair{2, 1}, RatioPair{1, 1}};
    equalCardioRatio_ = {1, 1};
    weightTrainingCardioRatio_ = {1, 3};

    beginningWeights_ = {{
        {Values{5, 10, 15}, Values{10, 20, 30}},   // dumbbell
        {Values{10, 20, 30}, Values{20, 40, 60}},  // barbell
        {Values{5, 10, 15}, Values{10, 20, 30}},   // kettlebell
        {Values{5, 10, 15}, Values{10, 20, 30}},   // any other equipment
    }};
    startDistances_ = {Values{2.5, 5}, Values{1.5, 3}};
}

const WorkoutPlanGeneratorService::TrainingSplit &WorkoutPlanGeneratorService::getTrainingSplit(
    ExperienceLevel experienceLevel, const std::vector<WeekDay> &workoutDays) const {
    const std::size_t days = workoutDays.size();
    if (days < fixedSplits_.size()) return fixedSplits_[days];
    const std::size_t level = enumIndex(experienceLevel);
    if (days == 6) return sixDaySplits_.at(level);
    if (days == 7) return sevenDaySplits_.at(level);
    return fixedSplits_[0];
}

const std::vector<SplitCategory> &WorkoutPlanGeneratorService::returnMuscleSplit(SplitCategory splitCategory) const {
    return muscleSplits_.at(enumIndex(splitCategory));
}

const WorkoutPlanGeneratorService::RepsSetsRest &WorkoutPlanGeneratorService::getRepsSetsRestRanges(
    GoalType goal, bool isBodyweightOnly) const {
    if (isBodyweightOnly) return bodyweightOnlyRanges_;
    return goalRanges_.at(enumIndex(goal));
}

const WorkoutPlanGeneratorService::RatioPair &WorkoutPlanGeneratorService::compoundToIsolationRatio(
    ExperienceLevel experienceLevel) const {
    return compoundToIsolationRatios_.at(enumIndex(experienceLevel));
}

const WorkoutPlanGeneratorService::RatioPair &WorkoutPlanGeneratorService::cardioToWeightTrainingRatio(
    GoalType goal) const {
    switch (goal) {
    case GoalType::weight_loss:
    case GoalType::general_fitness:
    case GoalType::fitness_boosting: return equalCardioRatio_;
    default: return weightTrainingCardioRatio_;
    }
}

const WorkoutPlanGeneratorService::Values &WorkoutPlanGeneratorService::beginningWeights(Equipment equipment,
                                                                                         UnitSystem unitSystem) const {
    return beginningWeights_[generator_tables::beginningWeightRow(equipment)][generator_tables::unitColumn(unitSystem)];
}

const WorkoutPlanGeneratorService::Values &WorkoutPlanGeneratorService::startDistances(UnitSystem unitSystem) const {
    return startDistances_[generator_tables::unitColumn(unitSystem)];
}

}  // namespace korvella
