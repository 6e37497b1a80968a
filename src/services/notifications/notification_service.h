#pragma once

// The app's one entry point for what reaches the user from outside the
// running screen. It schedules the local notifications (plan-day reminders,
// weekly report, daily briefing, weight, measurement and photo reminders, the
// end of a rest period, workout inactivity), handles what comes back when the
// user opens one, handles opened and foreground push messages and deep links
// from the host, keeps the push token, and owns the onboarding Live Activity.
//
// Built from its dependencies; it follows the workout plan service (every
// change reschedules the plan-day reminders), the push messages, the response
// stream of the local notifications and the deep-link channel until dispose().

#include "l10n/translations.h"
#include "platform/apple/local_notifications.h"
#include "services/notifications/notification_service_protocol.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/korvella_logger.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class AnalyticsServiceProtocol;
class HostChannel;
class LiveActivitiesProtocol;
class NavigatorKeyProtocol;
class OverlayNavigatorKeyProtocol;
class PushMessagingProtocol;
class SharedPrefs;
class SupportChat;
class UrlLauncherProtocol;
class UserServiceProtocol;
class WorkoutPlanServiceProtocol;
struct PushMessage;

// The stream every local-notification response goes through, whether the
// user activated it while the app ran or the platform handled it in the
// background.
class NotificationResponseStream : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void add(const NotificationResponse &response) { Q_EMIT responded(response); }
Q_SIGNALS:
    void responded(const korvella::NotificationResponse &response);
};

struct NotificationServiceDependencies {
    AnalyticsServiceProtocol &analyticsService;
    UserServiceProtocol &userService;
    WorkoutPlanServiceProtocol &workoutPlanService;
    LocalNotificationsProtocol &localNotifications;
    PushMessagingProtocol &messaging;
    // "iOSKorvellaNotificationChannel" (app -> host) and
    // "iOSKorvellaDeepLinkChannel" (host -> app).
    HostChannel &notificationChannel;
    HostChannel &deepLinkChannel;
    NavigatorKeyProtocol &globalNavigatorKey;
    OverlayNavigatorKeyProtocol &overlayNavigatorKey;
    SupportChat &supportChat;
    SharedPrefs &prefs;
    UrlLauncherProtocol &urlLauncher;
    // Whether the system version has Live Activities: the shell passes
    // AppConfig::isVersionGreaterOrEqual().
    bool systemHasLiveActivities = false;
    // Makes the Live Activity facility; called once, at construction, and
    // only when the system has it.
    std::function<std::unique_ptr<LiveActivitiesProtocol>()> makeLiveActivities;
    // The app group the Live Activity program reads.
    QString appGroupId = QStringLiteral("group.com.korvella.app.liveactivities");
    // The product's web site (scheme and host) on which deep links are
    // rebuilt; deep links with a path are not opened without one.
    QUrl webSite;
    Clock &clock = appClock();
    Scheduler &scheduler = appScheduler();
};

class NotificationService : public QObject, public NotificationServiceProtocol {
    Q_OBJECT
public:
    // Preference keys: the push token, and the reminder switches and settings.
    static inline const QString kEarlyFcmToken = QStringLiteral("early_fcm_token");
    static inline const QString kWeeklyReportEnabled = QStringLiteral("weekly_report_reminder_enabled");
    static inline const QString kWeeklyReportDay = QStringLiteral("weekly_report_reminder_day");
    static inline const QString kWeeklyReportHour = QStringLiteral("weekly_report_reminder_hour");
    static inline const QString kWeeklyReportMinute = QStringLiteral("weekly_report_reminder_minute");
    static inline const QString kDailyBriefingEnabled = QStringLiteral("daily_briefing_enabled");
    static inline const QString kWeightReminderEnabled = QStringLiteral("weight_reminder_enabled");
    static inline const QString kMeasurementReminderEnabled = QStringLiteral("measurement_reminder_enabled");
    static inline const QString kPhotoReminderEnabled = QStringLiteral("photo_reminder_enabled");

    explicit NotificationService(NotificationServiceDependencies dependencies, QObject *parent = nullptr);
    ~NotificationService() override;

    QCoro::Task<bool> askForPermissions() override;
    QCoro::Task<bool> notificationsAllowed() override;

