// The workout plan store: loads and merges, the current plan, generation,
// rename, delete, duplicate (across a restart), reset and failed reads.

#include "services/workout_plan/workout_plan_fixture.h"

namespace korvella::test::workout_plan_store_test {
namespace {

class WorkoutPlanStore : public WorkoutPlanTest {
protected:
    std::shared_ptr<WorkoutPlan> stamped(const QString &id, const QString &name, const QDateTime &updated) {
        auto plan = planOf(id, name);
        plan->lastDateUpdated = updated;
        return plan;
    }
    void loadLocally() {
        announceLocal();
        ASSERT_TRUE(settle([&] { return plans->workoutPlansLoadedLocally() && plans->savedWorkoutsLoadedLocally(); }));
    }
    // The gateway, the log store and the plan store made anew over the same
    // data dir, as after a restart.
    void restart() {
        plans.reset();
        store.reset();
        reopenLocal();
        makeService();
        makeStore();
        makePlans();
    }
};

TEST_F(WorkoutPlanStore, MergeKeepsTheLatestCopyOnceAndTheHeldOneOnEqualDates) {
    const QDateTime t0 = berlinTime(2024, 4, 1, 12);
    auto noId = [&] {
        auto p = stamped(QString(), QStringLiteral("anonymous"), t0);
        p->planId.reset();
        return p;
    };
    plans->setWorkoutPlans({stamped("later", "held", t0), stamped("earlier", "held", t0),
                            stamped("equal", "held", t0), noId()});
    // The surviving copy keeps its own place in the joined list.
    plans->setWorkoutPlans({stamped("later", "cloud", t0.addSecs(60)), stamped("earlier", "cloud", t0.addSecs(-60)),
                            stamped("equal", "cloud", t0), noId(), stamped("new", "cloud", t0)});
    EXPECT_EQ(planNames(*plans->workoutPlans()),
              (QStringList{"earlier=held", "equal=held", "?=anonymous", "later=cloud", "?=anonymous", "new=cloud"}));
}

TEST_F(WorkoutPlanStore, ALocalAndACloudCopyOfOnePlanMergeToTheNewerAndAreWrittenBack) {
    auto local = planOf(QStringLiteral("p1"), QStringLiteral("local name"));
    awaitTask(service->saveWorkoutPlansLocally({local}));  // stamped now
    time.advance(std::chrono::minutes(5));
    auto cloudCopy = planOf(QStringLiteral("p1"), QStringLiteral("cloud name"));
    awaitTask(service->saveWorkoutPlanToDatabase(QStringLiteral("u1"), cloudCopy));  // stamped later
    signIn();
    user.user->activeWorkoutPlanId = QStringLiteral("p1");
    loadLocally();
    announceServer();
    ASSERT_TRUE(settle([&] { return plans->workoutPlansLoadedFromDatabase(); }));
    EXPECT_EQ(planNames(*plans->workoutPlans()), QStringList{"p1=cloud name"});
    ASSERT_TRUE(plans->workoutPlan());
    EXPECT_EQ(plans->workoutPlan()->name, QStringLiteral("cloud name"));
    ASSERT_TRUE(settle([&] {
        return readLocal(QStringLiteral("advanced_workout_plans"), QStringLiteral("p1")).value("name", "") ==
               "cloud name";
    }));
}

TEST_F(WorkoutPlanStore, AnActiveIdNamingNoPlanLeavesNoCurrentPlanAndIsSavedAgainUnchanged) {
    for (const QString &active : {QStringLiteral("missing"), QString()}) {
        SCOPED_TRACE(active.toStdString());
        user.user->activeWorkoutPlanId = active;
        const int savesBefore = user.saves;
        plans->setWorkoutPlans({planOf(QStringLiteral("p1"), QStringLiteral("Plan"))});
        EXPECT_FALSE(plans->workoutPlan());
        EXPECT_EQ(user.user->activeWorkoutPlanId, active);
        EXPECT_EQ(user.saves, savesBefore + 1);
    }
    // Without an active id at all the user record is left alone.
    user.user->activeWorkoutPlanId.reset();
    const int savesBefore = user.saves;
    plans->setWorkoutPlans({});
    EXPECT_EQ(user.saves, savesBefore);
}

TEST_F(WorkoutPlanStore, LoadingTheCurrentPlanFillsTheWeeklyGoalAndQueuesItsCurrentWorkoutOnly) {
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"),
                       {{1, {workoutNamed("Mon", {"bench", "squat"})}}, {3, {workoutNamed("Wed", {"row"})}}});
    plan->settings.currentWeekDayIndex = 1;
    plans->setWorkoutPlans({plan});
    const int before = planNotifications;
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    EXPECT_EQ(plans->workoutPlan(), plan);
    EXPECT_EQ(user.user->activeWorkoutPlanId, QStringLiteral("p1"));
    EXPECT_EQ(user.weeklyGoal, 2);
    EXPECT_EQ(planNotifications, before + 1);
    ASSERT_EQ(videoCache.queued.size(), 1u);
    EXPECT_EQ(videoCache.queued[0], (QStringList{"bench", "squat"}));
    EXPECT_TRUE(logged(QStringLiteral("\U0001F4CB Exercise order: bench \u2192 squat")));

