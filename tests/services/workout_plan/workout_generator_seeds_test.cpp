// Many seeded runs of the automatic workout over the shipped English
// catalogue: every day of the training splits and the instant-workout muscle
// lists, each with the built-in all-equipment and bodyweight profiles and a
// profile of a dumbbell and a bench (no bodyweight, no cardio machine: its
// cardio days get the bodyweight circuit). Goal, level and budget rotate with
// the seed. Every run must end (the ctest time-out fails a hang) with a
// workout that holds items, fits its budget unless it holds one item, uses
// only exercises the profile allows (a cardio circuit: the bodyweight
// profile), is numbered 0 to n - 1, keeps its supersets aligned and holds no
// negative time, rest or repetition count; the generator's tables stay as
// they were.

#include "services/workout_plan/generator_seed_support.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace korvella::test::workout_generator_seeds_test {
namespace {

using S = SplitCategory;
using Generator = WorkoutPlanGeneratorService;

constexpr int kRunsPerProfile = 60;
const double kBudgets[] = {0, 4, 5, 20, 45, 90};

struct SeedCase {
    const char *name;
    std::vector<SplitCategory> categories;
};
void PrintTo(const SeedCase &c, std::ostream *os) { *os << c.name; }

std::vector<SeedCase> seedCases() {
    return {
        // The days of the training splits.
        {"FullBody", {S::full_body}},
        {"Upper", {S::upper}},
        {"Lower", {S::lower}},
        {"Push", {S::push}},
        {"Pull", {S::pull}},
        {"Legs", {S::legs}},
        {"Core", {S::core}},
        {"CoreCardio", {S::core, S::cardio}},
        {"Chest", {S::chest}},
        {"Back", {S::back}},
        {"Shoulders", {S::shoulders}},
        {"Arms", {S::arms}},
        {"Cardio", {S::cardio}},
        {"Abs", {S::abs}},
        // The instant workouts.
        {"InstantPush", {S::chest, S::triceps, S::shoulders}},
        {"InstantPull", {S::back, S::biceps, S::forearms}},
        {"InstantLegs", {S::quadriceps, S::hamstrings, S::calves}},
        {"InstantFullBody", SplitCategoryExtension::fullBodyMuscles()},
        {"InstantCore", {S::abs, S::obliques}},
        {"InstantArms", {S::biceps, S::triceps}},
        {"InstantBack", {S::lats, S::middle_back, S::lower_back, S::back}},
    };
}

// What a run draws from its seed: every goal, level and budget occurs among
// the seeds 0 to kRunsPerProfile - 1.
struct RunSettings {
    GoalType goal;
    ExperienceLevel level;
    double minutes;
};
RunSettings settingsOf(int seed) {
    const auto &goals = EnumTraits<GoalType>::values;
    const auto &levels = EnumTraits<ExperienceLevel>::values;
    return {goals[std::size_t(seed) % goals.size()],
            levels[std::size_t(seed + seed / int(goals.size())) % levels.size()],
            kBudgets[std::size_t(seed + seed / 4) % std::size(kBudgets)]};
}

// Every table the generator hands out, copied.
struct TableSnapshot {
    std::vector<Generator::TrainingSplit> splits;
    std::vector<std::vector<SplitCategory>> muscleSplits;
    std::vector<Generator::Values> values;
    std::vector<Generator::RatioPair> ratios;
    bool operator==(const TableSnapshot &) const = default;
};

TableSnapshot snapshot(const Generator &generator) {
    TableSnapshot s;
    for (ExperienceLevel level : EnumTraits<ExperienceLevel>::values) {
        for (std::size_t days = 0; days <= 8; ++days) {
            s.splits.push_back(generator.getTrainingSplit(level, std::vector<WeekDay>(days, WeekDay::monday)));
        }
        s.ratios.push_back(generator.compoundToIsolationRatio(level));
    }
    for (SplitCategory category : EnumTraits<SplitCategory>::values) {
        s.muscleSplits.push_back(generator.returnMuscleSplit(category));
    }
    for (GoalType goal : EnumTraits<GoalType>::values) {
        for (bool bodyweightOnly : {false, true}) {
            const auto &ranges = generator.getRepsSetsRestRanges(goal, bodyweightOnly);
            s.values.insert(s.values.end(), {ranges.reps, ranges.sets, ranges.rest});
        }
        s.ratios.push_back(generator.cardioToWeightTrainingRatio(goal));
    }
    s.values.push_back(generator.cardioDurations());
    s.values.push_back(generator.timedSetDurations());
    for (Equipment equipment : EnumTraits<Equipment>::values) {
        for (UnitSystem unitSystem : EnumTraits<UnitSystem>::values) {
            s.values.push_back(generator.beginningWeights(equipment, unitSystem));
        }
    }
    for (UnitSystem unitSystem : EnumTraits<UnitSystem>::values) s.values.push_back(generator.startDistances(unitSystem));
    return s;
}

class ManySeeds : public EnglishCatalogueGeneratorTest, public ::testing::WithParamInterface<SeedCase> {};

TEST(ManySeedsSettings, EveryGoalLevelAndBudgetOccurs) {
    std::set<GoalType> goals;
    std::set<ExperienceLevel> levels;
    std::set<double> budgets;
    for (int seed = 0; seed < kRunsPerProfile; ++seed) {
        const RunSettings s = settingsOf(seed);
        goals.insert(s.goal);
        levels.insert(s.level);
        budgets.insert(s.minutes);
    }
    EXPECT_EQ(goals.size(), EnumTraits<GoalType>::values.size());
    EXPECT_EQ(levels.size(), EnumTraits<ExperienceLevel>::values.size());
    EXPECT_EQ(budgets.size(), std::size(kBudgets));
}

TEST_P(ManySeeds, EveryRunGivesASoundWorkout) {
    const SeedCase &c = GetParam();
    const auto profiles = seedProfiles();
    const bool cardioDay = std::find(c.categories.begin(), c.categories.end(), S::cardio) != c.categories.end();
    const TableSnapshot before = snapshot(*generator);

    int runs = 0;
    int items = 0;
    int dumbbellCircuits = 0;
    for (const auto &[profileName, profile] : profiles) {
        const int circuitsBefore = circuits;
        for (int seed = 0; seed < kRunsPerProfile; ++seed) {
            const RunSettings settings = settingsOf(seed);
            std::ostringstream run;
            run << c.name << ", " << profileName << ", seed " << seed << " (" << toString(settings.goal) << ", "
                << toString(settings.level) << ", " << settings.minutes << " min)";
            SeedFaults faults{run.str()};
            random.reseed(std::uint64_t(seed));
            const auto workout = awaitTask(generator->createAutomaticWorkout(profile, settings.level, settings.goal,
                                                                             c.categories, settings.minutes, {}));
            ASSERT_TRUE(workout) << faults.run;
            checkWorkout(*workout, *profile, cardioDay, settings.minutes, faults);
            ASSERT_EQ(faults.count, 0) << faults.run << ": " << faults.count << " faults";
            ++runs;
            items += int(workout->workoutItems().size());
        }
        if (profile->id == QLatin1String("dumbbell_and_bench")) {
            dumbbellCircuits = circuits - circuitsBefore;
        }
    }
    EXPECT_EQ(runs, 3 * kRunsPerProfile);
    std::cout << c.name << ": " << runs << " runs, " << items << " items, " << supersets << " supersets, "
              << circuits << " cardio circuits\n";
    // Without a cardio machine a cardio day gets its circuit (kept by the
    // fitting in some runs at least).
    if (cardioDay) {
        EXPECT_GT(dumbbellCircuits, 0);
    }
    EXPECT_TRUE(snapshot(*generator) == before) << "a table changed";
}

INSTANTIATE_TEST_SUITE_P(EnglishCatalogue, ManySeeds, ::testing::ValuesIn(seedCases()),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::test::workout_generator_seeds_test
