// Automatic workouts over the generator's fixture catalogue, with scripted
// random picks: the budget floor, the cardio share and its exercises, the
// circuit of bodyweight exercises (its pools of none and one, a member that
// cannot shrink, nothing to stretch), the muscle groups' fill and trim, the
// candidate search, and the workout's own fields.

#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "support/await_task.h"
#include "support/generator_fixture_catalogue.h"
#include "support/scripted_random_source.h"
#include "support/virtual_time.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace korvella::test::workout_generator_workouts_test {
namespace {

using S = SplitCategory;
using Generator = WorkoutPlanGeneratorService;
using Items = Generator::Items;

// The fixture catalogue as the generator sees it, with entries that can be
// hidden from the filters (to shrink the circuit's pool) and a record of
// every filter call.
class WatchedCatalogue : public ExerciseServiceProtocol {
public:
    explicit WatchedCatalogue(ExerciseService &inner) : inner_(inner) {}
    std::shared_ptr<const ExerciseItem> returnExerciseItem(const WorkoutExercise &exercise) const override {
        return inner_.returnExerciseItem(exercise);
    }
    const MeasurementUnit *returnTrackedUnit(ExerciseCounterType type) const override {
        return inner_.returnTrackedUnit(type);
    }
    QCoro::Task<void> loadExerciseData(QString locale) override { return inner_.loadExerciseData(std::move(locale)); }
    void reset() override { inner_.reset(); }
    std::vector<std::shared_ptr<ExerciseItem>> filterExercisesBySplitCategory(
        const std::vector<SplitCategory> &exclusions, const std::vector<SplitCategory> &primary,
        const std::vector<SplitCategory> &secondary) const override {
        calls.emplace_back(exclusions, primary, secondary);
        auto found = inner_.filterExercisesBySplitCategory(exclusions, primary, secondary);
        std::erase_if(found, [&](const auto &entry) { return hidden.contains(entry->id); });
        return found;
    }

    using Call = std::tuple<std::vector<S>, std::vector<S>, std::vector<S>>;
    mutable std::vector<Call> calls;
    QSet<QString> hidden;

private:
    ExerciseService &inner_;
};

// The built-in bodyweight profile is the only one the generator asks for.
class BuiltInProfiles : public UserEquipmentProfileServiceProtocol {
public:
    explicit BuiltInProfiles(GeneratorFixtureCatalogue &catalogue)
        : bodyweight_(catalogue.profile({QStringLiteral("bodyweight")}, true)) {}
    void reset() override { ADD_FAILURE() << "equipment profiles reset"; }
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &profileId) override {
        asked.push_back(profileId);
        if (profileId == QLatin1String("no_equipment")) return bodyweight_;
        ADD_FAILURE() << "equipment profile asked for: " << profileId.toStdString();
        return nullptr;
    }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override { ADD_FAILURE() << "profile saved"; }
    std::vector<QString> asked;

private:
    std::shared_ptr<UserEquipmentProfile> bodyweight_;
};

// A log service whose "latest log" of an exercise is whatever the test says.
class HistoryOnDemand : public FakeExerciseLogService {
public:
    void updateWorkoutExerciseWithMostRecentValues(UnitSystem, WorkoutExercise &exercise) override {
        ++prefills;
        if (history) history(exercise);
    }
    std::function<void(WorkoutExercise &)> history;
    int prefills = 0;
};