    // An unknown id: no current plan, the id is still stored, nobody is told.
    plans->loadCurrentWorkoutPlan(QStringLiteral("nope"));
    EXPECT_FALSE(plans->workoutPlan());
    EXPECT_EQ(user.user->activeWorkoutPlanId, QStringLiteral("nope"));
    EXPECT_EQ(planNotifications, before + 1);
}

TEST_F(WorkoutPlanStore, DeletingTheActivePlanLeavesNoCurrentPlanAndRemovesBothCopies) {
    signIn();
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"));
    awaitTask(service->saveWorkoutPlansLocally({plan}));
    awaitTask(service->saveWorkoutPlanToDatabase(QStringLiteral("u1"), plan));
    awaitTask(service->saveWorkoutPlansLocally({planOf(QStringLiteral("p2"), QStringLiteral("Other"))}));
    user.user->activeWorkoutPlanId = QStringLiteral("p1");
    loadLocally();
    ASSERT_TRUE(plans->workoutPlan());
    const int savesBefore = user.saves;

    plans->deleteWorkoutPlan(plans->workoutPlan());
    EXPECT_FALSE(plans->workoutPlan());
    EXPECT_EQ(user.user->activeWorkoutPlanId, QString());
    EXPECT_EQ(user.saves, savesBefore);  // the user record is not saved here
    EXPECT_EQ(planNames(*plans->workoutPlans()), QStringList{"p2=Other"});
    ASSERT_TRUE(settle([&] {
        return readLocal(QStringLiteral("advanced_workout_plans"), QStringLiteral("p1")).is_null() &&
               cloud(QStringLiteral("advanced_workout_plans/p1")).is_null();
    }));
}

TEST_F(WorkoutPlanStore, ADuplicatedPlanIsNamedStoredInBothPlacesAndSurvivesARestart) {
    signIn();
    auto unnamed = planOf(QStringLiteral("p1"), QStringLiteral("   "));
    auto named = planOf(QStringLiteral("p2"), QStringLiteral(" Push "));
    plans->setWorkoutPlans({unnamed, named});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    time.advance(std::chrono::hours(2));

    plans->duplicateWorkoutPlan(unnamed);
    plans->duplicateWorkoutPlan(named);
    EXPECT_EQ(planNames(*plans->workoutPlans()),
              (QStringList{"p1=   ", "p2= Push ", "plan-1=My Workout Plan Copy", "plan-2=Push Copy"}));
    const auto copy = plans->workoutPlans()->at(2);
    EXPECT_TRUE(copy->highlightAsNew);
    EXPECT_EQ(copy->dateCreated.dateTime(), time.now());
    EXPECT_EQ(plans->workoutPlan(), unnamed);  // the copy does not become current
    ASSERT_TRUE(settle([&] {
        return !readLocal(QStringLiteral("advanced_workout_plans"), QStringLiteral("plan-1")).is_null() &&
               cloud(QStringLiteral("advanced_workout_plans/plan-1")).value("user_id", "") == "u1";
    }));

    restart();
    user.user->activeWorkoutPlanId = QStringLiteral("p1");
    loadLocally();
    QStringList names = planNames(*plans->workoutPlans());
    names.sort();
    EXPECT_EQ(names, (QStringList{"plan-1=My Workout Plan Copy", "plan-2=Push Copy"}));
}

TEST_F(WorkoutPlanStore, ABlankNameChangesNothingAndATrimmedOneIsStored) {
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Old"));
    plans->setWorkoutPlans({plan});
    const int before = planNotifications;
    plans->renameWorkoutPlan(plan, QStringLiteral(" \t "));
    EXPECT_EQ(plan->name, QStringLiteral("Old"));
    EXPECT_EQ(planNotifications, before);

    time.advance(std::chrono::minutes(1));
    plans->renameWorkoutPlan(plan, QStringLiteral("  New  "));
    EXPECT_EQ(plan->name, QStringLiteral("New"));
    EXPECT_EQ(planNotifications, before + 1);
    ASSERT_TRUE(settle([&] {
        return readLocal(QStringLiteral("advanced_workout_plans"), QStringLiteral("p1")).value("name", "") == "New";
    }));
    EXPECT_TRUE(cloud(QStringLiteral("advanced_workout_plans/p1")).is_null());  // signed out: local only
}

TEST_F(WorkoutPlanStore, AGeneratedPlanBecomesCurrentWithRefreshIntervalSixAndTheGivenName) {
    struct Case {
        std::optional<QString> name;
        QString expected;
    };
    for (const Case &c : {Case{QStringLiteral("  Mine "), QStringLiteral("Mine")},
                          Case{QStringLiteral("   "), QStringLiteral("Generated")},
                          Case{std::nullopt, QStringLiteral("Generated")}}) {
        generator.plan = [&](const QString &id) {
            auto p = planOf(id, QStringLiteral("Generated"));
            p->settings.exerciseRefreshInterval = 3;
            return p;
        };
        auto profile = std::make_shared<UserEquipmentProfile>(user, Json(), QStringLiteral("home"));
        const std::size_t savedBefore = profiles.saved.size();
        awaitTask(plans->generateWorkoutPlan(profile, ExperienceLevel::beginner, GoalType::strength,
                                             WorkoutPlanType::fixed, {WeekDay::monday}, 45, std::nullopt, c.name));
        const auto current = plans->workoutPlan();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->name, c.expected);
        EXPECT_EQ(current->settings.exerciseRefreshInterval, 6);
        EXPECT_EQ(user.user->activeWorkoutPlanId, current->planId);
        EXPECT_EQ(plans->workoutPlans()->back(), current);
        EXPECT_EQ(profiles.saved.size(), savedBefore + 1);
    }
    // Not stored until the next save of the current plan.
    EXPECT_TRUE(localCollection(QStringLiteral("advanced_workout_plans")).empty());
}

