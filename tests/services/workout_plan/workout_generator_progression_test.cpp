// Progression after a session over the generator's fixture catalogue with
// scripted picks: the options per counter type, each option applied to the
// sets (repetitions and their baseline, time increments, weight steps in the
// user's units, distance, rest and its floor, inside and outside a
// superset), the refresh interval and the replacement it brings, items
// without logged sets, and the caller's items staying as they were, also
// when the catalogue fails part-way.

#include "domain/user/korvella_user.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_super_set.h"
#include "support/await_task.h"
#include "support/generator_fixture_catalogue.h"
#include "support/scripted_random_source.h"
#include "support/virtual_time.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <gtest/gtest.h>

#include <QSet>

#include <memory>
#include <stdexcept>
#include <vector>

namespace korvella::test::workout_generator_progression_test {
namespace {

using Generator = WorkoutPlanGeneratorService;
using ExercisePtr = Generator::ExercisePtr;
using O = ProgressionOption;
using T = ExerciseCounterType;

const QStringList kEquipment{"barbell", "dumbbell", "bench", "cable_machine", "resistance_band", "bodyweight",
                             "exercise_mat", "pull_up_bar", "treadmill", "rowing_machine", "kettlebell",
                             "motion_capture"};

class AllEquipment : public UserEquipmentProfileServiceProtocol {
public:
    explicit AllEquipment(GeneratorFixtureCatalogue &catalogue) : all_(catalogue.profile(kEquipment)) {}
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &id) override {
        asked.push_back(id);
        return all_;
    }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override { ADD_FAILURE() << "profile saved"; }
    std::vector<QString> asked;

private:
    std::shared_ptr<UserEquipmentProfile> all_;
};

// Exercises of the ids in `loggedBefore` come back from the history prefill
// as logged before (cycle index 1).
class History : public FakeExerciseLogService {
public:
    void updateWorkoutExerciseWithMostRecentValues(UnitSystem, WorkoutExercise &exercise) override {
        if (loggedBefore.contains(exercise.exerciseId) && exercise.exerciseCycleIndex == 0) {
            exercise.exerciseCycleIndex = 1;
        }
    }
    QSet<QString> loggedBefore;
};

// The fixture catalogue, failing when the whole list is asked for.
class FailingCatalogue : public ExerciseServiceProtocol {
public:
    explicit FailingCatalogue(ExerciseService &inner) : inner_(inner) {}
    std::shared_ptr<const ExerciseItem> returnExerciseItem(const WorkoutExercise &exercise) const override {
        return inner_.returnExerciseItem(exercise);
    }
    const MeasurementUnit *returnTrackedUnit(ExerciseCounterType type) const override {
        return inner_.returnTrackedUnit(type);
    }
    std::vector<std::shared_ptr<ExerciseItem>> allExerciseItems() const override {
        throw std::runtime_error("catalogue unavailable");
    }
    QCoro::Task<void> loadExerciseData(QString locale) override { return inner_.loadExerciseData(std::move(locale)); }
    void reset() override {}

private:
    ExerciseService &inner_;
};

struct PlannedSetValues {
    int reps = 10;
    int baseline = 10;
    int rest = 90;
    int time = 0;
    double amount = 0;  // the tracked weight or distance, none when 0
    bool logged = true;
};

class GeneratorProgression : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&appIds);
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.user->setUnitSystem(UnitSystem::metric);
        makeGenerator(catalogue.service());
        plan = WorkoutPlan::create(&catalogue.service(), &users);
        plan->goal = GoalType::bodybuilding;
        plan->settings.exerciseRefreshInterval = 6;
    }
    void TearDown() override {
        generator.reset();
        setAppIdGenerator(nullptr);
    }
    void makeGenerator(ExerciseServiceProtocol &exercises) {
        generator.reset();
        Generator::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = &random;
        options.appVersion = QStringLiteral("3.14.0");
        generator = std::make_unique<Generator>(logs, exercises, profiles, users, options);
    }

    // A workout exercise of the catalogue entry; the counter type and
    // equipment may be set apart from the entry's.
    ExercisePtr exercise(const char *id, std::vector<PlannedSetValues> working, std::vector<PlannedSetValues> warmups = {},
                         int cycleIndex = 2) {
        const auto entry = catalogue.entry(id);
        auto ex = WorkoutExercise::create(&catalogue.service());
        ex->itemID = QStringLiteral("item-%1").arg(QLatin1String(id));
        ex->exerciseId = entry->id;
        ex->exerciseName = entry->name;
        ex->exerciseCounterType = entry->exerciseCounterType;
        ex->exerciseEquipment = entry->mainEquipment;
        ex->exercisePrimaryMuscles = entry->primaryMuscles;
        ex->exerciseCycleIndex = cycleIndex;
        const MeasurementUnit *unit = catalogue.service().returnTrackedUnit(entry->exerciseCounterType);
        const auto build = [&](const std::vector<PlannedSetValues> &plannedSets, bool warmup) {
            std::vector<ExerciseStandardSetPtr> sets;
            for (const PlannedSetValues &s : plannedSets) {
                auto set = ExerciseStandardSet::create(Json(), warmup);
                set->reps = s.reps;
                set->baseLineReps = s.baseline;
                set->restTime = s.rest;
                set->exerciseTime = s.time;
                set->setLogged = s.logged;
                if (s.amount > 0 && unit) set->trackedValue = TrackedValue::fromValueAndUnit(s.amount, *unit);
                set->setIndex = int(sets.size());
                sets.push_back(std::move(set));
            }
            return sets;
        };
        ex->setWarmupSets(build(warmups, true));
        ex->setWorkingSets(build(working, false));
        return ex;
    }
    ProgressedWorkoutItems progress(Generator::Items items) {
        auto result = awaitTask(generator->generateProgressedWorkoutItems(plan, std::nullopt, std::move(items)));
        EXPECT_TRUE(result.has_value());
        return result.value_or(ProgressedWorkoutItems{});
    }
    // One exercise through the whole call: its progressed copy and option.
    std::pair<ExercisePtr, O> progressOne(const ExercisePtr &ex) {
        auto result = progress({ex});
        EXPECT_EQ(result.items.size(), 1u);
        EXPECT_EQ(result.progressionChanges.size(), 1u);
        EXPECT_EQ(result.progressionChanges.at(0)->size(), 1u);
        return {std::dynamic_pointer_cast<WorkoutExercise>(result.items.at(0)), result.progressionChanges[0]->at(0)};
    }
    static std::vector<int> values(const WorkoutExercise &ex, int ExerciseStandardSet::*field, bool warmup = false) {
        std::vector<int> out;
        for (const auto &set : warmup ? ex.warmupSets() : ex.workingSets()) out.push_back((*set).*field);
        return out;
    }

    VirtualTime time{QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)};
    SequentialIds ids{QStringLiteral("gen-")};
    SequentialIds appIds{QStringLiteral("app-")};
    ScriptedRandom random;
    FakeUserService users;
    GeneratorFixtureCatalogue catalogue{users, time};
    AllEquipment profiles{catalogue};
    History logs;
    std::unique_ptr<Generator> generator;
    std::shared_ptr<WorkoutPlan> plan;
};