class AutomaticWorkouts : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&appIds);
        Generator::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = &random;
        options.appVersion = QStringLiteral("3.14.0");
        generator = std::make_unique<Generator>(logs, watched, profiles, users, options);
    }
    void TearDown() override {
        generator.reset();
        setAppIdGenerator(nullptr);
    }

    // Catalogue entries as candidates, in the given order.
    Generator::ExerciseList entries(std::initializer_list<const char *> ids) { return catalogue.entries(ids); }

    Items exercisesFor(Generator::ExerciseList candidates, GoalType goal, std::vector<S> groups, double minutes,
                       std::shared_ptr<UserEquipmentProfile> profile = nullptr) {
        if (!profile) profile = catalogue.profile({QStringLiteral("bodyweight")});
        return awaitTask(generator->createNewWorkoutExercises(profile, std::move(candidates), goal, std::move(groups),
                                                              minutes));
    }

    static std::shared_ptr<WorkoutExercise> exerciseAt(const Items &items, std::size_t i) {
        return std::dynamic_pointer_cast<WorkoutExercise>(items.at(i));
    }
    static std::vector<int> field(const WorkoutExercise &exercise, int ExerciseStandardSet::*member) {
        std::vector<int> out;
        for (const auto &set : exercise.workingSets()) out.push_back((*set).*member);
        return out;
    }
    static std::vector<int> times(const WorkoutExercise &e) { return field(e, &ExerciseStandardSet::exerciseTime); }
    static std::vector<int> rests(const WorkoutExercise &e) { return field(e, &ExerciseStandardSet::restTime); }
    static std::vector<int> reps(const WorkoutExercise &e) { return field(e, &ExerciseStandardSet::reps); }

    VirtualTime time{QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)};
    SequentialIds ids{QStringLiteral("gen-")};
    SequentialIds appIds{QStringLiteral("app-")};
    ScriptedRandom random;
    HistoryOnDemand logs;
    FakeUserService users;
    GeneratorFixtureCatalogue catalogue{users, time};
    WatchedCatalogue watched{catalogue.service()};
    BuiltInProfiles profiles{catalogue};
    std::unique_ptr<Generator> generator;
};

// --- The cardio share and the cardio exercises ---

struct CardioCase {
    const char *name;
    double minutes;
    std::vector<int> seconds;  // each cardio exercise's working time
};
void PrintTo(const CardioCase &c, std::ostream *os) { *os << c.name; }

class CardioShare : public AutomaticWorkouts, public ::testing::WithParamInterface<CardioCase> {};

// A cardio-only day takes the whole budget as its cardio share: one
// exercise per 30 minutes begun (at most one per candidate), each the share
// divided among them in even minutes, one set without repetitions or rest,
// never the same exercise twice.
TEST_P(CardioShare, GivesEvenMinutesPerCardioExercise) {
    const CardioCase &c = GetParam();
    for (std::size_t k = 0; k < c.seconds.size(); ++k) {
        random.push(ScriptedRandom::index(0));  // the exercise
        random.push(ScriptedRandom::index(0));  // its start distance
    }
    const Items items = exercisesFor(entries({"Treadmill_Run", "Rowing_Machine", "Plank"}), GoalType::weight_loss,
                                     {S::cardio}, c.minutes);
    ASSERT_EQ(items.size(), c.seconds.size());
    QSet<QString> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto exercise = exerciseAt(items, i);
        ASSERT_TRUE(exercise);
        EXPECT_EQ(exercise->workoutOrder, int(i));
        EXPECT_FALSE(seen.contains(exercise->exerciseId)) << "picked twice: " << exercise->exerciseId.toStdString();
        seen.insert(exercise->exerciseId);
        EXPECT_EQ(times(*exercise), std::vector<int>{c.seconds[i]});
        EXPECT_EQ(reps(*exercise), std::vector<int>{0});
        EXPECT_EQ(rests(*exercise), std::vector<int>{0});
    }
    EXPECT_EQ(random.remaining(), 0u);
    // Each pick: the exercise among the cardio machines left, then its start
    // distance.
    const std::vector<std::size_t> asked =
        c.seconds.size() == 1 ? std::vector<std::size_t>{2, 2} : std::vector<std::size_t>{2, 2, 1, 2};
    EXPECT_EQ(random.askedRanges, asked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CardioShare,
    ::testing::Values(CardioCase{"ZeroMinutesCountAs45", 0, {1320, 1320}},
                      CardioCase{"FourMinutesCountAs45", 4, {1320, 1320}},
                      CardioCase{"FiveMinutesAreKept", 5, {360}},           // 2.5 rounds up: 6 minutes
                      CardioCase{"ThirtyMinutesOneExercise", 30, {1800}},   // 30 / 1
                      CardioCase{"FortyFiveMinutesTwoOf22", 45, {1320, 1320}},  // 11.25 -> 11, times 2
                      CardioCase{"NinetyMinutesOnlyTwoCandidates", 90, {2760, 2760}},  // 22.5 -> 23, times 2
                      CardioCase{"BeyondADayCountsAsADay", 1e9, {43200, 43200}},     // 1440 / 2
                      CardioCase{"NotANumberCountsAs45", std::nan(""), {1320, 1320}}),
    [](const auto &info) { return std::string(info.param.name); });

