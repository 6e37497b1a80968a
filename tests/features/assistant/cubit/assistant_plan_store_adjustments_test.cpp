// The coach's plan adjustments over the real plan store: the workout plan
// service on the gateway over embedded stores, the registered generator over
// the coach's fixture catalogue with a seeded random source, the equipment
// profiles held by the fixture. Each adjustment shows the loading look, and
// what it regenerates is read back from the store.

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "core/async.h"
#include "core/random_source.h"
#include "features/assistant/cubit/coach_holder_fixture.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "support/coach_fixture_catalogue.h"
#include "support/fake_workout_generator.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/fake_health_kit.h"
#include "services/workout_plan/generator_fixture.h"
#include "services/workout_plan/workout_plan_service.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <gtest/gtest.h>

#include <set>

namespace assistant_plan_store_adjustments_test {

using namespace korvella;
using namespace korvella::test;

std::set<SplitCategory> categoriesOf(const Workout &workout) {
    const auto list = workout.returnSplitCategoriesFromPrimaryMuscles();
    return {list.begin(), list.end()};
}

class PlanStoreAdjustmentTest : public CoachHolderTest {
protected:
    void SetUp() override {
        CoachHolderTest::SetUp();
        setAppIdGenerator(&recordIds);
        realtime = std::make_unique<EmbeddedRealtimeDatabase>(prefsDir.filePath(QStringLiteral("realtime.sqlite")), identity);
        local = std::make_unique<LocalDocumentStore>(prefsDir.filePath(QStringLiteral("local.sqlite")));
        DataService::Options dataOptions;
        dataOptions.clock = &time;
        dataOptions.scheduler = &time;
        dataOptions.baseApiUrl = [] { return QStringLiteral("http://127.0.0.1:9"); };
        data = std::make_unique<DataService>(db(), *realtime, *local, identity, prefs, dataOptions);
        catalogue = std::make_unique<CoachFixtureCatalogue>(users, time);
        auto all = catalogue->profile({QStringLiteral("barbell"), QStringLiteral("dumbbell"), QStringLiteral("bench"),
                                       QStringLiteral("cable_machine"), QStringLiteral("pull_up_bar")});
        all->id = QStringLiteral("all_equipment");
        home = catalogue->profile({QStringLiteral("dumbbell")});
        home->id = QStringLiteral("home");
        profiles.profiles = {all, home};
        ExerciseLogService::Options logOptions;
        logOptions.clock = &time;
        logOptions.scheduler = &time;
        logOptions.ids = &logIds;
        logs = std::make_unique<ExerciseLogService>(*data, catalogue->service(), health, users, logOptions);
        WorkoutPlanGeneratorService::Options generatorOptions;
        generatorOptions.clock = &time;
        generatorOptions.ids = &generatorIds;
        generatorOptions.random = &random;
        generatorOptions.appVersion = kTestAppVersion;
        generator = std::make_unique<WorkoutPlanGeneratorService>(*logs, catalogue->service(), profiles, users,
                                                                  generatorOptions);
        planStore = makeStore(*generator);
        moreServices = [this](GeminiToolHandler::Services &s) {
            s.plans = failingStore ? failingStore.get() : planStore.get();
            s.planGenerator = generator.get();
            s.exercises = &catalogue->service();
        };
        script(*parseJson("[]"));
    }
    void TearDown() override {
        if (coach) coach->close();
        coach.reset();
        failingStore.reset();
        planStore.reset();
        generator.reset();
        logs.reset();
        catalogue.reset();
        data.reset();
        local.reset();
        realtime.reset();
        setAppIdGenerator(nullptr);
        CoachHolderTest::TearDown();
    }
    std::unique_ptr<WorkoutPlanService> makeStore(WorkoutPlanGeneratorServiceProtocol &with) {
        WorkoutPlanService::Options options;
        options.clock = &time;
        options.ids = &planIds;
        options.frames = &frames;
        return std::make_unique<WorkoutPlanService>(*data, *logs, catalogue->service(), profiles, users, with, options);
    }
    // A plan made by the generator on Monday and Thursday, current in the store.
    std::shared_ptr<WorkoutPlan> generatedPlan(WorkoutPlanType type) {
        awaitTask(planStore->generateWorkoutPlan(profiles.profiles.front(), ExperienceLevel::beginner,
                                                 GoalType::total_bodybuilding, type,
                                                 {WeekDay::monday, WeekDay::thursday}, 45, std::nullopt,
                                                 QStringLiteral("Strength Plan")));
        auto plan = planStore->workoutPlan();
        EXPECT_TRUE(plan) << "the generated plan is current";
        return plan;
    }
    // Runs an adjustment: the loading look first, then what it does.
    void adjust(std::function<QCoro::Task<void>()> adjustment, bool expectLoading = true) {
        runDetached(std::move(adjustment));
        if (expectLoading) {
            EXPECT_TRUE(st().isLoading()) << "the loading look at once";
        }
        pass(2100);
        until([&] { return !st().isLoading(); }, 5000);
    }
    static std::vector<WeekDay> daysOf(const WorkoutPlan &plan) {
        return plan.schedule.front()->returnListOfWorkoutDays();
    }
    std::vector<std::set<SplitCategory>> daySplits(const WorkoutPlan &plan) {
        std::vector<std::set<SplitCategory>> out;
        for (const auto &day : plan.schedule.front()->returnWorkoutDaysSplitCategories()) {
            std::set<SplitCategory> categories;
            for (const auto &workout : day) categories.insert(workout.begin(), workout.end());
            out.push_back(std::move(categories));
        }
        return out;
    }

