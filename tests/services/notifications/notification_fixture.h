#pragma once

// A notification service over the desktop's local-notification layer, the
// embedded push messaging, the host channels and the navigator keys, on
// virtual time in Berlin (winter time ends 2024-03-31 at 02:00, clocks go to
// 03:00), with fakes for the analytics, user and workout plan services.

#include "shell/app_config.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout_plan.h"
#include "shell/navigator_keys.h"
#include "platform/apple/live_activities.h"
#include "platform/apple/local_notifications.h"
#include "platform/cloud/json_lines_recorder.h"
#include "platform/cloud/push_messaging.h"
#include "platform/cloud/support_chat.h"
#include "platform/device/desktop_host.h"
#include "platform/device/desktop_platform_info.h"
#include "platform/device/host_channel.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"
#include "services/notifications/notification_fakes.h"
#include "services/notifications/notification_service.h"
#include "services/notifications/url_launcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvella::test {

inline const QTimeZone &berlinZone() {
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}
inline QDateTime berlin(int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2024, month, day), QTime(hour, minute), berlinZone());
}

// Forwards to the desktop layer and writes down every schedule and cancel.
// A test can make schedules fail and take the permission answer away.
class RecordingNotifications : public LocalNotificationsProtocol {
public:
    LocalNotificationsProtocol *inner = nullptr;
    QStringList calls;  // "schedule 808", "cancel 212", "cancelAll"
    std::function<bool(const LocalNotification &)> failSchedule;
    bool noPermissionAnswer = false;
    // The user has not been asked at initialisation (they dismissed it).
    bool skipInitialRequest = false;
    int requests = 0;

    QCoro::Task<bool> initialize(LocalNotificationSettings settings, NotificationResponseHandler onResponse,
                                 NotificationResponseHandler onBackgroundResponse) override {
        if (skipInitialRequest) settings.requestOnInitialize.reset();
        co_return co_await inner->initialize(std::move(settings), std::move(onResponse), std::move(onBackgroundResponse));
    }
    QCoro::Task<void> schedule(LocalNotification notification) override {
        calls << QStringLiteral("schedule %1").arg(notification.id);
        if (failSchedule && failSchedule(notification)) throw std::runtime_error("the sound resource is missing");
        co_await inner->schedule(std::move(notification));
    }
    QCoro::Task<void> cancel(int id) override {
        calls << QStringLiteral("cancel %1").arg(id);
        co_await inner->cancel(id);
    }
    QCoro::Task<void> cancelAll() override {
        calls << QStringLiteral("cancelAll");
        co_await inner->cancelAll();
    }
    QCoro::Task<std::vector<LocalNotification>> pendingNotifications() override {
        co_return co_await inner->pendingNotifications();
    }
    QCoro::Task<std::optional<bool>> notificationsEnabled() override {
        if (noPermissionAnswer) co_return std::nullopt;
        co_return co_await inner->notificationsEnabled();
    }
    QCoro::Task<std::optional<bool>> requestPermissions(NotificationPermissionRequest request) override {
        ++requests;
        if (noPermissionAnswer) co_return std::nullopt;
        co_return co_await inner->requestPermissions(request);
    }
    QCoro::Task<NotificationLaunchDetails> launchDetails() override { co_return co_await inner->launchDetails(); }
    QTimeZone deviceZone() const override { return inner->deviceZone(); }
};

