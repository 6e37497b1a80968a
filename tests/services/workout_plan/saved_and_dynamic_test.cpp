// Saved workouts, dynamic plans and the exercise-video pre-cache.

#include "services/workout_plan/workout_plan_fixture.h"

namespace korvella::test::saved_and_dynamic_test {
namespace {

class SavedAndDynamic : public WorkoutPlanTest {
protected:
    // Counts the local writes of plan documents from now on.
    void countPlanWrites() {
        local->faults().setRule([this](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind == QLatin1String("set") && op.path.startsWith(QLatin1String("advanced_workout_plans")))
                ++planWrites;
            return std::nullopt;
        });
    }
    std::shared_ptr<WorkoutPlan> dynamicPlan() {
        auto plan = planOf(QStringLiteral("dyn"), QStringLiteral("Dynamic"));
        plan->planType = WorkoutPlanType::dynamic;
        plan->dynamicWorkout = workoutNamed(QStringLiteral("Today"), {"bench"});
        plan->settings.targetMuscles = {SplitCategory::legs, SplitCategory::back};
        plan->settings.injuredMuscles = {SplitCategory::shoulders};
        return plan;
    }
    WorkoutExercisePtr withMuscles(const QString &id, const QStringList &muscles) {
        auto e = exercise(id, {});
        e->exercisePrimaryMuscles = muscles;
        return e;
    }
    int planWrites = 0;
};

TEST_F(SavedAndDynamic, SavingAWorkoutTwiceKeepsTwoCopiesUnderNewIds) {
    signIn();
    auto source = workoutNamed(QStringLiteral("Legs"), {"squat"});
    awaitTask(plans->saveWorkoutToSavedWorkouts(source));
    awaitTask(plans->saveWorkoutToSavedWorkouts(source));
    const auto &saved = *plans->savedWorkouts();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_NE(saved[0], source);
    EXPECT_NE(saved[0]->workoutId, saved[1]->workoutId);
    EXPECT_NE(saved[0]->workoutId, source->workoutId);
    EXPECT_EQ(saved[1]->name, QStringLiteral("Legs"));
    EXPECT_EQ(cloud(QStringLiteral("saved_workouts/") + *saved[1]->workoutId).value("user_id", ""), "u1");
    ASSERT_TRUE(settle([&] { return localCollection(QStringLiteral("saved_workouts")).size() == 2; }));
}

TEST_F(SavedAndDynamic, DeletingASavedWorkoutNotifiesAfterTheNextFrameWithAListWithoutIt) {
    awaitTask(plans->saveWorkoutToSavedWorkouts(workoutNamed(QStringLiteral("A"))));
    awaitTask(plans->saveWorkoutToSavedWorkouts(workoutNamed(QStringLiteral("B"))));
    ASSERT_TRUE(settle([&] { return localCollection(QStringLiteral("saved_workouts")).size() == 2; }));
    const auto listBefore = plans->savedWorkouts();
    const auto doomed = listBefore->front();
    std::vector<QString> seen;
    QObject scope;  // the listener ends with this test's locals
    QObject::connect(plans.get(), &WorkoutPlanServiceProtocol::changed, &scope, [&] {
        for (const auto &w : *plans->savedWorkouts()) seen.push_back(*w->name);
    });
    const int before = planNotifications;
    plans->deleteWorkoutFromSavedWorkouts(doomed);
    EXPECT_EQ(planNotifications, before);
    frames.drawFrame();
    EXPECT_EQ(planNotifications, before + 1);
    EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("B")});
    EXPECT_NE(plans->savedWorkouts(), listBefore);  // a new list object
    EXPECT_TRUE(settle([&] { return localCollection(QStringLiteral("saved_workouts")).size() == 1; }));
}

TEST_F(SavedAndDynamic, ADuplicatedSavedWorkoutKeepsItsNameGetsFreshDatesAndTheWholeListIsWritten) {
    auto a = workoutNamed(QStringLiteral("A"));
    auto b = workoutNamed(QStringLiteral("B"));
    a->dateCreated = berlinTime(2023, 5, 1, 9);
    plans->setSavedWorkouts({a, b});  // held only, not yet stored
    time.advance(std::chrono::hours(3));
    const int before = planNotifications;
    plans->duplicateWorkoutFromSavedWorkouts(a);
    const auto copy = plans->savedWorkouts()->back();
    EXPECT_EQ(copy->name, QStringLiteral("A"));
    EXPECT_NE(copy->workoutId, a->workoutId);
    EXPECT_EQ(copy->dateCreated.dateTime(), time.now());
    EXPECT_EQ(copy->lastDateUpdated.dateTime(), time.now());
    EXPECT_EQ(planNotifications, before);
    frames.drawFrame();
    EXPECT_EQ(planNotifications, before + 1);
    EXPECT_TRUE(settle([&] { return localCollection(QStringLiteral("saved_workouts")).size() == 3; }));
}

TEST_F(SavedAndDynamic, ChangingTheDynamicGoalRegeneratesUnderANewIdAndSavesThePlanTwice) {
    auto plan = dynamicPlan();
    plans->setWorkoutPlans({plan});
    generator.workout = [&] {
        auto w = workoutNamed(QStringLiteral("Next"), {"row", "curl"});
        w->workoutId = QStringLiteral("generator-id");
        return w;
    };
    countPlanWrites();
    awaitTask(plans->updateOverallDynamicGoal(GoalType::strength, plan));
    EXPECT_EQ(plan->goal, GoalType::strength);
    ASSERT_TRUE(plan->dynamicWorkout);
    EXPECT_EQ(plan->dynamicWorkout->name, QStringLiteral("Next"));
    EXPECT_EQ(plan->dynamicWorkout->workoutId, QStringLiteral("plan-1"));
    EXPECT_EQ(plans->workoutPlan(), plan);
    EXPECT_EQ(generator.dynamicCalls, 1);
    EXPECT_EQ(profiles.asked, QStringList{"all_equipment"});
    EXPECT_EQ(videoCache.queued.back(), (QStringList{"row", "curl"}));
    EXPECT_TRUE(settle([&] { return planWrites == 2; }));
    for (int i = 0; i < 10; ++i) drain();
    EXPECT_EQ(planWrites, 2);
}

