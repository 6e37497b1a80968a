// Replacing one exercise and extending a superset, over the generator's
// fixture catalogue with scripted random picks: the candidates (own muscle,
// equipment profile, avoided ids), the drawn and the carried values (cardio
// time, rest), the superset's set structure, logged copies for a past
// session, the cases that bring the exercise back unchanged, and new
// superset members matching the last one.

#include "domain/user/korvella_user.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/fake_workout_services.h"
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

#include <memory>
#include <stdexcept>
#include <vector>

namespace korvella::test::workout_generator_replace_test {
namespace {

using Generator = WorkoutPlanGeneratorService;
using ExercisePtr = Generator::ExercisePtr;

class NoProfiles : public UserEquipmentProfileServiceProtocol {
public:
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &id) override {
        ADD_FAILURE() << "equipment profile asked for: " << id.toStdString();
        return nullptr;
    }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override { ADD_FAILURE() << "profile saved"; }
};

// The history prefill gives new exercises the number of warm-up sets the
// test asks for (5 repetitions, 20 s rest).
class WarmupHistory : public FakeExerciseLogService {
public:
    void updateWorkoutExerciseWithMostRecentValues(UnitSystem, WorkoutExercise &exercise) override {
        std::vector<ExerciseStandardSetPtr> sets;
        for (int i = 0; i < warmups; ++i) {
            auto set = ExerciseStandardSet::create(Json(), true);
            set->itemId = QStringLiteral("history-%1").arg(i);
            set->reps = 5;
            set->restTime = 20;
            sets.push_back(std::move(set));
        }
        if (warmups > 0) exercise.setWarmupSets(std::move(sets));
    }
    int warmups = 0;
};

struct PlannedSetValues {
    int reps = 10;
    int rest = 90;
    int time = 0;
};

class GeneratorReplace : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&appIds);
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        Generator::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = &random;
        options.appVersion = QStringLiteral("3.14.0");
        generator = std::make_unique<Generator>(logs, catalogue.service(), profiles, users, options);
    }
    void TearDown() override {
        generator.reset();
        setAppIdGenerator(nullptr);
    }

    // A workout exercise of the catalogue entry with the given sets.
    ExercisePtr exercise(const char *id, std::vector<PlannedSetValues> warmups, std::vector<PlannedSetValues> working,
                         int workoutOrder = 3) {
        const auto entry = catalogue.entry(id);
        auto ex = WorkoutExercise::create(&catalogue.service());
        ex->exerciseId = entry->id;
        ex->exerciseName = entry->name;
        ex->exerciseCounterType = entry->exerciseCounterType;
        ex->exerciseEquipment = entry->mainEquipment;
        ex->exercisePrimaryMuscles = entry->primaryMuscles;
        ex->workoutOrder = workoutOrder;
        const auto build = [](const std::vector<PlannedSetValues> &plannedSets, bool warmup) {
            std::vector<ExerciseStandardSetPtr> sets;
            for (const PlannedSetValues &s : plannedSets) {
                auto set = ExerciseStandardSet::create(Json(), warmup);
                set->itemId = QStringLiteral("old-set-%1").arg(int(sets.size()) + (warmup ? 100 : 0));
                set->reps = s.reps;
                set->restTime = s.rest;
                set->exerciseTime = s.time;
                set->setIndex = int(sets.size());
                sets.push_back(std::move(set));
            }
            return sets;
        };
        ex->setWarmupSets(build(warmups, true));
        ex->setWorkingSets(build(working, false));
        return ex;
    }
    ExercisePtr replace(ExercisePtr old, bool inSuperSet = false, bool isPast = false,
                        std::optional<std::vector<ExercisePtr>> others = std::nullopt,
                        std::shared_ptr<UserEquipmentProfile> profile = nullptr,
                        Generator::EntryPtr target = nullptr) {
        return awaitTask(generator->replaceWorkoutExercise(profile, GoalType::bodybuilding, inSuperSet, isPast,
                                                           std::move(others), std::move(old), std::move(target)));
    }
    const Generator::RepsSetsRest &ranges() const { return generator->getRepsSetsRestRanges(GoalType::bodybuilding); }
    // The four draws of every replacement (repetitions, sets, rest, timed
    // duration), each the given index. A new exercise tracking a weight or a
    // distance then draws its starting value.
    void scriptDraws(std::size_t reps, std::size_t sets, std::size_t rest, std::size_t timed) {
        random.pushIndex(reps);
        random.pushIndex(sets);
        random.pushIndex(rest);
        random.pushIndex(timed);
    }
    static QStringList setIds(const std::vector<ExerciseStandardSetPtr> &sets) {
        QStringList out;
        for (const auto &s : sets) out << s->itemId;
        return out;
    }

    VirtualTime time{QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)};
    SequentialIds ids{QStringLiteral("gen-")};
    SequentialIds appIds{QStringLiteral("app-")};
    ScriptedRandom random;
    FakeUserService users;
    GeneratorFixtureCatalogue catalogue{users, time};
    NoProfiles profiles;
    WarmupHistory logs;
    std::unique_ptr<Generator> generator;
};

