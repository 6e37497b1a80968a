#include "shell/root/app_root.h"

#include "shell/app_config.h"
#include "shell/frame/custom_material_app.h"
#include "shell/frame/progress_overlay_controller.h"
#include "l10n/supported_locales.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "shell/chrome/navigation_cubit.h"
#include "shell/chrome/navigation_cubit_reports.h"
#include "shell/navigator_keys.h"
#include "shell/root/app_celebrations.h"
#include "shell/root/app_pages.h"
#include "shell/router/auth_guard.h"
#include "navigation/route_table.h"
#include "shell/router/router_hosts.h"
#include "shell/router/router_observer.h"
#include "shell/router/stack_router.h"
#include "shell/session/workout_session_adapter.h"
#include "shell/state/app_cubit.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "services/authentication/authentication_service.h"
#include "shell/registry/configure_dependencies.h"
#include "shell/registry/service_locator.h"
#include "features/alert/cubit/alert_cubit.h"
#include "platform/apple/haptics.h"
#include "shell/coach/app_coach.h"
#include "shell/root/coach_status_adapter.h"
#include "shell/root/launch_tasks.h"
#include "core/clock.h"
#include "features/workout/cubit/personal_record_celebration.h"
#include "platform/device/documents_folder.h"
#include "platform/device/photo_picker.h"
#include "features/body/view/photos/progress_photo_images.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/share/share_helper.h"
#include "l10n/translations.h"
#include "platform/apple/live_activities.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/device/app_state_source.h"
#include "platform/device/sound_player.h"
#include "platform/device/wake_lock.h"
#include "platform/device/shared_prefs.h"
#include "ui/adaptive_dialog.h"
#include "ui/engine_devices.h"
#include "ui/overlay_sheet_host.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/analytics/analytics_service.h"
#include "services/database/data_service.h"
#include "services/feedback/feedback_service.h"
#include "services/gamification/gamification_service.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "services/notifications/notification_service.h"
#include "services/video/video_cache_service.h"
#include "services/user/user_service.h"
#include "services/watch/watch_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/timer_service.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

