#include "shell/root/app_pages.h"

#include <QQuickItem>

#include "features/account/pages/account_pages.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/body/pages/body_pages.h"
#include "features/equipment_profiles/pages/equipment_profiles_pages.h"
#include "features/exercises/pages/exercises_pages.h"
#include "features/feature_context.h"
#include "features/home/pages/home_pages.h"
#include "features/insights/pages/insights_pages.h"
#include "features/insights/view/chart_card_source.h"
#include "features/nutrition/pages/nutrition_pages.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "features/set_entry/pages/exercise_video_players.h"
#include "features/settings/pages/settings_pages.h"
#include "features/setup/pages/setup_pages.h"
#include "shell/root/setup_shell_hooks.h"
#include "features/train/pages/train_pages.h"
#include "features/welcome/welcome_overlay.h"
#include "features/workout/cubit/workout_list_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_rest_timer.h"
#include "features/workout/pages/workout_pages.h"
#include "features/workout_history/cubit/workout_session_running_protocol.h"
#include "features/workout_history/pages/workout_history_pages.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "navigation/route_args.h"
#include "navigation/route_args_workout.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/device/app_state_source.h"
#include "platform/device/audio_recorder.h"
#include "platform/device/camera.h"
#include "platform/device/photo_library.h"
#include "platform/device/photo_picker.h"
#include "platform/device/shared_prefs.h"
#include "platform/device/documents_folder.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/analytics/analytics_service.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/authentication/authentication_service.h"
#include "services/auth/sign_out_service.h"
#include "services/database/data_service.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/feedback/feedback_service.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "services/notifications/notification_service.h"
#include "services/notifications/url_launcher.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/share/share_helper.h"
#include "services/user/user_service.h"
#include "services/video/video_cache_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"
#include "shell/app_config.h"
#include "shell/chrome/app_navigation_adapter.h"
#include "shell/chrome/navigation_cubit.h"
#include "shell/frame/progress_overlay_controller.h"
#include "shell/navigator_keys.h"
#include "shell/registry/service_locator.h"
#include "shell/router/developer_routes.h"
#include "shell/router/stack_router.h"
#include "shell/state/app_cubit.h"
#include "domain/user/korvella_user.h"
#include "shell/state/app_settings_adapter.h"
#include "ui/overlay_modal_sheets.h"
#include "features/achievements/pages/achievements_pages.h"
#include "services/gamification/gamification_service.h"

#include <optional>

