// The workout content page's holder over the real stores and session: the
// button row follows the session and the hub's swipe, "start_workout" starts
// one session only, the buttons do nothing without a workout, another
// workout gets another list holder, and the summary layout follows its
// session's edit mode.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "features/train/cubit/train_cubit.h"
#include "platform/apple/haptics.h"
#include "features/workout/cubit/workout_page_cubit/workout_content_cubit.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "features/workout/workout_list/recording_list_navigator.h"
#include "support/await_task.h"
#include "support/notify_checker.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace korvella::test::workout_content_test {
namespace {

class Content : public SessionTest {
protected:
    void TearDown() override {
        content.reset();
        page.reset();
        SessionTest::TearDown();
    }
    void follow(const std::shared_ptr<WorkoutPlan> &plan) {
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
    }
    void makeTab() {
        WorkoutPageCubit::Services s;
        s.workoutPlanService = plans.get();
        s.exerciseLogService = store.get();
        s.session = cubit.get();
        s.clock = &time;
        s.scheduler = &time;
        s.haptics = &haptics;
        page = std::make_unique<WorkoutPageCubit>(std::move(s));
        train.attachPageView();
        content.reset(WorkoutContentCubit::forWorkoutTab(
            WorkoutViewMode::inactive, {.store = *plans,
                                        .workoutPage = page.get(),
                                        .train = &train,
                                        .session = cubit.get(),
                                        .navigator = &navigator,
                                        .scheduler = &time}));
    }
    // The tab shows the plan's current workout once its holder has decided.
    void showPlanWith(const WorkoutPtr &w) {
        makeTab();
        follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
        drain();
        ASSERT_EQ(page->state().workout, w);
    }

    TrainCubit train;
    RecordingHaptics haptics;
    RecordingListNavigator navigator;
    std::unique_ptr<WorkoutPageCubit> page;
    std::unique_ptr<WorkoutContentCubit> content;
};

}  // namespace

TEST_F(Content, TheButtonRowLeavesDuringASessionAndComesBackAfterIt) {
    auto w = twoExerciseWorkout();
    showPlanWith(w);
    NotifyChecker checker(content.get());
    EXPECT_TRUE(content->showsButtonRow());
    EXPECT_TRUE(content->canStart());
    content->startWorkout();
    ASSERT_TRUE(cubit->active());
    EXPECT_FALSE(content->showsButtonRow());
    EXPECT_FALSE(content->canStart());
    EXPECT_EQ(checker.mismatches(), QStringList{});
    const auto finished = awaitTask(cubit->finishWorkoutSession(false));
    EXPECT_FALSE(finished);
    drain();
    ASSERT_FALSE(cubit->active());
    EXPECT_TRUE(content->showsButtonRow());
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST_F(Content, ASecondStartWhileTheRowSlidesAwayStartsNothing) {
    auto w = twoExerciseWorkout();
    showPlanWith(w);
    content->startWorkout();
    ASSERT_TRUE(cubit->active());
    const QString id = cubit->active()->workoutSessionItem->sessionId.value_or(QString());
    time.advance(std::chrono::seconds(3));
    const QString clock = cubit->active()->workoutDurationString;
    content->startWorkout();
    EXPECT_EQ(cubit->active()->workoutSessionItem->sessionId.value_or(QString()), id);
    EXPECT_EQ(cubit->active()->workoutDurationString, clock);
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::start_workout), 1);
}

TEST_F(Content, WithoutAWorkoutStartAndEditDoNothing) {
    makeTab();
    EXPECT_FALSE(content->canStart());
    EXPECT_FALSE(content->canEdit());
    content->startWorkout();
    content->editWorkout();
    EXPECT_FALSE(cubit->active());
    EXPECT_TRUE(navigator.calls.isEmpty());
    ASSERT_NE(content->list(), nullptr);
    EXPECT_FALSE(content->list()->hasWorkout());
}

TEST_F(Content, EditAndBankLeadOnlyWhereAPageExists) {
    auto w = twoExerciseWorkout();
    navigator.closed = {QStringLiteral("WorkoutBankRoute")};
    showPlanWith(w);
    EXPECT_TRUE(content->canEdit());
    EXPECT_FALSE(content->canOpenBank());
    content->openWorkoutBank();
    content->editWorkout();
    EXPECT_EQ(navigator.calls, QStringList{"WorkoutEditRoute"});
    EXPECT_EQ(navigator.edited, w);
}

