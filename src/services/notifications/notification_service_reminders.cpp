// The local notifications the notification service schedules: plan-day
// reminders, the weekly report, the daily briefing, the weight, measurement
// and photo reminders, the end of a rest period and workout inactivity.

#include "services/notifications/notification_service.h"

#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/navigator_key_protocol.h"
#include "platform/device/shared_prefs.h"
#include "services/notifications/reminder_schedule.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

namespace korvella {

namespace ids = notification_ids;

namespace {

const NotificationChannel &scheduledChannel() {
    static const NotificationChannel channel{QStringLiteral("scheduled"), QStringLiteral("Scheduled"), QString(),
                                             NotificationImportance::defaultImportance};
    return channel;
}

const NotificationChannel &restTimerChannel() {
    static const NotificationChannel channel{QStringLiteral("rest_timer_high_priority"), QStringLiteral("Rest Timer"),
                                             QStringLiteral("High priority rest timer notifications with sound"),
                                             NotificationImportance::high};
    return channel;
}

// Alert, sound and badge on; banner and list left to the defaults.
NotificationPresentation alertSoundBadge() {
    NotificationPresentation p;
    p.alert = true;
    p.sound = true;
    p.badge = true;
    return p;
}

LocalNotification notification(int id, QString title, QString body, QDateTime moment, NotificationChannel channel,
                               NotificationRepeat repeat, std::optional<QString> payload = std::nullopt,
                               NotificationPresentation presentation = {}) {
    LocalNotification n;
    n.id = id;
    // The schedule keeps texts, never nulls: an absent text is an empty one.
    n.title = title.isNull() ? QStringLiteral("") : std::move(title);
    n.body = body.isNull() ? QStringLiteral("") : std::move(body);
    n.moment = std::move(moment);
    n.channel = std::move(channel);
    n.repeat = repeat;
    n.payload = std::move(payload);
    n.presentation = std::move(presentation);
    return n;
}

QString payloadOf(const char *key) { return QStringLiteral("{\"%1\": true}").arg(QLatin1String(key)); }

QString weekdayName(WeekDay day) { return QString::fromUtf8(toString(day).data(), qsizetype(toString(day).size())); }

}  // namespace

AppLocalizations NotificationService::texts() const {
    if (deps_.globalNavigatorKey.isMounted()) return Translations();
    return lookupAppLocalizations(AppLocale{QStringLiteral("en"), QString(), QStringLiteral("US")});
}

QDateTime NotificationService::nowInDeviceZone() const {
    return deps_.clock.now().toTimeZone(deps_.localNotifications.deviceZone());
}

QString NotificationService::firstName() const { return deps_.userService.currentUserFirstName().value_or(QString()); }

// --- plan-day reminders ---

QCoro::Task<void> NotificationService::cancelPlanDayReminders() {
    std::vector<int> cancel;
    for (int id = ids::dynamicPlanFirst; id <= ids::dynamicPlanLast; ++id) cancel.push_back(id);
    for (int slot = 0; slot < 7; ++slot) {
        for (int position = 0; position < ids::fixedPlanPositionsAlwaysCancelled; ++position) {
            cancel.push_back(*fixedPlanReminderId(slot, position));
        }
    }
    // The sixth and later workouts of a day too: whatever is pending in the ranges.
    for (const LocalNotification &pending : co_await deps_.localNotifications.pendingNotifications()) {
        if (isPlanDayReminderId(pending.id) && std::find(cancel.begin(), cancel.end(), pending.id) == cancel.end()) {
            cancel.push_back(pending.id);
        }
    }
    for (int id : cancel) co_await deps_.localNotifications.cancel(id);
}

void NotificationService::resetAllReminderNotifications() {
    QPointer<NotificationService> self(this);
    runDetached([self]() -> QCoro::Task<void> {
        if (self) co_await self->cancelPlanDayReminders();
    });
}

GuardedTask NotificationService::runReminderNotifications() {
    try {
        co_await setReminderNotifications();
    } catch (const std::exception &e) {
        logLine(QStringLiteral("the plan-day reminders could not be scheduled: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::error);
    }
}

QCoro::Task<void> NotificationService::setReminderNotifications() {
    co_await cancelPlanDayReminders();
    const std::shared_ptr<WorkoutPlan> plan = deps_.workoutPlanService.workoutPlan();
    if (plan) {
        const QDateTime now = nowInDeviceZone();
        const AppLocalizations catalogue = texts();
        const QString title = catalogue.get_ready_for_workout(firstName());
        if (plan->planType == WorkoutPlanType::dynamic) {
            const WorkoutPtr current = plan->currentWorkout();
            const QString body = current ? current->returnTargetMuscleString() : QString();
            const std::vector<WeekDay> days = *plan->settings.workoutDays;
            for (const WeekDay day : days) {
                logLine(QStringLiteral("weekDay: ") + weekdayName(day));
                const int weekday = isoWeekdayOfSlot(int(day));
                const QTime time = plan->settings.returnWorkoutReminder(day).time();
                const QDateTime moment = planDayReminderMoment(now, weekday, time);
                logLine(QStringLiteral("adjustedReminder: %1").arg(weekday));
                co_await deps_.localNotifications.schedule(
                    notification(weekday, title, body, moment, scheduledChannel(), NotificationRepeat::weekly));
            }
        } else {
            for (int slot = 0; slot < 7; ++slot) {
                const std::vector<WorkoutPtr> workouts = plan->returnWorkoutList(slot);
                for (std::size_t position = 0; position < workouts.size(); ++position) {
                    const WorkoutPtr &workout = workouts[position];
                    if (!workout || !workout->reminderActivated || !workout->workoutReminderTime) continue;
                    const std::optional<int> id = fixedPlanReminderId(slot, int(position));
                    if (!id) {
                        logLine(QStringLiteral("no reminder for workout %1 of day slot %2: too many workouts in one day")
                                    .arg(position)
                                    .arg(slot),
                                EKorvellaLoggerLevels::warning);
                        continue;
                    }
                    const QDateTime moment =
                        planDayReminderMoment(now, isoWeekdayOfSlot(slot), workout->workoutReminderTime->time());
                    co_await deps_.localNotifications.schedule(notification(*id, title, workout->returnTargetMuscleString(),
                                                                            moment, scheduledChannel(),
                                                                            NotificationRepeat::weekly));
                }
            }
        }
    }
    // The briefing and the weekly report follow every plan state, dynamic
    // plans included: after a sign-out cancelled everything, nothing else
    // would bring the briefing back.
    runGuarded(this, QStringLiteral("NotificationService.briefingAndReport"), &NotificationService::runDetachedSchedules);
}

GuardedTask NotificationService::runDetachedSchedules() {
    try {
        co_await scheduleDailyBriefingNotification();
    } catch (const std::exception &e) {
        logLine(QStringLiteral("the daily briefing could not be scheduled: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::error);
    }
    try {
        co_await scheduleWeeklyReportReminderNotification();
    } catch (const std::exception &e) {
        logLine(QStringLiteral("the weekly report could not be scheduled: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::error);
    }
}

// --- weekly report and daily briefing ---

QCoro::Task<void> NotificationService::scheduleWeeklyReportReminderNotification() {
    if (deps_.prefs.getBool(kWeeklyReportEnabled) != true) co_return;
    auto setting = [this](const QString &key, int fallback, int low, int high) {
        const std::optional<qint64> value = deps_.prefs.getInt(key);
        if (!value) return fallback;
        if (*value < low || *value > high) {
            logLine(QStringLiteral("%1 = %2 is out of range; using %3").arg(key).arg(*value).arg(fallback),
                    EKorvellaLoggerLevels::warning);
            return fallback;
        }
        return int(*value);
    };
    const int day = setting(kWeeklyReportDay, 7, 1, 7);
    const int hour = setting(kWeeklyReportHour, 9, 0, 23);
    const int minute = setting(kWeeklyReportMinute, 0, 0, 59);
    co_await deps_.localNotifications.cancel(ids::weeklyReport);
    const QDateTime moment = nextWallClockMoment(nowInDeviceZone(), day, QTime(hour, minute));
    const AppLocalizations catalogue = texts();
    co_await deps_.localNotifications.schedule(notification(
        ids::weeklyReport, catalogue.weekly_report_reminder_title(), catalogue.weekly_report_reminder_body(), moment,
        {QStringLiteral("weekly_report_reminder"), QStringLiteral("Weekly Report Reminders"),
         QStringLiteral("Weekly progress report reminder"), NotificationImportance::defaultImportance},
        NotificationRepeat::weekly, payloadOf("weekly_report_reminder"), alertSoundBadge()));
    logLine(QStringLiteral("📊 Weekly report reminder scheduled for %1 (weekly)").arg(moment.toString(Qt::ISODate)));
}

QCoro::Task<void> NotificationService::cancelWeeklyReportReminderNotification() {
    co_await deps_.localNotifications.cancel(ids::weeklyReport);
    logLine(QStringLiteral("📊 Weekly report reminder notification cancelled"));
}

QCoro::Task<void> NotificationService::scheduleDailyBriefingNotification() {
    if (deps_.prefs.getBool(kDailyBriefingEnabled) == false) co_return;
    co_await deps_.localNotifications.cancel(ids::dailyBriefing);
    const QDateTime moment = nextWallClockMoment(nowInDeviceZone(), 0, QTime(8, 0));
    const AppLocalizations catalogue = texts();
    co_await deps_.localNotifications.schedule(notification(
        ids::dailyBriefing, catalogue.daily_briefing_notification_title(), catalogue.daily_briefing_notification_body(),
        moment,
        {QStringLiteral("daily_briefing"), QStringLiteral("Daily Briefing"), QStringLiteral("Daily briefing notification"),
         NotificationImportance::high},
        NotificationRepeat::daily, payloadOf("daily_briefing"), alertSoundBadge()));
    logLine(QStringLiteral("📋 Daily briefing notification scheduled for %1").arg(moment.toString(Qt::ISODate)));
}

QCoro::Task<void> NotificationService::cancelDailyBriefingNotification() {
    co_await deps_.localNotifications.cancel(ids::dailyBriefing);
    logLine(QStringLiteral("📋 Daily briefing notification cancelled"));
}

// --- weight, measurement and photo reminders ---

QCoro::Task<void> NotificationService::scheduleWeightReminderNotification(int weekday, int hour, int minute) {
    if (deps_.prefs.getBool(kWeightReminderEnabled) != true) co_return;
    const QTime time(hour, minute);
    if (weekday < 0 || weekday > 7 || !time.isValid()) {
        logLine(QStringLiteral("weight reminder not scheduled: weekday %1 at %2:%3 is not a time").arg(weekday).arg(hour).arg(minute),
                EKorvellaLoggerLevels::warning);
        co_return;
    }
    co_await deps_.localNotifications.cancel(ids::weightReminder);
    const QDateTime moment = nextWallClockMoment(nowInDeviceZone(), weekday, time);
    const bool daily = weekday == 0;
    const AppLocalizations catalogue = texts();
    const NotificationRepeat repeat = daily ? NotificationRepeat::daily : NotificationRepeat::weekly;
    co_await deps_.localNotifications.schedule(notification(
        ids::weightReminder, catalogue.notificationTimeToWeighInTitle(), catalogue.notificationTimeToWeighInBody(), moment,
        {QStringLiteral("weight_reminder"), catalogue.weightRemindersChannel(), catalogue.weightRemindersChannelDesc(),
         NotificationImportance::defaultImportance},
        repeat, payloadOf("weight_reminder"), alertSoundBadge()));
    logLine(QStringLiteral("⚖️ Weight reminder scheduled for %1 (%2)")
                .arg(moment.toString(Qt::ISODate), daily ? QStringLiteral("daily") : QStringLiteral("weekly")));
}

QCoro::Task<void> NotificationService::cancelWeightReminderNotification() {
    co_await deps_.localNotifications.cancel(ids::weightReminder);
    logLine(QStringLiteral("⚖️ Weight reminder notification cancelled"));
}

QCoro::Task<void> NotificationService::scheduleMeasurementReminderNotification(int weekday, int hour, int minute) {
    if (deps_.prefs.getBool(kMeasurementReminderEnabled) != true) co_return;
    const QTime time(hour, minute);
    if (weekday < 1 || weekday > 7 || !time.isValid()) {
        logLine(QStringLiteral("measurement reminder not scheduled: weekday %1 at %2:%3 is not a time").arg(weekday).arg(hour).arg(minute),
                EKorvellaLoggerLevels::warning);
        co_return;
    }
    co_await deps_.localNotifications.cancel(ids::measurementReminder);
    const QDateTime moment = nextWallClockMoment(nowInDeviceZone(), weekday, time);
    const AppLocalizations catalogue = texts();
    co_await deps_.localNotifications.schedule(notification(
        ids::measurementReminder, catalogue.notificationTimeToMeasureTitle(), catalogue.notificationTimeToMeasureBody(),
        moment,
        {QStringLiteral("measurement_reminder"), catalogue.measurementRemindersChannel(),
         catalogue.measurementRemindersChannelDesc(), NotificationImportance::defaultImportance},
        NotificationRepeat::weekly, payloadOf("measurement_reminder"), alertSoundBadge()));
    logLine(QStringLiteral("📏 Measurement reminder scheduled for %1 (weekly)").arg(moment.toString(Qt::ISODate)));
}

QCoro::Task<void> NotificationService::cancelMeasurementReminderNotification() {
    co_await deps_.localNotifications.cancel(ids::measurementReminder);
    logLine(QStringLiteral("📏 Measurement reminder notification cancelled"));
}

QCoro::Task<void> NotificationService::schedulePhotoReminderNotification() {
    if (deps_.prefs.getBool(kPhotoReminderEnabled) != true) co_return;
    co_await deps_.localNotifications.cancel(ids::photoReminder);
    const QDateTime moment = nextWallClockMoment(nowInDeviceZone(), 7, QTime(10, 0));
    const AppLocalizations catalogue = texts();
    co_await deps_.localNotifications.schedule(notification(
        ids::photoReminder, catalogue.photoReminderTitle(), catalogue.photoReminderBody(), moment,
        {QStringLiteral("photo_reminder"), QStringLiteral("Photo Reminders"), QStringLiteral("Weekly progress photo reminder"),
         NotificationImportance::defaultImportance},
        NotificationRepeat::weekly, payloadOf("photo_reminder"), alertSoundBadge()));
    logLine(QStringLiteral("📸 Photo reminder scheduled for %1 (weekly)").arg(moment.toString(Qt::ISODate)));
}

QCoro::Task<void> NotificationService::cancelPhotoReminderNotification() {
    co_await deps_.localNotifications.cancel(ids::photoReminder);
    logLine(QStringLiteral("📸 Photo reminder notification cancelled"));
}

// --- rest period and workout inactivity ---

void NotificationService::resetRestTimerNotification() {
    QPointer<NotificationService> self(this);
    runDetached([self]() -> QCoro::Task<void> {
        if (!self) co_return;
        try {
            co_await self->deps_.localNotifications.cancel(ids::restTimer);
        } catch (...) {
            // The rest reset is best effort.
        }
    });
}

QCoro::Task<void> NotificationService::setRestTimerNotification(int seconds) {
    resetRestTimerNotification();
    if (seconds <= 3) co_return;
    const QDateTime moment = nowInDeviceZone().addSecs(seconds);
    const AppLocalizations catalogue = texts();
    NotificationPresentation withSound;
    withSound.sound = true;
    withSound.soundFile = QStringLiteral("ding.mp3");
    LocalNotification rest = notification(ids::restTimer, catalogue.rest_time_over(), catalogue.rest_time_over_description(),
                                          moment, restTimerChannel(), NotificationRepeat::none, std::nullopt, withSound);
    bool scheduled = false;
    try {
        co_await deps_.localNotifications.schedule(rest);
        scheduled = true;
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Warning: Custom notification sound failed, using default sound. Error: ") +
                    QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::warning);
    }
    if (scheduled) co_return;
    rest.presentation.soundFile.reset();  // the system's default sound
    co_await deps_.localNotifications.schedule(rest);
}

QCoro::Task<void> NotificationService::resetWorkoutInactivityNotification() {
    for (int i = 0; i < ids::workoutInactivityCount; ++i) co_await deps_.localNotifications.cancel(ids::workoutInactivityFirst + i);
}

QCoro::Task<void> NotificationService::setWorkoutInactivityNotification() {
    // The cancellations come before the new schedules of the same
    // identifiers, whether or not the layer answers at once.
    try {
        co_await resetWorkoutInactivityNotification();
    } catch (const std::exception &e) {
        logLine(QStringLiteral("the inactivity reminders could not all be cancelled: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::warning);
    }
    const QDateTime now = nowInDeviceZone();
    const AppLocalizations catalogue = texts();
    for (int i = 0; i < ids::workoutInactivityCount; ++i) {
        co_await deps_.localNotifications.schedule(notification(
            ids::workoutInactivityFirst + i, catalogue.active_workout_session(), catalogue.dont_forget_to_complete_workout(),
            now.addSecs(qint64(i + 1) * 5 * 60), scheduledChannel(), NotificationRepeat::none));
    }
}

}  // namespace korvella