TEST_F(GeneratorProgression, OptionsFollowTheCounterTypeAndTheBodyweightOverride) {
    const struct {
        std::optional<T> type;
        const char *equipment;
        std::vector<O> options;
    } cases[] = {
        {T::bodyweight, "bodyweight", {O::increased_reps, O::decreased_rest_time}},
        {T::reps_only, "dumbbell", {O::increased_reps, O::decreased_rest_time}},
        {T::reps_and_weight, "barbell", {O::increased_reps, O::increased_weight}},
        {T::reps, "dumbbell", {O::increased_reps, O::increased_weight}},
        {T::time, "treadmill", {O::increased_exercise_time}},
        {T::time_only, "bodyweight", {O::increased_exercise_time}},
        {T::time_and_floors_and_steps, "stair_climber", {O::increased_exercise_time}},
        {T::time_and_sets, "bodyweight", {O::increased_exercise_time, O::decreased_rest_time}},
        {T::resistance_band_strength_and_time, "resistance_band", {O::increased_exercise_time, O::decreased_rest_time}},
        {T::time_and_distance, "treadmill", {O::increased_exercise_time, O::increased_distance}},
        {T::time_and_distance_and_resistance, "rowing_machine", {O::increased_exercise_time, O::increased_distance}},
        {T::time_and_weight, "dumbbell", {O::no_changes}},
        {T::resistance_band_strength, "resistance_band", {O::no_changes}},
        {std::nullopt, "barbell", {O::no_changes}},
        // A bodyweight exercise that is not timed.
        {T::reps_and_weight, "bodyweight", {O::increased_reps, O::decreased_rest_time}},
        {T::resistance_band_strength, "bodyweight", {O::increased_reps, O::decreased_rest_time}},
        {T::time_and_weight, "bodyweight", {O::no_changes}},
        {std::nullopt, "bodyweight", {O::no_changes}},
    };
    for (const auto &c : cases) {
        WorkoutExercise ex(&catalogue.service());
        ex.exerciseCounterType = c.type;
        ex.exerciseEquipment = QString::fromLatin1(c.equipment);
        SCOPED_TRACE(c.type ? std::string(toString(*c.type)) + " " + c.equipment : std::string("none"));
        EXPECT_EQ(Generator::returnProgressionOptions(ex), c.options);
    }
}