// Forwards to the app's Live Activity layer and writes down every call.
class RecordingLiveActivities : public LiveActivitiesProtocol {
public:
    RecordingLiveActivities(std::unique_ptr<LiveActivities> inner, QStringList &calls)
        : inner_(std::move(inner)), calls_(calls) {}
    LiveActivities &inner() { return *inner_; }
    void init(const QString &appGroupId) override {
        calls_ << QStringLiteral("init ") + appGroupId;
        inner_->init(appGroupId);
    }
    QCoro::Task<std::optional<QString>> createActivity(const QString &activityId, const Json &values,
                                                       bool removeWhenKilled) override {
        calls_ << QStringLiteral("create ") + activityId;
        co_return co_await inner_->createActivity(activityId, values, removeWhenKilled);
    }
    QCoro::Task<void> updateActivity(const QString &activityId, const Json &values) override {
        calls_ << QStringLiteral("update ") + activityId;
        co_await inner_->updateActivity(activityId, values);
    }
    QCoro::Task<void> endActivity(const QString &activityId) override {
        calls_ << QStringLiteral("end ") + activityId;
        co_await inner_->endActivity(activityId);
    }
    QCoro::Task<void> endAllActivities() override {
        calls_ << QStringLiteral("endAll");
        co_await inner_->endAllActivities();
    }
    std::vector<RunningLiveActivity> runningActivities() override { return inner_->runningActivities(); }

private:
    std::unique_ptr<LiveActivities> inner_;
    QStringList &calls_;
};

class RecordingUrlLauncher : public UrlLauncherProtocol {
public:
    QList<QUrl> launched;
    bool canLaunchUrl(const QUrl &url) override { return isOpenableWebUrl(url); }
    QCoro::Task<bool> launchUrl(QUrl url) override {
        launched << url;
        co_return true;
    }
};