TEST_F(GeneratorReplace, TheOnlyExerciseOfItsMuscleComesBackItself) {
    auto old = exercise("Jumping_Jacks", {}, {{0, 60, 45}});
    const Json before = old->massiveDictionaryObject();
    EXPECT_EQ(replace(old), old);
    EXPECT_TRUE(random.askedRanges.empty());
    EXPECT_EQ(old->massiveDictionaryObject(), before);
}

TEST_F(GeneratorReplace, RandomPicksAvoidTheOwnAndTheGivenIds) {
    // Chest first among the primary muscles or not: Push Up lists it second.
    QStringList picked;
    for (std::size_t i = 0; i < 3; ++i) {
        random.askedRanges.clear();
        random.pushIndex(i);
        scriptDraws(0, 0, 0, 0);
        if (i == 1) random.pushIndex(0);  // Cable Crossover's starting weight
        auto old = exercise("Bench_Press", {}, {{8, 120}});
        auto result = replace(old, false, false, std::vector<ExercisePtr>{exercise("Dumbbell_Fly", {}, {})});
        ASSERT_NE(result, old);
        ASSERT_FALSE(random.askedRanges.empty());
        EXPECT_EQ(random.askedRanges.front(), 3u);
        picked << result->exerciseId;
    }
    // The candidates in the catalogue's order by name.
    EXPECT_EQ(picked, (QStringList{"Band_Push_Up", "Cable_Crossover", "Push_Up"}));
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(GeneratorReplace, ABodyweightProfileGivesAnExerciseItAllows) {
    const auto profile = catalogue.profile({QStringLiteral("bodyweight")}, true);
    QSet<QString> picked;
    for (std::size_t i = 0; i < 2; ++i) {
        random.askedRanges.clear();
        random.pushIndex(i);
        scriptDraws(0, 0, 0, 0);
        auto result = replace(exercise("Bench_Press", {}, {{8, 120}}), false, false, std::nullopt, profile);
        EXPECT_EQ(random.askedRanges.front(), 2u);
        picked.insert(result->exerciseId);
    }
    EXPECT_EQ(random.remaining(), 0u);
    // The barbell, dumbbell and cable exercises of the chest are not usable.
    EXPECT_EQ(picked, (QSet<QString>{"Band_Push_Up", "Push_Up"}));
}

TEST_F(GeneratorReplace, OutsideASupersetTheDrawnValuesAndTheOldRestAreUsed) {
    random.pushIndex(0);
    scriptDraws(1, 1, 0, 0);
    random.pushIndex(0);  // the starting weight
    auto old = exercise("Bench_Press", {{12, 45}}, {{8, 100}, {8, 80}}, 5);
    auto result = replace(old, false, false, std::vector<ExercisePtr>{exercise("Band_Push_Up", {}, {}),
                                                                      exercise("Cable_Crossover", {}, {})});
    ASSERT_EQ(result->exerciseId, QStringLiteral("Dumbbell_Fly"));
    EXPECT_EQ(result->workoutOrder, 5);
    ASSERT_EQ(result->workingSets().size(), std::size_t(ranges().sets.at(1)));
    for (const auto &set : result->workingSets()) {
        EXPECT_EQ(set->reps, int(ranges().reps.at(1)));
        EXPECT_EQ(set->restTime, 100);  // the old first working set's
    }
    EXPECT_TRUE(result->warmupSets().empty());
    EXPECT_EQ(result->exerciseCycleIndex, 0);
}

TEST_F(GeneratorReplace, ASupersetMemberKeepsItsSetStructure) {
    // The goal's set list does not decide the count inside a superset.
    random.pushIndex(0);
    scriptDraws(0, 0, 0, 0);
    random.pushIndex(0);  // the starting weight
    auto old = exercise("Bench_Press", {{12, 40}, {10, 50}}, {{8, 100}, {8, 100}, {8, 100}, {8, 100}});
    const Json before = old->massiveDictionaryObject();
    auto result = replace(old, true, false, std::vector<ExercisePtr>{exercise("Band_Push_Up", {}, {}),
                                                                     exercise("Cable_Crossover", {}, {})});
    ASSERT_EQ(result->exerciseId, QStringLiteral("Dumbbell_Fly"));
    EXPECT_EQ(result->workingSets().size(), 4u);
    ASSERT_EQ(result->warmupSets().size(), 2u);
    for (const auto &warmup : result->warmupSets()) {
        EXPECT_TRUE(warmup->warmupSet);
        EXPECT_EQ(warmup->reps, 12);  // copies of the old first warm-up set
        EXPECT_EQ(warmup->restTime, 40);
        EXPECT_FALSE(setIds(old->warmupSets()).contains(warmup->itemId));
        EXPECT_EQ(warmup->workoutExercise, result.get());
    }
    EXPECT_NE(result->warmupSets()[0]->itemId, result->warmupSets()[1]->itemId);
    EXPECT_EQ(old->massiveDictionaryObject(), before);
}

TEST_F(GeneratorReplace, ACardioExerciseKeepsTheOldTime) {
    struct Case {
        const char *name;
        std::vector<PlannedSetValues> oldWorking;
        int expectedTime;  // -1: the drawn cardio duration
        int expectedRest;  // -1: the drawn rest
    } cases[] = {
        {"the old first working set's time", {{0, 70, 1500}, {0, 70, 600}}, 1500, 70},
        // Without a working set the drawn values stay (the call never fails).
        {"no working set", {}, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        random.pushIndex(0);  // the only other cardio exercise
        scriptDraws(0, 1, 2, 0);
        random.pushIndex(3);  // the cardio duration
        random.pushIndex(0);  // the starting distance
        auto result = replace(exercise("Treadmill_Run", {}, c.oldWorking));
        ASSERT_EQ(result->exerciseId, QStringLiteral("Rowing_Machine"));
        ASSERT_EQ(result->workingSets().size(), 1u);
        EXPECT_EQ(result->workingSets()[0]->exerciseTime,
                  c.expectedTime < 0 ? int(generator->cardioDurations().at(3)) : c.expectedTime);
        EXPECT_EQ(result->workingSets()[0]->restTime, c.expectedRest < 0 ? int(ranges().rest.at(2)) : c.expectedRest);
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST_F(GeneratorReplace, ACardioTypeThatTrainsAnotherMuscleFirstGetsTheDrawnDuration) {
    auto target = catalogue.entry("Treadmill_Run");
    auto entry = std::make_shared<ExerciseItem>(*target);
    entry->primaryMuscles = QStringList{QStringLiteral("quadriceps")};
    scriptDraws(0, 0, 0, 0);
    random.pushIndex(1);  // the cardio duration
    random.pushIndex(0);  // the starting distance
    auto result = replace(exercise("Bench_Press", {}, {{8, 90, 30}}), false, false, std::nullopt, nullptr, entry);
    ASSERT_EQ(result->workingSets().size(), 1u);
    EXPECT_EQ(result->workingSets()[0]->exerciseTime, int(generator->cardioDurations().at(1)));
}

TEST_F(GeneratorReplace, APastSessionGetsLoggedCopiesOfTheOldSets) {
    random.pushIndex(0);
    scriptDraws(0, 0, 0, 0);
    random.pushIndex(0);  // the starting weight
    auto old = exercise("Bench_Press", {{15, 30}}, {{9, 100}, {7, 110}, {5, 120}});
    auto result = replace(old, false, true, std::vector<ExercisePtr>{exercise("Band_Push_Up", {}, {}),
                                                                     exercise("Cable_Crossover", {}, {})});
    ASSERT_EQ(result->exerciseId, QStringLiteral("Dumbbell_Fly"));
    ASSERT_EQ(result->warmupSets().size(), 1u);
    ASSERT_EQ(result->workingSets().size(), 3u);
    EXPECT_EQ(result->warmupSets()[0]->reps, 15);
    const int reps[] = {9, 7, 5};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(result->workingSets()[i]->reps, reps[i]);
    for (const auto &set : result->allSets()) {
        EXPECT_TRUE(set->setLogged);
        EXPECT_FALSE(setIds(old->allSets()).contains(set->itemId));
        EXPECT_EQ(set->workoutExercise, result.get());
    }
    for (const auto &set : old->allSets()) EXPECT_FALSE(set->setLogged);
}

TEST_F(GeneratorReplace, WithoutAPrimaryMuscleOnlyAGivenTargetIsBuilt) {
    auto old = exercise("Bench_Press", {}, {{8, 100}});
    old->exercisePrimaryMuscles.clear();
    EXPECT_EQ(replace(old), old);
    EXPECT_TRUE(random.askedRanges.empty());

    scriptDraws(0, 0, 0, 0);
    random.pushIndex(0);  // the starting weight
    auto result = replace(old, false, false, std::nullopt, nullptr, catalogue.entry("Cable_Crossover"));
    ASSERT_NE(result, old);
    EXPECT_EQ(result->exerciseId, QStringLiteral("Cable_Crossover"));
    EXPECT_EQ(result->workingSets().at(0)->restTime, 100);
}

// --- Superset extension ---

class GeneratorAppend : public GeneratorReplace {
protected:
    Generator::SuperSetPtr superSet() {
        auto s = WorkoutSuperSet::create(&catalogue.service());
        auto first = exercise("Bench_Press", {{12, 40}}, {{8, 90}, {8, 90}, {8, 90}}, 0);
        auto last = exercise("Dumbbell_Row", {{12, 35}}, {{10, 90}, {10, 90}, {10, 90}}, 1);
        s->exercises = {first, last};
        return s;
    }
};

TEST_F(GeneratorAppend, NewMembersMatchTheLastMember) {
    for (const bool isPast : {false, true}) {
        SCOPED_TRACE(isPast ? "past session" : "current workout");
        auto s = superSet();
        int notified = 0;
        s->addListener([&](const std::optional<QString> &) { ++notified; });
        random.pushIndex(1);  // the shared rest
        random.pushIndex(0);  // repetitions of the first new member
        random.pushIndex(0);  // its starting weight
        random.pushIndex(2);  // repetitions of the second
        random.pushIndex(0);  // its starting weight
        generator->appendExercisesToSuperSet({catalogue.entry("Dumbbell_Fly"), catalogue.entry("Cable_Crossover")},
                                             GoalType::bodybuilding, isPast, s);
        EXPECT_EQ(notified, 1);
        ASSERT_EQ(s->exercises.size(), 4u);
        const double reps[] = {ranges().reps.at(0), ranges().reps.at(2)};
        for (std::size_t k = 0; k < 2; ++k) {
            const auto &added = s->exercises[2 + k];
            EXPECT_EQ(added->workoutOrder, int(2 + k));
            EXPECT_TRUE(added->highlightAsNew);
            ASSERT_EQ(added->workingSets().size(), 3u);
            ASSERT_EQ(added->warmupSets().size(), 1u);
            EXPECT_TRUE(added->warmupSets()[0]->warmupSet);
            EXPECT_EQ(added->warmupSets()[0]->restTime, 35);  // the last member's warm-up rest
            for (const auto &set : added->workingSets()) {
                EXPECT_EQ(set->restTime, int(ranges().rest.at(1)));
                EXPECT_EQ(set->reps, int(reps[k]));
            }
            for (const auto &set : added->allSets()) EXPECT_EQ(set->setLogged, isPast);
        }
        EXPECT_FALSE(s->exercises[0]->highlightAsNew);
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST_F(GeneratorAppend, WorkingTimeFollowsEachMembersOwnType) {
    auto s = superSet();
    random.pushIndex(0);  // the shared rest
    random.pushIndex(2);  // Plank: timed-set duration
    random.pushIndex(0);  // Plank: repetitions
    random.pushIndex(0);  // Crunch: repetitions only
    random.pushIndex(1);  // Treadmill Run: cardio duration
    random.pushIndex(0);  // Treadmill Run: repetitions
    random.pushIndex(0);  // Treadmill Run: starting distance
    generator->appendExercisesToSuperSet(
        {catalogue.entry("Plank"), catalogue.entry("Crunch"), catalogue.entry("Treadmill_Run")},
        GoalType::bodybuilding, false, s);
    ASSERT_EQ(s->exercises.size(), 5u);
    EXPECT_EQ(s->exercises[2]->workingSets().at(0)->exerciseTime, int(generator->timedSetDurations().at(2)));
    EXPECT_EQ(s->exercises[3]->workingSets().at(0)->exerciseTime, 0);
    EXPECT_EQ(s->exercises[4]->workingSets().at(0)->exerciseTime, int(generator->cardioDurations().at(1)));
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(GeneratorAppend, PrefilledWarmupsAreCutOrCopiedToTheLastMembersCount) {
    const struct {
        const char *name;
        int prefilled;
        std::vector<PlannedSetValues> lastWarmups;
    } cases[] = {
        {"more than the last member", 3, {{12, 35}}},
        {"fewer than the last member", 1, {{12, 35}, {12, 36}, {12, 37}}},
        {"none", 0, {{12, 35}, {12, 36}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        logs.warmups = c.prefilled;
        auto s = WorkoutSuperSet::create(&catalogue.service());
        s->exercises = {exercise("Push_Up", c.lastWarmups, {{10, 90}, {10, 90}}, 0)};
        random.pushIndex(0);  // the shared rest
        random.pushIndex(0);  // Crunch: repetitions
        generator->appendExercisesToSuperSet({catalogue.entry("Crunch")}, GoalType::bodybuilding, false, s);
        ASSERT_EQ(s->exercises.size(), 2u);
        const auto &warmups = s->exercises[1]->warmupSets();
        ASSERT_EQ(warmups.size(), c.lastWarmups.size());
        QSet<QString> ids;
        for (std::size_t i = 0; i < warmups.size(); ++i) {
            EXPECT_TRUE(warmups[i]->warmupSet);
            EXPECT_EQ(warmups[i]->restTime, c.lastWarmups[i].rest);
            EXPECT_EQ(warmups[i]->reps, c.prefilled > 0 ? 5 : 0);
            EXPECT_EQ(warmups[i]->workoutExercise, s->exercises[1].get());
            ids.insert(warmups[i]->itemId);
        }
        EXPECT_EQ(ids.size(), qsizetype(warmups.size()));
        if (c.prefilled == 0) {
            // New empty sets: no amount, the elevation in the tracked unit.
            ASSERT_TRUE(warmups[0]->elevation && warmups[0]->elevation->measurement);
            EXPECT_EQ(&warmups[0]->elevation->measurement->unit(),
                      catalogue.service().returnTrackedUnit(ExerciseCounterType::bodyweight));
        }
    }
}

TEST_F(GeneratorAppend, ASupersetWithoutMembersIsRefused) {
    auto s = WorkoutSuperSet::create(&catalogue.service());
    EXPECT_THROW(generator->appendExercisesToSuperSet({catalogue.entry("Plank")}, GoalType::bodybuilding, false, s),
                 std::invalid_argument);
}

}  // namespace
}  // namespace korvella::test::workout_generator_replace_test
