#include "features/train/cubit/rest_timer_display_cubit.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "features/workout/cubit/workout_session/workout_session_rest_timer.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "support/await_task.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"

#include <QSignalSpy>

namespace rest_timer_display_test {

using namespace korvella;
using namespace std::chrono_literals;
using korvella::test::NotifyChecker;
using korvella::test::SessionTest;
using korvella::test::ViewHarness;

class RestTimerDisplayTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        rest = std::make_unique<WorkoutSessionRestTimer>(*cubit);
        display = std::make_unique<RestTimerDisplayCubit>(*rest, &haptics);
    }
    void TearDown() override {
        display.reset();
        rest.reset();
        SessionTest::TearDown();
    }
    void start() { cubit->startWorkoutSession(twoExerciseWorkout(), nullptr); }
    int plays() const { return sound ? int(sound->plays().size()) : 0; }

    RecordingHaptics haptics;
    std::unique_ptr<WorkoutSessionRestTimer> rest;
    std::unique_ptr<RestTimerDisplayCubit> display;
};

TEST_F(RestTimerDisplayTest, FollowsTheRestAndEmitsNoStateThatDiffersOnlyInTheFraction) {
    NotifyChecker checker(display.get());
    EXPECT_FALSE(display->isRestTimerActive());
    start();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    cubit->startRestTimer(60);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_TRUE(display->isRestTimerActive());
    EXPECT_EQ(display->restTimerDurationString(), cubit->restTimerDurationString());
    for (int i = 0; i < 15; ++i) {
        time.advance(1s);
        EXPECT_EQ(checker.mismatches(), QStringList{}) << i;
    }
    EXPECT_DOUBLE_EQ(display->remainingFraction(), 1.0 - cubit->currentRestTimerPercentage());

    // Same text and flag, another fraction: equal, so not emitted.
    const RestTimerDisplayState now = display->state();
    const RestTimerDisplayState fractionOnly = now.copyWith(now.restTimerDurationString, now.isRestTimerActive, 0.123);
    EXPECT_EQ(fractionOnly, now);
    EXPECT_NE(now.copyWith(QStringLiteral("0:01"), true, now.remainingFraction), now);

    EXPECT_EQ(display->minusLabel(), QStringLiteral("-") + Translations().seconds(15));
    EXPECT_EQ(display->plusLabel(), QStringLiteral("+") + Translations().seconds(15));
}

TEST_F(RestTimerDisplayTest, MinusBelowFifteenSecondsEndsTheRestWithTheSoundAndSkipIsSilent) {
    start();
    cubit->startRestTimer(20);
    time.advance(8s);  // 12 s left
    display->minusTapped();
    EXPECT_FALSE(display->isRestTimerActive());
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 1);

    cubit->startRestTimer(60);
    display->plusTapped();
    EXPECT_TRUE(display->isRestTimerActive());
    display->endRestTimer();
    EXPECT_FALSE(display->isRestTimerActive());
    time.advance(120s);
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 3);
}

TEST_F(RestTimerDisplayTest, AnEndedSessionHidesTheCard) {
    start();
    cubit->startRestTimer(60);
    ASSERT_TRUE(display->isRestTimerActive());
    korvella::test::awaitTask(cubit->finishWorkoutSession(false));
    EXPECT_FALSE(display->isRestTimerActive());
    EXPECT_EQ(display->restTimerDurationString(), QString());
    EXPECT_DOUBLE_EQ(display->state().remainingFraction, 1.0);
}

TEST(RestTimerDrag, ReleasesByFlickOrByTheMidpoint) {
    // 844 high, no inset: bottom = 844 - 95 - 110 = 639; midpoint 324.5.
    const struct {
        const char *name;
        double dragTo;
        double velocity;
        double expected;
    } cases[] = {
        {"FastFlickUpFromTheBottom", 639, -800, 10},
        {"FastFlickUpFromJustAboveTheTop", 20, -501, 10},
        {"FastFlickDownFromTheTop", 10, 900, 639},
        {"SlowJustBelowTheMiddle", 330, 100, 639},
        {"SlowJustAboveTheMiddle", 320, -100, 10},
        {"SlowAtTheMiddle", 324.5, 0, 639},
        {"ExactlyFiveHundredIsSlow", 300, 500, 10},
    };
    for (const auto &c : cases) {
        RestTimerDragModel drag;
        drag.layOut(844, 0);
        EXPECT_EQ(drag.dragPosition(), 639) << c.name;  // starts at the bottom
        drag.dragUpdate(c.dragTo - 639);
        EXPECT_TRUE(drag.dragging());
        EXPECT_DOUBLE_EQ(drag.dragPosition(), c.dragTo) << c.name;
        EXPECT_DOUBLE_EQ(drag.dragEnd(c.velocity), c.expected) << c.name;
        EXPECT_DOUBLE_EQ(drag.dragPosition(), c.expected) << c.name;
        EXPECT_FALSE(drag.dragging());
    }
}

TEST(RestTimerDrag, DraggingIsClampedAndTheInsetRaisesTheBottom) {
    RestTimerDragModel drag;
    drag.layOut(844, 34);
    EXPECT_DOUBLE_EQ(drag.bottomPosition(), 844 - 95 - 34 - 110);
    drag.dragUpdate(500);
    EXPECT_DOUBLE_EQ(drag.dragPosition(), drag.bottomPosition());
    drag.dragUpdate(-5000);
    EXPECT_DOUBLE_EQ(drag.dragPosition(), 10);
}

TEST_F(RestTimerDisplayTest, CardShowsWhileARestRuns) {
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("features/train/view/RestTimerDisplay.qml"),
                          {{QStringLiteral("cubit"), QVariant::fromValue(display.get())}}));
    EXPECT_FALSE(view.isVisible(QStringLiteral("restCard")));
    start();
    cubit->startRestTimer(90);
    time.advance(20s);
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("restCard"), "x", 10.0 * view.scale().width));
    EXPECT_DOUBLE_EQ(view.property(QStringLiteral("restCard"), "y").toDouble(), 844 - 95 - 110);
    EXPECT_EQ(view.text(QStringLiteral("restTimeLeft")), cubit->restTimerDurationString());
    EXPECT_EQ(view.property(QStringLiteral("restMinusButton"), "title").toString(), display->minusLabel());
    QTest::qWait(1100);  // the bar's easing, for the picture only
    view.screenshot(QStringLiteral("rest_timer_card"));
    view.click(QStringLiteral("restSkipButton"));
    EXPECT_FALSE(display->isRestTimerActive());
    EXPECT_TRUE(view.waitUntil([&] { return !view.isVisible(QStringLiteral("restCard")); }));
}

}  // namespace rest_timer_display_test
