// The history calendar's state holder over the real session store, in
// Berlin (summer time starts 2024-03-31 at 02:00); now is Wednesday
// 2024-04-03 12:00.

#include "features/workout_history/cubit/workout_history_calendar_cubit.h"
#include "features/workout_history/history_fixture.h"

#include <QAbstractItemModelTester>

namespace korvella::test::workout_history_calendar_cubit_test {
namespace {

class CalendarTest : public HistoryTest {
protected:
    std::unique_ptr<WorkoutHistoryCalendarCubit> make() {
        WorkoutHistoryCalendarCubit::Options options;
        options.clock = &time;
        options.scheduler = &time;
        options.haptics = &haptics;
        auto cubit = std::make_unique<WorkoutHistoryCalendarCubit>(*store, generator, user, running, alert, navigator,
                                                                   options);
        cellsTester = std::make_unique<QAbstractItemModelTester>(cubit->monthCells(),
                                                                 QAbstractItemModelTester::FailureReportingMode::Fatal);
        daysTester = std::make_unique<QAbstractItemModelTester>(cubit->daySessions(),
                                                                QAbstractItemModelTester::FailureReportingMode::Fatal);
        return cubit;
    }
    static QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }
    static const CalendarCell &cell(const WorkoutHistoryCalendarCubit &c, QDate date) {
        for (const auto &x : c.monthCells()->cells()) {
            if (x.date == date) return x;
        }
        static const CalendarCell none;
        ADD_FAILURE() << "no cell for " << date.toString(Qt::ISODate).toStdString();
        return none;
    }
    std::unique_ptr<QAbstractItemModelTester> cellsTester;
    std::unique_ptr<QAbstractItemModelTester> daysTester;
};

// --- The three-month window ---

struct WindowCase {
    const char *name;
    QDate shown;
    QDate start;
    QDate end;
};
void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }
const WindowCase kWindows[] = {
    {"March", {2024, 3, 15}, {2024, 2, 1}, {2024, 4, 30}},
    {"April", {2024, 4, 1}, {2024, 3, 1}, {2024, 5, 31}},
    {"DecemberRunsIntoTheNextYear", {2024, 12, 31}, {2024, 11, 1}, {2025, 1, 31}},
    {"JanuaryStartsInThePreviousYear", {2025, 1, 10}, {2024, 12, 1}, {2025, 2, 28}},
};
class WindowTable : public ::testing::TestWithParam<WindowCase> {};
TEST_P(WindowTable, RunsFromDayOneBeforeToTheLastDayAfterAtMidnight) {
    const WindowCase &c = GetParam();
    const auto [start, end] = WorkoutHistoryCalendarCubit::windowOf(QDateTime(c.shown, QTime(15, 0)));
    EXPECT_EQ(start, QDateTime(c.start, QTime(0, 0)));
    EXPECT_EQ(end, QDateTime(c.end, QTime(0, 0)));
}
INSTANTIATE_TEST_SUITE_P(Table, WindowTable, ::testing::ValuesIn(kWindows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CalendarTest, ShowingMarchMarksFebruaryFirstToAprilThirtiethMidnightAndAprilReloads) {
    load({at(QStringLiteral("jan31"), berlinTime(2024, 1, 31, 23)), at(QStringLiteral("feb1"), berlinTime(2024, 2, 1, 0)),
          at(QStringLiteral("apr30"), berlinTime(2024, 4, 30, 0)),
          at(QStringLiteral("apr30late"), berlinTime(2024, 4, 30, 10)),
          at(QStringLiteral("may20"), berlinTime(2024, 5, 20, 10))});
    auto cubit = make();
    cubit->onPageChange(day(2024, 3, 10));
    QStringList ids = idsOf(cubit->state().threeMonthWorkoutSessions);
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"apr30", "feb1"}));
    EXPECT_TRUE(cubit->checkDayStreak(day(2024, 2, 1)));
    EXPECT_FALSE(cubit->checkDayStreak(day(2024, 1, 31)));  // outside the window

    cubit->nextMonth();
    ids = idsOf(cubit->state().threeMonthWorkoutSessions);
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"apr30", "apr30late", "may20"}));
    EXPECT_EQ(cubit->monthTitle(), QStringLiteral("April 2024"));
}