// --- A whole workout ---

// [core, cardio] in 60 minutes: the muscle groups are [abs, cardio], cardio
// moves first with a 30-minute share (one treadmill run of 1800 s), and abs
// get (60 - 30) / 2 = 15 minutes: two exercises of 7.75 minutes overrun it,
// and one pass taking 5 s off every rest brings them back to 15.
TEST_F(AutomaticWorkouts, CoreAndCardioInAnHourShareItThirtyAndFifteen) {
    const auto profile = catalogue.profile(
        {QStringLiteral("bodyweight"), QStringLiteral("exercise_mat"), QStringLiteral("pull_up_bar"),
         QStringLiteral("treadmill")});
    random.pushIndex(0, 10);
    const auto workout = awaitTask(generator->createAutomaticWorkout(profile, ExperienceLevel::beginner,
                                                                     GoalType::bodybuilding, {S::core, S::cardio}, 60));
    ASSERT_TRUE(workout);
    // Cardio among one machine, its distance; then abs among the four that
    // name them, with their repetitions, sets and rest.
    EXPECT_EQ(random.askedRanges, (std::vector<std::size_t>{1, 2, 4, 3, 2, 3, 3, 3, 2, 3}));

    const Items &items = workout->workoutItems();
    ASSERT_EQ(items.size(), 3u);
    const auto run = exerciseAt(items, 0), crunch = exerciseAt(items, 1), legRaise = exerciseAt(items, 2);
    ASSERT_TRUE(run && crunch && legRaise);
    EXPECT_EQ(run->exerciseId, QStringLiteral("Treadmill_Run"));
    EXPECT_EQ(times(*run), std::vector<int>{1800});
    EXPECT_EQ(crunch->exerciseId, QStringLiteral("Crunch"));
    EXPECT_EQ(legRaise->exerciseId, QStringLiteral("Hanging_Leg_Raise"));
    for (const auto &abs : {crunch, legRaise}) {
        EXPECT_EQ(reps(*abs), (std::vector<int>{8, 8, 8}));
        EXPECT_EQ(rests(*abs), (std::vector<int>{55, 55, 55}));
    }
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->workoutOrder, int(i));

    // The workout's own fields.
    EXPECT_EQ(workout->workoutId, QStringLiteral("gen-1"));
    EXPECT_EQ(workout->name, QStringLiteral("Core & Cardio"));
    EXPECT_TRUE(workout->reminderActivated);
    EXPECT_EQ(workout->workoutReminderTime, QDateTime(QDate(2026, 3, 2), QTime(7, 0), Qt::LocalTime));
    EXPECT_EQ(workout->compoundToIsolationRatio, (std::vector<int>{3, 1}));
    EXPECT_EQ(workout->cardioToWeightTrainingRatio, (std::vector<int>{1, 3}));
    EXPECT_EQ(workout->equipmentProfileId, profile->id);
    EXPECT_EQ(workout->createdByAppVersion, QStringLiteral("3.14.0"));
    EXPECT_EQ(workout->dateCreated, time.now());
}

TEST_F(AutomaticWorkouts, TheReminderIsAtSevenOnTheClocksDay) {
    time.setNow(QDateTime(QDate(2026, 7, 31), QTime(23, 59), Qt::UTC));
    const auto workout = awaitTask(generator->createAutomaticWorkout(catalogue.profile({}), ExperienceLevel::advanced,
                                                                     GoalType::weight_loss, {}, 45));
    EXPECT_EQ(workout->workoutReminderTime, QDateTime(QDate(2026, 7, 31), QTime(7, 0), Qt::LocalTime));
    EXPECT_EQ(workout->compoundToIsolationRatio, (std::vector<int>{1, 1}));
    EXPECT_EQ(workout->cardioToWeightTrainingRatio, (std::vector<int>{1, 1}));
}

