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

#include "app/models/enums.h"
#include "app/models/user/user_equipment.h"
#include "app/models/workout_plan/exercise_set/exercise_standard_set.h"
#include "app/models/workout_plan/fake_workout_services.h"
#include "app/models/workout_plan/workout.h"
#include "app/models/workout_plan/workout_super_set.h"
#include "core/random_source.h"
#include "support/await_task.h"
#include "support/virtual_time.h"
#include "utilities/services/database/data_service_fixture.h"
#include "utilities/services/workout_plan/exercise_asset_source.h"
#include "utilities/services/workout_plan/exercise_service.h"
#include "utilities/services/workout_plan/user_equipment_profile_service.h"
#include "utilities/services/workout_plan/workout_plan_generator_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace korvella::test {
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

// A seeded source that can be seeded anew between runs of one generator.
class ReseededRandom : public RandomSource {
public:
    void reseed(std::uint64_t seed) { inner_ = SeededRandom(seed); }
    std::size_t uniformIndex(std::size_t n) override { return inner_.uniformIndex(n); }
    bool coin() override { return inner_.coin(); }

private:
    SeededRandom inner_{0};
};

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

class ManySeeds : public DataServiceTest, public ::testing::WithParamInterface<SeedCase> {
protected:
    void SetUp() override {
        DataServiceTest::SetUp();
        time.install();
        setAppIdGenerator(&appIds);
        exercises = std::make_unique<ExerciseService>(*service, users, std::make_shared<ResourceAssetSource>());
        awaitTask(exercises->loadExerciseData(QStringLiteral("en")));
        ASSERT_GT(exercises->exerciseItemsArray().size(), 100u) << "the English catalogue is not in the resources";
        equipmentProfiles = std::make_unique<UserEquipmentProfileService>(*service, *exercises, users);
        Generator::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = &random;
        options.appVersion = QStringLiteral("3.14.0");
        generator = std::make_unique<Generator>(logs, *exercises, *equipmentProfiles, users, options);
    }
    void TearDown() override {
        generator.reset();
        equipmentProfiles.reset();
        exercises.reset();
        setAppIdGenerator(nullptr);
        DataServiceTest::TearDown();
    }

    UserEquipmentProfilePtr dumbbellAndBench() {
        return std::make_shared<UserEquipmentProfile>(
            users,
            Json{{"name", "Dumbbells"},
                 {"bodyweight_only", false},
                 {"available_equipment", {Json{{"equipment_id", "dumbbell"}}, Json{{"equipment_id", "bench"}}}}},
            QStringLiteral("dumbbell_and_bench"));
    }

    bool allowed(const UserEquipmentProfile &profile, const std::shared_ptr<ExerciseItem> &entry) const {
        return !Generator::filterExerciseForEquipment(profile, {entry}).empty();
    }

    // Collects the faults of a run; the first few are reported in full.
    struct Faults {
        std::string run;
        int count = 0;
        void add(const std::string &what) {
            if (++count <= 12) ADD_FAILURE() << run << ": " << what;
        }
    };

    void checkSets(const WorkoutExercise &exercise, Faults &faults) const {
        std::vector<ExerciseStandardSetPtr> sets = exercise.allSets();
        for (std::size_t i = 0; i < sets.size(); ++i) {
            for (const auto &drop : sets[i]->dropSets) sets.push_back(drop);
        }
        for (const auto &set : sets) {
            if (set->exerciseTime < 0 || set->restTime < 0 || set->reps < 0) {
                faults.add(exercise.exerciseId.toStdString() + " has a set of " + std::to_string(set->exerciseTime) +
                           " s, rest " + std::to_string(set->restTime) + " s, " + std::to_string(set->reps) +
                           " reps");
            }
        }
    }

    void checkExercise(const WorkoutExercise &exercise, const UserEquipmentProfile &profile, bool inCircuit,
                       Faults &faults) const {
        const auto entry = exercises->returnSingleExerciseItem(exercise.exerciseId);
        if (!entry) {
            faults.add("unknown exercise " + exercise.exerciseId.toStdString());
            return;
        }
        const bool byProfile = allowed(profile, entry);
        const bool byCircuit = inCircuit && entry->secondaryMuscles.contains(QStringLiteral("cardio")) &&
                               allowed(*bodyweight, entry);
        if (!byProfile && !byCircuit) faults.add(exercise.exerciseId.toStdString() + " is not allowed");
        checkSets(exercise, faults);
    }