// --- Opening and the selected day ---

TEST_F(CalendarTest, ASessionSavedWhileOpenIsListedAndClosingStopsFollowingTheStore) {
    load({at(QStringLiteral("today"), berlinTime(2024, 4, 3, 7))});
    auto cubit = make();
    awaitTask(store->saveWorkoutSession(at(QStringLiteral("later"), berlinTime(2024, 4, 3, 10))));
    EXPECT_EQ(cubit->daySessions()->count(), 2);

    cubit->close();
    EXPECT_FALSE(QObject::disconnect(store.get(), &ExerciseLogServiceProtocol::changed, cubit.get(), nullptr));
    awaitTask(store->saveWorkoutSession(at(QStringLiteral("evening"), berlinTime(2024, 4, 3, 11))));
    EXPECT_EQ(cubit->daySessions()->count(), 2);
}

TEST_F(CalendarTest, OpensOnTodayWithItsSessionsAndTheEmptyTextElsewhere) {
    load({at(QStringLiteral("today"), berlinTime(2024, 4, 3, 7)), at(QStringLiteral("monday"), berlinTime(2024, 4, 1, 7))});
    auto cubit = make();
    EXPECT_EQ(cubit->state().currentSelectedDay, time.now());
    EXPECT_EQ(idsOf(cubit->state().dayWorkoutSessions), QStringList{"today"});
    EXPECT_EQ(cubit->daySessions()->count(), 1);
    EXPECT_FALSE(cubit->showsEmptyDayText());
    EXPECT_TRUE(cell(*cubit, QDate(2024, 4, 3)).selected);

    cubit->selectDay(QStringLiteral("2024-04-02"));
    EXPECT_EQ(cubit->state().currentSelectedDay, day(2024, 4, 2));
    EXPECT_TRUE(cubit->showsEmptyDayText());
    EXPECT_EQ(cubit->daySessions()->count(), 0);
    EXPECT_EQ(cubit->emptyDayText(), QStringLiteral("No workout sessions logged for this day"));
}

TEST_F(CalendarTest, AMidnightSessionIsListedOnOneDayOnly) {
    load({at(QStringLiteral("midnight"), berlinTime(2024, 4, 10, 0))});
    auto cubit = make();
    cubit->selectDay(QStringLiteral("2024-04-09"));
    EXPECT_TRUE(cubit->state().dayWorkoutSessions.empty());
    cubit->selectDay(QStringLiteral("2024-04-10"));
    EXPECT_EQ(idsOf(cubit->state().dayWorkoutSessions), QStringList{"midnight"});
}

TEST_F(CalendarTest, TheShortDayOfTheClockChangeIsListedWholeAndNoMore) {
    // 31 March has 23 hours: its next midnight is 23 hours after its first.
    load({at(QStringLiteral("late"), berlinTime(2024, 3, 31, 23, 30)),
          at(QStringLiteral("next"), berlinTime(2024, 4, 1, 0, 30))});
    auto cubit = make();
    cubit->selectDay(QStringLiteral("2024-03-31"));
    EXPECT_EQ(idsOf(cubit->state().dayWorkoutSessions), QStringList{"late"});
}

TEST_F(CalendarTest, SwipingBackToTheSelectedMonthFocusesTheSelectedDay) {
    auto cubit = make();
    cubit->selectDay(QStringLiteral("2024-04-10"));
    cubit->nextMonth();
    EXPECT_EQ(cubit->state().currentCalendarPage, day(2024, 5, 1));
    EXPECT_EQ(cubit->state().currentSelectedDay, day(2024, 4, 10));
    EXPECT_FALSE(cell(*cubit, QDate(2024, 5, 1)).selected);
    cubit->previousMonth();
    EXPECT_EQ(cubit->state().currentCalendarPage, day(2024, 4, 10));
}