    SequentialIds recordIds{QStringLiteral("rec-")};
    SequentialIds logIds{QStringLiteral("log-")};
    SequentialIds generatorIds{QStringLiteral("gen-")};
    SequentialIds planIds{QStringLiteral("plan-")};
    SeededRandom random{20241219};
    FakeHealthKit health;
    std::unique_ptr<EmbeddedRealtimeDatabase> realtime;
    std::unique_ptr<LocalDocumentStore> local;
    std::unique_ptr<DataService> data;
    std::unique_ptr<CoachFixtureCatalogue> catalogue;
    std::unique_ptr<ExerciseLogService> logs;
    std::unique_ptr<WorkoutPlanGeneratorService> generator;
    std::unique_ptr<WorkoutPlanService> planStore;
    std::unique_ptr<WorkoutPlanService> failingStore;  // set: the coach uses it, over a generator that throws
    NoGeneratorFake throwingGenerator;
    std::shared_ptr<UserEquipmentProfile> home;
};

TEST_F(PlanStoreAdjustmentTest, DifficultyKeepsEachDaysFocusAndGoalRegeneratesTheFixedPlan) {
    auto plan = generatedPlan(WorkoutPlanType::fixed);
    ASSERT_TRUE(plan);
    const auto days = daysOf(*plan);
    const auto splits = daySplits(*plan);
    make();
    adjust([this, plan]() -> QCoro::Task<void> {
        co_await coach->adjustWorkoutPlanDifficulty(ExperienceLevel::advanced, plan);
    });
    auto after = planStore->workoutPlan();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->experienceLevel, ExperienceLevel::advanced);
    EXPECT_EQ(daysOf(*after), days);
    // Every day keeps its focus: no day trains a category it did not before.
    const auto afterSplits = daySplits(*after);
    ASSERT_EQ(afterSplits.size(), splits.size());
    for (std::size_t i = 0; i < splits.size(); ++i) {
        EXPECT_FALSE(afterSplits[i].empty());
        for (SplitCategory c : afterSplits[i]) EXPECT_TRUE(splits[i].count(c)) << "day " << i << ": " << storedName(c).toStdString();
    }
    EXPECT_FALSE(st().isActive());
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("TrainRoute")});

    adjust([this, after]() -> QCoro::Task<void> { co_await coach->adjustWorkoutPlanGoal(GoalType::strength, after); });
    auto regenerated = planStore->workoutPlan();
    ASSERT_TRUE(regenerated);
    EXPECT_EQ(regenerated->goal, GoalType::strength);
    EXPECT_EQ(daysOf(*regenerated), days);
    EXPECT_EQ(regenerated->planId, plan->planId) << "regenerated under its id";
    EXPECT_EQ(navigation.pushed.size(), 2);
    EXPECT_TRUE(alert.titles.isEmpty());
}

TEST_F(PlanStoreAdjustmentTest, ADurationOnAFixedPlanRegeneratesOnlyThatWorkoutWithItsFocus) {
    auto plan = generatedPlan(WorkoutPlanType::fixed);
    ASSERT_TRUE(plan);
    auto monday = plan->schedule.front()->returnWorkoutPlanDay(1)->workouts().front();
    auto thursday = plan->schedule.front()->returnWorkoutPlanDay(4)->workouts().front();
    const auto focus = categoriesOf(*monday);
    const std::string thursdayBefore = thursday->dictionaryObject().dump();
    const int before = monday->returnEstimatedWorkoutTime();
    make();
    adjust([this, monday]() -> QCoro::Task<void> { co_await coach->adjustWorkoutDuration(15, monday); });
    ASSERT_TRUE(until([&] { return monday->returnEstimatedWorkoutTime() != before; }));
    EXPECT_LT(monday->returnEstimatedWorkoutTime(), before);
    for (SplitCategory c : categoriesOf(*monday)) EXPECT_TRUE(focus.count(c)) << storedName(c).toStdString();
    EXPECT_EQ(thursday->dictionaryObject().dump(), thursdayBefore);
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("TrainRoute")});
}