TEST_F(Content, TheRowFollowsTheSwipeByAWholeRowWidthPerPage) {
    makeTab();
    for (const auto &[pageAt, expected] : std::vector<std::pair<double, double>>{{0, 300}, {0.5, 150}, {1, 0}, {2, -300}}) {
        train.pagePositionChanged(pageAt);
        EXPECT_DOUBLE_EQ(content->buttonRowOffset(), expected) << "page " << pageAt;
    }
    EXPECT_DOUBLE_EQ(content->list()->trainPage(), 2.0);
}

TEST_F(Content, AnotherWorkoutGetsAnotherListHolderAndTheSameOneKeepsIt) {
    auto w = twoExerciseWorkout();
    showPlanWith(w);
    QPointer<WorkoutListCubit> first = content->list();
    ASSERT_TRUE(first && first->hasWorkout());
    QSignalSpy changed(content.get(), &WorkoutContentCubit::listChanged);
    plans->notifyListeners();
    drain();
    EXPECT_EQ(content->list(), first.data());
    EXPECT_EQ(changed.count(), 0);
    auto other = twoExerciseWorkout(QStringLiteral("w2"));
    follow(planOf(QStringLiteral("p2"), QStringLiteral("Other"), {{0, {other}}}));
    drain();
    ASSERT_EQ(page->state().workout, other);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NE(content->list(), first.data());
    EXPECT_TRUE(first.isNull() || first->isClosed());
    EXPECT_EQ(content->list()->state().workout, other);
}

TEST_F(Content, TheSummaryShowsItsSessionInEitherModeWithoutTheButtonRow) {
    auto w = twoExerciseWorkout();
    auto session = std::make_shared<WorkoutSessionItem>();
    session->sessionId = QStringLiteral("past");
    content.reset(WorkoutContentCubit::forSummary(w, session, false, {.store = *plans, .navigator = &navigator}));
    EXPECT_TRUE(content->isSummaryLayout());
    EXPECT_FALSE(content->showsButtonRow());
    ASSERT_NE(content->list(), nullptr);
    EXPECT_EQ(content->list()->state().workoutViewMode, WorkoutViewMode::workout_summary);
    EXPECT_EQ(content->list()->state().workoutSessionItem, session);
    EXPECT_FALSE(content->list()->headerClearsTopBar());
    content->setSummary(w, session, true);
    EXPECT_EQ(content->list()->state().workoutViewMode, WorkoutViewMode::edit_workout_summary);
    EXPECT_TRUE(content->list()->showReorderHandles());
    content->startWorkout();
    EXPECT_FALSE(cubit->active());
}

// The header above the list follows the list and the session: the settings
// card while no session runs, nothing during one, and a refresh of the list
// has it read the workout again.
TEST_F(Content, TheHeaderFollowsTheListAndTheSession) {
    auto w = twoExerciseWorkout();
    ASSERT_NO_FATAL_FAILURE(showPlanWith(w));
    auto *header = new WorkoutListHeaderCubit({});
    content->setHeader(header);
    EXPECT_EQ(content->header(), header);
    EXPECT_EQ(header->state().workout, w);
    EXPECT_EQ(header->state().plan, plans->workoutPlan());
    EXPECT_EQ(header->kind(), QStringLiteral("settings"));
    ASSERT_NE(header->settingsCard(), nullptr);
    const int revision = header->state().workoutRevision;
    content->list()->refresh();
    EXPECT_EQ(header->state().workoutRevision, revision + 1);

    cubit->startWorkoutSession(w, plans->workoutPlan());
    drain();
    ASSERT_TRUE(cubit->active());
    EXPECT_TRUE(header->state().sessionActive);
    EXPECT_EQ(header->kind(), QStringLiteral("none"));
    EXPECT_EQ(header->settingsCard(), nullptr);

    // The header goes with the page's holder.
    QPointer<WorkoutListHeaderCubit> kept(header);
    content.reset();
    drain();
    EXPECT_TRUE(kept.isNull() || kept->isClosed());
}

}  // namespace korvella::test::workout_content_test