TEST_F(CalendarTest, TappingAnOverflowDayTurnsToItsMonthAndReloadsTheWindow) {
    load({at(QStringLiteral("jun"), berlinTime(2024, 6, 3, 9))});
    auto cubit = make();
    cubit->selectDay(QStringLiteral("2024-05-02"));  // an overflow cell of April
    EXPECT_EQ(cubit->monthTitle(), QStringLiteral("May 2024"));
    EXPECT_EQ(cubit->state().currentCalendarPage, day(2024, 5, 2));
    EXPECT_EQ(idsOf(cubit->state().threeMonthWorkoutSessions), QStringList{"jun"});
    EXPECT_TRUE(cell(*cubit, QDate(2024, 6, 3)).training);
}

TEST_F(CalendarTest, TheRangeStopsTheArrows) {
    auto cubit = make();
    cubit->onPageChange(day(2010, 10, 20));
    EXPECT_FALSE(cubit->canGoBack());
    cubit->previousMonth();
    EXPECT_EQ(cubit->state().currentCalendarPage, day(2010, 10, 20));
    EXPECT_FALSE(cell(*cubit, QDate(2010, 10, 15)).inRange);
    EXPECT_TRUE(cell(*cubit, QDate(2010, 10, 16)).inRange);
    cubit->onPageChange(day(2030, 3, 1));
    EXPECT_FALSE(cubit->canGoForward());
    EXPECT_TRUE(cubit->canGoBack());
}

// --- Day cells ---

