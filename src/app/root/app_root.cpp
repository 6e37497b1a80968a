#include "app/root/app_root.h"

#include "app/app_config.h"
#include "app/frame/custom_material_app.h"
#include "app/frame/progress_overlay_controller.h"
#include "l10n/supported_locales.h"
#include "app/models/workout_plan/exercise_service_protocol.h"
#include "app/navigation/navigation_cubit.h"
#include "app/navigation/navigation_cubit_reports.h"
#include "app/navigator_keys.h"
#include "app/pages/app_pages.h"
#include "utilities/services/workout_plan/exercise_service.h"
#include "utilities/services/workout_plan/user_equipment_profile_service.h"
#include "app/router/auth_guard.h"
#include "app/router/route_table.h"
#include "app/router/router_hosts.h"
#include "app/router/router_observer.h"
#include "app/router/stack_router.h"
#include "app/session/workout_session_adapter.h"
#include "app/state/app_cubit.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "authentication/authentication_service.h"
#include "di/configure_dependencies.h"
#include "di/service_locator.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/assistant/cubit/daily_briefing_coach_protocol.h"
#include "features/assistant/domain/tools/rich_card_data/rich_card_factory.h"
#include "features/assistant/view/assistant_character_presenter.h"
#include "features/assistant/view/assistant_page_presenter.h"
#include "features/assistant/view/coach_view_registry.h"
#include "features/assistant/view/feed/answer/answer_sheets.h"
#include "features/assistant/view/feed/answer/retake_photo_actions.h"
#include "features/assistant/view/feed/answer_feed_presenter.h"
#include "features/assistant/view/feed/input/workout_completed/workout_completed_view_entry.h"
#include "features/assistant/view/feed/answer/workout_answer_view_entry.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "app/pages/coach_workout_card.h"
#include "utilities/components/overlay_modal_sheets.h"
#include "features/assistant/view/feed/input_feed_presenter.h"
#include "features/assistant/view/feed/coach_feed_actions.h"
#include "platform/apple/haptics.h"
#include "utilities/ai_text_box/ai_text_box_cubit.h"
#include "utilities/ai_text_box/ai_text_box_maker.h"
#include "utilities/components/safe_markdown_document.h"
#include "core/id_generator.h"
#include "features/assistant/view/onboarding_view_makers.h"
#include "features/assistant/view/history/coach_history_launcher.h"
#include "features/assistant/view/plan_building_host.h"
#include "features/assistant/view/guided_view_makers.h"
#include "app/root/coach_guided_sheets.h"
#include "app/root/coach_adapters.h"
#include "features/assistant/cubit/user_service_coach_writes.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_controller.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_draft_storage.h"
#include "app/root/launch_tasks.h"
#include "core/clock.h"
#include "core/temporary_files.h"
#include "platform/ai/generative_model.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/embedded_auth_backend.h"
#include "platform/cloud/file_storage.h"
#include "utilities/services/remote_values/remote_values_service.h"
#include "features/workout/cubit/personal_record_celebration.h"
#include "platform/device/audio_recorder.h"
#include "platform/device/documents_folder.h"
#include "platform/device/photo_picker.h"
#include "utilities/services/share/share_helper.h"
#include "l10n/translations.h"
#include "platform/apple/live_activities.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/device/app_state_source.h"
#include "platform/device/sound_player.h"
#include "platform/device/wake_lock.h"
#include "platform/device/shared_prefs.h"
#include "app/models/user/korvella_user.h"
#include "app/models/user/user_body_metrics.h"
#include "utilities/components/adaptive_dialog.h"
#include "utilities/components/safe_markdown.h"
#include "utilities/components/overlay_sheet_host.h"
#include "utilities/services/analytics/analytics_service.h"
#include "utilities/services/database/data_service.h"
#include "utilities/services/feedback/feedback_service.h"
#include "utilities/services/health_kit/health_kit_service_protocol.h"
#include "utilities/services/notifications/notification_service.h"
#include "utilities/services/notifications/url_launcher.h"
#include "utilities/services/nutrition/nutrition_service_protocol.h"
#include "utilities/services/video/video_cache_service.h"
#include "utilities/services/user/user_service.h"
#include "utilities/services/watch/watch_service.h"
#include "utilities/services/workout_plan/exercise_log_service.h"
#include "utilities/services/workout_plan/timer_service.h"
#include "utilities/services/workout_plan_generator/workout_plan_generator_service_protocol.h"
#include "utilities/services/workout_plan/workout_plan_service_protocol.h"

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
    // The catalogue service and the profile service, for the exercise sheets
    // (null where the registry has none).
    std::shared_ptr<ExerciseService> exerciseCatalogue;
    std::shared_ptr<UserEquipmentProfileService> equipmentProfiles;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<WorkoutPlanServiceProtocol> workoutPlans;
    std::shared_ptr<ExerciseLogService> exerciseLogs;
    std::shared_ptr<WorkoutPlanGeneratorServiceProtocol> generator;
    std::shared_ptr<HealthKitServiceProtocol> healthKit;
    std::shared_ptr<NutritionServiceProtocol> nutrition;
    // The app-wide coach, its answers to the shell, and the launch tasks.
    std::unique_ptr<CoachNavigationAdapter> coachNavigation;
    std::unique_ptr<UserServiceCoachWrites> coachUserWrites;
    std::unique_ptr<SharedPrefsConversationalOnboardingDraftStorage> onboardingDraft;
    std::unique_ptr<DefaultConversationalOnboardingControllerFactory> onboardingControllers;
    std::unique_ptr<CoachAppStateAdapter> coachAppState;
    std::unique_ptr<CoachSessionAdapter> coachSession;
    QtFrameScheduler coachFrames;
    RichCardFactory coachCards;  // the cards under the coach's text answers
    std::shared_ptr<GenerativeModelClient> modelClient;
    std::shared_ptr<RemoteValuesServiceProtocol> remoteValues;
    std::shared_ptr<DocumentDatabase> documents;
    std::shared_ptr<DocumentsFolder> documentsFolder;  // where the photo cards' files may lie
    std::shared_ptr<CloudFunctions> functions;  // the coach's cloud fallbacks
    std::shared_ptr<EmbeddedAuthBackend> cloudAuth;  // who the coach's photo upload acts for
    std::unique_ptr<AssistantCubit> assistantCubit;
    std::unique_ptr<CoachStatusAdapter> coachStatus;
    // The account pages hold the coach's presence without owning it.
    std::shared_ptr<CoachPresenceProtocol> coach;
    std::shared_ptr<GamificationMigrationProtocol> gamification;
    std::unique_ptr<LaunchTasks> launchTasks;
    bool signUpRedirectLogged = false;
    // The registry's device layers: the URL launcher, the voice recorder of
    // the AI text boxes, the share sheet's helper, and the photo picker and
    // the haptics the views' holders reach through appPhotoPicker() and
    // appHaptics().
    std::shared_ptr<UrlLauncherProtocol> urlLauncher;
    std::shared_ptr<AudioRecorder> recorder;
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
    // The coach page in the frame's coach layer: its presenter, the views its
    // feeds host by name and the way into the conversation history.
    std::unique_ptr<CoachViewRegistry> coachViews;
    std::unique_ptr<AssistantPagePresenter> coachPage;
    std::unique_ptr<CoachHistoryLauncher> coachHistory;
    // The app's one handle to the character on screen, and its placement.
    std::unique_ptr<AssistantCharacterKey> characterKey;
    std::unique_ptr<AssistantCharacterPresenter> coachCharacter;
    std::unique_ptr<PlanBuildingHost> coachPlanBuilding;
    // The coach page's answer feed: its presenter, the calls its views make,
    // the long-press sheets, the retake row, the link opener and the maker of
    // its text boxes (over the registry's voice recorder).
    std::unique_ptr<CoachFeedActions> coachFeedActions;
    std::unique_ptr<AnswerFeedPresenter> coachFeed;
    std::unique_ptr<AnswerSheets> coachAnswerSheets;
    std::unique_ptr<RetakePhotoActions> coachRetake;
    std::unique_ptr<MarkdownLinkOpener> coachLinks;
    std::unique_ptr<AiTextBoxMaker> coachTextBoxes;
    // The coach page's input feed: what the coach asks right now.
    std::unique_ptr<InputFeedPresenter> coachInputs;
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