    QCoro::Task<void> setupInitialMessage() override;
    QCoro::Task<void> onDidReceiveNotificationResponse(NotificationResponse response) override;
    bool openedFromExternalSource() const override { return openedFromExternalSource_; }
    void markOpenedFromExternalSource() override;
    bool hasPendingDailyBriefing() const override { return hasPendingDailyBriefing_; }
    void clearPendingDailyBriefing() override { hasPendingDailyBriefing_ = false; }

    QCoro::Task<void> setReminderNotifications() override;
    void resetAllReminderNotifications() override;
    QCoro::Task<void> scheduleWeeklyReportReminderNotification() override;
    QCoro::Task<void> cancelWeeklyReportReminderNotification() override;
    QCoro::Task<void> scheduleDailyBriefingNotification() override;
    QCoro::Task<void> cancelDailyBriefingNotification() override;
    QCoro::Task<void> scheduleWeightReminderNotification(int weekday, int hour, int minute) override;
    QCoro::Task<void> cancelWeightReminderNotification() override;
    QCoro::Task<void> scheduleMeasurementReminderNotification(int weekday, int hour, int minute) override;
    QCoro::Task<void> cancelMeasurementReminderNotification() override;
    QCoro::Task<void> schedulePhotoReminderNotification() override;
    QCoro::Task<void> cancelPhotoReminderNotification() override;
    QCoro::Task<void> setRestTimerNotification(int seconds) override;
    void resetRestTimerNotification() override;
    QCoro::Task<void> setWorkoutInactivityNotification() override;
    QCoro::Task<void> resetWorkoutInactivityNotification() override;

    QCoro::Task<void> startOnboardingLiveActivity(int currentStep, std::optional<QString> stepTitle,
                                                  QString firstName, int totalSteps) override;
    QCoro::Task<void> updateOnboardingLiveActivity(int currentStep, std::optional<QString> stepTitle,
                                                   QString firstName, int totalSteps) override;
    QCoro::Task<void> endOnboardingLiveActivity() override;

    void resetAllNotifications() override;
    QCoro::Task<void> reset() override;
    void dispose() override;

    // The stream of local-notification responses (the response handlers add
    // to it; the service listens to it).
    NotificationResponseStream &selectNotificationStream() { return responses_; }
    // The entry point for a response the platform handled in the background.
    void notificationTapBackground(const NotificationResponse &response);

    // The Live Activity facility; null on systems without it.
    LiveActivitiesProtocol *liveActivities() const { return liveActivities_.get(); }
    std::optional<QString> onboardingActivityId() const { return onboardingActivityId_; }

    // The web address a deep link opens: the site's scheme and host with
    // `path` as its path and `parameters` (a map) as its query. None when
    // there is no site, or when the path carries a scheme or a host of its
    // own ("//elsewhere", "x:...").
    static std::optional<QUrl> deepLinkWebAddress(const QUrl &site, const QString &path, const Json &parameters);

private:
    // Work started for the service: resumes only while it lives.
    GuardedTask initializeLocalNotifications();
    GuardedTask checkLaunchDetails();
    GuardedTask runSetupInitialMessage();
    GuardedTask handleStreamResponse(NotificationResponse response);
    GuardedTask handleOpenedMessage(PushMessage message);
    GuardedTask runReminderNotifications();
    GuardedTask subscribeTopic(QString topic, bool subscribe);
    GuardedTask runDetachedSchedules();

    void handleForegroundMessage(const PushMessage &message);
    void handleTokenRefresh(const QString &token);
    void handlePayload(const QString &payload);
    void registerSupportChatCallbacks();
    QCoro::Task<Json> handleDeepLink(QString method, Json arguments);

    static void logLine(const QString &line, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose);
    // The catalogue of the root navigator's locale; en_US while it is not mounted.
    AppLocalizations texts() const;
    QDateTime nowInDeviceZone() const;
    QString firstName() const;
    QCoro::Task<void> cancelPlanDayReminders();

    NotificationServiceDependencies deps_;
    NotificationResponseStream responses_;
    bool openedFromExternalSource_ = false;
    bool hasPendingDailyBriefing_ = false;
    std::unique_ptr<ScheduledTask> openedTimer_;
    std::unique_ptr<LiveActivitiesProtocol> liveActivities_;
    std::optional<QString> onboardingActivityId_;
    QMetaObject::Connection planListener_;
    std::vector<QMetaObject::Connection> connections_;
    bool disposed_ = false;
};

}  // namespace korvella
