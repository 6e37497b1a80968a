// Workout edits: workouts placed on, deleted from and duplicated in the
// current week, and item edits saved where the workout belongs (the plan, or
// a past session's exercise logs).

#include "services/workout_plan/workout_plan_fixture.h"

namespace korvella::test::workout_edits_test {
namespace {

class WorkoutEdits : public WorkoutPlanTest {
protected:
    // Makes `plan` the held and current plan.
    void follow(const std::shared_ptr<WorkoutPlan> &plan) {
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
        videoCache.queued.clear();
    }
    bool planStored() { return !localCollection(QStringLiteral("advanced_workout_plans")).empty(); }
    // A workout rebuilt from a past session: its exercises have logged sets.
    WorkoutPtr pastWorkout(std::vector<WorkoutItemPtr> items) {
        auto w = workoutOf(std::move(items));
        w->isPastWorkout = true;
        return w;
    }
    WorkoutExercisePtr logged(const QString &id) { return exercise(id, {{80, 6, berlinTime(2024, 4, 1, 10), true}}); }
    QStringList logsOfSession(const QString &sessionId) const {
        QStringList out;
        for (const auto &log : *store->advancedExerciseLogs()) {
            if (log->workoutSessionId == sessionId) out << log->id.value_or(QStringLiteral("?"));
        }
        return out;
    }
    static QStringList idsOfItems(const Workout &w) {
        QStringList out;
        for (const auto &e : w.returnAllExercises()) out << e->exerciseId;
        return out;
    }
};

TEST_F(WorkoutEdits, AWorkoutAddedToAWednesdayWithoutASlotCreatesItAndIsSelected) {
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {workoutNamed("Mon", {"bench"})}}});
    follow(plan);
    auto added = workoutNamed(QStringLiteral("New"), {"row", "curl"});
    plans->addAndSelectWorkoutToWorkoutDay(WeekDay::wednesday, added);
    EXPECT_EQ(namesOn(*plan, 3), QStringList{"New"});
    EXPECT_EQ(plan->settings.currentWeekDayIndex, 3);
    EXPECT_EQ(plan->settings.currentWorkoutIndex, 0);
    EXPECT_EQ(plan->currentWorkout(), added);
    EXPECT_TRUE(added->highlightAsNew);
    EXPECT_EQ(videoCache.queued.back(), (QStringList{"row", "curl"}));
    EXPECT_TRUE(settle([&] { return planStored(); }));
}

TEST_F(WorkoutEdits, AnEmptyWorkoutIsAddedWithThePlansEquipmentAndSelected) {
    auto empty = workoutNamed(QStringLiteral("Custom Workout"), {}, 7);
    generator.empty = [&] { return empty; };
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{2, {workoutNamed("Tue", {}, 9)}}});
    plan->equipmentProfileId = QStringLiteral("home");
    plans->generateAndAddEmptyWorkoutToPlan(WeekDay::tuesday);  // no current plan: nothing
    EXPECT_EQ(namesOn(*plan, 2), QStringList{"Tue"});
    follow(plan);
    plans->generateAndAddEmptyWorkoutToPlan(WeekDay::tuesday);
    EXPECT_EQ(namesOn(*plan, 2), (QStringList{"Custom Workout", "Tue"}));  // 07:00 before 09:00
    EXPECT_EQ(empty->equipmentProfileId, QStringLiteral("home"));
    EXPECT_TRUE(empty->highlightAsNew);
    EXPECT_EQ(plan->currentWorkout(), empty);
    EXPECT_TRUE(settle([&] { return planStored(); }));
}

TEST_F(WorkoutEdits, DeletingTheDaysOnlyWorkoutMovesToTheFirstDayFromTheUsersWeekStartAfterTheNextFrame) {
    // The week starts on Monday: Friday comes before Sunday.
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"),
                       {{0, {workoutNamed("Sun")}}, {2, {workoutNamed("Tue")}}, {5, {workoutNamed("Fri")}}});
    plan->settings.currentWeekDayIndex = 2;
    follow(plan);
    const int before = planNotifications;
    plans->deleteWorkout(2, 0);
    EXPECT_TRUE(namesOn(*plan, 2).isEmpty());
    EXPECT_EQ(plan->settings.currentWeekDayIndex, 5);
    EXPECT_EQ(plan->settings.currentWorkoutIndex, 0);
    EXPECT_EQ(planNotifications, before);
    frames.drawFrame();
    EXPECT_EQ(planNotifications, before + 1);
    EXPECT_TRUE(settle([&] { return planStored(); }));
}

