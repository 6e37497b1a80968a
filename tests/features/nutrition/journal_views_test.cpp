// What the journal's summary card and week calendar show: the titles, the
// calorie sum's texts and colour, the macro bars, the rings, the week's
// first day and the calendar's range.

#include "features/nutrition/cubit/day_journal/day_journal_summary.h"
#include "features/nutrition/cubit/day_journal/week_calendar_model.h"
#include "features/nutrition/journal_fixture.h"

#include "core/relative_time.h"
#include "support/locale_scopes.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace journal_views_test {

using namespace korvella;
using namespace korvella::test;

DayJournalState stateOn(const QDateTime &day) {
    DayJournalState s;
    s.currentSelectedDay = QDateTime(day.date(), QTime(0, 0));
    s.currentCalendarPage = s.currentSelectedDay;
    return s;
}

TEST(DayJournalSummary, TitleForTodayAFutureDayAndAPastDay) {
    VirtualTime time(QDateTime(QDate(2024, 3, 7), QTime(12, 0)));
    time.install();
    const QDateTime now = time.now();
    EXPECT_EQ(presentDayJournal(stateOn(now), now, true).title, QStringLiteral("Today's Nutrition"));
    EXPECT_EQ(presentDayJournal(stateOn(now.addDays(2)), now, true).title, QStringLiteral("March 9, 2024"));
    const QString past = presentDayJournal(stateOn(now.addDays(-3)), now, true).title;
    EXPECT_EQ(past, timeAgoFormat(QDateTime(QDate(2024, 3, 4), QTime(0, 0))));
    EXPECT_FALSE(past.isEmpty());
    EXPECT_NE(past, QStringLiteral("Today's Nutrition"));
}

struct RemainingCase {
    const char *name;
    double remaining;
    bool red;
    const char *text;
};
void PrintTo(const RemainingCase &c, std::ostream *os) { *os << c.name; }
class RemainingColour : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(RemainingColour, RedOnlyBelowZero) {
    const RemainingCase &c = GetParam();
    DayJournalState s = stateOn(QDateTime(QDate(2024, 3, 7), QTime(12, 0)));
    s.caloriesRemaining = c.remaining;
    const DayJournalSummary out = presentDayJournal(s, s.currentSelectedDay, true);
    EXPECT_EQ(out.remainingNegative, c.red);
    EXPECT_EQ(out.remainingText, QString::fromUtf8(c.text));
}
const RemainingCase kRemaining[] = {
    {"MinusOne", -1, true, "-1"}, {"Zero", 0, false, "0"}, {"Positive", 812.4, false, "812"}};
INSTANTIATE_TEST_SUITE_P(Table, RemainingColour, ::testing::ValuesIn(kRemaining),
                         [](const auto &info) { return std::string(info.param.name); });

// A macro above its goal fills its bar and still shows the real grams; no
// goal and nothing eaten is an empty bar.
TEST(DayJournalSummary, MacroBars) {
    DayJournalState s = stateOn(QDateTime(QDate(2024, 3, 7), QTime(12, 0)));
    auto log = std::make_shared<NutritionDayLogItem>();
    auto e = std::make_shared<LoggedCalories>();
    e->identifier = QStringLiteral("a");
    e->calories = 900;
    e->carbs = 250.4;
    e->protein = 77.5;
    log->lunch->foodLogs.push_back(e);
    s.nutritionDayLogItem = log;
    s.dailyFatGoal = 0;
    const DayJournalSummary out = presentDayJournal(s, s.currentSelectedDay, true);
    EXPECT_EQ(out.carbs.amountText, QStringLiteral("250 / 200 g"));
    EXPECT_DOUBLE_EQ(out.carbs.progress, 1.0);
    EXPECT_EQ(out.protein.amountText, QStringLiteral("78 / 155 g"));
    EXPECT_DOUBLE_EQ(out.protein.progress, 77.5 / 155);
    EXPECT_EQ(out.fat.amountText, QStringLiteral("0 / 0 g"));
    EXPECT_DOUBLE_EQ(out.fat.progress, 0.0);
    EXPECT_EQ(out.eatenText, QStringLiteral("900"));
}

struct RingCase {
    const char *name;
    double eaten, burned, goal;
    double progress;
    bool over;
};
void PrintTo(const RingCase &c, std::ostream *os) { *os << c.name; }
class BudgetRing : public ::testing::TestWithParam<RingCase> {};
TEST_P(BudgetRing, ProgressAndOverBudget) {
    const RingCase &c = GetParam();
    EXPECT_DOUBLE_EQ(budgetRingProgress(c.eaten, c.burned, c.goal), c.progress);
    EXPECT_EQ(budgetRingOverBudget(c.eaten, c.burned, c.goal), c.over);
}
const RingCase kRings[] = {
    {"NetZero", 300, 300, 2000, 0, false},
    {"NetBelowZero", 100, 300, 2000, 0, false},
    {"Half", 1300, 300, 2000, 0.5, false},
    {"AtTheGoal", 2300, 300, 2000, 1, false},
    {"OverTheGoal", 2400, 300, 2000, 1, true},
    {"NoGoal", 500, 0, 0, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Table, BudgetRing, ::testing::ValuesIn(kRings),
                         [](const auto &info) { return std::string(info.param.name); });

struct WeekCase {
    const char *name;
    QDate focus;
    WeekDay first;
    QDate start;
    bool canGoBack, canGoForward;
};
void PrintTo(const WeekCase &c, std::ostream *os) { *os << c.name; }
class WeekStart : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekStart, SevenDaysFromTheFirstDay) {
    const WeekCase &c = GetParam();
    WeekCalendarModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    DayJournalState s = stateOn(QDateTime(c.focus, QTime(0, 0)));
    model.update(s, QDate(2024, 3, 7), c.first);
    ASSERT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.days()[0].date, c.start);
    EXPECT_EQ(model.days()[6].date, c.start.addDays(6));
    EXPECT_EQ(model.canGoBack(), c.canGoBack);
    EXPECT_EQ(model.canGoForward(), c.canGoForward);
    int selected = 0;
    for (const auto &d : model.days()) selected += d.isSelected ? 1 : 0;
    EXPECT_EQ(selected, 1);
}
const WeekCase kWeeks[] = {
    {"SundayFirst", QDate(2024, 3, 7), WeekDay::sunday, QDate(2024, 3, 3), true, true},
    {"MondayFirst", QDate(2024, 3, 7), WeekDay::monday, QDate(2024, 3, 4), true, true},
    {"MondayFirstOnASunday", QDate(2024, 3, 10), WeekDay::monday, QDate(2024, 3, 4), true, true},
    {"FirstWeek2010", QDate(2010, 1, 1), WeekDay::monday, QDate(2009, 12, 28), false, true},
    {"LastWeek2030", QDate(2030, 1, 1), WeekDay::sunday, QDate(2029, 12, 30), true, false},
};
INSTANTIATE_TEST_SUITE_P(Table, WeekStart, ::testing::ValuesIn(kWeeks),
                         [](const auto &info) { return std::string(info.param.name); });