TEST_F(CalendarTest, BandsJoinConsecutiveTrainingDaysAlsoAcrossTheMonthEdge) {
    user.firstDay = WeekDay::sunday;  // April 2024 then starts on Sunday 31 March
    load({at(QStringLiteral("m30"), berlinTime(2024, 3, 30, 9)), at(QStringLiteral("m31"), berlinTime(2024, 3, 31, 9)),
          at(QStringLiteral("a1"), berlinTime(2024, 4, 1, 9)), at(QStringLiteral("a8"), berlinTime(2024, 4, 8, 9)),
          at(QStringLiteral("a9"), berlinTime(2024, 4, 9, 9)), at(QStringLiteral("a10"), berlinTime(2024, 4, 10, 9)),
          at(QStringLiteral("a15"), berlinTime(2024, 4, 15, 9)), at(QStringLiteral("a30"), berlinTime(2024, 4, 30, 9)),
          at(QStringLiteral("y1"), berlinTime(2024, 5, 1, 9))});
    auto cubit = make();
    const auto &cells = cubit->monthCells()->cells();
    ASSERT_EQ(cells.size(), 42u);
    EXPECT_EQ(cells.front().date, QDate(2024, 3, 31));
    EXPECT_EQ(cubit->weekdayLabels().front(), QLocale(QStringLiteral("en_US")).dayName(7, QLocale::NarrowFormat));

    struct Expect { QDate date; bool inMonth, training, start, end; };
    const Expect expected[] = {
        {{2024, 3, 31}, false, true, false, false},  // overflow day, in the middle of a band
        {{2024, 4, 1}, true, true, false, true},
        {{2024, 4, 2}, true, false, false, false},
        {{2024, 4, 8}, true, true, true, false},
        {{2024, 4, 9}, true, true, false, false},
        {{2024, 4, 10}, true, true, false, true},
        {{2024, 4, 15}, true, true, true, true},
        {{2024, 4, 30}, true, true, true, false},
        {{2024, 5, 1}, false, true, false, true},    // overflow day after the month
    };
    for (const Expect &e : expected) {
        const CalendarCell &c = cell(*cubit, e.date);
        SCOPED_TRACE(e.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(c.inMonth, e.inMonth);
        EXPECT_EQ(c.training, e.training);
        EXPECT_EQ(c.roundedStart, e.start);
        EXPECT_EQ(c.roundedEnd, e.end);
    }
}

TEST_F(CalendarTest, WeeksStartOnTheUsersFirstDay) {
    user.firstDay = WeekDay::monday;
    auto cubit = make();
    EXPECT_EQ(cubit->monthCells()->cells().front().date, QDate(2024, 4, 1));
    user.firstDay = WeekDay::wednesday;
    auto other = make();
    EXPECT_EQ(other->monthCells()->cells().front().date, QDate(2024, 3, 27));
}

// --- Weekly target ---

TEST_F(CalendarTest, WithoutATargetTheHeaderShowsZeroDaysAndTheSheetStartsAtTheFirstOption) {
    auto cubit = make();
    EXPECT_EQ(cubit->targetText(), QStringLiteral("0 days"));
    cubit->openWeeklyTarget();
    EXPECT_EQ(navigator.calls, QStringList{"weeklyTarget:0"});
}

TEST_F(CalendarTest, ATargetOutsideTheRangeShowsAsStored) {
    user.weeklyGoal = 9;
    auto cubit = make();
    EXPECT_EQ(cubit->targetText(), QStringLiteral("9 days"));
    cubit->openWeeklyTarget();
    EXPECT_EQ(navigator.calls, QStringList{"weeklyTarget:8"});
}

TEST_F(CalendarTest, ChoosingSevenRecalculatesStoresAndShowsTheNewNumbers) {
    load({at(QStringLiteral("a"), berlinTime(2024, 4, 2, 9))});
    auto cubit = make();
    cubit->openWeeklyTarget();
    ASSERT_TRUE(navigator.onSelected);
    const int savesBefore = user.saves;
    navigator.onSelected(6);
    EXPECT_TRUE(cubit->recalculating());
    time.advance(std::chrono::milliseconds(999));
    EXPECT_FALSE(user.weeklyGoal.has_value());
    time.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(settle([&] { return !cubit->recalculating(); }));
    EXPECT_EQ(user.weeklyGoal, 7);
    EXPECT_GT(user.saves, savesBefore);
    EXPECT_EQ(cubit->targetText(), QStringLiteral("7 days"));
    EXPECT_EQ(store->workoutsLeftThisWeek(), 6);
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
}

TEST_F(CalendarTest, ClosingWithinTheFirstSecondDropsTheChange) {
    auto cubit = make();
    cubit->updateTargetWeeklyWorkoutGoal(6);
    cubit->close();
    time.advance(std::chrono::seconds(2));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(user.weeklyGoal.has_value());
    EXPECT_EQ(user.saves, 0);
    EXPECT_TRUE(haptics.impacts().isEmpty());
}

TEST_F(CalendarTest, ClosingAfterTheFirstSecondKeepsTheTarget) {
    auto cubit = make();
    cubit->updateTargetWeeklyWorkoutGoal(2);
    time.advance(std::chrono::seconds(1));
    cubit.reset();
    ASSERT_TRUE(settle([&] { return user.saves > 0; }));
    EXPECT_EQ(user.weeklyGoal, 3);
}

TEST_F(CalendarTest, AddPastWorkoutIsRefusedWhileASessionRuns) {
    auto cubit = make();
    running.running = true;
    cubit->selectDay(QStringLiteral("2024-03-02"));
    cubit->addPastWorkout();
    EXPECT_TRUE(alert.active());
    EXPECT_EQ(alert.title(), QStringLiteral("Active Workout Session"));
    EXPECT_TRUE(navigator.calls.isEmpty());
    running.running = false;
    alert.closeAlert();
    cubit->addPastWorkout();
    EXPECT_EQ(navigator.calls, QStringList{"addPast"});
}

}  // namespace
}  // namespace korvella::test::workout_history_calendar_cubit_test