AppRoot::AppRoot(di::ServiceLocator &locator, QQmlEngine &engine, AppRootEnvironment environment, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>()) {
    d->engine = &engine;
    d->urlLauncher = locator.get<UrlLauncherProtocol>();
    d->recorder = locator.get<AudioRecorder>();
    d->shareHelper = locator.get<ShareHelper>();
    // The views' holders pick photos through the app's picker, with the
    // camera layer, from here on.
    d->photoPicker = locator.get<PhotoPicker>();
    setAppPhotoPicker(d->photoPicker.get());
    d->haptics = locator.get<Haptics>();
    setAppHaptics(d->haptics.get());
    d->users = locator.get<UserService>();
    d->prefs = locator.get<SharedPrefs>();
    d->analytics = locator.get<AnalyticsService>();
    d->feedback = locator.get<FeedbackService>();
    d->exercises = locator.get<ExerciseServiceProtocol>();
    if (locator.isRegistered<ExerciseService>()) d->exerciseCatalogue = locator.get<ExerciseService>();
    if (locator.isRegistered<UserEquipmentProfileService>())
        d->equipmentProfiles = locator.get<UserEquipmentProfileService>();
    d->notifications = locator.get<NotificationService>();
    d->workoutPlans = locator.get<WorkoutPlanServiceProtocol>();
    d->exerciseLogs = locator.get<ExerciseLogService>();
    d->generator = locator.get<WorkoutPlanGeneratorServiceProtocol>();
    d->healthKit = locator.get<HealthKitServiceProtocol>();
    d->nutrition = locator.get<NutritionServiceProtocol>();
    d->gamification = locator.get<GamificationMigrationProtocol>();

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
    // 6b. The coach, after the session it follows.
    createCoach(locator);
    // 7. WorkoutKeyboardCubit, with the analytics service and AppCubit's unit
    // system; its timer key opens sheets on the overlay navigator.
    d->overlaySheets = std::make_unique<OverlaySheetHost>();
    d->workoutKeyboardCubit = std::make_unique<WorkoutKeyboardCubit>(WorkoutKeyboardCubit::Services{
        .analytics = d->analytics.get(),
        .unitSystem = [app = d->appCubit.get()] { return app->state().unitSystem; },
        .haptics = nullptr,
        .overlayKey = &overlayNavigatorKey(),
        .overlaySheets = d->overlaySheets.get(),
        .playRestOverSound = [session = d->workoutSessionCubit.get()] { runDetached(session->playRestOverSound()); },
    });

    // The personal-record celebration over the frame.
    PersonalRecordBarController::Services recordBar;
    recordBar.share = d->shareHelper.get();
    recordBar.analytics = d->analytics.get();
    recordBar.progress = ProgressOverlayController::of(engine);
    d->celebration = std::make_unique<PersonalRecordCelebration>(std::move(recordBar));
    d->appCubit->listen(d->celebration.get(), [celebration = d->celebration.get()](const AppState &state) {
        celebration->appStateChanged(state.unitSystem);
    });

    // Every feature's pages (app/pages/app_pages.cpp).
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
            .coach = *d->assistantCubit,
            .coachPresence = d->coach,
            .celebration = d->celebration.get(),
            .dialogs = [this, &engine]() -> AdaptiveDialogPresenterProtocol * {
                if (!d->dialogs && d->window) {
                    d->dialogs = std::make_unique<ItemAdaptiveDialogPresenter>(engine, d->window->contentItem(),
                                                                               d->window->contentItem());
                }
                return d->dialogs.get();
            },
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
            .briefingCoach = *d->assistantCubit,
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
    d->coachPage = std::make_unique<AssistantPagePresenter>(*d->assistantCubit, d->feedback.get());
    d->coachHistory = std::make_unique<CoachHistoryLauncher>(*d->assistantCubit, *d->overlaySheets, d->alertCubit.get());
    d->characterKey = std::make_unique<AssistantCharacterKey>();
    d->coachCharacter = std::make_unique<AssistantCharacterPresenter>(*d->assistantCubit, *d->characterKey,
                                                                      d->coachFrames, appClock());
    d->coachPlanBuilding = std::make_unique<PlanBuildingHost>(
        *d->assistantCubit, [key = QPointer<AssistantCharacterKey>(d->characterKey.get())] {
            if (key) key->triggerBounce();
        },
        appHaptics());
    createCoachFeed(engine);
    d->frame->registerCoachView(QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/AssistantPage.qml")),
                                {{QStringLiteral("coach"), QVariant::fromValue(d->assistantCubit.get())},
                                 {QStringLiteral("feed"), QVariant::fromValue(d->coachFeed.get())},
                                 {QStringLiteral("inputs"), QVariant::fromValue(d->coachInputs.get())},
                                 {QStringLiteral("sheets"), QVariant::fromValue(d->coachAnswerSheets.get())},
                                 {QStringLiteral("retake"), QVariant::fromValue(d->coachRetake.get())},
                                 {QStringLiteral("linkOpener"), QVariant::fromValue(d->coachLinks.get())},
                                 {QStringLiteral("textBoxMaker"), QVariant::fromValue(d->coachTextBoxes.get())},
                                 {QStringLiteral("character"), QVariant::fromValue(d->coachCharacter.get())},
                                 {QStringLiteral("planBuilding"), QVariant::fromValue(d->coachPlanBuilding.get())},
                                 {QStringLiteral("presenter"), QVariant::fromValue(d->coachPage.get())},
                                 {QStringLiteral("registry"), QVariant::fromValue(d->coachViews.get())},
                                 {QStringLiteral("history"), QVariant::fromValue(d->coachHistory.get())}});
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
    // Data analysis and gamification are not registered yet: their finish
    // steps fail as the finish handles failures.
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


void AppRoot::createCoachFeed(QQmlEngine &engine) {
    AssistantCubit &coach = *d->assistantCubit;
    d->coachFeedActions = std::make_unique<CoachFeedActions>(coach);
    d->coachFeed = std::make_unique<AnswerFeedPresenter>(*d->coachFeedActions);
    d->coachFeed->follow(coach);
    d->coachAnswerSheets = std::make_unique<AnswerSheets>(coach, *d->coachFeedActions, appHaptics(),
                                                          d->overlaySheets.get());
    d->coachAnswerSheets->setFeedback(d->feedback.get());
    d->coachRetake = std::make_unique<RetakePhotoActions>(*d->coachFeedActions, appHaptics());
    d->coachLinks = std::make_unique<MarkdownLinkOpener>(*d->urlLauncher);
    d->coachInputs = std::make_unique<InputFeedPresenter>();
    d->coachInputs->follow(coach);
    // The guided flows' answer views; their sheets open on the overlay, above the coach.
    registerGuidedInputViews(
        *d->coachViews,
        {.pickMuscles = [pages = QPointer<OverlaySheetHost>(d->overlaySheets.get())](std::vector<SplitCategory> current) {
             return pickMusclesAboveCoach(pages, nullptr, std::move(current));
         },
         .pickTime = [pages = QPointer<OverlaySheetHost>(d->overlaySheets.get())](QTime initial) {
             return pickTimeAboveCoach(pages, initial, Translations().time());
         },
         .showNextButton = [coach = QPointer<AssistantCubit>(&coach)] { if (coach) coach->showNextButtonNow(); },
         .hideNextButton = [coach = QPointer<AssistantCubit>(&coach)] { if (coach) coach->hideNextButton(); },
         .clock = &appClock(),
         .frames = &d->coachFrames});
    // After a finished workout: its statistics, cards and celebrations. Data
    // analysis, gamification and the celebrations are not registered yet: the
    // model shows what it can without them.
    registerWorkoutCompletedView(
        *d->coachViews,
        {.services =
             [this, progress = ProgressOverlayController::of(engine)] {
                 WorkoutCompletedModel::Services s;
                 s.feedback = d->feedback.get();
                 s.functions = d->functions.get();
                 s.share = d->shareHelper.get();
                 s.analytics = d->analytics.get();
                 s.progress = progress;
                 s.alert = d->alertCubit.get();
                 s.frames = &d->coachFrames;
                 s.showNextButton = [coach = QPointer<AssistantCubit>(d->assistantCubit.get())] {
                     if (coach) coach->showNextButtonNow();
                 };
                 s.currentUser = [users = d->users] { return users->currentUser(); };
                 s.unitSystem = [users = d->users] {
                     const auto user = users->currentUser();
                     return user ? user->unitSystem() : UnitSystem::metric;
                 };
                 return s;
             },
         .data = [coach = QPointer<AssistantCubit>(&coach)]() -> SupplementaryDataPtr {
             return coach ? coach->state().supplementaryData : nullptr;
         }});
    // The coach's workout answer: its destinations sheet rises above the coach.
    registerWorkoutAnswerView(
        *d->coachViews,
        {.services =
             [this, progress = ProgressOverlayController::of(engine),
              sheets = std::make_shared<OverlayModalSheets>(d->overlaySheets.get())] {
                 const QPointer<AssistantCubit> coach(d->assistantCubit.get());
                 WorkoutAnswerModel::Services s;
                 s.plans = d->workoutPlans.get();
                 s.alert = d->alertCubit.get();
                 s.navigation = d->coachNavigation.get();
                 s.sheets = sheets.get();
                 s.session = d->coachSession.get();
                 s.deactivate = [coach] {
                     if (coach) coach->deactivate();
                 };
                 s.inWorkoutModification = [coach] {
                     return coach && coach->state().mode == AssistantMode::workoutModification;
                 };
                 s.unitSystem = [users = d->users] {
                     const auto user = users->currentUser();
                     return user ? user->unitSystem() : UnitSystem::metric;
                 };
                 s.workoutCard = [this, progress](std::shared_ptr<Workout> workout) {
                     return coachWorkoutCard(std::move(workout), {.share = d->shareHelper.get(),
                                                                  .analytics = d->analytics.get(),
                                                                  .progress = progress,
                                                                  .haptics = &appHaptics()});
                 };
                 return s;
             },
         .answerFor = [coach = QPointer<AssistantCubit>(&coach)](
                          const QString &key) -> std::shared_ptr<const AssistantStreamWorkoutAnswer> {
             if (!coach) return nullptr;
             for (const auto &item : coach->state().answerStream)
                 if (item && item->key == key) return std::dynamic_pointer_cast<const AssistantStreamWorkoutAnswer>(item);
             return nullptr;
         }});
    AudioRecorder *recorder = d->recorder.get();
    d->coachTextBoxes = std::make_unique<AiTextBoxMaker>(
        [this, recorder, progress = ProgressOverlayController::of(engine)](
            AiTextBoxInputs inputs, std::function<void(QString)> submit, std::function<void(QString)> submitAudio) {
            AiTextBoxServices services{
                .showAlert = [alert = d->alertCubit.get()](const QString &title, const std::optional<QString> &message) {
                    alert->showAlert(title, message);
                },
                .coach = d->assistantCubit->busy(),
                .recorder = *recorder,
                .showLoading = [progress](const QString &text) {
                    if (progress) progress->show(ProgressOverlayStyle::loading, text);
                },
                .dismissLoading = [progress] {
                    if (progress) progress->dismiss();
                },
                .haptics = appHaptics(),
                .scheduler = appScheduler(),
                .frames = d->coachFrames,
                .ids = appIdGenerator(),
                .recordingFolder = {},
            };
            return new AiTextBoxCubit(std::move(services), std::move(inputs), std::move(submit), std::move(submitAudio));
        });
}


void AppRoot::createCoach(di::ServiceLocator &locator) {
    d->coachNavigation = std::make_unique<CoachNavigationAdapter>(
        *d->navigationCubit, [this]() -> router::StackRouter * { return d->appRouter.get(); });
    d->coachAppState = std::make_unique<CoachAppStateAdapter>(*d->appCubit);
    d->coachSession = std::make_unique<CoachSessionAdapter>(*d->workoutSessionCubit);
    if (locator.isRegistered<GenerativeModelClient>()) d->modelClient = locator.get<GenerativeModelClient>();
    if (locator.isRegistered<RemoteValuesService>()) d->remoteValues = locator.get<RemoteValuesService>();
    if (locator.isRegistered<DocumentDatabase>()) d->documents = locator.get<DocumentDatabase>();
    if (locator.isRegistered<CloudFunctions>()) d->functions = locator.get<CloudFunctions>();

    AssistantCubit::Services s;
    s.alert = d->alertCubit.get();
    s.navigation = d->coachNavigation.get();
    s.appState = d->coachAppState.get();
    s.session = d->coachSession.get();
    s.analytics = d->analytics.get();
    s.notifications = d->notifications.get();
    s.feedback = d->feedback.get();
    s.crashReporter = d->crashReporter.get();
    s.remoteValues = d->remoteValues.get();
    s.prefs = d->prefs.get();
    s.tools.users = d->users.get();
    s.tools.nutrition = d->nutrition.get();
    d->coachUserWrites = std::make_unique<UserServiceCoachWrites>(*d->users);
    s.userWrites = d->coachUserWrites.get();
    // The conversational onboarding opens once the coach's registry of views
    // by name serves every view its steps name.
    d->coachViews = std::make_unique<CoachViewRegistry>();
    registerCoachViews(*d->coachViews);
    registerPlanRevealView(*d->coachViews,
                           {.workoutPlan = [plans = d->workoutPlans] { return plans->workoutPlan(); },
                            .nutritionPlan = [users = d->users]() -> std::shared_ptr<NutritionPlan> {
                                const auto user = users->currentUser();
                                return user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;
                            }});
    d->onboardingDraft = std::make_unique<SharedPrefsConversationalOnboardingDraftStorage>(*d->prefs);
    d->onboardingControllers = std::make_unique<DefaultConversationalOnboardingControllerFactory>(
        ConversationalOnboardingControllerServices{.draft = d->onboardingDraft.get(),
                                                   .profiles = d->equipmentProfiles.get(),
                                                   .escapeName = escapeMarkdown},
        [views = d->coachViews.get()] { return views->names(); });
    s.onboardingControllers = d->onboardingControllers.get();
    s.onboardingDraft = d->onboardingDraft.get();
    if (const QStringList missing = d->onboardingControllers->missingViewNames(); !missing.isEmpty()) {
        KorvellaLogger::log(QStringLiteral("[AppRoot] the conversational onboarding cannot open; views missing: ") +
                                missing.join(QStringLiteral(", ")),
                            EKorvellaLoggerLevels::warning);
    }
    s.tools.exerciseLogs = d->exerciseLogs.get();
    s.tools.exercises = d->exerciseCatalogue.get();
    s.tools.plans = d->workoutPlans.get();
    s.tools.planGenerator = d->generator.get();
    s.tools.health = d->healthKit.get();
    s.tools.firestore = d->documents.get();
    if (locator.isRegistered<DocumentsFolder>()) d->documentsFolder = locator.get<DocumentsFolder>();
    s.tools.documents = d->documentsFolder.get();
    // Body tracking and gamification are not registered yet.
    s.tools.equipmentProfiles = [profiles = d->equipmentProfiles]() -> UserEquipmentProfileServiceProtocol * {
        return profiles.get();
    };
    s.modelClient = d->modelClient.get();
    s.cardFactory = &d->coachCards;
    s.frames = &d->coachFrames;
    s.recordingsDir = appTemporaryFolder();
    s.functions = d->functions.get();
    // The food-photo turn's upload: the file storage is made at the first
    // upload. No nutrition service that logs is registered yet, so the food
    // camera stays closed (nutritionLogging is left unset).
    if (locator.isRegistered<EmbeddedAuthBackend>()) d->cloudAuth = locator.get<EmbeddedAuthBackend>();
    s.cloudIdentity = d->cloudAuth.get();
    if (locator.isRegistered<FileStorage>()) {
        s.storage = [&locator]() -> FileStorage * { return locator.get<FileStorage>().get(); };
    }
    // The coach's rule sends a local user without an account to the sign-up
    // sheet from every page: on once the sign-up sheet has a page, never to
    // the router's plain page (said once until then).
    s.signUpRedirect = [this] {
        if (router::PageRegistry::instance().has(QStringLiteral("AuthenticationRoute"))) return true;
        if (!d->signUpRedirectLogged) {
            d->signUpRedirectLogged = true;
            KorvellaLogger::log(QStringLiteral("[AppRoot] the coach's sign-up redirect waits for the sign-up page"),
                                EKorvellaLoggerLevels::info);
        }
        return false;
    };
    d->assistantCubit = std::make_unique<AssistantCubit>(std::move(s));
    d->coachStatus = std::make_unique<CoachStatusAdapter>(*d->assistantCubit);
    // Closing the coach takes the focus away (the keyboard closes).
    connect(d->assistantCubit.get(), &AssistantCubit::overlayFocusDropRequested, this, [this] {
        if (d->window && d->window->activeFocusItem()) d->window->activeFocusItem()->setFocus(false);
    });
    d->coach = std::shared_ptr<CoachPresenceProtocol>(std::shared_ptr<void>(), &d->assistantCubit->presence());
    // The briefing notification's entry, while the coach lives.
    overlayNavigatorKey().setDailyBriefingEntry([coach = QPointer<AssistantCubit>(d->assistantCubit.get())] {
        if (coach) runDetached(coach->triggerDailyBriefing());
    });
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
        .showCelebration = {},
        .clock = appClock(),
        .scheduler = appScheduler(),
        .frames = d->coachFrames,
    });
    d->launchTasks->start();
}

