// The workout list's holder over the real stores: which workout it shows,
// the mode following the session, the summary refresh, reorders and the
// scroll to the end after exercises were appended.

#include "features/train/cubit/train_cubit.h"
#include "platform/apple/haptics.h"
#include "features/workout/cubit/workout_list_cubit.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "support/await_task.h"
#include "support/notify_checker.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace korvella::test::workout_list_cubit_test {
namespace {

class WorkoutList : public SessionTest {
protected:
    void TearDown() override {
        list.reset();
        page.reset();
        SessionTest::TearDown();
    }
    void follow(const std::shared_ptr<WorkoutPlan> &plan) {
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
    }
    void makePage() {
        WorkoutPageCubit::Services s;
        s.workoutPlanService = plans.get();
        s.exerciseLogService = store.get();
        s.session = cubit.get();
        s.clock = &time;
        s.scheduler = &time;
        s.haptics = &haptics;
        page = std::make_unique<WorkoutPageCubit>(std::move(s));
    }
    void makeList(WorkoutViewMode mode, WorkoutPtr workout = nullptr, bool withHub = true,
                  std::shared_ptr<WorkoutSessionItem> session = nullptr) {
        WorkoutListCubit::Sources sources{.store = *plans,
                                          .train = withHub ? &train : nullptr,
                                          .workoutPage = withHub ? page.get() : nullptr,
                                          .session = withHub ? cubit.get() : nullptr,
                                          .scheduler = &time};
        list = std::make_unique<WorkoutListCubit>(mode, std::move(workout), plans->workoutPlan(), std::move(session),
                                                  false, sources);
        tester = std::make_unique<QAbstractItemModelTester>(list->items(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    QStringList shownItems() const {
        QStringList ids;
        for (const auto &row : list->items()->rows()) ids << row.itemId;
        return ids;
    }
    QStringList workoutItemIds(const Workout &w) const {
        QStringList ids;
        for (const auto &item : w.workoutItems()) ids << item->itemID;
        return ids;
    }

    TrainCubit train;
    RecordingHaptics haptics;
    std::unique_ptr<WorkoutPageCubit> page;
    std::unique_ptr<WorkoutListCubit> list;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(WorkoutList, ASessionSwitchesTheModeAtItsNextStateAndScrollsUp) {
    auto w = twoExerciseWorkout();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    ASSERT_TRUE(cubit->startWorkoutSession(w, plans->workoutPlan()));
    makePage();
    makeList(WorkoutViewMode::inactive, w);
    NotifyChecker checker(list.get());
    QSignalSpy scrolls(list->scroll(), &WorkoutListScrollModel::scrollRequested);
    EXPECT_EQ(list->state().workoutViewMode, WorkoutViewMode::inactive);  // no replay
    time.advance(std::chrono::seconds(1));  // the running session ticks
    EXPECT_EQ(list->state().workoutViewMode, WorkoutViewMode::active_workout);
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_EQ(scrolls[0][0].toDouble(), 0.0);
    EXPECT_EQ(scrolls[0][1].toInt(), 400);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    awaitTask(cubit->finishWorkoutSession(false));
    drain();
    EXPECT_EQ(list->state().workoutViewMode, WorkoutViewMode::inactive);
    EXPECT_EQ(scrolls.count(), 2);
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST_F(WorkoutList, ShowsTheTemporaryWorkoutWithAndWithoutASession) {
    auto w = twoExerciseWorkout();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    makePage();
    makeList(WorkoutViewMode::inactive, w);
    auto temporary = twoExerciseWorkout(QStringLiteral("quick"));
    plans->setTemporaryWorkout(temporary);
    EXPECT_EQ(list->state().workout, temporary);
    EXPECT_TRUE(list->isTemporaryWorkout());
    EXPECT_EQ(shownItems(), workoutItemIds(*temporary));

    auto running = twoExerciseWorkout(QStringLiteral("session"));
    ASSERT_TRUE(cubit->startWorkoutSession(running, plans->workoutPlan()));
    list->refresh();
    EXPECT_EQ(list->state().workout, page->state().workout);
    EXPECT_TRUE(list->isTemporaryWorkout());
}

TEST_F(WorkoutList, NoPlanOrAPositionOutsideTheScheduleShowsNoWorkout) {
    makeList(WorkoutViewMode::inactive);
    list->refresh();
    EXPECT_FALSE(list->hasWorkout());
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {twoExerciseWorkout()}}});
    plan->settings.currentWeekIndex = 3;
    follow(plan);
    EXPECT_FALSE(list->hasWorkout());
    EXPECT_EQ(list->items()->rowCount(), 0);
}

TEST_F(WorkoutList, ASummaryRefreshKeepsTheSessionsWorkout) {
    auto past = twoExerciseWorkout(QStringLiteral("past"));
    auto temp = twoExerciseWorkout(QStringLiteral("temp"));
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {twoExerciseWorkout()}}});
    plan->temporaryWorkout = temp;
    follow(plan);
    makeList(WorkoutViewMode::workout_summary, past, false, session(QStringLiteral("s1"), std::nullopt));
    list->refresh();
    EXPECT_EQ(list->state().workout, past);
    EXPECT_FALSE(list->isTemporaryWorkout());
    EXPECT_EQ(list->forceLoadCount(), 1);
    EXPECT_FALSE(list->showReorderHandles());
}

