// setReminderNotifications, as it runs on every change of the workout plan
// service: the plan-day reminders of a fixed plan of 7 days with 5 workouts
// each replaced on the desktop's persisted schedule (SQLite in a temporary
// folder), with the daily briefing and the weekly report. Time per call.

#include "app/app_config.h"
#include "app/models/user/user_service_protocol.h"
#include "app/models/workout_plan/workout_plan.h"
#include "app/navigator_keys.h"
#include "core/blocking_wait.h"
#include "platform/apple/live_activities.h"
#include "platform/apple/local_notifications.h"
#include "platform/cloud/json_lines_recorder.h"
#include "platform/cloud/push_messaging.h"
#include "platform/cloud/support_chat.h"
#include "platform/device/host_channel.h"
#include "platform/device/shared_prefs.h"
#include "utilities/services/analytics/analytics_service_protocol.h"
#include "utilities/services/notifications/notification_service.h"
#include "utilities/services/notifications/url_launcher.h"
#include "utilities/services/workout_plan/workout_plan_service_protocol.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace korvella;

namespace {

class NoAnalytics : public AnalyticsServiceProtocol {
public:
    void logCustomEvent(KVAnalyticsEvent) override {}
    void logCustomEventWithParameters(KVAnalyticsEvent, Json &, const std::optional<QString> &) override {}
    void logSignupEvent() override {}
    void logLoginEvent() override {}
    void logKeyEvent() override {}
    void identify(const KorvellaUser &) override {}
    void setCrashCustomKey(const QString &, const QString &) override {}
    void setCrashUserIdentifier(const QString &) override {}
    void log(const QString &) override {}
    void logOut() override {}
    QCoro::Task<void> deleteAllUserData() override { co_return; }
    QCoro::Task<void> requestAppTrackingTransparency() override { co_return; }
    void dispose() override {}
};

class OneUser : public UserServiceProtocol {
public:
    ChangeNotifier &userChanges() override { return notifier; }
    std::shared_ptr<KorvellaUser> currentUser() const override { return nullptr; }
    std::optional<QString> currentUserId() const override { return QStringLiteral("u1"); }
    std::optional<QString> currentUserFirstName() const override { return QStringLiteral("Ana"); }
    WeekDay firstDayOfWeek() const override { return WeekDay::monday; }
    std::optional<int> streakWeeklyWorkoutGoal() const override { return 5; }
    void setStreakWeeklyWorkoutGoal(int) override {}
    void saveUserInDatabase() override {}
    std::optional<QString> appVersion() const override { return QStringLiteral("1.0.0"); }
    bool isUserLoggedIn() const override { return true; }
    bool isLocalUserDataLoaded() const override { return true; }
    bool isServerUserDataLoaded() const override { return true; }
    ChangeNotifier notifier;
};

class OnePlan : public WorkoutPlanServiceProtocol {
public:
    std::shared_ptr<WorkoutPlan> plan;
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    void reset() override { plan.reset(); }
};

// Timers that never fire: the benchmark measures scheduling, not delivery.
class IdleScheduler : public Scheduler {
public:
    std::unique_ptr<ScheduledTask> schedule(std::chrono::milliseconds, std::function<void()>, bool) override {
        return nullptr;
    }
};

std::shared_ptr<WorkoutPlan> fixedPlan() {
    static const char *keys[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    Json days = Json::object();
    for (const char *day : keys) {
        Json workouts = Json::array();
        for (int w = 0; w < 5; ++w) {
            workouts.push_back(Json{{"reminder_activated", true},
                                    {"reminder_time", QTime(6 + 3 * w, 30).toString(QStringLiteral("h:mm AP")).toStdString()}});
        }
        days[day] = Json{{"workouts", workouts}};
    }
    return WorkoutPlan::create(nullptr, nullptr,
                               Json{{"plan_type", "fixed"}, {"schedule", Json::array({Json{{"days", days}, {"week_order", 0}}})}},
                               QStringLiteral("bench"));
}

void BM_SetReminderNotificationsFixedPlan7x5(benchmark::State &state) {
    QTemporaryDir dir;
    IdleScheduler scheduler;
    SystemClock clock;
    SharedPrefs::resetForTests();
    SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
    SharedPrefs prefs;
    blockingWait(prefs.init(), std::chrono::seconds(10));
    prefs.setBool(NotificationService::kWeeklyReportEnabled, true);

    DesktopLocalNotifications::Options options;
    options.databaseFile = dir.filePath(QStringLiteral("notifications.sqlite"));
    options.deviceZoneName = [] { return QByteArray("Europe/Berlin"); };
    options.clock = &clock;
    options.scheduler = &scheduler;
    DesktopLocalNotifications layer(std::move(options));

    NoAnalytics analytics;
    OneUser users;
    OnePlan plans;
    plans.plan = fixedPlan();
    EmbeddedPushMessaging messaging(dir.filePath(QStringLiteral("push.sqlite")));
    HostChannels channels;
    NavigatorKey rootKey;
    OverlayNavigatorKey overlayKey;
    LocalSupportChat supportChat(std::make_shared<JsonLinesRecorder>(dir.filePath(QStringLiteral("chat.jsonl"))), scheduler);
    DesktopUrlLauncher launcher;
    AppConfig config;
    NotificationService service(NotificationServiceDependencies{
        .analyticsService = analytics,
        .userService = users,
        .workoutPlanService = plans,
        .localNotifications = layer,
        .messaging = messaging,
        .notificationChannel = channels.notification,
        .deepLinkChannel = channels.deepLink,
        .globalNavigatorKey = rootKey,
        .overlayNavigatorKey = overlayKey,
        .supportChat = supportChat,
        .prefs = prefs,
        .urlLauncher = launcher,
        .appConfig = config,
        .makeLiveActivities = {},
        .webSite = {},
        .clock = clock,
        .scheduler = scheduler,
    });

    for (auto _ : state) blockingWait(service.setReminderNotifications(), std::chrono::seconds(10));

    const auto pending = blockingWait(layer.pendingNotifications(), std::chrono::seconds(10));
    state.counters["pending"] = double(pending.size());  // 35 reminders, the briefing and the report
    SharedPrefs::resetForTests();
}
BENCHMARK(BM_SetReminderNotificationsFixedPlan7x5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
