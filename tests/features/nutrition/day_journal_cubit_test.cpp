// The day journal's holder: targets with and without a plan, the eating
// style's adjustment and its labels, stored targets of other days, burned
// calories, the move to today after midnight, and its listeners.

#include "features/nutrition/journal_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace day_journal_cubit_test {

using namespace korvella;
using namespace korvella::test;

struct GoalCase {
    const char *name;
    std::optional<double> planCalories;  // none: no plan
    EatingStyle style;
    std::function<void(EatingStyleConfig &)> tune;
    bool workout;            // a session today
    bool includeWorkout;     // the plan's switch
    double goal;
    double carbs, protein, fat;
    const char *label;       // "" when the page shows none
    bool fasting;
    double remaining;        // with 400 kcal eaten today
};
void PrintTo(const GoalCase &c, std::ostream *os) { *os << c.name; }

// Thursday 7 March 2024 in Berlin: weekday 4.
const GoalCase kGoals[] = {
    {"NoPlanDefaultsAndBurnedAdded", std::nullopt, EatingStyle::standard, nullptr, true, true, 2200, 200, 155, 50, "", false,
     2200 - 400 + 150},
    {"StandardPlan", 2000.0, EatingStyle::standard, nullptr, false, true, 2000, 200, 150, 2000 * 0.3 / 9, "", false, 1600},
    {"EatStopEatOnAFastingWeekday", 2000.0, EatingStyle::eatStopEat,
     [](EatingStyleConfig &c) { c.fastingDays = std::vector<int>{4}; }, false, true, 0, 200, 150, 2000 * 0.3 / 9,
     "24h fast day", true, -400},
    {"FiveTwoWithoutALowDayTarget", 2000.0, EatingStyle::fiveTwo,
     [](EatingStyleConfig &c) { c.fastingDays = std::vector<int>{1, 4}; }, false, true, 500, 200, 150, 2000 * 0.3 / 9,
     "Fasting day: 500 kcal", true, 100},
    {"CalorieCyclingWorkoutDay", 2000.0, EatingStyle::calorieCycling, nullptr, true, true, 2300, 200, 150,
     2000 * 0.3 / 9, "Workout day +300", false, 2300 - 400 + 150},
    {"CalorieCyclingRestDay", 2000.0, EatingStyle::calorieCycling, nullptr, false, true, 1700, 200, 150,
     2000 * 0.3 / 9, "Rest day -300", false, 1300},
    {"WorkoutCaloriesOffLeaveBurnedOut", 2000.0, EatingStyle::standard, nullptr, true, false, 2000, 200, 150,
     2000 * 0.3 / 9, "", false, 1600},
};

