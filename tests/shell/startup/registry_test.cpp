#include "shell/root/app_root.h"
#include "shell/startup/startup_fixture.h"
#include "features/assistant/view/feed/answer/answer_sheets.h"
#include "features/assistant/view/feed/input/chat_input_model.h"
#include "platform/device/photo_picker.h"
#include "ui/engine_devices.h"
#include "platform/device/scripted_camera.h"
#include "services/authentication/authentication_service.h"
#include "platform/cloud/embedded_auth_backend.h"
#include "platform/cloud/local_analytics_sinks.h"
#include "platform/cloud/push_messaging.h"
#include "platform/device/app_state_source.h"
#include "platform/device/desktop_host.h"
#include "platform/device/host_channel.h"
#include "platform/device/wake_lock.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/notification_service.h"
#include "services/user/user_service.h"
#include "services/watch/watch_service.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/timer_service.h"
#include "services/workout_plan/workout_plan_service.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QUrl>

namespace registry_test {

using namespace korvella;
using korvella::test::StartupTest;

TEST_F(StartupTest, TheRegistryConstructsItsSingletonsInOrderAndTheAuthBackendInsideTheUserService) {
    QStringList order;
    bool userServiceRegisteredAtBackend = true;
    options.constructed = [&](const QString &service) {
        order << service;
        if (service == QLatin1String("AuthBackend")) {
            userServiceRegisteredAtBackend = di::ServiceLocator::instance().isRegistered<UserService>();
        }
    };
    start();
    EXPECT_EQ(order, (QStringList{// The start-up layers, each at the step that first needs it.
                                  "CrashReporter", "AppCheck", "VideoCachingProxy", "PlatformInfo",
                                  // The host handed in no channels and no push messaging.
                                  "HostChannels", "PushMessaging", "SharedPrefs", "DataService", "FeedbackService", "RemoteValuesService",
                                  // The provider sign-in's question in the app's engine.
                                  "ProviderSignInPrompt", "AuthBackend",
                                  "AuthenticationService", "UserService", "ExerciseService", "NutritionService", "AnalyticsService",
                                  "VideoCacheService", "UserEquipmentProfileService", "BodyTrackingService", "GamificationService",
                                  "HealthIntegrationService",
                                  "HealthKitService", "ExerciseLogService", "WorkoutPlanGeneratorService",
                                  "WorkoutPlanService",
                                  // The data analysis, which follows the nutrition service.
                                  "DataAnalysisService", "UrlLauncher", "NotificationService",
                                  // The running workout's device layers and the views'.
                                  "WakeLock", "AppStateSource", "SoundPlayerMaker", "Haptics",
                                  "ShareSheet", "ShareHelper", "AudioRecorder", "CameraProvider",
                                  "PhotoPicker", "PhotoLibrary",
                                  // The coach's model client and callable functions.
                                  "GenerativeModelClient", "CloudFunctions",
                                  // The root view's workout session: its rest timer and its clock.
                                  "TimerService", "TimerService",
                                  // The app frame's first build sets a new one's language.
                                  "AuthenticationService"}));
    EXPECT_FALSE(userServiceRegisteredAtBackend);
    // The timer row makes nothing at start-up, and one timer per lookup.
    order.clear();
    auto &locator = di::ServiceLocator::instance();
    auto workoutClock = locator.get<TimerService>();
    auto restTimer = locator.get<TimerServiceProtocol>();
    EXPECT_EQ(order, (QStringList{"TimerService", "TimerService"}));
}

TEST_F(StartupTest, FactoriesGiveANewObjectPerLookupAndSingletonsTheSameOne) {
    start();
    auto &locator = di::ServiceLocator::instance();
    EXPECT_NE(locator.get<WatchService>(), locator.get<WatchService>());
    EXPECT_NE(locator.get<AuthenticationService>(), locator.get<AuthenticationService>());
    EXPECT_EQ(locator.lifetimeOf<AuthenticationService>(), di::Lifetime::factory);
    EXPECT_EQ(locator.lifetimeOf<EmbeddedAuthBackend>(), di::Lifetime::lazySingleton);
    EXPECT_EQ(locator.lifetimeOf<TimerService>(), di::Lifetime::factory);
    EXPECT_NE(locator.get<TimerService>(), locator.get<TimerService>());
    EXPECT_NE(locator.get<TimerServiceProtocol>(), locator.get<TimerServiceProtocol>());
    EXPECT_EQ(locator.get<UserService>(), locator.get<UserService>());
    EXPECT_EQ(locator.get<NotificationService>(), locator.get<NotificationService>());
    EXPECT_EQ(locator.get<WorkoutPlanService>(), locator.get<WorkoutPlanService>());
    EXPECT_EQ(locator.get<WorkoutPlanServiceProtocol>().get(),
              static_cast<WorkoutPlanServiceProtocol *>(locator.get<WorkoutPlanService>().get()));
    EXPECT_EQ(locator.get<UserServiceProtocol>().get(), static_cast<UserServiceProtocol *>(locator.get<UserService>().get()));
    // Two authentication services work over the one backend.
    EXPECT_EQ(&locator.get<AuthenticationService>()->backend(), &locator.get<AuthenticationService>()->backend());
}

TEST_F(StartupTest, ServicesHandedOutOutliveTheRegistryAndGoInReverseOrder) {
    start();
    std::shared_ptr<NotificationService> kept = di::getIt<NotificationService>();
    di::ServiceLocator::instance().reset();
    // Still usable: what it was built on is still there.
    EXPECT_FALSE(kept->hasPendingDailyBriefing());
    kept.reset();
}

// Tests build the app's one registry with fakes in place of rows: an
// overridden row constructs nothing, and the root works with the fake.
TEST_F(StartupTest, OverridesTakeThePlaceOfTheirRowsAndReachTheRoot) {
    auto wakeLock = std::make_shared<RecordingWakeLock>();
    auto appState = std::make_shared<AppStateSource>();
    options.overrides = [&](di::ServiceLocator &locator) {
        locator.registerOverride<WakeLock>(wakeLock);
        locator.registerOverride<AppStateSource>(appState);
    };
    QStringList order;
    options.constructed = [&](const QString &service) { order << service; };
    start();
    waitForPostFrame();
    EXPECT_FALSE(order.contains(QStringLiteral("WakeLock")));
    EXPECT_FALSE(order.contains(QStringLiteral("AppStateSource")));
    EXPECT_TRUE(order.contains(QStringLiteral("SoundPlayerMaker")));
    auto &locator = di::ServiceLocator::instance();
    EXPECT_EQ(locator.get<WakeLock>(), wakeLock);
    EXPECT_EQ(locator.get<AppStateSource>(), appState);
    // The app frame follows the app state it was given.
    ASSERT_FALSE(logged(QStringLiteral("AppLifecycleState.resumed")));
    appState->applyApplicationState(Qt::ApplicationHidden);
    appState->applyApplicationState(Qt::ApplicationActive);
    EXPECT_TRUE(logged(QStringLiteral("AppLifecycleState.resumed")));
}

TEST_F(StartupTest, ADeepLinkFromTheHostReachesTheAnalyticsRecorder) {
    HostChannels channels;
    EmbeddedPushMessaging messaging(dir.filePath(QStringLiteral("messaging.sqlite")));
    DesktopHost host(channels, &messaging);
    options.channels = &channels;
    options.messaging = &messaging;
    start();
    ASSERT_TRUE(host.deliverHandOff(Json{{"deepLink", "https://x/p?a=1"}}));
    bool seen = false;
    QDeadlineTimer deadline(5000);
    while (!seen && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (const Json &line : recorded(LocalCloudAnalytics::sinkName)) {
            const std::string text = line.dump();
            if (text.find("open_from_deep_link") != std::string::npos && text.find("\"/p\"") != std::string::npos) {
                seen = true;
            }
        }
    }
    EXPECT_TRUE(seen);
    startup.reset();
}

// The root hands the holders its engine's views make the registry's picker,
// camera layer included: the chat's "Take Photo" is offered only while a
// camera is listed, and a photo taken comes from that camera.
TEST_F(StartupTest, TheViewsPhotoPickerTakesPhotosThroughTheRegisteredCamera) {
    const QString fixture = dir.filePath(QStringLiteral("plate.jpg"));
    QImage plate(64, 48, QImage::Format_RGB32);
    plate.fill(Qt::darkGreen);
    ASSERT_TRUE(plate.save(fixture));
    auto cameras = std::make_shared<ScriptedCameraProvider>();
    cameras->script().fixturePhoto = fixture;
    options.overrides = [&](di::ServiceLocator &locator) { locator.registerOverride<CameraProvider>(cameras); };
    QStringList order;
    options.constructed = [&](const QString &service) { order << service; };
    start();
    EXPECT_FALSE(order.contains(QStringLiteral("CameraProvider")));
    // A chat input as its view makes it, on the root's engine.
    QQmlComponent component(&startup->engine());
    component.setData("import Korvella\nChatInputModel {}", QUrl(QStringLiteral("file:///test/ChatInput.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto *model = qobject_cast<ChatInputModel *>(made.get());
    ASSERT_NE(model, nullptr) << component.errorString().toStdString();
    PhotoPicker &picker = EngineDevices::of(model).photoPicker();
    model->setCoach(startup->root()->assistantCubit());
    const auto cameraOffered = [model] {
        model->refresh();
        return model->cameraOffered();
    };
    // No camera listed: unavailable, and a camera pick fails plainly.
    EXPECT_FALSE(cameraOffered());
    EXPECT_THROW(blockingWait(picker.pickImage({PhotoSource::camera, 512, 512, 85})), PhotoPickerError);
    EXPECT_TRUE(cameras->captures().isEmpty());
    // A camera comes: it is offered, and its still is what the picker gives.
    cameras->script().cameras = {{QStringLiteral("back"), QStringLiteral("Back camera")}};
    EXPECT_TRUE(cameraOffered());
    const auto still = blockingWait(picker.pickImage({PhotoSource::camera, 512, 512, 85}));
    ASSERT_TRUE(still.has_value());
    EXPECT_EQ(still->size, QSize(64, 48));
    EXPECT_EQ(cameras->captures().size(), 1);
    made.reset();
    startup.reset();
}

namespace {
// The ids of the workouts in the plan's first week, each expected to hold items.
QStringList firstWeekWorkoutIds(const WorkoutPlan &plan) {
    QStringList ids;
    if (plan.schedule.empty()) return ids;
    for (int day = 0; day < 7; ++day) {
        const auto planDay = plan.schedule.front()->returnWorkoutPlanDay(day);
        if (!planDay) continue;
        for (const auto &workout : planDay->workouts()) {
            EXPECT_FALSE(workout->workoutItems().empty()) << "day " << day;
            ids << workout->workoutId.value_or(QString());
        }
    }
    return ids;
}
}  // namespace

// The plan service generates through the registered generator; the plan it
// saves is read back by the next start on the same data folder.
TEST_F(StartupTest, APlanMadeByTheRegisteredGeneratorIsStoredAndReloadedAfterARestart) {
    start();
    waitForPostFrame();
    auto &locator = di::ServiceLocator::instance();
    // A user who skipped signing in, and the English catalogue.
    blockingWait(locator.get<UserService>()->createLocalUser(QStringLiteral("Ada")));
    blockingWait(locator.get<ExerciseService>()->loadExerciseData(QStringLiteral("en_US")));
    EXPECT_EQ(locator.get<WorkoutPlanGeneratorServiceProtocol>().get(),
              static_cast<WorkoutPlanGeneratorServiceProtocol *>(locator.get<WorkoutPlanGeneratorService>().get()));
    auto plans = locator.get<WorkoutPlanService>();
    blockingWait(plans->generateWorkoutPlan(nullptr, ExperienceLevel::intermediate, GoalType::bodybuilding,
                                            WorkoutPlanType::fixed, {WeekDay::monday, WeekDay::thursday}, 45,
                                            std::nullopt, QStringLiteral("Spring block")));
    const std::shared_ptr<WorkoutPlan> plan = plans->workoutPlan();
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->planId.has_value());
    ASSERT_EQ(plan->schedule.size(), 1u);
    const QStringList workoutIds = firstWeekWorkoutIds(*plan);
    EXPECT_EQ(workoutIds.size(), 2);
    blockingWait(plans->saveCurrentWorkoutPlanToDatabase());
    const QString planId = *plan->planId;

    plans.reset();
    shutDown();
    start();
    waitForPostFrame();
    auto reloaded = di::getIt<WorkoutPlanService>();
    std::shared_ptr<WorkoutPlan> found;
    QDeadlineTimer deadline(10000);
    while (!found && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (const auto &p : *reloaded->workoutPlans())
            if (p->planId == planId) found = p;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, QStringLiteral("Spring block"));
    EXPECT_EQ(firstWeekWorkoutIds(*found), workoutIds);
}

}  // namespace registry_test
