#include "features/workout_history/cubit/workout_history_calendar_cubit.h"

#include "domain/user/user_service_protocol.h"
#include "core/clock.h"
#include "core/number_formatters.h"
#include "features/workout_history/cubit/add_past_workout_entry.h"
#include "features/workout_history/cubit/history_texts.h"
#include "features/workout_history/cubit/recent_workout_card.h"
#include "features/workout_history/cubit/session_dates.h"
#include "features/workout_history/cubit/workout_history_navigator.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/exercise_log_service.h"

#include <QLocale>
#include <QPointer>

namespace korvella {

namespace {

QLocale appQLocale() { return QLocale(currentAppLocale().toString()); }

int qtFirstDay(WeekDay day) { return day == WeekDay::sunday ? 7 : int(day); }

QDate monthStart(const QDateTime &moment) {
    const QDate d = moment.toLocalTime().date();
    return {d.year(), d.month(), 1};
}

}  // namespace

WorkoutHistoryCalendarCubit::WorkoutHistoryCalendarCubit(ExerciseLogService &store,
                                                         WorkoutPlanGeneratorServiceProtocol &generator,
                                                         UserServiceProtocol &userService,
                                                         WorkoutSessionRunningProtocol &running, AlertProtocol &alert,
                                                         WorkoutHistoryNavigatorProtocol &navigator, Options options,
                                                         QObject *parent)
    : Cubit(WorkoutHistoryCalendarState{}, parent),
      store_(store),
      generator_(generator),
      userService_(userService),
      running_(running),
      alert_(alert),
      navigator_(navigator),
      options_(options),
      monthCells_(new CalendarMonthModel(this)),
      daySessions_(new WorkoutSessionListModel(
          [this](const WorkoutSessionItemPtr &session) {
              return std::make_unique<RecentWorkoutCard>(session, generator_, navigator_, alert_);
          },
          this)) {
    requiredHaptics(options_.haptics, "WorkoutHistoryCalendarCubit");
    // The initial state: both dates now.
    WorkoutHistoryCalendarState initial;
    initial.currentCalendarPage = clock().now();
    initial.currentSelectedDay = initial.currentCalendarPage;
    emit(std::move(initial));
    storeListener_ = connect(&store_, &ExerciseLogServiceProtocol::changed, this,
                             [this] { exerciseLogServiceListener(); }, Qt::DirectConnection);
    exerciseLogServiceListener();
    followLanguage(&WorkoutHistoryCalendarCubit::weekdayLabels, &WorkoutHistoryCalendarCubit::weekdayLabelsChanged);
    onLanguageChange([this] { daySessions_->refreshTexts(); });
}

WorkoutHistoryCalendarCubit::~WorkoutHistoryCalendarCubit() { close(); }

Clock &WorkoutHistoryCalendarCubit::clock() const { return options_.clock ? *options_.clock : appClock(); }

void WorkoutHistoryCalendarCubit::onClose() {
    disconnect(storeListener_);
}

void WorkoutHistoryCalendarCubit::exerciseLogServiceListener() {
    if (isClosed()) return;
    getThreeMonthsData();
    getSelectedDateWorkout(state().currentSelectedDay);
    refreshKorvella();
}

std::pair<QDateTime, QDateTime> WorkoutHistoryCalendarCubit::windowOf(const QDateTime &page) {
    const QDate month = monthStart(page);
    // Day 1 of the previous month to day 0 of the month after next (the
    // last day of the next month), both at local midnight.
    return {QDateTime(month.addMonths(-1), QTime(0, 0)), QDateTime(month.addMonths(2).addDays(-1), QTime(0, 0))};
}

void WorkoutHistoryCalendarCubit::getThreeMonthsData() {
    if (isClosed()) return;
    const auto [start, end] = windowOf(state().currentCalendarPage);
    WorkoutHistoryCalendarState next = state();
    next.threeMonthWorkoutSessions = store_.returnWorkoutSessionsBetween(end, start);
    QSet<QDate> days;
    for (const auto &s : next.threeMonthWorkoutSessions) days.insert(sessionDate(*s).toLocalTime().date());
    trainingDays_ = std::move(days);
    emit(std::move(next));
    rebuildCells();
}

void WorkoutHistoryCalendarCubit::getSelectedDateWorkout(const QDateTime &day) {
    if (isClosed()) return;
    // The calendar day [local midnight, next local midnight): a session at
    // midnight belongs to one day only, and a day of 23 or 25 hours is whole.
    const QDate date = day.toLocalTime().date();
    const QDateTime from(date, QTime(0, 0));
    const QDateTime to(date.addDays(1), QTime(0, 0));
    WorkoutHistoryCalendarState next = state();
    next.dayWorkoutSessions.clear();
    for (const auto &s : *store_.workoutSessions()) {
        const QDateTime at = sessionDate(*s);
        if (at >= from && at < to) next.dayWorkoutSessions.push_back(s);
    }
    daySessions_->setSessions(next.dayWorkoutSessions);
    emit(std::move(next));
}

void WorkoutHistoryCalendarCubit::refreshKorvella() {
    if (isClosed()) return;
    WorkoutHistoryCalendarState next = state();
    next.currentKorvellaCount = store_.currentKorvellaCount();
    next.recordKorvellaCount = store_.recordKorvellaCount();
    next.targetWeeklyWorkoutGoal = userService_.streakWeeklyWorkoutGoal().value_or(0);
    emit(std::move(next));
}

void WorkoutHistoryCalendarCubit::onDaySelected(const QDateTime &selectedDay, const QDateTime & /*focusedDay*/) {
    if (isClosed()) return;
    const QDateTime day = localMidnight(selectedDay);
    WorkoutHistoryCalendarState next = state();
    next.currentSelectedDay = day;
    next.currentCalendarPage = day;
    emit(std::move(next));
    rebuildCells();
    getSelectedDateWorkout(day);
}

void WorkoutHistoryCalendarCubit::onPageChange(const QDateTime &focusedDay) {
    if (isClosed()) return;
    const QDateTime page = localMidnight(focusedDay);
    const QDate selected = state().currentSelectedDay.toLocalTime().date();
    const QDate shown = page.date();
    WorkoutHistoryCalendarState next = state();
    next.currentCalendarPage =
        selected.year() == shown.year() && selected.month() == shown.month() ? state().currentSelectedDay : page;
    emit(std::move(next));
    getThreeMonthsData();
}

bool WorkoutHistoryCalendarCubit::checkDayStreak(const QDateTime &day) const {
    return trainingDays_.contains(day.toLocalTime().date());
}

void WorkoutHistoryCalendarCubit::rebuildCells() {
    const WorkoutHistoryCalendarState &s = state();
    monthCells_->setCells(CalendarMonthModel::buildCells(
        monthStart(s.currentCalendarPage), qtFirstDay(userService_.firstDayOfWeek()),
        s.currentSelectedDay.toLocalTime().date(), firstDay(), lastDay(),
        [this](QDate d) { return trainingDays_.contains(d); }));
}

void WorkoutHistoryCalendarCubit::updateTargetWeeklyWorkoutGoal(int index) {
    runGuarded(this, QStringLiteral("WorkoutHistoryCalendarCubit.updateTargetWeeklyWorkoutGoal"),
               &WorkoutHistoryCalendarCubit::applyTarget, index);
}

GuardedTask WorkoutHistoryCalendarCubit::applyTarget(int index) {
    if (isClosed()) co_return;
    WorkoutHistoryCalendarState next = state();
    next.recalculating = true;
    emit(std::move(next));
    Scheduler &scheduler = options_.scheduler ? *options_.scheduler : appScheduler();
    co_await sleepFor(std::chrono::seconds(1), scheduler);
    // Closed within the first second: the change is dropped.
    if (isClosed()) co_return;
    userService_.setStreakWeeklyWorkoutGoal(index + 1);
    const QDateTime from = clock().now().addDays(-156 * 7);
    // Once the target is set, the recomputation and the save run to their
    // end even if the page closes; only the haptic and the emit need it open.
    runDetached(
        [store = &store_, user = &userService_, haptics = options_.haptics,
         self = QPointer<WorkoutHistoryCalendarCubit>(this), from]() -> QCoro::Task<void> {
            co_await store->calculateKorvellaCount(from);
            user->saveUserInDatabase();
            if (!self || self->isClosed()) co_return;
            haptics->mediumImpact();
            self->finishRecalculating();
        },
        QStringLiteral("WorkoutHistoryCalendarCubit.updateTargetWeeklyWorkoutGoal"));
}

void WorkoutHistoryCalendarCubit::finishRecalculating() {
    WorkoutHistoryCalendarState next = state();
    next.recalculating = false;
    safeEmit(std::move(next));
    refreshKorvella();
}

QString WorkoutHistoryCalendarCubit::weekCountOf(int count) {
    return historyCountText(&AppLocalizations::week_count, count);
}

QString WorkoutHistoryCalendarCubit::targetTextOf(const WorkoutHistoryCalendarState &s) {
    return historyCountText(&AppLocalizations::dayCount, s.targetWeeklyWorkoutGoal);
}

QString WorkoutHistoryCalendarCubit::monthTitleOf(const WorkoutHistoryCalendarState &s) {
    return appQLocale().toString(monthStart(s.currentCalendarPage), QStringLiteral("MMMM yyyy"));
}

QStringList WorkoutHistoryCalendarCubit::weekdayLabels() const {
    const QLocale locale = appQLocale();
    const int first = qtFirstDay(userService_.firstDayOfWeek());
    QStringList out;
    for (int i = 0; i < 7; ++i) out.append(locale.dayName((first - 1 + i) % 7 + 1, QLocale::NarrowFormat));
    return out;
}

bool WorkoutHistoryCalendarCubit::backAllowed(const WorkoutHistoryCalendarState &s) {
    return monthStart(s.currentCalendarPage) > QDate(firstDay().year(), firstDay().month(), 1);
}

bool WorkoutHistoryCalendarCubit::forwardAllowed(const WorkoutHistoryCalendarState &s) {
    return monthStart(s.currentCalendarPage) < QDate(lastDay().year(), lastDay().month(), 1);
}

void WorkoutHistoryCalendarCubit::selectDay(const QString &isoDate) {
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (!date.isValid() || date < firstDay() || date > lastDay()) return;
    const QDateTime day(date, QTime(0, 0));
    const QDate shownBefore = monthStart(state().currentCalendarPage);
    onDaySelected(day, day);
    // A day of a neighbouring month shown in the overflow cells: the
    // calendar turns to that month, as it reports through onPageChange.
    if (monthStart(day) != shownBefore) onPageChange(day);
}

void WorkoutHistoryCalendarCubit::previousMonth() {
    if (!canGoBack()) return;
    onPageChange(QDateTime(monthStart(state().currentCalendarPage).addMonths(-1), QTime(0, 0)));
}

void WorkoutHistoryCalendarCubit::nextMonth() {
    if (!canGoForward()) return;
    onPageChange(QDateTime(monthStart(state().currentCalendarPage).addMonths(1), QTime(0, 0)));
}

void WorkoutHistoryCalendarCubit::openWeeklyTarget() {
    navigator_.openWeeklyTargetOptions(weeklyTargetInitialIndex(), [self = QPointer<WorkoutHistoryCalendarCubit>(this)](int index) {
        if (self) self->updateTargetWeeklyWorkoutGoal(index);
    });
}

void WorkoutHistoryCalendarCubit::addPastWorkout() { openAddPastWorkoutEntry(running_, alert_, navigator_); }

}  // namespace korvella