namespace korvella {

struct AppRoot::Private {
    QQmlEngine *engine = nullptr;
    std::shared_ptr<UserService> users;
    std::shared_ptr<SharedPrefs> prefs;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<FeedbackService> feedback;
    std::shared_ptr<ExerciseServiceProtocol> exercises;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<WorkoutPlanServiceProtocol> workoutPlans;
    std::shared_ptr<ExerciseLogService> exerciseLogs;
    std::shared_ptr<WorkoutPlanGeneratorServiceProtocol> generator;
    std::shared_ptr<HealthKitServiceProtocol> healthKit;
    std::shared_ptr<DataAnalysisServiceProtocol> dataAnalysis;
    // The achievements' celebrations (before the coach, which shows them).
    std::unique_ptr<AppCelebrations> achievementCelebrations;
    // The app-wide coach, its answers to the shell, and the launch tasks.
    std::unique_ptr<AppCoach> coach;
    std::unique_ptr<CoachStatusAdapter> coachStatus;
    std::shared_ptr<GamificationService> gamification;
    std::unique_ptr<LaunchTasks> launchTasks;
    // The registry's device layers: the share sheet's helper, and the app's
    // one photo picker and haptics, handed to the coach, the pages and the
    // engine's QML-made holders (EngineDevices).
    std::shared_ptr<ShareHelper> shareHelper;
    std::shared_ptr<PhotoPicker> photoPicker;
    std::shared_ptr<Haptics> haptics;
    // The running workout: the holder with its device layers and services.
    std::shared_ptr<DataService> data;
    std::shared_ptr<CrashReporterProtocol> crashReporter;
    std::shared_ptr<WatchService> watch;
    std::shared_ptr<WakeLock> wakeLock;
    std::shared_ptr<AppStateSource> appState;
    std::shared_ptr<di::SoundPlayerMaker> makeSoundPlayer;
    std::shared_ptr<LiveActivitiesProtocol> liveActivities;
    std::unique_ptr<RootWorkoutSessionNavigator> sessionNavigator;
    std::unique_ptr<WorkoutSessionCubit> workoutSessionCubit;
    std::unique_ptr<WorkoutSessionAdapter> session;
    // The overlay navigator's sheets and the app-wide workout keyboard.
    std::unique_ptr<OverlaySheetHost> overlaySheets;
    std::unique_ptr<WorkoutKeyboardCubit> workoutKeyboardCubit;
    // The personal-record celebration over the frame.
    std::unique_ptr<PersonalRecordCelebration> celebration;
    // Every feature's pages, registered while the root lives.
    std::unique_ptr<AppPages> pages;
    // The coach page in the frame's coach layer.
    std::unique_ptr<AppCoachPage> coachPage;
    std::unique_ptr<router::UserServiceAuthSession> authSession;
    std::shared_ptr<router::AuthGuard> authGuard;
    std::unique_ptr<router::StackRouter> appRouter;
    std::unique_ptr<router::GlobalNavigatorHandle> navigatorHandle;
    std::unique_ptr<AppCubit> appCubit;
    std::unique_ptr<NavigationCubit> navigationCubit;
    std::unique_ptr<AlertCubit> alertCubit;
    router::StackHostModel *rootHost = nullptr;  // owned by the router
    std::unique_ptr<CustomMaterialApp> frame;
    std::unique_ptr<QQuickWindow> window;
    // Dialogs over the whole window, made once the window exists.
    std::unique_ptr<ItemAdaptiveDialogPresenter> dialogs;
    // The last locale shown in American English for want of a catalogue.
    std::optional<AppLocale> unsupportedLocale;
};

namespace {

// Every view shows progress photos through their image provider, once per
// engine. A documents folder that cannot be had shows none.
void installProgressPhotoImages(di::ServiceLocator &locator, QQmlEngine &engine) {
    if (engine.imageProvider(QLatin1String(kProgressPhotoImageProvider))) return;
    std::shared_ptr<DocumentsFolder> folder;
    try {
        folder = locator.get<DocumentsFolder>();
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("Progress photos cannot be shown: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::warning);
    }
    engine.addImageProvider(QLatin1String(kProgressPhotoImageProvider),
                            new ProgressPhotoImageProvider(locator.get<BodyTrackingServiceProtocol>(), folder));
}

}  // namespace

AppRoot::AppRoot(di::ServiceLocator &locator, QQmlEngine &engine, AppRootEnvironment environment, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>()) {
    d->engine = &engine;
    d->shareHelper = locator.get<ShareHelper>();
    // The holders QML makes pick photos through the app's picker, with the
    // camera layer, and play the app's haptics.
    d->photoPicker = locator.get<PhotoPicker>();
    d->haptics = locator.get<Haptics>();
    EngineDevices::install(engine, *d->haptics, *d->photoPicker);
    installProgressPhotoImages(locator, engine);
    d->users = locator.get<UserService>();
    d->prefs = locator.get<SharedPrefs>();
    d->analytics = locator.get<AnalyticsService>();
    d->feedback = locator.get<FeedbackService>();
    d->exercises = locator.get<ExerciseServiceProtocol>();
    d->notifications = locator.get<NotificationService>();
    d->workoutPlans = locator.get<WorkoutPlanServiceProtocol>();
    d->exerciseLogs = locator.get<ExerciseLogService>();
    d->generator = locator.get<WorkoutPlanGeneratorServiceProtocol>();
    d->healthKit = locator.get<HealthKitServiceProtocol>();
    d->gamification = locator.get<GamificationService>();
    d->dataAnalysis = locator.get<DataAnalysisServiceProtocol>();

    // 1. The guard.
    d->authSession = std::make_unique<router::UserServiceAuthSession>(*d->users);
    d->authGuard = std::make_shared<router::AuthGuard>(*d->authSession, *d->prefs);
    // 2. The router; every navigator it makes asks for its own observers,
    // which report to the navigation state holder made just after.
    d->appRouter = std::make_unique<router::StackRouter>(
        [guard = d->authGuard] { return router::buildAppRoutes(guard); },
        [reports = std::make_shared<NavigationCubitReports>(d->navigationCubit), analytics = d->analytics] {
            return std::vector<router::NavigatorObserverPtr>{std::make_shared<router::RouterObserver>(reports, *analytics)};
        });
    d->navigatorHandle = std::make_unique<router::GlobalNavigatorHandle>(d->appRouter.get());
    // 3. AppCubit.
    d->appCubit = std::make_unique<AppCubit>(*d->users, d->exercises.get());
    // 4. NavigationCubit.
    d->navigationCubit = std::make_unique<NavigationCubit>(d->appRouter.get(), d->navigatorHandle.get(), d->feedback.get());
    // 5. AlertCubit.
    d->alertCubit = std::make_unique<AlertCubit>();
    // 6. WorkoutSessionCubit, with two timers of its own; its Live Activity
    // client only where the system has Live Activities.
    createWorkoutSession(locator, environment);
    // 6b. The coach, after the session it follows (shell/pages/app_coach.cpp).
    d->achievementCelebrations = std::make_unique<AppCelebrations>(
        engine, [this] { return d->window.get(); }, *d->haptics, *d->analytics);
    d->coach = std::make_unique<AppCoach>(AppCoachContext{
        .locator = locator,
        .pages = router::PageRegistry::instance(),
        .navigation = *d->navigationCubit,
        .app = *d->appCubit,
        .alert = *d->alertCubit,
        .session = *d->workoutSessionCubit,
        .haptics = *d->haptics,
        .rootRouter = [this]() -> router::StackRouter * { return d->appRouter.get(); },
        .celebrations = d->achievementCelebrations.get(),
    });
    d->coachStatus = std::make_unique<CoachStatusAdapter>(d->coach->cubit());
    // Closing the coach takes the focus away (the keyboard closes).
    connect(&d->coach->cubit(), &AssistantCubit::overlayFocusDropRequested, this, [this] {
        if (d->window && d->window->activeFocusItem()) d->window->activeFocusItem()->setFocus(false);
    });
    // 7. WorkoutKeyboardCubit, with the analytics service and AppCubit's unit
    // system; its timer key opens sheets on the overlay navigator.
    d->overlaySheets = std::make_unique<OverlaySheetHost>();
    d->workoutKeyboardCubit = std::make_unique<WorkoutKeyboardCubit>(WorkoutKeyboardCubit::Services{
        .analytics = d->analytics.get(),
        .unitSystem = [app = d->appCubit.get()] { return app->state().unitSystem; },
        .haptics = d->haptics.get(),
        .overlayKey = &overlayNavigatorKey(),
        .overlaySheets = d->overlaySheets.get(),
        .playRestOverSound = [session = d->workoutSessionCubit.get()] { runDetached(session->playRestOverSound()); },
    });

    // The personal-record celebration over the frame.
    PersonalRecordBarController::Services recordBar;
    recordBar.share = d->shareHelper.get();
    recordBar.analytics = d->analytics.get();
    recordBar.haptics = d->haptics.get();
    recordBar.progress = ProgressOverlayController::of(engine);
    d->celebration = std::make_unique<PersonalRecordCelebration>(std::move(recordBar));
    d->appCubit->listen(d->celebration.get(), [celebration = d->celebration.get()](const AppState &state) {
        celebration->appStateChanged(state.unitSystem);
    });

    // Every feature's pages (shell/pages/app_pages.cpp).
    d->pages = std::make_unique<AppPages>(
        router::PageRegistry::instance(),
        AppPageContext{
            .locator = locator,
            .engine = engine,
            .app = *d->appCubit,
            .navigation = *d->navigationCubit,
            .alert = *d->alertCubit,
            .session = *d->workoutSessionCubit,
            .running = *d->session,
            .keyboard = *d->workoutKeyboardCubit,
            .coach = d->coach->cubit(),
            .coachPresence = d->coach->presence(),
            .celebration = d->celebration.get(),
            .haptics = *d->haptics,
            .dialogs = [this, &engine]() -> AdaptiveDialogPresenterProtocol * {
                if (!d->dialogs && d->window) {
                    // Over the overlay's sheet, in the app's text direction.
                    auto *host = d->window->findChild<QQuickItem *>(QStringLiteral("overlayRouteHost"));
                    if (!host) host = d->window->contentItem();
                    d->dialogs = std::make_unique<ItemAdaptiveDialogPresenter>(engine, host, host);
                }
                return d->dialogs.get();
            },
            .overlaySheets = d->overlaySheets.get(),
        });

    applyLocale();
    connect(d->appCubit.get(), &AppCubit::stateUpdated, this, &AppRoot::applyLocale);

    // The root router's host: it mounts the app's navigator key when it
    // shows its first page.
    d->rootHost = router::StackHostModel::of(d->appRouter.get());

    // The frame, rebuilt on every app state after the locale has followed.
    d->frame = std::make_unique<CustomMaterialApp>(
        CustomMaterialApp::Dependencies{
            .appCubit = *d->appCubit,
            .navigationCubit = *d->navigationCubit,
            .alertCubit = *d->alertCubit,
            .rootHost = d->rootHost,
            .rootNavigator = d->navigatorHandle.get(),
            .progressOverlay = *ProgressOverlayController::of(engine),
            .overlayNavigatorKey = overlayNavigatorKey(),
            .overlaySheets = d->overlaySheets.get(),
            .prefs = *d->prefs,
            .exercises = d->exercises.get(),
            .feedback = *d->feedback,
            .authentication = [&locator]() -> std::shared_ptr<AuthenticationServiceProtocol> {
                return locator.get<AuthenticationService>();
            },
            .notifications = *d->notifications,
            .workoutPlans = *d->workoutPlans,
            .briefingCoach = d->coach->cubit(),
            .session = d->session.get(),
            .coach = d->coachStatus.get(),
            .appStateSource = d->appState.get(),
        },
        buildSupportedLocales());
    d->frame->registerWorkoutKeyboardView(
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/set_entry/view/WorkoutKeyboardView.qml")),
        {{QStringLiteral("cubit"), QVariant::fromValue(d->workoutKeyboardCubit.get())}});
    d->frame->registerCelebrationView(
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/celebration/PersonalRecordCelebrationView.qml")),
        {{QStringLiteral("celebration"), QVariant::fromValue(d->celebration.get())}});
    // The coach page, once the overlay's sheets and the frame exist.
    d->coachPage = std::make_unique<AppCoachPage>(
        *d->coach, AppCoachPageContext{.engine = engine,
                                       .overlaySheets = *d->overlaySheets,
                                       .workoutKeyboard = d->workoutKeyboardCubit.get()});
    const CoachViewRegistration coachView = d->coachPage->viewRegistration();
    d->frame->registerCoachView(coachView.view, coachView.properties);
}

void AppRoot::createWorkoutSession(di::ServiceLocator &locator, const AppRootEnvironment &environment) {
    d->data = locator.get<DataService>();
    d->crashReporter = locator.get<CrashReporterProtocol>();
    d->watch = locator.get<WatchService>();
    d->wakeLock = locator.get<WakeLock>();
    d->appState = locator.get<AppStateSource>();
    d->makeSoundPlayer = locator.get<di::SoundPlayerMaker>();
    const AppConfig &config = AppConfig::instance();
    // The registry's one initialised layer; absent below the system version
    // that has Live Activities.
    if (locator.isRegistered<LiveActivitiesProtocol>()) d->liveActivities = locator.get<LiveActivitiesProtocol>();
    d->sessionNavigator = std::make_unique<RootWorkoutSessionNavigator>(*d->navigatorHandle, globalNavigatorKey());

    WorkoutSessionCubit::Services s;
    s.userService = d->users.get();
    s.analyticsService = d->analytics.get();
    s.dataService = d->data.get();
    s.notificationService = d->notifications.get();
    s.watchService = d->watch.get();
    s.exerciseService = d->exercises.get();
    s.exerciseLogService = d->exerciseLogs.get();
    s.workoutPlanService = d->workoutPlans.get();
    s.workoutPlanGeneratorService = d->generator.get();
    s.healthKitService = d->healthKit.get();
    s.gamificationService = d->gamification.get();
    s.dataAnalysisService = d->dataAnalysis.get();
    s.liveActivities = d->liveActivities.get();
    s.crashReporter = d->crashReporter.get();
    s.navigator = d->sessionNavigator.get();
    s.wakeLock = d->wakeLock.get();
    s.appStateSource = d->appState.get();
    s.makeSoundPlayer = *d->makeSoundPlayer;
    s.prefs = d->prefs.get();
    s.dataDir = environment.dataDir;
    s.appVersion = config.version().value_or(QString());
    d->workoutSessionCubit = std::make_unique<WorkoutSessionCubit>(std::move(s), locator.get<TimerServiceProtocol>(),
                                                                   locator.get<TimerServiceProtocol>());
    d->session = std::make_unique<WorkoutSessionAdapter>(*d->workoutSessionCubit);
}

void AppRoot::startLaunchTasks() {
    d->launchTasks = std::make_unique<LaunchTasks>(LaunchTaskDependencies{
        .exerciseLogService = *d->exerciseLogs,
        .gamification = *d->gamification,
        .coach = *d->coachStatus,
        .userService = *d->users,
        .notificationService = *d->notifications,
        .overlayNavigatorKey = overlayNavigatorKey(),
        .prefs = *d->prefs,
        .showCelebration = [celebrations = d->achievementCelebrations.get()](MigrationResult result) {
            return celebrations->showWelcome(std::move(result));
        },
        .clock = appClock(),
        .scheduler = appScheduler(),
        .frames = d->coach->frames(),
    });
    d->launchTasks->start();
}

AppRoot::~AppRoot() {
    d->launchTasks.reset();
    if (d->coach) d->coach->close();
    // Pages the router let go of just before the end are still waiting for
    // their deferred delete, and some of their items (a gradient's hidden
    // source) hold this window's scene graph; they go while it still exists.
    for (int round = 0; round < 4; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    d->window.reset();
    d->frame.reset();
    d->workoutKeyboardCubit.reset();
    d->overlaySheets.reset();
    // The builders must not outlive the services they were given.
    d->pages.reset();
    EngineDevices::uninstall(*d->engine);
}

AppCubit *AppRoot::appCubit() const { return d->appCubit.get(); }
NavigationCubit *AppRoot::navigationCubit() const { return d->navigationCubit.get(); }
AlertCubit *AppRoot::alertCubit() const { return d->alertCubit.get(); }
WorkoutSessionCubit *AppRoot::workoutSessionCubit() const { return d->workoutSessionCubit.get(); }
WorkoutKeyboardCubit *AppRoot::workoutKeyboardCubit() const { return d->workoutKeyboardCubit.get(); }
AssistantCubit *AppRoot::assistantCubit() const { return d->coach ? &d->coach->cubit() : nullptr; }
router::StackHostModel *AppRoot::rootHost() const { return d->rootHost; }
CustomMaterialApp *AppRoot::frame() const { return d->frame.get(); }
QQuickWindow *AppRoot::window() const { return d->window.get(); }

void AppRoot::applyLocale() {
    AppLocale locale = d->appCubit->state().locale;
    // A locale the catalogue does not know (the C or POSIX locale of a bare
    // machine among them) shows American English, said once per such locale.
    if (!isSupportedLocale(locale)) {
        if (d->unsupportedLocale != locale) {
            d->unsupportedLocale = locale;
            KorvellaLogger::log(QStringLiteral("[AppRoot.applyLocale] no catalogue for the locale \"%1\": "
                                               "texts are shown in American English")
                                    .arg(locale.toString()),
                                EKorvellaLoggerLevels::info);
        }
        locale = AppLocale{QStringLiteral("en"), QString(), QStringLiteral("US")};
    }
    setAppLocale(locale);
}

void AppRoot::show() {
    QQmlComponent component(d->engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/shell/root/KorvellaRoot.qml")));
    std::unique_ptr<QObject> created(component.createWithInitialProperties({{QStringLiteral("root"), QVariant::fromValue(this)}}));
    auto *window = qobject_cast<QQuickWindow *>(created.get());
    if (!window) throw std::runtime_error(("the root view could not be created: " + component.errorString()).toStdString());
    created.release();
    d->window.reset(window);
    runGuarded(this, QStringLiteral("root router start"), &AppRoot::startRouter);
    startLaunchTasks();
}

GuardedTask AppRoot::startRouter() { co_await d->appRouter->start(); }

}  // namespace korvella