class NotificationServiceTest : public ::testing::Test {
protected:
    // Wednesday 2024-03-27, 12:00 in Berlin: the Sunday after is the DST change.
    explicit NotificationServiceTest(QDateTime start = berlin(3, 27, 12)) : time(std::move(start)) {}

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        time.install();
        setAppIdGenerator(&ids);
        SharedPrefs::resetForTests();
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(prefs.init());
        users.firstName = QStringLiteral("Ana");
        openLayer();
        setSystemVersion(QStringLiteral("17.0"));
        channels.notification.setHostHandler([this](QString method, Json arguments) -> QCoro::Task<Json> {
            hostCalls.push_back({method, arguments});
            co_return 0;
        });
    }
    void TearDown() override {
        service.reset();
        setAppIdGenerator(nullptr);
        SharedPrefs::resetForTests();
    }

    // (Re)opens the local-notification layer on the same schedule file.
    void openLayer() {
        DesktopLocalNotifications::Options o;
        o.databaseFile = dir.filePath(QStringLiteral("notifications.sqlite"));
        o.bus = bus;
        o.deviceZoneName = [] { return QByteArray("Europe/Berlin"); };
        o.clock = &time;
        o.scheduler = &time;
        layer = std::make_unique<DesktopLocalNotifications>(std::move(o));
        notifications.inner = layer.get();
    }

    void setSystemVersion(const QString &version) {
        DesktopPlatformInfo platform(QStringLiteral("com.korvella.app"), version);
        config.initialize(EAppEnvironment::production, platform);
    }

    NotificationService &makeService() {
        service = std::make_unique<NotificationService>(NotificationServiceDependencies{
            .analyticsService = analytics,
            .userService = users,
            .workoutPlanService = plans,
            .localNotifications = notifications,
            .messaging = messaging,
            .notificationChannel = channels.notification,
            .deepLinkChannel = channels.deepLink,
            .globalNavigatorKey = rootKey,
            .overlayNavigatorKey = overlayKey,
            .supportChat = supportChat,
            .prefs = prefs,
            .urlLauncher = urlLauncher,
            .systemHasLiveActivities = config.isVersionGreaterOrEqual(),
            .makeLiveActivities = [this]() -> std::unique_ptr<LiveActivitiesProtocol> {
                auto made = std::make_unique<RecordingLiveActivities>(std::make_unique<LiveActivities>(groups.path(), time),
                                                                      liveActivityCalls);
                liveActivities = made.get();
                return made;
            },
            .appGroupId = QStringLiteral("group.test"),
            .webSite = QUrl(QStringLiteral("https://korvella.example")),
            .clock = time,
            .scheduler = time,
        });
        return *service;
    }

    std::vector<LocalNotification> pending() { return awaitTask(notifications.pendingNotifications()); }
    std::optional<LocalNotification> pendingWithId(int id) {
        for (auto &n : pending())
            if (n.id == id) return n;
        return std::nullopt;
    }
    std::vector<int> pendingIds() {
        std::vector<int> ids;
        for (const auto &n : pending()) ids.push_back(n.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // A plan with its workouts per day slot (0 Sunday ... 6 Saturday): each
    // a planned time "HH:mm" (reminder on), or "-" for a workout without a
    // time and "off:HH:mm" for one whose reminder is off.
    std::shared_ptr<WorkoutPlan> fixedPlan(const std::map<int, std::vector<QString>> &slots) {
        static const char *keys[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
        Json days = Json::object();
        for (const auto &[slot, times] : slots) {
            Json workouts = Json::array();
            for (const QString &t : times) {
                const bool off = t.startsWith(QLatin1String("off:"));
                const QString hhmm = off ? t.mid(4) : t;
                Json w{{"workout_id", QStringLiteral("%1@%2").arg(QLatin1String(keys[slot]), hhmm).toStdString()},
                       {"reminder_activated", !off}};
                if (hhmm != QLatin1String("-")) {
                    w["reminder_time"] = QTime::fromString(hhmm, QStringLiteral("HH:mm")).toString(QStringLiteral("h:mm AP")).toStdString();
                }
                workouts.push_back(w);
            }
            days[keys[slot]] = Json{{"workouts", workouts}};
        }
        Json map{{"schedule", Json::array({Json{{"days", days}, {"week_order", 0}}})}, {"plan_type", "fixed"}};
        auto plan = WorkoutPlan::create(&catalogue, &users, map, QStringLiteral("plan-1"));
        // A workout marked "-" has no time at all.
        for (const auto &[slot, times] : slots) {
            const auto list = plan->returnWorkoutList(slot);
            for (std::size_t i = 0; i < times.size() && i < list.size(); ++i) {
                if (times[i] == QLatin1String("-")) list[i]->workoutReminderTime.reset();
            }
        }
        return plan;
    }

    std::shared_ptr<WorkoutPlan> dynamicPlan(const std::vector<const char *> &days,
                                             const std::vector<std::pair<const char *, const char *>> &reminders = {}) {
        Json workoutDays = Json::array();
        for (const char *d : days) workoutDays.push_back(d);
        Json settings{{"workout_days", workoutDays}};
        if (!reminders.empty()) {
            Json map = Json::object();
            for (const auto &[day, stored] : reminders) map[day] = stored;
            settings["workout_reminders"] = map;
        }
        Json map{{"plan_type", "dynamic"}, {"settings", settings}};
        return WorkoutPlan::create(&catalogue, &users, map, QStringLiteral("plan-2"));
    }

    // Runs what the service started without being awaited.
    void settle() { time.advance(std::chrono::milliseconds(0)); }

    QTemporaryDir dir;
    QTemporaryDir groups;
    VirtualTime time;
    SequentialIds ids;
    FakeRecordTexts recordTexts;
    SharedPrefs prefs;
    std::shared_ptr<LoggingNotificationBus> bus = std::make_shared<LoggingNotificationBus>();
    std::unique_ptr<DesktopLocalNotifications> layer;
    RecordingNotifications notifications;
    RecordingAnalytics analytics;
    FakeExerciseService catalogue;
    FakeUserService users;
    FakeWorkoutPlanService plans;
    EmbeddedPushMessaging messaging{dir.filePath(QStringLiteral("push.sqlite")), std::make_shared<SequentialIds>(QStringLiteral("token-"))};
    HostChannels channels;
    std::vector<std::pair<QString, Json>> hostCalls;
    NavigatorKey rootKey;
    OverlayNavigatorKey overlayKey;
    LocalSupportChat supportChat{std::make_shared<JsonLinesRecorder>(dir.filePath(QStringLiteral("support_chat.jsonl"))), time};
    RecordingUrlLauncher urlLauncher;
    AppConfig config;
    QStringList liveActivityCalls;
    RecordingLiveActivities *liveActivities = nullptr;  // once the service made it
    std::unique_ptr<NotificationService> service;
};

}  // namespace korvella::test