TEST_F(GeneratorProgression, RepetitionsGoBackToTheBaselineAtTwoAbove) {
    // Push Up: reps_only, so increased_reps is index 0.
    random.pushIndex(0);
    auto [ex, option] = progressOne(exercise("Push_Up", {{12, 10}, {10, 10}, {11, 10}}, {{8, 8}}));
    EXPECT_EQ(option, O::decreased_reps_to_baseline);
    EXPECT_EQ(values(*ex, &ExerciseStandardSet::reps), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(values(*ex, &ExerciseStandardSet::reps, true), (std::vector<int>{9}));

    random.pushIndex(0);
    auto [raised, raisedOption] = progressOne(exercise("Push_Up", {{10, 10}, {11, 10}}));
    EXPECT_EQ(raisedOption, O::increased_reps);
    EXPECT_EQ(values(*raised, &ExerciseStandardSet::reps), (std::vector<int>{11, 12}));
}

TEST_F(GeneratorProgression, RestFallsBy15ToTheFloor) {
    const struct {
        const char *name;
        bool inSuperSet;
        std::vector<int> working;
        std::vector<int> workingAfter;
        std::vector<int> warmupAfter;  // from 90
        O reported;
    } cases[] = {
        {"outside, one set at the floor", false, {90, 45, 30}, {75, 30, 30}, {75}, O::no_changes},
        {"outside, all above the floor", false, {90, 40, 60}, {75, 30, 45}, {75}, O::decreased_rest_time},
        {"inside a superset", true, {90, 45, 30}, {75, 30, 30}, {90}, O::no_changes},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlannedSetValues> working;
        for (int rest : c.working) working.push_back({10, 10, rest});
        auto ex = exercise("Push_Up", working, {{10, 10, 90}});
        ExercisePtr result;
        O option{};
        random.pushIndex(1);  // decreased_rest_time
        if (c.inSuperSet) {
            random.pushIndex(0);  // the other member's increased_reps
            auto s = WorkoutSuperSet::create(&catalogue.service());
            s->exercises = {ex, exercise("Crunch", {{10, 10, 90}})};
            auto progressed = progress({s});
            auto copy = std::dynamic_pointer_cast<WorkoutSuperSet>(progressed.items.at(0));
            ASSERT_TRUE(copy);
            result = copy->exercises.at(0);
            option = progressed.progressionChanges.at(0)->at(0);
            EXPECT_EQ(*progressed.progressionChanges[0], (std::vector<O>{O::no_changes, O::increased_reps}));
        } else {
            std::tie(result, option) = progressOne(ex);
        }
        EXPECT_EQ(option, c.reported);
        EXPECT_EQ(values(*result, &ExerciseStandardSet::restTime), c.workingAfter);
        EXPECT_EQ(values(*result, &ExerciseStandardSet::restTime, true), c.warmupAfter);
    }
}

TEST_F(GeneratorProgression, TimeGrowsBy15Or300) {
    const struct {
        const char *id;
        std::vector<int> times;
        int increment;
    } cases[] = {
        {"Treadmill_Run", {1200}, 300},
        {"Treadmill_Run", {30, 45}, 15},
        {"Treadmill_Run", {0, 0}, 300},
        {"Treadmill_Run", {30, 90}, 300},
        {"Plank", {30, 120}, 15},  // time_and_sets always 15
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.times.front()));
        std::vector<PlannedSetValues> sets;
        for (int t : c.times) sets.push_back({0, 0, 60, t});
        random.pushIndex(0);  // increased_exercise_time
        auto [ex, option] = progressOne(exercise(c.id, sets));
        EXPECT_EQ(option, O::increased_exercise_time);
        std::vector<int> expected;
        for (int t : c.times) expected.push_back(t + c.increment);
        EXPECT_EQ(values(*ex, &ExerciseStandardSet::exerciseTime), expected);
    }
}