namespace korvella {

namespace {

// The registry's service of type T, kept in `keep` as long as the pages.
template <typename T>
T &kept(di::ServiceLocator &locator, std::vector<std::shared_ptr<void>> &keep) {
    std::shared_ptr<T> found = locator.get<T>();
    keep.push_back(found);
    return *found;
}

// The same, or null where the registry has none.
template <typename T>
T *keptIfRegistered(di::ServiceLocator &locator, std::vector<std::shared_ptr<void>> &keep) {
    return locator.isRegistered<T>() ? &kept<T>(locator, keep) : nullptr;
}

// The app's sign-out and reset, as the settings page's log out runs it.
QCoro::Task<void> signOutAndResetApp(di::ServiceLocator *locator, WorkoutSessionCubit *session, bool discardLocalOnly) {
    SignOutServices services{*locator->get<UserService>(),
                             *locator->get<FeedbackServiceProtocol>(),
                             *locator->get<WorkoutPlanServiceProtocol>(),
                             *locator->get<UserEquipmentProfileServiceProtocol>(),
                             *locator->get<NutritionServiceProtocol>(),
                             *locator->get<ExerciseLogServiceProtocol>(),
                             *locator->get<NotificationServiceProtocol>(),
                             *locator->get<AnalyticsServiceProtocol>(),
                             *locator->get<ExerciseServiceProtocol>(),
                             *session,
                             locator->isRegistered<BodyTrackingServiceProtocol>()
                                 ? locator->get<BodyTrackingServiceProtocol>().get()
                                 : nullptr};
    SignOutOptions options;
    options.discardLocalOnly = discardLocalOnly;
    DataService &data = *locator->get<DataService>();
    SharedPrefs &prefs = *locator->get<SharedPrefs>();
    co_await performSignOutAndReset(services, data, prefs, options);
}

// For the developer flag: the set entry page of the current workout's first
// item, over the train hub's Workout tab, as the workout list opens it.
// A plain coroutine with its arguments by value: the opener that starts it
// may be gone while it waits.
QCoro::Task<void> openSetEntryForDevelopers(WorkoutPlanServiceProtocol *plans, QPointer<router::StackRouter> root) {
        const auto plan = plans->workoutPlan();
        const auto workout = plan ? plan->currentWorkout() : nullptr;
        if (!root || !workout || workout->workoutItems().empty()) {
            KorvellaLogger::log(QStringLiteral("SetEntryRoute: the current plan has no workout with an item to open"),
                                EKorvellaLoggerLevels::warning);
            co_return;
        }
        runDetached(
            [root]() -> QCoro::Task<void> {
                if (!root) co_return;
                router::RouteValue hub{QStringLiteral("TrainRoute"), nullptr, {}};
                auto pushed = root->push(std::move(hub));
                co_await std::move(pushed);
            },
            QStringLiteral("developer route TrainRoute"));
        router::StackRouter *tab = nullptr;
        for (int i = 0; i < 200 && !tab; ++i) {
            co_await sleepFor(std::chrono::milliseconds(25));
            if (!root) co_return;
            const router::ActiveRoute *top = root->top();
            if (top && top->name() == QLatin1String("TrainRoute") && top->childTabs() && top->childTabs()->count() > 1)
                tab = top->childTabs()->tab(1)->childStack();
        }
        if (!tab) co_return;
        router::RouteValue route = router::makeRoute(router::SetEntryRouteArgs{
            .workoutViewMode = WorkoutViewMode::inactive,
            .workoutItem = workout->workoutItems().front(),
            .workoutListCubit = static_cast<WorkoutListCubit *>(nullptr)});
        runDetached(
            [target = QPointer<router::StackRouter>(tab), route = std::move(route)]() -> QCoro::Task<void> {
                if (!target) co_return;
                router::RouteValue value = route;
                auto pushed = target->push(std::move(value));
                co_await std::move(pushed);
            },
            QStringLiteral("developer route SetEntryRoute"));
}

DeveloperRouteOpener setEntryDeveloperRoute(WorkoutPlanServiceProtocol *plans) {
    return [plans](QPointer<router::StackRouter> root) { return openSetEntryForDevelopers(plans, std::move(root)); };
}

// For the developer flag: the nutrition tab with the tab of `tab` active.
QCoro::Task<void> openNutritionTabForDevelopers(QString tab, QPointer<router::StackRouter> root) {
    if (!root) co_return;
    runDetached(
        [root]() -> QCoro::Task<void> {
            if (!root) co_return;
            router::RouteValue section{QStringLiteral("NutritionRoute"), nullptr, {}};
            auto pushed = root->push(std::move(section));
            co_await std::move(pushed);
        },
        QStringLiteral("developer route NutritionRoute"));
    for (int i = 0; i < 200; ++i) {
        co_await sleepFor(std::chrono::milliseconds(25));
        if (!root) co_return;
        const router::ActiveRoute *top = root->top();
        if (top && top->name() == QLatin1String("NutritionRoute") && top->childTabs()) {
            const int index = top->childTabs()->indexOf(tab);
            if (index >= 0) top->childTabs()->setActiveIndex(index);
            co_return;
        }
    }
}

DeveloperRouteOpener nutritionTabDeveloperRoute(const QString &tab) {
    return [tab](QPointer<router::StackRouter> root) { return openNutritionTabForDevelopers(tab, std::move(root)); };
}

const QStringList kNutritionTabs{QStringLiteral("NutritionHistoryRoute"), QStringLiteral("DayJournalRoute"),
                                 QStringLiteral("MealsRoute")};

// The insights chart cards over the registry's services, following the app's language.
std::unique_ptr<ChartCardSource> makeChartCards(di::ServiceLocator &locator, std::vector<std::shared_ptr<void>> &keep,
                                                const AppPageContext &context, FrameScheduler &frames) {
    auto &users = kept<UserService>(locator, keep);
    ChartCardSource::Services charts;
    charts.card.share.share = keptIfRegistered<ShareHelper>(locator, keep);
    charts.card.share.analytics = &kept<AnalyticsService>(locator, keep);
    charts.card.share.progress = ProgressOverlayController::of(context.engine);
    charts.card.share.haptics = &context.haptics;
    charts.card.charts.dataAnalysis = &kept<DataAnalysisServiceProtocol>(locator, keep);
    charts.card.charts.generator = &kept<WorkoutPlanGeneratorServiceProtocol>(locator, keep);
    charts.card.charts.frames = &frames;
    charts.card.charts.currentUser = [users = &users] { return users->currentUser(); };
    charts.card.charts.unitSystem = [users = &users] {
        const auto user = users->currentUser();
        return user ? user->unitSystem() : UnitSystem::metric;
    };
    charts.card.appLocale = [app = &context.app] { return app->state().locale.toString(); };
    charts.followLanguage = [app = &context.app](ChartCardModel *card) {
        app->listen(card, [card](const AppState &state) { card->setAppLocale(state.locale.toString()); });
    };
    return std::make_unique<ChartCardSource>(std::move(charts));
}

}  // namespace

struct AppPages::Private {
    Private(NavigationCubit &navigation, AppCubit &app, WorkoutSessionCubit &session)
        : navigation(navigation), settings(app), restTimer(session) {}
    std::vector<std::shared_ptr<void>> services;
    AppNavigationAdapter navigation;
    AppSettingsAdapter settings;
    WorkoutSessionRestTimer restTimer;
    std::optional<FeatureContext> features;
    // The home page's welcome overlay, over the overlay navigator.
    std::unique_ptr<WelcomeOverlay> welcome;
    // The insights chart cards of the insights page and the home card.
    QtFrameScheduler chartFrames;
    std::unique_ptr<ChartCardSource> chartCards;
};

AppPages::AppPages(router::PageRegistry &pages, const AppPageContext &context)
    : pages_(pages), d(std::make_unique<Private>(context.navigation, context.app, context.session)) {
    di::ServiceLocator &locator = context.locator;
    auto &keep = d->services;
    auto &urlLauncher = kept<UrlLauncherProtocol>(locator, keep);
    auto *videoCache = keptIfRegistered<VideoCacheService>(locator, keep);
    ExerciseVideoPlayerCubit::Services videoPlayer =
        exerciseVideoPlayerServices(videoCache, &urlLauncher, AppConfig::instance().settings().videoSearchUrl);
    // The welcome overlay shows the coach's character, which the welcome
    // feature cannot reach itself: the shell hands it the character's view.
    d->welcome = std::make_unique<WelcomeOverlay>(WelcomeOverlay::Services{
        .engine = &context.engine,
        .host = [] { return qobject_cast<QQuickItem *>(overlayNavigatorKey().navigator()); },
        .prefs = &kept<SharedPrefs>(locator, keep),
        .haptics = &context.haptics,
        .characterView = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/SpotCharacter.qml")),
    });
    d->chartCards = makeChartCards(locator, keep, context, d->chartFrames);
    d->features.emplace(FeatureContext{
        .users = kept<UserService>(locator, keep),
        .plans = kept<WorkoutPlanServiceProtocol>(locator, keep),
        .logs = kept<ExerciseLogService>(locator, keep),
        .generator = kept<WorkoutPlanGeneratorServiceProtocol>(locator, keep),
        .prefs = kept<SharedPrefs>(locator, keep),
        .healthKit = kept<HealthKitServiceProtocol>(locator, keep),
        .analytics = kept<AnalyticsService>(locator, keep),
        .feedback = kept<FeedbackService>(locator, keep),
        .notifications = kept<NotificationService>(locator, keep),
        .nutrition = kept<NutritionServiceProtocol>(locator, keep),
        .urlLauncher = urlLauncher,
        .haptics = context.haptics,
        .recorder = keptIfRegistered<AudioRecorder>(locator, keep),
        .share = keptIfRegistered<ShareHelper>(locator, keep),
        .exercises = keptIfRegistered<ExerciseService>(locator, keep),
        .equipmentProfiles = keptIfRegistered<UserEquipmentProfileService>(locator, keep),
        .bodyTracking = keptIfRegistered<BodyTrackingServiceProtocol>(locator, keep),
        .videoCache = videoCache,
        .dataAnalysis = &kept<DataAnalysisServiceProtocol>(locator, keep),
        .videoCaching = [locator = &locator]() -> VideoCachingSwitch * {
            return locator->isRegistered<VideoCacheService>() ? locator->get<VideoCacheService>().get() : nullptr;
        },
        .progress = *ProgressOverlayController::of(context.engine),
        .dialogs = context.dialogs,
        .webSiteUrl = AppConfig::instance().settings().webSiteUrl,
        .videoPlayer = videoPlayer,
        .makeVideoPlayer = exerciseVideoPlayerMaker(videoPlayer),
        .videoPlayerView = exerciseVideoPlayerView(),
        .makeAuthentication = [locator = &locator]() -> std::shared_ptr<AuthenticationServiceProtocol> {
            return locator->isRegistered<AuthenticationService>() ? locator->get<AuthenticationService>() : nullptr;
        },
        .data = keptIfRegistered<DataService>(locator, keep),
        .videoCacheSize = videoCache ? std::function<QString()>([videoCache] { return videoCache->getFormattedCacheSize(); })
                                     : nullptr,
        .overlaySheets = context.overlaySheets ? std::make_shared<OverlayModalSheets>(context.overlaySheets) : nullptr,
        .alert = context.alert,
        .navigation = d->navigation,
        .app = d->settings,
        .navigationHolder = &context.navigation,
        .appStateHolder = &context.app,
        .session = context.session,
        .running = context.running,
        .restTimer = d->restTimer,
        .keyboard = context.keyboard,
        .coach = &context.coach,
        .nutritionCoach = &context.coach,
        .coachBusy = &context.coach.busy(),
        .coachPresence = context.coachPresence,
        .celebration = context.celebration,
        .welcome = d->welcome.get(),
        .chartCards = d->chartCards.get(),
        .cameras = keptIfRegistered<CameraProvider>(locator, keep),
        .photoLibrary = keptIfRegistered<PhotoLibrary>(locator, keep),
        .photoPicker = keptIfRegistered<PhotoPicker>(locator, keep),
        .appState = keptIfRegistered<AppStateSource>(locator, keep),
        .crashReporter = keptIfRegistered<CrashReporterProtocol>(locator, keep),
        .gamification = keptIfRegistered<GamificationServiceProtocol>(locator, keep),
        .documents = locator.isRegistered<DocumentsFolder>() ? locator.get<DocumentsFolder>() : nullptr,
    });
    d->features->signOutAndReset = [locator = &locator, session = &context.session](bool discardLocalOnly) {
        return signOutAndResetApp(locator, session, discardLocalOnly);
    };
    const FeatureContext &features = *d->features;

    registerWorkoutHistoryPages(pages, features);
    registerExercisePages(pages, features);
    registerEquipmentProfilePages(pages, features);
    registerTrainPages(pages, features);
    registerWorkoutPages(pages, features);
    registerHomePages(pages, features);
    registerAccountPages(pages, features);
    registerSetupPages(pages, features,
                       setupShellHooks(context.app, {.health = &features.healthKit,
                                                     .users = &features.users,
                                                     .equipmentProfiles = features.equipmentProfiles}));
    registerSettingsPages(pages, features);
    registerBodyPages(pages, features);
    registerNutritionPages(pages, features);
    registerInsightsPages(pages, features);
    registerAchievementsPages(pages, features, [locator = &locator]() -> GamificationService * {
        return locator->isRegistered<GamificationService>() ? locator->get<GamificationService>().get() : nullptr;
    });
    registerDeveloperRoute(QStringLiteral("SetEntryRoute"), setEntryDeveloperRoute(&features.plans));
    for (const QString &tab : kNutritionTabs) registerDeveloperRoute(tab, nutritionTabDeveloperRoute(tab));
}

AppPages::~AppPages() {
    unregisterDeveloperRoute(QStringLiteral("SetEntryRoute"));
    for (const QString &tab : kNutritionTabs) unregisterDeveloperRoute(tab);
    unregisterWorkoutHistoryPages(pages_);
    unregisterExercisePages(pages_);
    unregisterEquipmentProfilePages(pages_);
    unregisterTrainPages(pages_);
    unregisterWorkoutPages(pages_);
    unregisterHomePages(pages_);
    unregisterAccountPages(pages_);
    unregisterSetupPages(pages_);
    unregisterSettingsPages(pages_);
    unregisterBodyPages(pages_);
    unregisterNutritionPages(pages_);
    unregisterInsightsPages(pages_);
    unregisterAchievementsPages(pages_);
}

}  // namespace korvella