// No categories, or categories whose candidates the profile rules out, give
// a workout without items; without a profile there is no workout.
TEST_F(AutomaticWorkouts, NothingToChooseGivesNoItems) {
    const auto bodyweightOnly = catalogue.profile({QStringLiteral("bodyweight")}, true);
    for (const std::vector<S> &categories : {std::vector<S>{}, std::vector<S>{S::forearms}}) {
        const auto workout = awaitTask(generator->createAutomaticWorkout(
            bodyweightOnly, ExperienceLevel::beginner, GoalType::strength, categories, 45));
        ASSERT_TRUE(workout);
        EXPECT_TRUE(workout->workoutItems().empty());
    }
    EXPECT_EQ(random.askedRanges.size(), 0u);
    EXPECT_THROW(awaitTask(generator->createAutomaticWorkout(nullptr, ExperienceLevel::beginner, GoalType::strength,
                                                             {S::push}, 45)),
                 std::invalid_argument);
}

// --- Candidates ---

// One filter call per category: its muscle groups as primary targets (and
// as secondary ones with the flag), the exclusions plus core for
// upper_without_core, core only once.
TEST_F(AutomaticWorkouts, CandidatesAskTheCatalogueOncePerCategory) {
    using Call = WatchedCatalogue::Call;
    const std::vector<S> push{S::chest, S::triceps, S::shoulders};
    const auto found = generator->availableExercisesFromSplitCategory({S::upper_without_core, S::push}, {S::legs});
    EXPECT_EQ(watched.calls, (std::vector<Call>{Call{{S::legs, S::core}, {S::upper}, {}}, Call{{S::legs}, push, {}}}));
    // Push Up names chest and triceps: it is found once for each.
    EXPECT_EQ(GeneratorFixtureCatalogue::ids(found).count(QStringLiteral("Push_Up")), 2);

    watched.calls.clear();
    generator->availableExercisesFromSplitCategory({S::upper_without_core}, {S::core}, true);
    EXPECT_EQ(watched.calls, (std::vector<Call>{Call{{S::core}, {S::upper}, {S::upper}}}));
}

// With fewer than 3 candidates the profile allows, those training the
// groups as secondary muscles count too.
TEST_F(AutomaticWorkouts, FewCandidatesWidenTheSearch) {
    const auto profile = catalogue.profile({QStringLiteral("bodyweight"), QStringLiteral("exercise_mat")});
    random.pushIndex(0, 40);
    awaitTask(generator->createNewWorkoutItems(profile, {}, ExperienceLevel::beginner, GoalType::weight_loss,
                                               {S::calves}, 20));
    ASSERT_GE(watched.calls.size(), 2u);
    EXPECT_EQ(std::get<2>(watched.calls[0]), std::vector<S>{});
    EXPECT_EQ(std::get<2>(watched.calls[1]), std::vector<S>{S::calves});
}

// --- Muscle groups: fill and trim ---

// Muscle names written with spaces name the group too, and the group comes
// first in the exercise's own copy of the primary muscles. A null candidate
// is passed over.
TEST_F(AutomaticWorkouts, MuscleNamesWithSpacesMatch) {
    random.pushIndex(0, 4);  // the exercise, repetitions, sets, rest
    auto candidates = entries({"Back_Extension", "Bench_Press"});
    candidates.insert(candidates.begin(), nullptr);
    const Items items = exercisesFor(candidates, GoalType::strength, {S::lower_back}, 5);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(exerciseAt(items, 0)->exerciseId, QStringLiteral("Back_Extension"));
    EXPECT_EQ(random.askedRanges.front(), 1u);  // Bench Press never named lower back

    random.pushIndex(0, 5);  // the exercise, repetitions, sets, rest, its weight
    const Items pressing = exercisesFor(entries({"Bench_Press"}), GoalType::strength, {S::triceps}, 5,
                                        catalogue.profile({QStringLiteral("barbell"), QStringLiteral("bench")}));
    ASSERT_EQ(pressing.size(), 1u);
    EXPECT_EQ(exerciseAt(pressing, 0)->exercisePrimaryMuscles, (QStringList{"triceps", "chest"}));
    EXPECT_EQ(catalogue.entry("Bench_Press")->primaryMuscles, (QStringList{"chest", "triceps"}));
}