TEST_F(GeneratorProgression, DistanceGrowsByTheExercisesIncrement) {
    random.pushIndex(1);  // increased_distance
    auto old = exercise("Treadmill_Run", {{0, 0, 60, 600, 3}, {0, 0, 60, 600, 5}});
    old->exerciseIncrement = 0.5;
    auto [ex, option] = progressOne(old);
    EXPECT_EQ(option, O::increased_distance);
    EXPECT_DOUBLE_EQ(ex->workingSets()[0]->trackedValue->measurement->value, 3.5);
    EXPECT_DOUBLE_EQ(ex->workingSets()[1]->trackedValue->measurement->value, 5.5);
    EXPECT_EQ(values(*ex, &ExerciseStandardSet::exerciseTime), (std::vector<int>{600, 600}));
}

TEST_F(GeneratorProgression, WeightStepsInTheUsersUnits) {
    const struct {
        const char *name;
        UnitSystem system;
        double increment;
        double start;
        const MeasurementUnit *unit;
        double expected;
    } cases[] = {
        {"metric", UnitSystem::metric, 1, 60, &UnitKilograms::instance(), 62.5},
        {"imperial", UnitSystem::imperial, 1, 100, &UnitPounds::instance(), 105},
        {"imperial, increment 2.5", UnitSystem::imperial, 2.5, 100, &UnitPounds::instance(), 102.5},
        {"metric, increment 5", UnitSystem::metric, 5, 60, &UnitKilograms::instance(), 65},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        users.user->setUnitSystem(c.system);
        auto old = exercise("Bench_Press", {{8, 8}, {8, 8}});
        old->exerciseIncrement = c.increment;
        for (const auto &set : old->workingSets()) set->trackedValue = TrackedValue::fromValueAndUnit(c.start, *c.unit);
        random.pushIndex(1);  // increased_weight
        auto [ex, option] = progressOne(old);
        EXPECT_EQ(option, O::increased_weight);
        for (const auto &set : ex->workingSets()) {
            ASSERT_TRUE(set->trackedValue && set->trackedValue->measurement);
            EXPECT_DOUBLE_EQ(set->trackedValue->measurement->value, c.expected);
            EXPECT_EQ(&set->trackedValue->measurement->unit(), c.unit);
            EXPECT_EQ(set->reps, 8);
        }
    }
}

TEST_F(GeneratorProgression, TimeAndWeightNeverChanges) {
    random.pushIndex(0);  // the one option there is
    auto [ex, option] = progressOne(exercise("Lateral_Raise", {{10, 10, 60, 30, 8}}));
    EXPECT_EQ(option, O::no_changes);
    EXPECT_EQ(ex->workingSets()[0]->exerciseTime, 30);
    EXPECT_DOUBLE_EQ(ex->workingSets()[0]->trackedValue->measurement->value, 8);
}