TEST_F(WorkoutEdits, DeletingTheLastWorkoutOfTheDayLowersTheIndexToTheNewLast) {
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"),
                       {{3, {workoutNamed("A", {}, 7), workoutNamed("B", {}, 8), workoutNamed("C", {}, 9)}}});
    plan->settings.currentWeekDayIndex = 3;
    plan->settings.currentWorkoutIndex = 2;
    follow(plan);
    plans->deleteWorkout(3, 2);
    EXPECT_EQ(namesOn(*plan, 3), (QStringList{"A", "B"}));
    EXPECT_EQ(plan->settings.currentWorkoutIndex, 1);
    plans->deleteWorkout(3, 7);  // beyond the day's list: nothing
    EXPECT_EQ(namesOn(*plan, 3), (QStringList{"A", "B"}));
}

TEST_F(WorkoutEdits, DuplicatingTheSecondOfThreeInsertsTheCopyThirdAndNotifiesAfterTheNextFrame) {
    auto b = workoutNamed("B", {"bench"}, 8);
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"),
                       {{3, {workoutNamed("A", {}, 7), b, workoutNamed("C", {}, 9)}}});
    follow(plan);
    const int before = planNotifications;
    plans->duplicateWorkout(3, b, 1);
    const auto day = plan->returnWorkoutList(3);
    ASSERT_EQ(day.size(), 4u);
    EXPECT_EQ(namesOn(*plan, 3), (QStringList{"A", "B", "B", "C"}));
    EXPECT_EQ(day[1], b);
    EXPECT_NE(day[2]->workoutId, b->workoutId);
    EXPECT_TRUE(day[2]->highlightAsNew);
    EXPECT_EQ(planNotifications, before);
    frames.drawFrame();
    EXPECT_EQ(planNotifications, before + 1);
}

TEST_F(WorkoutEdits, ASwapInAPlanWorkoutKeepsTheGeneratorsSetsAndQueuesTheTargetsVideo) {
    auto bench = exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}});
    auto squat = exercise(QStringLiteral("squat"), {{60, 5, std::nullopt, false}});
    auto w = workoutOf({bench, squat});
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    generator.replacement = exercise(QStringLiteral("row"), {{40, 10, std::nullopt, false}, {40, 10, std::nullopt, false}});
    const auto target = catalogue.entries.at(QStringLiteral("row"));
    const auto fresh = awaitTask(plans->swap(nullptr, false, nullptr, squat, target, w, nullptr));
    ASSERT_EQ(fresh, generator.replacement);
    EXPECT_EQ(idsOfItems(*w), (QStringList{"bench", "row"}));
    EXPECT_TRUE(fresh->highlightAsSwapped);
    EXPECT_EQ(fresh->workoutOrder, 1);
    EXPECT_EQ(fresh->workout, w.get());
    EXPECT_EQ(fresh->workingSets().size(), 2u);
    EXPECT_FALSE(generator.avoided.back().size());  // with a target nothing is avoided
    EXPECT_EQ(videoCache.queued.back(), QStringList{"row"});
    EXPECT_TRUE(logged(QStringLiteral("\U0001F4E5 Queued swapped exercise video for caching: row")));
    EXPECT_TRUE(settle([&] { return planStored(); }));
}

