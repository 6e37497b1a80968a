// setReminderNotifications, as it runs on every change of the workout plan
// service: the plan-day reminders of a fixed plan of 7 days with 5 workouts
// each replaced on the desktop's persisted schedule (SQLite in a temporary
// folder), with the daily briefing and the weekly report. Time per call.

#include "shell/app_config.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout_plan.h"
#include "shell/navigator_keys.h"
#include "core/blocking_wait.h"
#include "platform/apple/live_activities.h"
#include "platform/apple/local_notifications.h"
#include "platform/cloud/json_lines_recorder.h"
#include "platform/cloud/push_messaging.h"
#include "platform/cloud/support_chat.h"
#include "platform/device/host_channel.h"
#include "platform/device/shared_prefs.h"
#include "services/notifications/notification_fakes.h"
#include "services/notifications/notification_service.h"
#include "services/notifications/url_launcher.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace korvella;

namespace {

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

    test::RecordingAnalytics analytics;
    test::FakeUserService users;
    users.firstName = QStringLiteral("Ana");
    test::FakeWorkoutPlanService plans;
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
        .systemHasLiveActivities = config.isVersionGreaterOrEqual(),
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
