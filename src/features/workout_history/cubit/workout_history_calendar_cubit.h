#pragma once

// The history calendar's state holder: the streak numbers and weekly target,
// the three-month window of sessions around the shown month, the selected
// day's sessions, the shown month's cells and the weekly target change.

#include "core/async.h"
#include "core/cubit.h"
#include "features/workout_history/cubit/calendar_month_model.h"
#include "features/workout_history/cubit/workout_history_calendar_state.h"
#include "features/workout_history/cubit/workout_session_list_model.h"

#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>


namespace korvella {

class AlertProtocol;
class Clock;
class ExerciseLogService;
class Haptics;
class Scheduler;
class UserServiceProtocol;
class WorkoutHistoryNavigatorProtocol;
class WorkoutPlanGeneratorServiceProtocol;
class WorkoutSessionRunningProtocol;

struct WorkoutHistoryCalendarCubitOptions {
    Clock *clock = nullptr;          // appClock() when null
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    Haptics *haptics = nullptr;      // required
};

class WorkoutHistoryCalendarCubit : public Cubit<WorkoutHistoryCalendarState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the calendar page")
    KORVELLA_STATE_PROPERTY(bool, recalculating, s.recalculating)
    KORVELLA_STATE_PROPERTY(int, currentKorvellaCount, s.currentKorvellaCount)
    KORVELLA_STATE_PROPERTY(int, recordKorvellaCount, s.recordKorvellaCount)
    KORVELLA_STATE_PROPERTY(int, targetWeeklyWorkoutGoal, s.targetWeeklyWorkoutGoal)
    KORVELLA_STATE_PROPERTY(bool, showsEmptyDayText, s.dayWorkoutSessions.empty())
    KORVELLA_STATE_PROPERTY(bool, canGoBack, backAllowed(s))
    KORVELLA_STATE_PROPERTY(bool, canGoForward, forwardAllowed(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, currentStreakText, weekCountOf(s.currentKorvellaCount))
    KORVELLA_STATE_TEXT_PROPERTY(QString, longestStreakText, weekCountOf(s.recordKorvellaCount))
    KORVELLA_STATE_TEXT_PROPERTY(QString, targetText, targetTextOf(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, monthTitle, monthTitleOf(s))
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels NOTIFY weekdayLabelsChanged)
    Q_PROPERTY(QString emptyDayText READ emptyDayText CONSTANT)
    Q_PROPERTY(korvella::CalendarMonthModel *monthCells READ monthCells CONSTANT)
    Q_PROPERTY(korvella::WorkoutSessionListModel *daySessions READ daySessions CONSTANT)

public:
    using Options = WorkoutHistoryCalendarCubitOptions;
    // The calendar's range.
    static QDate firstDay() { return {2010, 10, 16}; }
    static QDate lastDay() { return {2030, 3, 14}; }

    WorkoutHistoryCalendarCubit(ExerciseLogService &store, WorkoutPlanGeneratorServiceProtocol &generator,
                                UserServiceProtocol &userService, WorkoutSessionRunningProtocol &running,
                                AlertProtocol &alert, WorkoutHistoryNavigatorProtocol &navigator, Options options = {},
                                QObject *parent = nullptr);
    ~WorkoutHistoryCalendarCubit() override;

    // The loads.
    void getThreeMonthsData();
    void getSelectedDateWorkout(const QDateTime &day);
    void refreshKorvella();
    // The window of the shown month: [start, end], both local midnights.
    static std::pair<QDateTime, QDateTime> windowOf(const QDateTime &page);

    void onDaySelected(const QDateTime &selectedDay, const QDateTime &focusedDay);
    void onPageChange(const QDateTime &focusedDay);
    // Whether some session of the window falls on the day's calendar date.
    bool checkDayStreak(const QDateTime &day) const;
    // Applies option `index` (0 to 6) of the weekly target sheet.
    void updateTargetWeeklyWorkoutGoal(int index);

    QStringList weekdayLabels() const;
    QString emptyDayText() const { return QStringLiteral("No workout sessions logged for this day"); }
    CalendarMonthModel *monthCells() const { return monthCells_; }
    WorkoutSessionListModel *daySessions() const { return daySessions_; }
    // The sheet's first index: the target less one, at least 0.
    int weeklyTargetInitialIndex() const { return std::max(state().targetWeeklyWorkoutGoal - 1, 0); }

    // The view's taps: a day cell (its "yyyy-MM-dd" date), the arrows and
    // swipes, the target column, the add button.
    Q_INVOKABLE void selectDay(const QString &isoDate);
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void openWeeklyTarget();
    Q_INVOKABLE void addPastWorkout();

Q_SIGNALS:
    void weekdayLabelsChanged();

protected:
    void onClose() override;

private:
    void exerciseLogServiceListener();
    static QString weekCountOf(int count);
    static QString targetTextOf(const WorkoutHistoryCalendarState &s);
    static QString monthTitleOf(const WorkoutHistoryCalendarState &s);
    void rebuildCells();
    GuardedTask applyTarget(int index);
    void finishRecalculating();
    static bool backAllowed(const WorkoutHistoryCalendarState &s);
    static bool forwardAllowed(const WorkoutHistoryCalendarState &s);
    Clock &clock() const;

    ExerciseLogService &store_;
    WorkoutPlanGeneratorServiceProtocol &generator_;
    UserServiceProtocol &userService_;
    WorkoutSessionRunningProtocol &running_;
    AlertProtocol &alert_;
    WorkoutHistoryNavigatorProtocol &navigator_;
    Options options_;
    QMetaObject::Connection storeListener_;
    QSet<QDate> trainingDays_;   // the local dates of the window's sessions
    CalendarMonthModel *monthCells_;
    WorkoutSessionListModel *daySessions_;
};

}  // namespace korvella