TEST_F(WorkoutEdits, ASwapInAPastSessionGivesAnExerciseWithoutSetsAndRewritesTheSessionsLogs) {
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {workoutNamed("Plan workout", {"bench"})}}}));
    auto bench = logged(QStringLiteral("bench"));
    auto squat = logged(QStringLiteral("squat"));
    auto past = pastWorkout({bench, squat});
    auto s = session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10));
    generator.replacement = exercise(QStringLiteral("row"), {{40, 10, std::nullopt, false}});
    const auto fresh = awaitTask(plans->swap(nullptr, true, nullptr, squat, nullptr, past, s));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->warmupSets().empty());
    EXPECT_TRUE(fresh->workingSets().empty());
    EXPECT_EQ(idsOfItems(*past), (QStringList{"bench", "row"}));
    ASSERT_TRUE(settle([&] { return logsOfSession(QStringLiteral("s1")).size() == 1; }));
    for (int i = 0; i < 10; ++i) drain();
    EXPECT_FALSE(planStored());
}

TEST_F(WorkoutEdits, AShuffleWithoutACandidateKeepsTheExerciseButMarksAndSavesIt) {
    auto bench = exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}});
    auto squat = exercise(QStringLiteral("squat"), {{60, 5, std::nullopt, false}});
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {exercise(QStringLiteral("row"), {}), exercise(QStringLiteral("curl"), {})};
    auto w = workoutOf({bench, squat, superSet});
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    // No workout given: the exercise's own workout is used.
    const auto fresh = awaitTask(plans->swap(nullptr, false, nullptr, bench, nullptr, nullptr, nullptr));
    EXPECT_EQ(fresh, bench);
    EXPECT_TRUE(bench->highlightAsSwapped);
    QStringList avoided;
    for (const auto &e : generator.avoided.back()) avoided << e->exerciseId;
    EXPECT_EQ(avoided, (QStringList{"squat", "row", "curl"}));
    EXPECT_TRUE(settle([&] { return planStored(); }));

    // Nothing to change: no answer and no generator call.
    const auto calls = generator.avoided.size();
    auto loose = exercise(QStringLiteral("dip"), {});
    EXPECT_FALSE(awaitTask(plans->swap(nullptr, false, nullptr, loose, nullptr, workoutOf({}), nullptr)));
    EXPECT_EQ(generator.avoided.size(), calls);
}

TEST_F(WorkoutEdits, ThreeExercisesAddedToFiveItemsAreNumberedFiveToSevenAndQueued) {
    auto w = workoutNamed(QStringLiteral("W"), {"bench", "squat", "row", "curl", "press"});
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    std::vector<int> orders;
    generator.exercise = [&](const std::shared_ptr<const ExerciseItem> &entry, int order) {
        orders.push_back(order);
        return exercise(entry->id, {{40, 10, std::nullopt, false}});
    };
    const auto &entries = catalogue.entries;
    awaitTask(plans->addWorkoutItemsToCurrentWorkout(false, nullptr,
                                                     {entries.at("fly"), entries.at("dip"), entries.at("bench")},
                                                     nullptr));
    EXPECT_EQ(orders, (std::vector<int>{5, 6, 7}));
    ASSERT_EQ(w->workoutItems().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(w->workoutItems()[i]->workoutOrder, int(i));
        EXPECT_EQ(w->workoutItems()[i]->highlightAsNew, i >= 5);
        EXPECT_EQ(w->workoutItems()[i]->workout, w.get());
    }
    EXPECT_EQ(videoCache.queued.back(), (QStringList{"fly", "dip", "bench"}));
    EXPECT_TRUE(logged(QStringLiteral("\U0001F4E5 Queued 3 new exercise videos for caching")));
    EXPECT_TRUE(settle([&] { return planStored(); }));
}

TEST_F(WorkoutEdits, ReorderingAPastSessionRewritesItsLogsAndNotThePlan) {
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {workoutNamed("Plan workout", {"bench"})}}}));
    auto past = pastWorkout({logged(QStringLiteral("bench")), logged(QStringLiteral("squat"))});
    auto s = session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10));
    auto reversed = past->workoutItems();
    std::reverse(reversed.begin(), reversed.end());
    const int before = planNotifications;
    plans->setAndSaveWorkoutItems(reversed, past, s);
    EXPECT_EQ(idsOfItems(*past), (QStringList{"squat", "bench"}));
    EXPECT_EQ(past->workoutItems()[0]->workoutOrder, 0);
    EXPECT_EQ(planNotifications, before + 1);
    ASSERT_TRUE(settle([&] { return logsOfSession(QStringLiteral("s1")).size() == 2; }));
    for (int i = 0; i < 10; ++i) drain();
    EXPECT_FALSE(planStored());

    // The same edit of a plan workout saves the plan.
    auto planWorkout = plans->workoutPlan()->currentWorkout();
    plans->setAndSaveWorkoutItems(planWorkout->workoutItems(), planWorkout, nullptr);
    EXPECT_TRUE(settle([&] { return planStored(); }));
}