TEST_F(WorkoutPlanStore, ARegeneratedPlanKeepsIdNameAndCreationAndIsSaved) {
    auto old = planOf(QStringLiteral("p1"), QStringLiteral("Mine"));
    old->dateCreated = berlinTime(2023, 1, 1, 9);
    plans->setWorkoutPlans({planOf(QStringLiteral("p0"), QStringLiteral("Other")), old});
    generator.plan = [&](const QString &) { return planOf(QStringLiteral("generated"), QStringLiteral("Fresh")); };
    awaitTask(plans->regenerateWorkoutPlan(nullptr, ExperienceLevel::advanced, GoalType::strength,
                                           WorkoutPlanType::fixed, old, 60, {WeekDay::friday}, std::nullopt));
    EXPECT_EQ(planNames(*plans->workoutPlans()), (QStringList{"p0=Other", "p1=Mine"}));
    EXPECT_NE(plans->workoutPlans()->at(1), old);
    EXPECT_EQ(plans->workoutPlan(), plans->workoutPlans()->at(1));
    EXPECT_EQ(plans->workoutPlan()->dateCreated.dateTime(), berlinTime(2023, 1, 1, 9));
    EXPECT_FALSE(readLocal(QStringLiteral("advanced_workout_plans"), QStringLiteral("p1")).is_null());
}

TEST_F(WorkoutPlanStore, ResetForgetsPlansAndSavedWorkoutsAndTheNextAnnouncementReloadsThem) {
    awaitTask(service->saveWorkoutPlansLocally({planOf(QStringLiteral("p1"), QStringLiteral("Plan"))}));
    awaitTask(service->saveSavedWorkoutsLocally({workoutNamed(QStringLiteral("Bank"))}));
    user.user->activeWorkoutPlanId = QStringLiteral("p1");
    loadLocally();
    ASSERT_EQ(plans->workoutPlans()->size(), 1u);
    ASSERT_EQ(plans->savedWorkouts()->size(), 1u);
    ASSERT_TRUE(plans->workoutPlan());

    const int before = planNotifications;
    plans->reset();
    EXPECT_EQ(planNotifications, before);
    EXPECT_TRUE(plans->workoutPlans()->empty());
    EXPECT_TRUE(plans->savedWorkouts()->empty());
    EXPECT_FALSE(plans->workoutPlan());
    EXPECT_FALSE(plans->workoutPlansLoadedLocally());
    EXPECT_FALSE(plans->savedWorkoutsLoadedLocally());

    loadLocally();
    EXPECT_EQ(plans->workoutPlans()->size(), 1u);
    EXPECT_EQ(plans->savedWorkouts()->size(), 1u);
    EXPECT_TRUE(plans->workoutPlan());
}

