#include "features/workout/cubit/workout_header/workout_summary_header_cubit.h"

#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "core/clock.h"
#include "core/display_helpers.h"
#include "core/extensions.h"
#include "features/workout/cubit/workout_header/workout_summary_header_navigator_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/data_analysis/data_analysis_service_protocol.h"

#include <QLocale>
#include <QTimeZone>

namespace korvella {

namespace {

QLocale appQLocale() {
    const AppLocale &app = currentAppLocale();
    return QLocale(app.countryCode.isEmpty() ? app.languageCode : app.languageCode + QLatin1Char('_') + app.countryCode);
}

// A time of day without its seconds.
QTime toMinute(QTime time) { return QTime(time.hour(), time.minute()); }

}  // namespace

WorkoutSummaryHeaderCubit::WorkoutSummaryHeaderCubit(Services services, std::shared_ptr<Workout> workout,
                                                     std::shared_ptr<WorkoutSessionItem> session, QObject *parent)
    : Cubit<WorkoutSummaryHeaderState>(WorkoutSummaryHeaderState{}, parent),
      services_(std::move(services)),
      session_(std::move(session)) {
    requiredHaptics(services_.haptics, "WorkoutSummaryHeaderCubit");
    WorkoutSummaryHeaderState initial;
    initial.workout = std::move(workout);
    emit(std::move(initial));
    refresh();
}

Haptics &WorkoutSummaryHeaderCubit::haptics() const { return *services_.haptics; }

Clock &WorkoutSummaryHeaderCubit::clock() const { return services_.clock ? *services_.clock : appClock(); }

QColor WorkoutSummaryHeaderCubit::boxColor() const { return ColorBrightness::lighten(QColor(0x2D, 0x2D, 0x68), 0.1); }

QString WorkoutSummaryHeaderCubit::dateTextOf(const QDateTime &start) {
    return start.isValid() ? appQLocale().toString(start.date(), QStringLiteral("ddd, d MMM yyyy")) : QString();
}

QString WorkoutSummaryHeaderCubit::timeTextOf(const QDateTime &start) {
    return start.isValid() ? appQLocale().toString(start.time(), QStringLiteral("h:mm AP")) : QString();
}

QString WorkoutSummaryHeaderCubit::durationTextOf(int seconds) { return secondsToHoursMinutesSecondsString(seconds); }

// Reads the session again: its start (now when it has none), its duration
// and the calorie estimate for them.
void WorkoutSummaryHeaderCubit::refresh() {
    if (isClosed()) return;
    WorkoutSummaryHeaderState next = state();
    next.start = session_ && session_->startTime ? *session_->startTime : clock().now();
    next.durationSeconds = session_ ? session_->workoutDuration : 0;
    next.caloriesText.clear();
    if (services_.dataAnalysis && session_) {
        const auto user = services_.currentUser ? services_.currentUser() : nullptr;
        next.caloriesText = services_.dataAnalysis
                                ->calculateCaloriesBurned(user, next.durationSeconds,
                                                          session_->averageHeartRateBpm.value_or(0))
                                .toKcalString();
    }
    emit(std::move(next));
}

void WorkoutSummaryHeaderCubit::saveLogs() {
    if (!services_.exerciseLogService || !state().workout || !session_) return;
    services_.exerciseLogService->updateAdvancedExerciseLogsFromWorkout(*state().workout, *session_);
}

void WorkoutSummaryHeaderCubit::tapDate() {
    if (isClosed() || loading()) return;
    haptics().mediumImpact();
    runGuarded(this, QStringLiteral("WorkoutSummaryHeaderCubit.editDate"), &WorkoutSummaryHeaderCubit::editDate);
}

void WorkoutSummaryHeaderCubit::tapStartTime() {
    if (isClosed() || loading()) return;
    haptics().mediumImpact();
    runGuarded(this, QStringLiteral("WorkoutSummaryHeaderCubit.editStartTime"),
               &WorkoutSummaryHeaderCubit::editStartTime);
}

void WorkoutSummaryHeaderCubit::tapDuration() {
    if (isClosed() || loading()) return;
    haptics().mediumImpact();
    runGuarded(this, QStringLiteral("WorkoutSummaryHeaderCubit.editDuration"),
               &WorkoutSummaryHeaderCubit::editDuration);
}

void WorkoutSummaryHeaderCubit::tapCalories() {
    if (isClosed() || loading()) return;
    haptics().mediumImpact();
}

GuardedTask WorkoutSummaryHeaderCubit::editDate() {
    WorkoutSummaryHeaderNavigatorProtocol *navigator = services_.navigator;
    if (!navigator || !session_) co_return;
    const QDateTime start = state().start;
    const QDate today = clock().now().date();
    const std::optional<QDate> picked = co_await navigator->pickDate(start.date(), firstPickableDate(), today);
    if (!picked || !picked->isValid()) co_return;
    session_->startTime = QDateTime(*picked, toMinute(start.time()), start.timeZone());
    refresh();
    haptics().mediumImpact();
    saveLogs();
}

GuardedTask WorkoutSummaryHeaderCubit::editStartTime() {
    WorkoutSummaryHeaderNavigatorProtocol *navigator = services_.navigator;
    if (!navigator || !session_) co_return;
    const QDateTime start = state().start;
    const std::optional<QTime> picked = co_await navigator->pickTime(start.time());
    if (!picked || !picked->isValid()) co_return;
    session_->startTime = QDateTime(start.date(), toMinute(*picked), start.timeZone());
    refresh();
    haptics().mediumImpact();
    saveLogs();
}

GuardedTask WorkoutSummaryHeaderCubit::editDuration() {
    WorkoutSummaryHeaderNavigatorProtocol *navigator = services_.navigator;
    if (!navigator || !session_) co_return;
    auto latest = std::make_shared<std::optional<std::chrono::seconds>>();
    // The callback and the picker's task are named locals: GCC 12 destroys a
    // temporary made inside a co_await expression too early.
    const auto onPicked = [latest](std::chrono::seconds picked) { *latest = picked; };
    auto picking = navigator->pushDurationPicker(std::chrono::seconds(state().durationSeconds), onPicked);
    co_await std::move(picking);
    if (!*latest) co_return;
    session_->workoutDuration = int(latest->value().count());
    refresh();
    haptics().mediumImpact();
    saveLogs();
}

}  // namespace korvella