struct ReorderCase {
    const char *name;
    int from, to;
    std::vector<int> order;  // indexes of the original items
};
void PrintTo(const ReorderCase &c, std::ostream *os) { *os << c.name; }

class WorkoutListReorder : public WorkoutList, public ::testing::WithParamInterface<ReorderCase> {};

TEST_P(WorkoutListReorder, MovesAndRenumbers) {
    const ReorderCase &c = GetParam();
    auto w = workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}}),
                        exercise(QStringLiteral("squat"), {{80, 5, std::nullopt, false}}),
                        exercise(QStringLiteral("row"), {{40, 10, std::nullopt, false}})});
    w->workoutId = QStringLiteral("w1");
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    makeList(WorkoutViewMode::edit_mode, w, false);
    EXPECT_TRUE(list->showReorderHandles());
    const QStringList before = workoutItemIds(*w);
    list->reorder(c.from, c.to);
    QStringList expected;
    for (int i : c.order) expected << before[i];
    EXPECT_EQ(workoutItemIds(*w), expected);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->workoutItems()[std::size_t(i)]->workoutOrder, i);
    EXPECT_EQ(shownItems(), expected);  // the store's notification refreshed the rows
}

INSTANTIATE_TEST_SUITE_P(Table, WorkoutListReorder,
                         ::testing::Values(ReorderCase{"FirstToEnd", 0, 3, {1, 2, 0}},
                                           ReorderCase{"LastToFront", 2, 0, {2, 0, 1}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutList, AppendedItemsScrollToTheEndHalfASecondLater) {
    auto w = twoExerciseWorkout();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    makeList(WorkoutViewMode::inactive, w, false);
    list->scroll()->attach(1200);
    QSignalSpy scrolls(list->scroll(), &WorkoutListScrollModel::scrollRequested);
    w->workoutItems().back()->highlightAsNew = true;
    list->refresh();
    time.advance(std::chrono::milliseconds(499));
    EXPECT_EQ(scrolls.count(), 0);
    time.advance(std::chrono::milliseconds(1));
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_EQ(scrolls[0][0].toDouble(), 1200.0);
    EXPECT_EQ(scrolls[0][1].toInt(), 500);
}

TEST_F(WorkoutList, FollowsTheHubsPagePosition) {
    makeList(WorkoutViewMode::inactive);
    train.attachPageView();
    train.pagePositionChanged(1.4);
    EXPECT_DOUBLE_EQ(list->trainPage(), 1.4);
    list->close();
    train.pagePositionChanged(2.0);
    EXPECT_DOUBLE_EQ(list->trainPage(), 1.4);
}

}  // namespace
}  // namespace korvella::test::workout_list_cubit_test