TEST_F(WorkoutPlanStore, FailedReadsAreLoggedAndTriedAgainAtTheNextAnnouncement) {
    awaitTask(service->saveWorkoutPlansLocally({planOf(QStringLiteral("local"), QStringLiteral("L"))}));
    awaitTask(service->saveWorkoutPlanToDatabase(QStringLiteral("u1"), planOf(QStringLiteral("c1"), QStringLiteral("C"))));
    awaitTask(service->saveSavedWorkoutToDatabase(QStringLiteral("u1"), workoutNamed(QStringLiteral("Bank"))));
    signIn();
    local->faults().failAll();
    realTime->faults().failAll();
    announceLocal();
    announceServer();
    for (int i = 0; i < 20; ++i) drain();
    EXPECT_FALSE(plans->workoutPlansLoadedLocally());
    EXPECT_FALSE(plans->workoutPlansLoadedFromDatabase());
    EXPECT_FALSE(plans->savedWorkoutsLoadedFromDatabase());
    EXPECT_TRUE(plans->workoutPlans()->empty());
    EXPECT_TRUE(logged(QStringLiteral("WorkoutPlanService.loadWorkoutPlansFromDatabase failed")));

    local->faults().clear();
    realTime->faults().clear();
    announceServer();
    ASSERT_TRUE(settle([&] {
        return plans->workoutPlansLoadedLocally() && plans->workoutPlansLoadedFromDatabase() &&
               plans->savedWorkoutsLoadedFromDatabase();
    }));
    QStringList names = planNames(*plans->workoutPlans());
    names.sort();
    EXPECT_EQ(names, (QStringList{"c1=C", "local=L"}));
    EXPECT_EQ(plans->savedWorkouts()->size(), 1u);
}

TEST_F(WorkoutPlanStore, SelectingAWorkoutMovesThePlanSavesItAndQueuesThatWorkout) {
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"),
                       {{1, {workoutNamed("Mon", {"bench"})}}, {3, {workoutNamed("Wed", {"row", "curl"})}}});
    plans->setWorkoutPlans({plan});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    videoCache.queued.clear();
    plans->selectWorkout(3, 0, 5);  // the index is clamped when read
    EXPECT_EQ(plan->settings.currentWeekDayIndex, 3);
    EXPECT_EQ(plan->settings.currentWorkoutIndex, 5);
    EXPECT_EQ(plan->currentWorkout()->name, QStringLiteral("Wed"));
    ASSERT_EQ(videoCache.queued.size(), 1u);
    EXPECT_EQ(videoCache.queued[0], (QStringList{"row", "curl"}));
    ASSERT_TRUE(settle([&] {
        return readLocal(QStringLiteral("advanced_workout_plans"), QStringLiteral("p1"))
                   .value("settings", Json::object())
                   .value("current_week_day_index", -1) == 3;
    }));
}

TEST_F(WorkoutPlanStore, TheTemporaryWorkoutIsSetAndClearedOnTheCurrentPlan) {
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"));
    plans->setWorkoutPlans({plan});
    plans->setTemporaryWorkout(workoutNamed(QStringLiteral("Temp")));  // no current plan: nothing to set
    EXPECT_FALSE(plan->temporaryWorkout);
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    const int before = planNotifications;
    plans->setTemporaryWorkout(workoutNamed(QStringLiteral("Temp")));
    ASSERT_TRUE(plan->temporaryWorkout);
    plans->clearTemporaryWorkout();
    EXPECT_FALSE(plan->temporaryWorkout);
    EXPECT_EQ(planNotifications, before + 2);
}

TEST_F(WorkoutPlanStore, DeletingAllPlansSignedInRemovesTheCloudCopiesOnly) {
    signIn();
    auto p1 = planOf(QStringLiteral("p1"), QStringLiteral("A"));
    auto p2 = planOf(QStringLiteral("p2"), QStringLiteral("B"));
    for (const auto &p : {p1, p2}) {
        awaitTask(service->saveWorkoutPlansLocally({p}));
        awaitTask(service->saveWorkoutPlanToDatabase(QStringLiteral("u1"), p));
    }
    plans->setWorkoutPlans({p1, p2});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    awaitTask(plans->deleteAllWorkoutPlans());
    EXPECT_TRUE(plans->workoutPlans()->empty());
    EXPECT_FALSE(plans->workoutPlan());
    EXPECT_TRUE(cloud(QStringLiteral("advanced_workout_plans/p1")).is_null());
    EXPECT_TRUE(cloud(QStringLiteral("advanced_workout_plans/p2")).is_null());
    EXPECT_FALSE(readLocal(QStringLiteral("advanced_workout_plans"), QStringLiteral("p1")).is_null());
}

TEST_F(WorkoutPlanStore, DisposeStopsFollowingTheUserServiceAndNotifying) {
    plans->dispose();
    const int before = planNotifications;
    announceLocal();
    for (int i = 0; i < 10; ++i) drain();
    EXPECT_FALSE(plans->workoutPlansLoadedLocally());
    plans->setWorkoutPlans({planOf(QStringLiteral("p1"), QStringLiteral("Plan"))});
    EXPECT_EQ(planNotifications, before);
}

}  // namespace
}  // namespace korvella::test::workout_plan_store_test