// Trimming takes the first rule that fits each exercise in one pass (sets
// to the minimum one at a time, repetitions to the minimum, 5 s off the
// working time, 5 s off the rest) and stops for the group at the first
// exercise at its floors, even when the group still overruns its share.
TEST_F(AutomaticWorkouts, TrimmingStopsAtTheFirstExerciseAtItsFloors) {
    // Plank at its floors (3 sets of 10, 20 s, 30 s rest: 3.25 minutes, under
    // the 5-minute share), then Crunch (4 sets of 15, 60 s rest).
    for (std::size_t i : {0, 0, 0, 0, 0, 0, 2, 1, 2}) random.push(ScriptedRandom::index(i));
    const Items both = exercisesFor(entries({"Plank", "Crunch"}), GoalType::weight_loss, {S::abs}, 5);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(times(*exerciseAt(both, 0)), (std::vector<int>{20, 20, 20}));
    const auto crunch = exerciseAt(both, 1);
    EXPECT_EQ(reps(*crunch), (std::vector<int>{15, 15, 15, 15}));
    EXPECT_EQ(rests(*crunch), (std::vector<int>{60, 60, 60, 60}));
    EXPECT_EQ(random.remaining(), 0u);

    // Crunch alone (14.75 minutes) fills the share and is trimmed rule by
    // rule to its floors: 3 sets, 10 repetitions, 30 s of rest.
    for (std::size_t i : {0, 2, 1, 2}) random.push(ScriptedRandom::index(i));
    const Items alone = exercisesFor(entries({"Crunch", "Plank"}), GoalType::weight_loss, {S::abs}, 5);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(reps(*exerciseAt(alone, 0)), (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(rests(*exerciseAt(alone, 0)), (std::vector<int>{30, 30, 30}));
}

// Prefilled sets may differ within an exercise; taking 5 s off every set
// leaves none below 0.
TEST_F(AutomaticWorkouts, TrimmingNeverGoesBelowZero) {
    logs.history = [](WorkoutExercise &exercise) {
        const auto &sets = exercise.workingSets();
        for (std::size_t i = 0; i < sets.size(); ++i) {
            sets[i]->exerciseTime = i == 0 ? 600 : 3;
            sets[i]->restTime = i == 0 ? 600 : 2;
        }
    };
    random.pushIndex(0, 5);  // Plank: repetitions, sets, rest, time
    const Items items = exercisesFor(entries({"Plank"}), GoalType::weight_loss, {S::abs}, 5);
    ASSERT_EQ(items.size(), 1u);
    const auto plank = exerciseAt(items, 0);
    for (int t : times(*plank)) EXPECT_GE(t, 0);
    for (int r : rests(*plank)) EXPECT_GE(r, 0);
    EXPECT_EQ(times(*plank).front(), 20);
}

// --- The cardio circuit ---

// A profile without cardio machines has no cardio candidates: a circuit of
// the catalogue's bodyweight exercises with cardio as a secondary muscle
// takes the cardio share. Here it grows by a member, is cut to one round
// and stretched 5 s a pass until it fills the 5 minutes.
TEST_F(AutomaticWorkouts, NoCardioMachineGivesABodyweightCircuit) {
    const auto profile = catalogue.profile({QStringLiteral("bodyweight"), QStringLiteral("exercise_mat")});
    for (std::size_t i : {1, 1}) random.push(ScriptedRandom::index(i));  // Jumping Jacks, Mountain Climber
    random.pushIndex(0, 6);  // sets, rest, then time and repetitions of each member
    random.pushIndex(0, 1);  // Burpee joins
    random.pushIndex(0, 8);  // the rebuilt circuit
    const auto workout = awaitTask(generator->createAutomaticWorkout(profile, ExperienceLevel::beginner,
                                                                     GoalType::weight_loss, {S::cardio}, 5));
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(profiles.asked, std::vector<QString>{QStringLiteral("no_equipment")});

    ASSERT_EQ(workout->workoutItems().size(), 1u);
    const auto circuit = std::dynamic_pointer_cast<WorkoutSuperSet>(workout->workoutItems().front());
    ASSERT_TRUE(circuit);
    EXPECT_EQ(circuit->workoutOrder, 0);
    QStringList members;
    for (const auto &member : circuit->exercises) {
        members << member->exerciseId;
        EXPECT_EQ(member->exercisePrimaryMuscles.value(0), QStringLiteral("cardio"));
        EXPECT_EQ(times(*member), std::vector<int>{85});
        EXPECT_EQ(rests(*member), std::vector<int>{30});
    }
    EXPECT_EQ(members, (QStringList{"Jumping_Jacks", "Mountain_Climber", "Burpee"}));
    EXPECT_EQ(circuit->returnEstimateDuration(), 300);
}

// With one exercise in the pool it is done alone, as a cardio exercise of
// the whole share; with none, cardio adds nothing.
TEST_F(AutomaticWorkouts, SmallCircuitPools) {
    watched.hidden = {QStringLiteral("Jumping_Jacks"), QStringLiteral("Mountain_Climber")};
    random.pushIndex(0, 1);
    const Items one = exercisesFor({}, GoalType::weight_loss, {S::cardio}, 30);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(exerciseAt(one, 0)->exerciseId, QStringLiteral("Burpee"));
    EXPECT_EQ(times(*exerciseAt(one, 0)), std::vector<int>{1800});
    EXPECT_EQ(rests(*exerciseAt(one, 0)), std::vector<int>{0});

    watched.hidden.insert(QStringLiteral("Burpee"));
    EXPECT_TRUE(exercisesFor({}, GoalType::weight_loss, {S::cardio}, 30).empty());
    EXPECT_EQ(random.remaining(), 0u);
}

// Shrinking drops rounds while a round is no more than the overrun, then
// takes 5 s off every set above 20 s; it ends after a pass that changes
// nothing, here with Mountain Climber at 20 s from the start and the
// circuit (230 s) still over its 150 s share.
TEST_F(AutomaticWorkouts, ShrinkingEndsWhenNoMemberCanShrink) {
    for (std::size_t i : {1, 1}) random.push(ScriptedRandom::index(i));      // Jumping Jacks, Mountain Climber
    for (std::size_t i : {0, 2, 3, 0, 0, 0}) random.push(ScriptedRandom::index(i));  // 3 sets, 190 s, 60 s, 20 s
    const Items items = exercisesFor({}, GoalType::strength, {S::abs, S::cardio}, 5);
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(items.size(), 1u);
    const auto circuit = std::dynamic_pointer_cast<WorkoutSuperSet>(items.front());
    ASSERT_TRUE(circuit);
    ASSERT_EQ(circuit->exercises.size(), 2u);
    for (const auto &member : circuit->exercises) {
        EXPECT_EQ(times(*member), std::vector<int>{20});
        EXPECT_EQ(rests(*member), std::vector<int>{190});
    }
    EXPECT_EQ(circuit->returnEstimateDuration(), 230);
}

// Members without working sets can neither grow by rounds nor stretch: the
// circuit takes every pool exercise and ends.
TEST_F(AutomaticWorkouts, NothingToStretchEndsTheCircuit) {
    logs.history = [](WorkoutExercise &exercise) { exercise.setWorkingSets({}); };
    random.pushIndex(0, 2 + 6 + 1 + 8);
    const Items items = exercisesFor({}, GoalType::weight_loss, {S::cardio}, 30);
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(items.size(), 1u);
    const auto circuit = std::dynamic_pointer_cast<WorkoutSuperSet>(items.front());
    ASSERT_TRUE(circuit);
    EXPECT_EQ(circuit->exercises.size(), 3u);
    EXPECT_EQ(circuit->returnEstimateDuration(), 0);
}

}  // namespace
}  // namespace korvella::test::workout_generator_workouts_test