class JournalGoals : public JournalTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(JournalGoals, TargetsLabelAndRemaining) {
    const GoalCase &c = GetParam();
    if (c.planCalories) {
        auto plan = givePlan(*c.planCalories, c.style, c.tune);
        plan->includeWorkoutCalories = c.includeWorkout;
    }
    if (c.workout) sessions.add(berlinClock(2024, 3, 7, 8));
    logDay(berlinClock(2024, 3, 7, 9), {250, 150});
    DayJournalCubit &cubit = makeJournal();
    const DayJournalState &s = cubit.state();
    EXPECT_DOUBLE_EQ(s.dailyCalorieGoal, c.goal);
    EXPECT_NEAR(s.dailyCarbGoal, c.carbs, 1e-9);
    EXPECT_NEAR(s.dailyProteinGoal, c.protein, 1e-9);
    EXPECT_NEAR(s.dailyFatGoal, c.fat, 1e-9);
    EXPECT_EQ(cubit.showsDayType(), QString::fromUtf8(c.label).size() > 0);
    if (cubit.showsDayType()) {
        EXPECT_EQ(cubit.dayTypeText(), QString::fromUtf8(c.label));
    }
    EXPECT_EQ(s.isFastingDay, c.fasting);
    EXPECT_DOUBLE_EQ(s.caloriesRemaining, c.remaining);
    EXPECT_EQ(cubit.showsWorkout(), c.includeWorkout);
    EXPECT_DOUBLE_EQ(s.caloriesBurned, c.workout ? 150 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, JournalGoals, ::testing::ValuesIn(kGoals),
                         [](const auto &info) { return std::string(info.param.name); });

using JournalCubit = JournalTest;

// A past day keeps the targets stored with its log after the plan changed;
// today follows the plan.
TEST_F(JournalCubit, PastDayKeepsItsStoredTargetsTodayFollowsThePlan) {
    givePlan(1800);
    auto past = logDay(berlinClock(2024, 3, 5, 9), {300});
    past->plannedCalories = 1800;
    past->plannedCarbs = 180;
    past->plannedProtein = 135;
    past->plannedFat = 60;
    ASSERT_TRUE(store->saveNutritionDayLog(past));
    givePlan(2500);
    DayJournalCubit &cubit = makeJournal();
    EXPECT_DOUBLE_EQ(cubit.state().dailyCalorieGoal, 2500);

    cubit.onDaySelected(berlinClock(2024, 3, 5, 17));
    const DayJournalState &s = cubit.state();
    EXPECT_EQ(s.currentSelectedDay, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(s.dailyCalorieGoal, 1800);
    EXPECT_DOUBLE_EQ(s.dailyCarbGoal, 180);
    EXPECT_DOUBLE_EQ(s.dailyProteinGoal, 135);
    EXPECT_DOUBLE_EQ(s.dailyFatGoal, 60);
    EXPECT_DOUBLE_EQ(s.caloriesRemaining, 1500);
    EXPECT_EQ(s.nutritionDayLogItem, past);
}

// A selected day without a stored log shows an empty, unsaved day.
TEST_F(JournalCubit, ADayWithoutALogIsEmpty) {
    DayJournalCubit &cubit = makeJournal();
    cubit.onDaySelected(berlinClock(2024, 2, 1, 10));
    ASSERT_TRUE(cubit.state().nutritionDayLogItem);
    EXPECT_TRUE(cubit.state().nutritionDayLogItem->hasNoLogs());
    EXPECT_EQ(cubit.eatenText(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(cubit.state().caloriesRemaining, 2200);
}

// Back to the standard style: the label goes although its text stays.
TEST_F(JournalCubit, SwitchingToStandardDropsTheDayType) {
    auto plan = givePlan(2000, EatingStyle::eatStopEat, [](EatingStyleConfig &c) { c.fastingDays = std::vector<int>{4}; });
    DayJournalCubit &cubit = makeJournal();
    ASSERT_TRUE(cubit.state().isModifiedCalorieDay);
    plan->eatingStyleConfig->style = EatingStyle::standard;
    userNotifies();
    EXPECT_FALSE(cubit.state().isModifiedCalorieDay);
    EXPECT_FALSE(cubit.showsDayType());
    EXPECT_EQ(cubit.state().calorieDayType, QStringLiteral("24h fast day")) << "copyWith cannot clear it";
    EXPECT_DOUBLE_EQ(cubit.state().dailyCalorieGoal, 2000);
}

struct MidnightCase {
    const char *name;
    // Berlin wall-clock times (made in the test, once the zone is set): the
    // journal is made on today at `opened`, a notification arrives at `later`.
    int openedMonth, openedDay, openedHour;
    int laterMonth, laterDay, laterHour, laterMinute;
    QDate selected;  // the day then selected
};
void PrintTo(const MidnightCase &c, std::ostream *os) { *os << c.name; }

class JournalMidnight : public JournalTest, public ::testing::WithParamInterface<MidnightCase> {};

// With yesterday selected, any notification selects today; also on the
// first morning after the clocks went forward, when now minus 24 hours is
// the day before yesterday.
TEST_P(JournalMidnight, ANotificationMovesToToday) {
    const MidnightCase &c = GetParam();
    const QDateTime opened = berlinClock(2024, c.openedMonth, c.openedDay, c.openedHour);
    const QDateTime later = berlinClock(2024, c.laterMonth, c.laterDay, c.laterHour, c.laterMinute);
    time.setNow(opened);
    DayJournalCubit &cubit = makeJournal();
    time.setNow(later);
    for (int source = 0; source < 3; ++source) {
        cubit.onDaySelected(opened);
        if (source == 0) userNotifies();
        if (source == 1) logDay(later, {100});
        if (source == 2) sessions.notify();
        EXPECT_EQ(cubit.state().currentSelectedDay.date(), c.selected) << "source " << source;
    }
}

const MidnightCase kMidnight[] = {
    {"PlainNight", 3, 7, 23, 3, 8, 0, 30, QDate(2024, 3, 8)},
    {"AfterSpringForward", 3, 31, 23, 4, 1, 0, 30, QDate(2024, 4, 1)},
    {"TwoDaysLaterStays", 3, 6, 23, 3, 8, 0, 30, QDate(2024, 3, 6)},
};
INSTANTIATE_TEST_SUITE_P(Table, JournalMidnight, ::testing::ValuesIn(kMidnight),
                         [](const auto &info) { return std::string(info.param.name); });

// Without the insights service burned calories count 0 and show as a dash.
TEST_F(JournalCubit, WithoutTheAnalysisServiceBurnedIsUnknown) {
    sessions.add(berlinClock(2024, 3, 7, 8));
    DayJournalCubit &cubit = makeJournal(false);
    EXPECT_DOUBLE_EQ(cubit.state().caloriesBurned, 0);
    EXPECT_EQ(cubit.workoutText(), QStringLiteral("\u2014"));
    EXPECT_DOUBLE_EQ(cubit.state().caloriesRemaining, 2200);
}

// The day's sessions run from 00:00:00 to the day's last instant, both ends in.
TEST_F(JournalCubit, TheDaysSessionsIncludeBothEnds) {
    sessions.add(QDateTime(QDate(2024, 3, 6), QTime(23, 59, 59, 999)));
    sessions.add(QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
    sessions.add(QDateTime(QDate(2024, 3, 7), QTime(23, 59, 59, 999)));
    sessions.add(QDateTime(QDate(2024, 3, 8), QTime(0, 0)));
    DayJournalCubit &cubit = makeJournal();
    EXPECT_EQ(cubit.state().todaysWorkoutSessions.size(), 2u);
    EXPECT_DOUBLE_EQ(cubit.state().caloriesBurned, 300);
}

// The three weeks: seven days of 24 hours either side of the page, both ends in.
TEST_F(JournalCubit, ThreeWeeksAroundThePage) {
    logDay(QDateTime(QDate(2024, 2, 29), QTime(0, 0)), {100});
    logDay(QDateTime(QDate(2024, 2, 28), QTime(23, 0)), {100});
    logDay(QDateTime(QDate(2024, 3, 14), QTime(0, 0)), {100});
    DayJournalCubit &cubit = makeJournal();
    QStringList days;
    for (const auto &l : cubit.state().threeWeekNutritionDayLogs) days << l->dateCreated.dateTime().toString(QStringLiteral("MM-dd hh:mm"));
    days.sort();
    EXPECT_EQ(days, (QStringList{QStringLiteral("02-29 00:00"), QStringLiteral("03-14 00:00")}));
}

// refreshFoodLogs makes a new state; close stops listening.
TEST_F(JournalCubit, RefreshAndClose) {
    DayJournalCubit &cubit = makeJournal();
    const int token = cubit.state().refreshToken;
    cubit.refreshFoodLogs();
    EXPECT_EQ(cubit.state().refreshToken, token + 1);
    cubit.setTakingHeaderScreenshot(true);
    EXPECT_DOUBLE_EQ(cubit.cardHeight(), 250);
    cubit.setTakingHeaderScreenshot(false);
    EXPECT_DOUBLE_EQ(cubit.cardHeight(), 220);

    cubit.close();
    const DayJournalState before = cubit.state();
    givePlan(1500);
    userNotifies();
    sessions.notify();
    store->saveNutritionDayLog(store->nutritionDayLogForDate(time.now()));
    EXPECT_EQ(cubit.state(), before);
}

// A food logged into the shown day edits its log in place: the eaten figures
// still follow, each signalled once.
TEST_F(JournalCubit, AFoodAddedToTheShownLogUpdatesTheEatenFigures) {
    logDay(time.now(), {400});
    DayJournalCubit &cubit = makeJournal();
    EXPECT_EQ(cubit.eatenText(), QStringLiteral("400"));
    const QString carbsBefore = cubit.carbsText();
    const double carbsProgressBefore = cubit.carbsProgress();
    QSignalSpy eaten(&cubit, &DayJournalCubit::eatenTextChanged);
    QSignalSpy carbs(&cubit, &DayJournalCubit::carbsTextChanged);
    QSignalSpy carbsProgress(&cubit, &DayJournalCubit::carbsProgressChanged);
    const NutritionDayLogItemPtr log = cubit.state().nutritionDayLogItem;
    ASSERT_TRUE(log && log->breakfast);
    log->breakfast->foodLogs.push_back(entry(QStringLiteral("banana"), 250, 10, 20, 5));
    ASSERT_TRUE(store->saveNutritionDayLog(log));
    EXPECT_EQ(cubit.state().nutritionDayLogItem, log) << "the same log, edited";
    EXPECT_EQ(cubit.eatenText(), QStringLiteral("650"));
    EXPECT_NE(cubit.carbsText(), carbsBefore);
    EXPECT_GT(cubit.carbsProgress(), carbsProgressBefore);
    EXPECT_EQ(eaten.count(), 1);
    EXPECT_EQ(carbs.count(), 1);
    EXPECT_EQ(carbsProgress.count(), 1);
    // Nothing new eaten: nothing signalled.
    cubit.refreshFoodLogs();
    EXPECT_EQ(eaten.count(), 1);
}

// The state's copy keeps what it is not given, the optional texts included.
TEST(DayJournalState, CopyWithKeepsWhatIsNotGiven) {
    DayJournalState s;
    s = s.copyWith({.effectiveCalorieTarget = 1700.0, .calorieDayType = QStringLiteral("Rest day -300")});
    const DayJournalState t = s.copyWith({.dailyFatGoal = 40.0});
    EXPECT_EQ(t.effectiveCalorieTarget, 1700.0);
    EXPECT_EQ(t.calorieDayType, QStringLiteral("Rest day -300"));
    EXPECT_EQ(t.dailyFatGoal, 40.0);
    EXPECT_EQ(t.dailyCalorieGoal, 2200.0);
    EXPECT_NE(s, t);
    EXPECT_EQ(t.copyWith({}), t);
}

}  // namespace day_journal_cubit_test
