#pragma once

// A notification service for tests of its callers: every operation records
// its name (and arguments) and does nothing else. Override what a test needs.

#include "platform/apple/local_notifications.h"
#include "services/notifications/notification_service_protocol.h"

#include <QStringList>

namespace korvella::test {

class FakeNotificationService : public NotificationServiceProtocol {
public:
    QStringList calls;

    QCoro::Task<bool> askForPermissions() override { co_return record(QStringLiteral("askForPermissions"), true); }
    QCoro::Task<bool> notificationsAllowed() override { co_return record(QStringLiteral("notificationsAllowed"), true); }
    QCoro::Task<void> setupInitialMessage() override { note(QStringLiteral("setupInitialMessage")); co_return; }
    QCoro::Task<void> onDidReceiveNotificationResponse(NotificationResponse) override {
        note(QStringLiteral("onDidReceiveNotificationResponse"));
        co_return;
    }
    bool openedFromExternalSource() const override { return false; }
    void markOpenedFromExternalSource() override { note(QStringLiteral("markOpenedFromExternalSource")); }
    bool hasPendingDailyBriefing() const override { return false; }
    void clearPendingDailyBriefing() override { note(QStringLiteral("clearPendingDailyBriefing")); }
    QCoro::Task<void> setReminderNotifications() override { note(QStringLiteral("setReminderNotifications")); co_return; }
    void resetAllReminderNotifications() override { note(QStringLiteral("resetAllReminderNotifications")); }
    QCoro::Task<void> scheduleWeeklyReportReminderNotification() override { note(QStringLiteral("scheduleWeeklyReport")); co_return; }
    QCoro::Task<void> cancelWeeklyReportReminderNotification() override { note(QStringLiteral("cancelWeeklyReport")); co_return; }
    QCoro::Task<void> scheduleDailyBriefingNotification() override { note(QStringLiteral("scheduleDailyBriefing")); co_return; }
    QCoro::Task<void> cancelDailyBriefingNotification() override { note(QStringLiteral("cancelDailyBriefing")); co_return; }
    QCoro::Task<void> scheduleWeightReminderNotification(int weekday, int hour, int minute) override {
        note(QStringLiteral("scheduleWeightReminder %1 %2:%3").arg(weekday).arg(hour).arg(minute));
        co_return;
    }
    QCoro::Task<void> cancelWeightReminderNotification() override { note(QStringLiteral("cancelWeightReminder")); co_return; }
    QCoro::Task<void> scheduleMeasurementReminderNotification(int weekday, int hour, int minute) override {
        note(QStringLiteral("scheduleMeasurementReminder %1 %2:%3").arg(weekday).arg(hour).arg(minute));
        co_return;
    }
    QCoro::Task<void> cancelMeasurementReminderNotification() override { note(QStringLiteral("cancelMeasurementReminder")); co_return; }
    QCoro::Task<void> schedulePhotoReminderNotification() override { note(QStringLiteral("schedulePhotoReminder")); co_return; }
    QCoro::Task<void> cancelPhotoReminderNotification() override { note(QStringLiteral("cancelPhotoReminder")); co_return; }
    QCoro::Task<void> setRestTimerNotification(int seconds) override {
        note(QStringLiteral("setRestTimerNotification %1").arg(seconds));
        co_return;
    }
    void resetRestTimerNotification() override { note(QStringLiteral("resetRestTimerNotification")); }
    QCoro::Task<void> setWorkoutInactivityNotification() override { note(QStringLiteral("setWorkoutInactivity")); co_return; }
    QCoro::Task<void> resetWorkoutInactivityNotification() override { note(QStringLiteral("resetWorkoutInactivity")); co_return; }
    QCoro::Task<void> startOnboardingLiveActivity(int currentStep, std::optional<QString>, QString, int totalSteps) override {
        note(QStringLiteral("startOnboardingLiveActivity %1/%2").arg(currentStep).arg(totalSteps));
        co_return;
    }
    QCoro::Task<void> updateOnboardingLiveActivity(int currentStep, std::optional<QString>, QString, int totalSteps) override {
        note(QStringLiteral("updateOnboardingLiveActivity %1/%2").arg(currentStep).arg(totalSteps));
        co_return;
    }
    QCoro::Task<void> endOnboardingLiveActivity() override { note(QStringLiteral("endOnboardingLiveActivity")); co_return; }
    void resetAllNotifications() override { note(QStringLiteral("resetAllNotifications")); }
    QCoro::Task<void> reset() override { note(QStringLiteral("reset")); co_return; }
    void dispose() override { note(QStringLiteral("dispose")); }

protected:
    // Where the calls go; a test may send them elsewhere too.
    virtual void note(const QString &call) { calls << call; }
    bool record(const QString &call, bool result) {
        note(call);
        return result;
    }
};

}  // namespace korvella::test