TEST_F(GeneratorProgression, TheRefreshIntervalDecidesBetweenProgressAndReplace) {
    const struct {
        const char *name;
        int interval;
        int cycle;
        bool loggedBefore;
        O option;
        int newCycle;  // of the replacement; -1 without one
    } cases[] = {
        {"interval -1", -1, 9, false, O::no_changes, -1},
        {"cycle 5 of 6", 6, 5, false, O::increased_reps, -1},
        {"cycle 6 of 6", 6, 6, false, O::new_exercise, 0},
        {"cycle 6 of 6, logged before", 6, 6, true, O::new_exercise, 1},
    };
    const auto workout = Workout::create(&catalogue.service(), &users);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        plan->settings.exerciseRefreshInterval = c.interval;
        logs.loggedBefore = c.loggedBefore ? QSet<QString>{"Mountain_Climber"} : QSet<QString>{};
        auto old = exercise("Crunch", {{10, 10}}, {}, c.cycle);
        old->workout = workout.get();
        if (c.option == O::increased_reps) random.pushIndex(0);
        if (c.option == O::new_exercise) {
            // Abs: Hanging Leg Raise, Mountain Climber, Plank, Weighted Sit Up.
            random.pushIndex(1);
            random.pushIndex(0, 4);
        }
        auto [ex, option] = progressOne(old);
        EXPECT_EQ(option, c.option);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(ex->workout, old->workout);
        if (c.newCycle < 0) {
            EXPECT_EQ(ex->exerciseId, QStringLiteral("Crunch"));
            EXPECT_EQ(ex->itemID, old->itemID);
            EXPECT_EQ(ex->exerciseCycleIndex, c.cycle);
        } else {
            EXPECT_EQ(ex->exerciseId, QStringLiteral("Mountain_Climber"));
            EXPECT_NE(ex->itemID, old->itemID);
            EXPECT_EQ(ex->exerciseCycleIndex, c.newCycle);
        }
    }
}

TEST_F(GeneratorProgression, AnExerciseWithoutAReplacementStillReportsNewExercise) {
    auto old = exercise("Jumping_Jacks", {{0, 0, 60, 45}}, {}, 6);
    auto [ex, option] = progressOne(old);
    EXPECT_EQ(option, O::new_exercise);
    EXPECT_EQ(ex->exerciseId, QStringLiteral("Jumping_Jacks"));
    EXPECT_TRUE(random.askedRanges.empty());
}

TEST_F(GeneratorProgression, ItemsWithoutLoggedSetsComeBackUnchanged) {
    // Repetitions above the baseline: the copies keep the stored baseline.
    auto single = exercise("Push_Up", {{12, 10, 90, 0, 0, false}});
    auto s = WorkoutSuperSet::create(&catalogue.service());
    s->exercises = {exercise("Crunch", {{10, 10, 90, 0, 0, false}}, {}, 6),
                    exercise("Plank", {{0, 0, 60, 30, 0, false}}, {}, 6)};
    auto result = progress({single, s});
    ASSERT_EQ(result.items.size(), 2u);
    EXPECT_EQ(*result.progressionChanges[0], (std::vector<O>{O::no_changes}));
    EXPECT_EQ(*result.progressionChanges[1], (std::vector<O>{O::no_changes, O::no_changes}));
    for (std::size_t i = 0; i < 2; ++i) {
        const Generator::Items given{single, s};
        EXPECT_EQ(result.items[i]->dictionaryObject(), given[i]->dictionaryObject());
        EXPECT_EQ(result.items[i]->massiveDictionaryObject(), given[i]->massiveDictionaryObject());
    }
    EXPECT_NE(result.items[0], single);  // copies, with the ids kept
    EXPECT_EQ(result.items[0]->itemID, single->itemID);
    EXPECT_TRUE(random.askedRanges.empty());
    EXPECT_EQ(profiles.asked, (std::vector<QString>{QStringLiteral("all_equipment")}));
}