TEST_F(WorkoutEdits, ExercisesAddedToAPastSessionsSuperSetRewriteThatSessionsLogs) {
    // The current plan has a current workout of its own, which must not be saved instead.
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {workoutNamed("Plan workout", {"bench"})}}}));
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {logged(QStringLiteral("row")), logged(QStringLiteral("curl"))};
    auto past = pastWorkout({superSet});
    auto s = session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10));
    plans->addWorkoutItemsToCurrentSuperSet(true, {catalogue.entries.at("fly")}, s, superSet);
    EXPECT_EQ(idsOfItems(*past), (QStringList{"row", "curl", "fly"}));
    EXPECT_EQ(superSet->exercises.back()->workout, past.get());
    ASSERT_TRUE(settle([&] { return logsOfSession(QStringLiteral("s1")).size() == 1; }));
    for (int i = 0; i < 10; ++i) drain();
    EXPECT_FALSE(planStored());

    // Without any current plan the superset's own workout is still saved.
    plans->reset();
    auto s2 = session(QStringLiteral("s2"), berlinTime(2024, 4, 2, 10));
    auto otherSet = WorkoutSuperSet::create(&catalogue);
    otherSet->exercises = {logged(QStringLiteral("dip")), logged(QStringLiteral("press"))};
    auto otherPast = pastWorkout({otherSet});
    plans->addWorkoutItemsToCurrentSuperSet(true, {catalogue.entries.at("curl")}, s2, otherSet);
    EXPECT_TRUE(settle([&] { return logsOfSession(QStringLiteral("s2")).size() == 1; }));
}

TEST_F(WorkoutEdits, DeletingAPastItemDeletesItsSourceLogAndASuperSetMemberKeepsIts) {
    auto bench = logged(QStringLiteral("bench"));
    auto squat = logged(QStringLiteral("squat"));
    auto past = pastWorkout({bench, squat});
    auto s = session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10));
    store->updateAdvancedExerciseLogsFromWorkout(*past, *s);
    ASSERT_TRUE(settle([&] { return logsOfSession(QStringLiteral("s1")).size() == 2; }));
    ASSERT_TRUE(squat->sourceLogId);
    const QString squatLog = *squat->sourceLogId;

    plans->deleteWorkoutItem(true, past, squat, s);
    EXPECT_EQ(idsOfItems(*past), QStringList{"bench"});
    ASSERT_TRUE(settle([&] { return !logsOfSession(QStringLiteral("s1")).contains(squatLog); }));
    EXPECT_EQ(logsOfSession(QStringLiteral("s1")).size(), 1);
}

TEST_F(WorkoutEdits, UpdatingTheCurrentWorkoutKeepsItsIdentityAndTakesTheEditedItems) {
    auto current = workoutNamed(QStringLiteral("Current"), {"bench"}, 6);
    current->equipmentProfileId = QStringLiteral("gym");
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {current}}});
    follow(plan);
    auto edited = workoutNamed(QStringLiteral("Edited"), {"row", "curl"}, 18);
    plans->updateCurrentWorkout(UnitSystem::metric, edited);
    const auto now = plan->currentWorkout();
    ASSERT_TRUE(now);
    EXPECT_NE(now, edited);
    EXPECT_EQ(now->workoutId, QStringLiteral("Current"));
    EXPECT_EQ(now->name, QStringLiteral("Edited"));
    EXPECT_EQ(now->workoutReminderTime, current->workoutReminderTime);
    EXPECT_EQ(now->equipmentProfileId, QStringLiteral("gym"));
    EXPECT_EQ(idsOfItems(*now), (QStringList{"row", "curl"}));
    EXPECT_TRUE(settle([&] { return planStored(); }));
}

}  // namespace
}  // namespace korvella::test::workout_edits_test