    void checkSuperSet(const WorkoutSuperSet &superSet, const UserEquipmentProfile &profile, bool cardioDay,
                       Faults &faults) {
        if (superSet.exercises.size() < 2) faults.add("a superset of " + std::to_string(superSet.exercises.size()));
        // A circuit: bodyweight exercises with cardio among their secondary
        // muscles, on a day with cardio.
        const bool circuit = cardioDay && std::all_of(superSet.exercises.begin(), superSet.exercises.end(), [&](const auto &m) {
                                 const auto entry = exercises->returnSingleExerciseItem(m->exerciseId);
                                 return entry && entry->secondaryMuscles.contains(QStringLiteral("cardio")) &&
                                        allowed(*bodyweight, entry);
                             });
        ++(circuit ? circuits : supersets);
        std::set<std::size_t> warmupCounts, workingCounts;
        std::set<int> warmupRests, workingRests;
        for (const auto &member : superSet.exercises) {
            checkExercise(*member, profile, circuit, faults);
            warmupCounts.insert(member->warmupSets().size());
            workingCounts.insert(member->workingSets().size());
            for (const auto &set : member->warmupSets()) warmupRests.insert(set->restTime);
            for (const auto &set : member->workingSets()) workingRests.insert(set->restTime);
        }
        if (warmupCounts.size() > 1 || workingCounts.size() > 1 || warmupRests.size() > 1 || workingRests.size() > 1) {
            faults.add("a superset is not aligned");
        }
    }

    void checkWorkout(const Workout &workout, const UserEquipmentProfile &profile, const SeedCase &c,
                      const RunSettings &settings, Faults &faults) {
        const auto &items = workout.workoutItems();
        if (items.empty()) {
            faults.add("no items");
            return;
        }
        const double minutes = settings.minutes < 5 ? 45 : settings.minutes;
        const int budget = int(std::lround(minutes * 60));
        if (items.size() > 1 && estimatedWorkoutTime(items) > budget) {
            faults.add(std::to_string(estimatedWorkoutTime(items)) + " s over a budget of " + std::to_string(budget));
        }
        const bool cardioDay = std::find(c.categories.begin(), c.categories.end(), S::cardio) != c.categories.end();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->workoutOrder != int(i)) {
                faults.add("item " + std::to_string(i) + " has order " + std::to_string(items[i]->workoutOrder));
            }
            if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(items[i].get())) {
                checkSuperSet(*superSet, profile, cardioDay, faults);
            } else if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(items[i].get())) {
                checkExercise(*exercise, profile, false, faults);
            } else {
                faults.add("an item of another kind");
            }
        }
    }

    SequentialIds ids{QStringLiteral("gen-")};
    SequentialIds appIds{QStringLiteral("app-")};
    ReseededRandom random;
    FakeExerciseLogService logs;
    FakeUserService users;
    std::unique_ptr<ExerciseService> exercises;
    std::unique_ptr<UserEquipmentProfileService> equipmentProfiles;
    std::unique_ptr<Generator> generator;
    UserEquipmentProfilePtr bodyweight;
    // How many cardio circuits and other supersets the runs gave.
    int circuits = 0;
    int supersets = 0;
};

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
    bodyweight = equipmentProfiles->defaultBodyweightEquipmentProfileObject();
    const std::vector<std::pair<const char *, UserEquipmentProfilePtr>> profiles{
        {"all_equipment", equipmentProfiles->defaultEquipmentProfileObject()},
        {"bodyweight", bodyweight},
        {"dumbbell_and_bench", dumbbellAndBench()}};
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
            Faults faults{run.str()};
            random.reseed(std::uint64_t(seed));
            const auto workout = awaitTask(generator->createAutomaticWorkout(profile, settings.level, settings.goal,
                                                                             c.categories, settings.minutes, {}));
            ASSERT_TRUE(workout) << faults.run;
            checkWorkout(*workout, *profile, c, settings, faults);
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
    const bool cardioDay = std::find(c.categories.begin(), c.categories.end(), S::cardio) != c.categories.end();
    if (cardioDay) {
        EXPECT_GT(dumbbellCircuits, 0);
    }
    EXPECT_TRUE(snapshot(*generator) == before) << "a table changed";
}

INSTANTIATE_TEST_SUITE_P(EnglishCatalogue, ManySeeds, ::testing::ValuesIn(seedCases()),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::test
