#include "activity_view_model.h"
#include "lumenpane/suite_fixture.h"
#include "timer_text.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace lumenpane::test {
namespace {

constexpr qint64 kNow = 1765000000000;  // 2025-12-06 05:46:40 UTC

struct TimerCase {
    const char *name;
    QString text;
    QString expected;
};
void PrintTo(const TimerCase &c, std::ostream *os) { *os << c.name; }
const TimerCase kTimers[] = {
    {"Zero", formatTimerText(0), QStringLiteral("0:00")},
    {"UnderAMinute", formatTimerText(59), QStringLiteral("0:59")},
    {"Minutes", formatTimerText(25 * 60 + 7), QStringLiteral("25:07")},
    {"LastSecondBeforeAnHour", formatTimerText(3599), QStringLiteral("59:59")},
    {"AnHourShowsHours", formatTimerText(3600), QStringLiteral("1:00:00")},
    {"ElapsedRoundsDown", elapsedTimerText(kNow - 61999, kNow), QStringLiteral("1:01")},
    {"ElapsedFromTheEpoch", elapsedTimerText(0, kNow), QStringLiteral("490277:46:40")},
    {"ElapsedTowardsALaterStart", elapsedTimerText(kNow + 5000, kNow), QStringLiteral("0:05")},
    {"CountdownRoundsUp", countdownTimerText(kNow + 74001, kNow), QStringLiteral("1:15")},
    {"CountdownOverNeverNegative", countdownTimerText(kNow - 3000, kNow), QStringLiteral("0:00")},
    {"AbsurdStartStaysInRange", elapsedTimerText(-1e300, kNow), formatTimerText(10000000000000)},
};
class TimerText : public ::testing::TestWithParam<TimerCase> {};
TEST_P(TimerText, Formats) { EXPECT_EQ(GetParam().text, GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Table, TimerText, ::testing::ValuesIn(kTimers),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ClampedProgress, LimitsOnlyForDrawing) {
    EXPECT_EQ(clampedProgress(-0.5), 0);
    EXPECT_EQ(clampedProgress(0.4), 0.4);
    EXPECT_EQ(clampedProgress(1.7), 1);
    EXPECT_EQ(clampedProgress(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(clampedProgress(std::numeric_limits<double>::infinity()), 1);
}

WorkoutContent workout(double restEnd) {
    WorkoutContent c;
    c.workoutStartDate = kNow - (25 * 60 + 7) * 1000;
    c.restEndDate = restEnd;
    c.workoutProgress = 0.4;
    c.currentExerciseTitleString = QStringLiteral("Current Exercise");
    c.currentExercise = QStringLiteral("Bench Press");
    c.currentSet = QStringLiteral("100 kg x 8");
    c.restString = QStringLiteral("Rest");
    return c;
}

TEST(WorkoutDisplay, RestEndInTheFutureShowsTheCountdownInOrange) {
    struct Case {
        double restEnd;
        bool resting;
        QString timer;
    };
    const Case cases[] = {
        {0, false, QStringLiteral("25:07")},                              // no rest runs
        {double(kNow), false, QStringLiteral("25:07")},                   // rest ends now: over
        {double(kNow - 1000), false, QStringLiteral("25:07")},            // a skipped rest's old end
        {double(kNow + 90000), true, QStringLiteral("1:30")},
        {std::numeric_limits<double>::quiet_NaN(), false, QStringLiteral("25:07")},
    };
    for (const Case &c : cases) {
        const WorkoutDisplay d = workoutDisplay(workout(c.restEnd), kNow);
        EXPECT_EQ(d.resting, c.resting) << c.restEnd;
        EXPECT_EQ(d.timerText, c.timer) << c.restEnd;
        EXPECT_EQ(d.timerColor, c.resting ? palette::orange : palette::teal) << c.restEnd;
        EXPECT_EQ(d.restText, QStringLiteral("Rest"));
    }
}

TEST(WorkoutDisplay, AbsentRequiredTextsDrawEmptyLines) {
    WorkoutContent c;  // nothing stored
    const WorkoutDisplay d = workoutDisplay(c, kNow);
    EXPECT_EQ(d.exerciseTitle, QString());
    EXPECT_EQ(d.exerciseName, QString());
    EXPECT_EQ(d.setText, QString());
    EXPECT_EQ(d.restText, QString());
    EXPECT_EQ(d.timerText, QStringLiteral("490277:46:40"));  // since the epoch
    EXPECT_EQ(d.progress, 0);
}

OnboardingContent onboarding(qint64 step, qint64 total, bool complete) {
    OnboardingContent c;
    c.currentStep = step;
    c.totalSteps = total;
    c.progress = total ? double(step) / double(total) : 0;
    c.isComplete = complete;
    c.stepTitle = QStringLiteral("Your goals");
    c.motivationalMessage = QStringLiteral("Almost done!");
    c.ofText = QStringLiteral("of");
    c.completeText = QStringLiteral("Complete!");
    c.setupText = QStringLiteral("Setup");
    c.tapContinueText = QStringLiteral("Tap to continue \u2192");
    c.tapContinueShortText = QStringLiteral("Tap to continue");
    c.doneText = QStringLiteral("Done!");
    c.celebrationEmoji = QStringLiteral("*");
    return c;
}

TEST(OnboardingDisplay, CompleteFlagAloneDecides) {
    // Complete while the step is still below the total.
    const OnboardingDisplay done = onboardingDisplay(onboarding(5, 21, true));
    EXPECT_EQ(done.statusWord, QStringLiteral("Complete!"));
    EXPECT_EQ(done.shortStatusWord, QStringLiteral("Done!"));
    EXPECT_EQ(done.accentColor, palette::green);
    EXPECT_EQ(done.footerText, QStringLiteral("*"));
    EXPECT_EQ(done.islandEndText, QStringLiteral("*"));
    // Not complete although the step reached the total.
    const OnboardingDisplay open = onboardingDisplay(onboarding(21, 21, false));
    EXPECT_EQ(open.statusWord, QStringLiteral("Setup"));
    EXPECT_EQ(open.shortStatusWord, QStringLiteral("Setup"));
    EXPECT_EQ(open.accentColor, palette::teal);
    EXPECT_EQ(open.footerText, QStringLiteral("Tap to continue \u2192"));
    EXPECT_EQ(open.islandEndText, QStringLiteral("Tap to continue"));
    EXPECT_EQ(open.endColor, palette::teal);
}

TEST(OnboardingDisplay, StoredOfWordStandsBetweenTheNumbers) {
    OnboardingContent c = onboarding(7, 21, false);
    c.ofText = QStringLiteral("von");
    const OnboardingDisplay d = onboardingDisplay(c);
    EXPECT_EQ(d.stepCounter, QStringLiteral("7 von 21"));
    EXPECT_EQ(d.shortStepCounter, QStringLiteral("7/21"));
}

TEST(WorkoutViewModel, NotifiesOnlyWhatChanged) {
    ActivityContent content;
    content.attributes = LiveActivitiesAppAttributes::make();
    content.workout = workout(0);
    WorkoutViewModel model(content, kNow);
    QSignalSpy timer(&model, &WorkoutViewModel::timerTextChanged);
    QSignalSpy name(&model, &WorkoutViewModel::exerciseNameChanged);
    QSignalSpy resting(&model, &WorkoutViewModel::restingChanged);

    model.setNow(kNow + 1000);  // the clock ticks
    EXPECT_EQ(timer.count(), 1);
    EXPECT_EQ(name.count(), 0);
    model.setNow(kNow + 1400);  // same whole second
    EXPECT_EQ(timer.count(), 1);

    content.workout.currentExercise = QStringLiteral("Row");
    content.workout.restEndDate = double(kNow + 60000);
    model.setContent(content);
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(resting.count(), 1);
    EXPECT_EQ(model.timerText(), QStringLiteral("0:59"));
}

}  // namespace
}  // namespace lumenpane::test