TEST_F(SavedAndDynamic, TargetMusclesWithoutRegenerationAreOnlyStoredAndSaved) {
    auto plan = dynamicPlan();
    const auto today = plan->dynamicWorkout;
    countPlanWrites();
    awaitTask(plans->updateOverallDynamicWorkoutTargetMuscles(false, {SplitCategory::chest}, plan));
    EXPECT_EQ(plan->settings.targetMuscles, std::vector<SplitCategory>{SplitCategory::chest});
    EXPECT_EQ(plan->dynamicWorkout, today);
    EXPECT_EQ(generator.dynamicCalls, 0);
    EXPECT_EQ(plans->workoutPlan(), plan);
    EXPECT_TRUE(settle([&] { return planWrites == 1; }));
}

TEST_F(SavedAndDynamic, ATimeChangeUsesTheWorkoutsCategoriesElseThePlansTargetMuscles) {
    generator.workout = [&] { return workoutNamed(QStringLiteral("Timed"), {"dip"}); };
    auto plan = dynamicPlan();
    // Exercises that cover no split category: the plan's muscles.
    plan->dynamicWorkout = workoutOf({withMuscles(QStringLiteral("bench"), {})});
    awaitTask(plans->updateDynamicWorkoutTime(plan, 25));
    ASSERT_EQ(generator.automaticSplits.size(), 1u);
    EXPECT_EQ(generator.automaticSplits[0], (std::vector<SplitCategory>{SplitCategory::legs, SplitCategory::back}));
    EXPECT_EQ(plan->dynamicWorkout->name, QStringLiteral("Timed"));
    EXPECT_EQ(plan->dynamicWorkout->workoutId, QStringLiteral("Timed"));  // the generator's id stays
    EXPECT_EQ(plans->workoutPlan(), plan);

    plan->dynamicWorkout = workoutOf({withMuscles(QStringLiteral("bench"), {QStringLiteral("chest")})});
    awaitTask(plans->updateDynamicWorkoutTime(plan, 25));
    EXPECT_EQ(generator.automaticSplits[1], std::vector<SplitCategory>{SplitCategory::chest});
}

TEST_F(SavedAndDynamic, ACacheNotInitialisedOrNotRegisteredWritesItsLineAndQueuesNothing) {
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {workoutNamed("Sun", {"bench"})}}});
    plans->setWorkoutPlans({plan});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    videoCache.queued.clear();
    videoCache.initialized = false;
    plans->selectWorkout(0, 0, 0);
    EXPECT_TRUE(videoCache.queued.empty());
    EXPECT_TRUE(logged(QStringLiteral("\u2139\uFE0F VideoCacheService not initialized, skipping cache")));

    makePlans(false);
    plans->setWorkoutPlans({plan});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    plans->selectWorkout(0, 0, 0);
    plans->addAndSelectWorkoutToWorkoutDay(WeekDay::monday, workoutNamed(QStringLiteral("Mon"), {"row"}));
    EXPECT_TRUE(videoCache.queued.empty());
    EXPECT_TRUE(logged(QStringLiteral("\u2139\uFE0F VideoCacheService not yet registered, skipping cache")));
}

TEST_F(SavedAndDynamic, ACacheThatFailsIsLoggedAndNeverReachesTheCaller) {
    class Broken : public ExerciseVideoQueue {
    public:
        bool isInitialized() const override { return true; }
        void queueVideos(const QStringList &) override { throw std::runtime_error("disk full"); }
    } broken;
    plans.reset();
    WorkoutPlanService::Options options;
    options.clock = &time;
    options.ids = &planIds;
    options.frames = &frames;
    options.videoCache = [&]() -> ExerciseVideoQueue * { return &broken; };
    plans = std::make_unique<WorkoutPlanService>(*service, *store, catalogue, profiles, user, generator, options);
    plans->setWorkoutPlans({planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {workoutNamed("Sun", {"bench"})}}})});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    EXPECT_TRUE(plans->workoutPlan());
    EXPECT_TRUE(logged(QStringLiteral("\u274C Error queueing current workout videos: disk full")));
}

TEST_F(SavedAndDynamic, ASuperSetQueuesItsMembersInOrderWithinTheWorkout) {
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {exercise(QStringLiteral("row"), {}), exercise(QStringLiteral("curl"), {})};
    auto missing = exercise(QStringLiteral("not-in-catalogue"), {});
    auto w = workoutOf({exercise(QStringLiteral("bench"), {}), superSet, missing, exercise(QStringLiteral("squat"), {})});
    plans->setWorkoutPlans({planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}})});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    ASSERT_EQ(videoCache.queued.size(), 1u);
    EXPECT_EQ(videoCache.queued[0], (QStringList{"bench", "row", "curl", "squat"}));
    EXPECT_TRUE(logged(QStringLiteral("\U0001F4E5 Queued 4 videos from current workout in exercise order")));
    EXPECT_EQ(WorkoutPlanService::extractExerciseIds(*w),
              (QStringList{"bench", "row", "curl", "not-in-catalogue", "squat"}));
}

}  // namespace
}  // namespace korvella::test::saved_and_dynamic_test