// Every ring of the week uses the selected day's burned calories and target;
// the title is the focused month; rows change in place.
TEST(WeekCalendarModel, RingsTitleAndInPlaceChanges) {
    WeekCalendarModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    DayJournalState s = stateOn(QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
    s.dailyCalorieGoal = 1000;
    s.caloriesBurned = 200;
    auto log = std::make_shared<NutritionDayLogItem>();
    log->dateCreated = StoredDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    auto e = std::make_shared<LoggedCalories>();
    e->identifier = QStringLiteral("x");
    e->calories = 700;
    log->breakfast->foodLogs.push_back(e);
    s.threeWeekNutritionDayLogs = {log};
    model.update(s, QDate(2024, 3, 7), WeekDay::monday);
    EXPECT_EQ(model.title(), QStringLiteral("March 2024"));
    EXPECT_DOUBLE_EQ(model.days()[1].progress, 0.5);  // Tuesday: (700 - 200) / 1000
    EXPECT_TRUE(model.days()[3].isToday);
    EXPECT_EQ(model.days()[3].numberText, QStringLiteral("7"));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    s.caloriesBurned = 450;
    model.update(s, QDate(2024, 3, 7), WeekDay::monday);
    EXPECT_DOUBLE_EQ(model.days()[1].progress, 0.25);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.shiftedFocus(1), QDate(2024, 3, 14));
    EXPECT_EQ(model.shiftedFocus(-1000), WeekCalendarModel::firstDay());
}

using JournalCalendar = JournalTest;

// A swipe moves the page a week and keeps the selected day; a tap selects.
TEST_F(JournalCalendar, SwipeAndTap) {
    DayJournalCubit &cubit = makeJournal();
    cubit.swipeWeeks(-1);
    EXPECT_EQ(cubit.state().currentCalendarPage.date(), QDate(2024, 2, 29));
    EXPECT_EQ(cubit.state().currentSelectedDay.date(), QDate(2024, 3, 7));
    cubit.selectCalendarDay(0);
    EXPECT_EQ(cubit.state().currentSelectedDay.date(), cubit.week()->days()[0].date);
    EXPECT_EQ(cubit.state().currentSelectedDay.time(), QTime(0, 0));
}

// The calendar's title follows a change of the app's language at once.
TEST_F(JournalCalendar, TitleFollowsTheLanguage) {
    DayJournalCubit &cubit = makeJournal();
    EXPECT_EQ(cubit.week()->title(), QStringLiteral("March 2024"));
    QSignalSpy title(cubit.week(), &WeekCalendarModel::titleChanged);
    {
        AppLocaleScope german(QStringLiteral("de_DE"));
        EXPECT_EQ(cubit.week()->title(), QStringLiteral("M\u00e4rz 2024"));
        EXPECT_EQ(title.count(), 1);
    }
    EXPECT_EQ(cubit.week()->title(), QStringLiteral("March 2024"));
}

// In Arabic the month is Arabic and the year is written in the device's
// digits, as the day numbers below it are.
TEST_F(JournalCalendar, TitleDigitsFollowTheDevice) {
    DayJournalCubit &cubit = makeJournal();
    AppLocaleScope arabic(QStringLiteral("ar"));
    {
        DeviceLocaleScope device(QStringLiteral("en_US"));
        cubit.week()->update(cubit.state(), QDate(2024, 3, 7), WeekDay::monday);
        EXPECT_TRUE(cubit.week()->title().contains(QStringLiteral("2024"))) << cubit.week()->title().toStdString();
        EXPECT_TRUE(cubit.week()->title().contains(QStringLiteral("\u0645\u0627\u0631\u0633")))  // March
            << cubit.week()->title().toStdString();
        EXPECT_EQ(cubit.week()->days()[0].numberText, QStringLiteral("4"));
    }
    {
        DeviceLocaleScope device(QStringLiteral("ar_EG"));
        cubit.week()->update(cubit.state(), QDate(2024, 3, 7), WeekDay::monday);
        EXPECT_TRUE(cubit.week()->title().contains(QStringLiteral("\u0662\u0660\u0662\u0664")))
            << cubit.week()->title().toStdString();
    }
}

}  // namespace journal_views_test
