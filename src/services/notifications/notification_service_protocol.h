#pragma once

// Everything that reaches the user from outside the running screen: local
// notifications and the reminders the app schedules for itself, push
// messages, the notification permission and the push token, deep links from
// the host, and the onboarding Live Activity.


#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

namespace korvella {

struct NotificationResponse;

class NotificationServiceProtocol {
public:
    virtual ~NotificationServiceProtocol() = default;

    // --- permission and token ---
    // Asks for the notification permission when it is not granted yet; gives
    // whether notifications are allowed. Fetches and stores the push token
    // either way.
    virtual QCoro::Task<bool> askForPermissions() = 0;
    // Whether the platform reports notifications as enabled (false without
    // an answer).
    virtual QCoro::Task<bool> notificationsAllowed() = 0;

    // --- opening the app from outside ---
    // Hands the push message that launched the app, if any, to the opened-
    // message handling.
    virtual QCoro::Task<void> setupInitialMessage() = 0;
    // The user activated a local notification.
    virtual QCoro::Task<void> onDidReceiveNotificationResponse(NotificationResponse response) = 0;
    // True for 5 seconds after the latest open from a notification, a push
    // message or a deep link.
    virtual bool openedFromExternalSource() const = 0;
    virtual void markOpenedFromExternalSource() = 0;
    // A tapped daily briefing that has not been started yet.
    virtual bool hasPendingDailyBriefing() const = 0;
    virtual void clearPendingDailyBriefing() = 0;

    // --- reminders and scheduled notifications ---
    // Replaces the plan-day reminders of the current plan, then schedules the
    // daily briefing and the weekly report.
    virtual QCoro::Task<void> setReminderNotifications() = 0;
    // Cancels every plan-day reminder, without waiting.
    virtual void resetAllReminderNotifications() = 0;
    virtual QCoro::Task<void> scheduleWeeklyReportReminderNotification() = 0;
    virtual QCoro::Task<void> cancelWeeklyReportReminderNotification() = 0;
    virtual QCoro::Task<void> scheduleDailyBriefingNotification() = 0;
    virtual QCoro::Task<void> cancelDailyBriefingNotification() = 0;
    // `weekday`: 0 every day, else 1 Monday ... 7 Sunday.
    virtual QCoro::Task<void> scheduleWeightReminderNotification(int weekday, int hour, int minute) = 0;
    virtual QCoro::Task<void> cancelWeightReminderNotification() = 0;
    // `weekday`: 1 Monday ... 7 Sunday.
    virtual QCoro::Task<void> scheduleMeasurementReminderNotification(int weekday, int hour, int minute) = 0;
    virtual QCoro::Task<void> cancelMeasurementReminderNotification() = 0;
    virtual QCoro::Task<void> schedulePhotoReminderNotification() = 0;
    virtual QCoro::Task<void> cancelPhotoReminderNotification() = 0;
    // The rest period ends in `seconds` while the app is in the background.
    virtual QCoro::Task<void> setRestTimerNotification(int seconds) = 0;
    virtual void resetRestTimerNotification() = 0;
    // Reminders to finish a workout left running in the background.
    virtual QCoro::Task<void> setWorkoutInactivityNotification() = 0;
    virtual QCoro::Task<void> resetWorkoutInactivityNotification() = 0;

    // --- onboarding Live Activity ---
    virtual QCoro::Task<void> startOnboardingLiveActivity(int currentStep, std::optional<QString> stepTitle,
                                                          QString firstName, int totalSteps) = 0;
    virtual QCoro::Task<void> updateOnboardingLiveActivity(int currentStep, std::optional<QString> stepTitle,
                                                           QString firstName, int totalSteps) = 0;
    virtual QCoro::Task<void> endOnboardingLiveActivity() = 0;

    // --- lifecycle ---
    // Cancels every pending local notification, without waiting.
    virtual void resetAllNotifications() = 0;
    // Cancels every pending local notification and ends the onboarding Live Activity.
    virtual QCoro::Task<void> reset() = 0;
    // Stops listening to everything the service follows.
    virtual void dispose() = 0;
};

}  // namespace korvella