AppRoot::~AppRoot() {
    d->launchTasks.reset();
    overlayNavigatorKey().setDailyBriefingEntry({});
    if (&appPhotoPicker() == d->photoPicker.get()) setAppPhotoPicker(nullptr);
    if (&appHaptics() == d->haptics.get()) setAppHaptics(nullptr);
    if (d->assistantCubit) d->assistantCubit->close();
    d->window.reset();
    d->frame.reset();
    d->workoutKeyboardCubit.reset();
    d->overlaySheets.reset();
    // The builders must not outlive the services they were given.
    d->pages.reset();
}

AppCubit *AppRoot::appCubit() const { return d->appCubit.get(); }
NavigationCubit *AppRoot::navigationCubit() const { return d->navigationCubit.get(); }
AlertCubit *AppRoot::alertCubit() const { return d->alertCubit.get(); }
WorkoutSessionCubit *AppRoot::workoutSessionCubit() const { return d->workoutSessionCubit.get(); }
WorkoutKeyboardCubit *AppRoot::workoutKeyboardCubit() const { return d->workoutKeyboardCubit.get(); }
AssistantCubit *AppRoot::assistantCubit() const { return d->assistantCubit.get(); }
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
    QQmlComponent component(d->engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/app/root/KorvellaRoot.qml")));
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