TEST_F(GeneratorProgression, SupersetMembersAvoidEachOthersIds) {
    // Both members are due for replacement; each avoids the other's id.
    auto s = WorkoutSuperSet::create(&catalogue.service());
    s->exercises = {exercise("Crunch", {{10, 10}}, {}, 6), exercise("Plank", {{0, 0, 60, 30}}, {}, 6)};
    random.pushIndex(0);     // Crunch: Hanging Leg Raise, Mountain Climber, Weighted Sit Up
    random.pushIndex(0, 4);  // its draws
    random.pushIndex(2);     // Plank: Crunch, Mountain Climber, Weighted Sit Up (not Hanging Leg Raise)
    random.pushIndex(0, 4);  // its draws
    random.pushIndex(0);     // Weighted Sit Up's starting weight
    auto result = progress({s});
    auto copy = std::dynamic_pointer_cast<WorkoutSuperSet>(result.items.at(0));
    ASSERT_TRUE(copy);
    EXPECT_EQ(random.askedRanges[0], 3u);
    EXPECT_EQ(random.askedRanges[5], 3u);
    EXPECT_EQ(copy->exercises[0]->exerciseId, QStringLiteral("Hanging_Leg_Raise"));
    EXPECT_EQ(copy->exercises[1]->exerciseId, QStringLiteral("Weighted_Sit_Up"));
    EXPECT_EQ(*result.progressionChanges[0], (std::vector<O>{O::new_exercise, O::new_exercise}));
    EXPECT_EQ(s->exercises[0]->exerciseId, QStringLiteral("Crunch"));
    EXPECT_EQ(s->exercises[1]->exerciseId, QStringLiteral("Plank"));
}

TEST_F(GeneratorProgression, TheGivenItemsNeverChange) {
    auto first = exercise("Push_Up", {{10, 10, 90}, {12, 10, 60}}, {{8, 8, 45}});
    auto s = WorkoutSuperSet::create(&catalogue.service());
    s->exercises = {exercise("Crunch", {{10, 10}}, {}, 6), exercise("Plank", {{0, 0, 60, 30}}, {}, 1)};
    auto due = exercise("Bench_Press", {{8, 8, 120, 0, 60}}, {}, 6);
    const Generator::Items items{first, s, due};
    std::vector<Json> before;
    for (const auto &item : items) before.push_back(item->massiveDictionaryObject());
    std::vector<Json> stored;
    for (const auto &item : items) stored.push_back(item->dictionaryObject());
    const auto check = [&] {
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->massiveDictionaryObject(), before[i]);
            EXPECT_EQ(items[i]->dictionaryObject(), stored[i]);
        }
        EXPECT_EQ(s->exercises[0]->exerciseId, QStringLiteral("Crunch"));
    };

    // A whole run: Push Up gets more repetitions, Crunch and Bench Press are
    // replaced, Plank gets more time.
    random.pushIndex(0);     // Push Up: increased_reps
    random.pushIndex(0);     // Crunch: Hanging Leg Raise
    random.pushIndex(0, 4);  // its draws
    random.pushIndex(0);     // Plank: increased_exercise_time
    random.pushIndex(0);     // Bench Press: Band Push Up
    random.pushIndex(0, 4);  // its draws
    auto result = progress(items);
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(result.items.size(), 3u);
    EXPECT_NE(std::dynamic_pointer_cast<WorkoutExercise>(result.items[0])->workingSets()[0]->reps, 10);
    check();

    // A run whose catalogue fails at the first replacement, after Push Up
    // was progressed.
    FailingCatalogue failing(catalogue.service());
    makeGenerator(failing);
    random.pushIndex(0);
    EXPECT_THROW(progress(items), std::runtime_error);
    check();
    generator.reset();
}

TEST_F(GeneratorProgression, WithoutAPlanTheCallFails) {
    EXPECT_THROW(awaitTask(generator->generateProgressedWorkoutItems(nullptr, std::nullopt, {})),
                 std::invalid_argument);
}

}  // namespace
}  // namespace korvella::test::workout_generator_progression_test