TEST_F(PlanStoreAdjustmentTest, ADurationOnADynamicPlanRegeneratesItsWorkout) {
    auto plan = generatedPlan(WorkoutPlanType::dynamic);
    ASSERT_TRUE(plan && plan->dynamicWorkout);
    const auto old = plan->dynamicWorkout;
    const int before = old->returnEstimatedWorkoutTime();
    make();
    adjust([this]() -> QCoro::Task<void> { co_await coach->adjustWorkoutDuration(15, nullptr); });
    ASSERT_TRUE(until([&] { return planStore->workoutPlan()->dynamicWorkout != old; }));
    EXPECT_LT(planStore->workoutPlan()->dynamicWorkout->returnEstimatedWorkoutTime(), before);
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("TrainRoute")});
}

struct EquipmentCase {
    const char *name;
    bool wholePlan;
    bool confirmed;
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.name; }
const EquipmentCase kEquipment[] = {
    {"FromTheWorkoutEditor", false, true},
    {"FromThePlanSettings", true, true},
    {"Declined", true, false},
};
class EquipmentAdjustment : public PlanStoreAdjustmentTest, public ::testing::WithParamInterface<EquipmentCase> {};

TEST_P(EquipmentAdjustment, RegeneratesWhatItIsAskedFor) {
    const EquipmentCase &c = GetParam();
    auto plan = generatedPlan(WorkoutPlanType::fixed);
    ASSERT_TRUE(plan);
    auto monday = plan->schedule.front()->returnWorkoutPlanDay(1)->workouts().front();
    const std::string planBefore = plan->dictionaryObject().dump();
    alert.confirms = c.confirmed;
    make();
    adjust([this, monday, whole = c.wholePlan]() -> QCoro::Task<void> {
        std::shared_ptr<Workout> target = whole ? nullptr : monday;
        co_await coach->adjustTargetEquipmentProfile(whole, home, target);
    }, false);
    EXPECT_EQ(alert.titles.size(), 1) << "the confirmation was asked";
    if (!c.confirmed) {
        EXPECT_EQ(planStore->workoutPlan()->dictionaryObject().dump(), planBefore);
        EXPECT_TRUE(navigation.pushed.isEmpty());
        return;
    }
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("TrainRoute")});
    if (c.wholePlan) {
        EXPECT_EQ(planStore->workoutPlan()->equipmentProfileId, QStringLiteral("home"));
    } else {
        EXPECT_EQ(monday->equipmentProfileId, QStringLiteral("home")) << "marked at once";
        EXPECT_EQ(planStore->workoutPlan()->equipmentProfileId, QStringLiteral("all_equipment"));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, EquipmentAdjustment, ::testing::ValuesIn(kEquipment),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlanStoreAdjustmentTest, TheDynamicWorkoutsMusclesSilentlyOrAfterTheWarning) {
    auto plan = generatedPlan(WorkoutPlanType::dynamic);
    ASSERT_TRUE(plan && plan->dynamicWorkout);
    const auto trained = plan->dynamicWorkout->returnSplitCategoriesFromPrimaryMuscles();
    make();
    // Every trained category still selected: no alert, no loading.
    std::vector<SplitCategory> all = trained;
    all.push_back(SplitCategory::calves);
    adjust([this, all, plan]() -> QCoro::Task<void> { co_await coach->adjustDynamicWorkoutPlanTargetMuscles(all, plan); },
           false);
    EXPECT_TRUE(alert.titles.isEmpty());
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("WorkoutPlanSettingsRoute")});
    // One left out: the warning; declined, the settings page opens all the same.
    ASSERT_FALSE(trained.empty());
    const std::vector<SplitCategory> fewer(trained.begin() + 1, trained.end());
    adjust([this, fewer, plan]() -> QCoro::Task<void> { co_await coach->adjustDynamicWorkoutPlanTargetMuscles(fewer, plan); },
           false);
    EXPECT_EQ(alert.titles, QStringList{Translations().warning()});
    EXPECT_EQ(navigation.pushed.size(), 2);
    EXPECT_EQ(navigation.pushed.back(), QStringLiteral("WorkoutPlanSettingsRoute"));
}

TEST_F(PlanStoreAdjustmentTest, ARegenerationThatThrowsClosesTheCoachWithTheAlert) {
    auto plan = generatedPlan(WorkoutPlanType::fixed);
    ASSERT_TRUE(plan);
    failingStore = makeStore(throwingGenerator);
    failingStore->setWorkoutPlans({plan});
    failingStore->loadCurrentWorkoutPlan(*plan->planId);
    make();
    coach->toggle(AssistantMode::chat);
    pass(400);
    adjust([this, plan]() -> QCoro::Task<void> { co_await coach->adjustWorkoutPlanGoal(GoalType::strength, plan); });
    EXPECT_FALSE(st().isActive());
    EXPECT_FALSE(st().isLoading());
    EXPECT_TRUE(navigation.pushed.isEmpty());
    EXPECT_EQ(alert.messages, QStringList{Translations().ai_generic_error_description()});
    EXPECT_EQ(plan->goal, GoalType::total_bodybuilding);
}

}  // namespace assistant_plan_store_adjustments_test
