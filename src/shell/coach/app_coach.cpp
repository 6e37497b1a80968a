#include "shell/coach/app_coach.h"

#include "shell/frame/progress_overlay_controller.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "shell/navigator_keys.h"
#include "shell/coach/coach_adapters.h"
#include "shell/coach/coach_guided_sheets.h"
#include "shell/coach/coach_set_card_demo.h"
#include "shell/coach/coach_workout_card.h"
#include "navigation/route.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "core/temporary_files.h"
#include "shell/registry/service_locator.h"
#include "features/achievements/view/result_views.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/cubit/user_service_coach_writes.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_controller.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_draft_storage.h"
#include "features/assistant/domain/tools/rich_card_data/rich_card_factory.h"
#include "features/assistant/view/assistant_character_presenter.h"
#include "features/assistant/view/assistant_page_presenter.h"
#include "features/assistant/view/coach_view_registry.h"
#include "features/assistant/view/feed/answer/answer_sheets.h"
#include "features/assistant/view/feed/answer/retake_photo_actions.h"
#include "features/assistant/view/feed/answer/nutrition_answer_view_entry.h"
#include "features/assistant/view/feed/answer/workout_answer_view_entry.h"
#include "features/assistant/view/food_camera/nutrition_camera_view_entry.h"
#include "features/assistant/view/feed/answer_feed_presenter.h"
#include "features/assistant/view/feed/coach_feed_actions.h"
#include "features/assistant/view/feed/input/workout_completed/workout_completed_view_entry.h"
#include "features/assistant/view/feed/input_feed_presenter.h"
#include "features/assistant/view/feed/input/custom/tour_views.h"
#include "ui/confetti/confetti_launcher.h"
#include "features/assistant/view/guided_view_makers.h"
#include "features/assistant/view/history/coach_history_launcher.h"
#include "features/assistant/view/onboarding_view_makers.h"
#include "features/assistant/view/plan_building_host.h"
#include "l10n/translations.h"
#include "features/body/domain/photo_analysis_service_protocol.h"
#include "services/body/body_tracking_service_protocol.h"
#include "platform/ai/generative_model.h"
#include "platform/apple/haptics.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/embedded_auth_backend.h"
#include "platform/cloud/file_storage.h"
#include "platform/device/audio_recorder.h"
#include "platform/device/camera.h"
#include "platform/device/photo_picker.h"
#include "platform/device/documents_folder.h"
#include "platform/device/shared_prefs.h"
#include "ui/ai_text_box/ai_text_box_cubit.h"
#include "ui/ai_text_box/ai_text_box_maker.h"
#include "ui/overlay_modal_sheets.h"
#include "ui/overlay_sheet_host.h"
#include "ui/safe_markdown.h"
#include "ui/safe_markdown_document.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/analytics/analytics_service.h"
#include "services/feedback/feedback_service.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "services/notifications/notification_service.h"
#include "services/notifications/url_launcher.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/remote_values/remote_values_service.h"
#include "services/share/share_helper.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include "features/insights/view/chart_card_source.h"
#include "shell/state/app_cubit.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QWindow>

namespace korvella {

namespace {

// The registry's T, or null where it has none.
template <typename T>
std::shared_ptr<T> ifRegistered(di::ServiceLocator &locator) {
    return locator.isRegistered<T>() ? locator.get<T>() : nullptr;
}

UnitSystem unitSystemOf(const UserService &users) {
    const auto user = users.currentUser();
    return user ? user->unitSystem() : UnitSystem::metric;
}

}  // namespace

struct AppCoach::Private {
    explicit Private(const AppCoachContext &context)
        : alert(context.alert), haptics(context.haptics), celebrations(context.celebrations) {}

    // The registry's services the coach and its views use.
    std::shared_ptr<UserService> users;
    std::shared_ptr<SharedPrefs> prefs;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<FeedbackService> feedback;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<CrashReporterProtocol> crashReporter;
    std::shared_ptr<WorkoutPlanServiceProtocol> workoutPlans;
    std::shared_ptr<ExerciseLogService> exerciseLogs;
    std::shared_ptr<WorkoutPlanGeneratorServiceProtocol> generator;
    std::shared_ptr<HealthKitServiceProtocol> healthKit;
    std::shared_ptr<NutritionServiceProtocol> nutrition;
    std::shared_ptr<GamificationServiceProtocol> gamification;
    std::shared_ptr<DataAnalysisServiceProtocol> dataAnalysis;
    // The catalogue service and the profile service (null where the registry
    // has none).
    std::shared_ptr<ExerciseService> exerciseCatalogue;
    std::shared_ptr<UserEquipmentProfileService> equipmentProfiles;
    // The body tracking service and the photo analysis the coach's body tools use.
    std::shared_ptr<BodyTrackingServiceProtocol> bodyTracking;
    std::shared_ptr<PhotoAnalysisServiceProtocol> photoAnalysis;
    // The page's device layers: the link opener's launcher, the text boxes'
    // voice recorder and the share sheet's helper.
    std::shared_ptr<UrlLauncherProtocol> urlLauncher;
    std::shared_ptr<AudioRecorder> recorder;
    std::shared_ptr<ShareHelper> shareHelper;
    // The food camera's cameras and photo picker (null where the registry
    // has none).
    std::shared_ptr<CameraProvider> cameras;
    std::shared_ptr<PhotoPicker> photoPicker;
    AlertCubit &alert;
    Haptics &haptics;
    WorkoutCelebrationsProtocol *celebrations = nullptr;
    AppCubit *app = nullptr;  // the chart cards follow its language

    // The coach, after what it is given, so it goes first.
    std::unique_ptr<CoachNavigationAdapter> navigation;
    std::unique_ptr<UserServiceCoachWrites> userWrites;
    std::unique_ptr<CoachViewRegistry> views;
    std::unique_ptr<SharedPrefsConversationalOnboardingDraftStorage> onboardingDraft;
    std::unique_ptr<DefaultConversationalOnboardingControllerFactory> onboardingControllers;
    std::unique_ptr<CoachAppStateAdapter> appState;
    std::unique_ptr<CoachSessionAdapter> session;
    QtFrameScheduler frames;
    RichCardFactory cards;  // the cards under the coach's text answers
    std::shared_ptr<GenerativeModelClient> modelClient;
    std::shared_ptr<RemoteValuesServiceProtocol> remoteValues;
    std::shared_ptr<DocumentDatabase> documents;
    std::shared_ptr<DocumentsFolder> documentsFolder;  // where the photo cards' files may lie
    std::shared_ptr<CloudFunctions> functions;         // the coach's cloud fallbacks
    std::shared_ptr<EmbeddedAuthBackend> cloudAuth;    // who the coach's photo upload acts for
    bool signUpRedirectLogged = false;
    std::unique_ptr<AssistantCubit> cubit;
};

AppCoach::AppCoach(const AppCoachContext &context) : d(std::make_unique<Private>(context)) {
    di::ServiceLocator &locator = context.locator;
    d->users = locator.get<UserService>();
    d->prefs = locator.get<SharedPrefs>();
    d->analytics = locator.get<AnalyticsService>();
    d->feedback = locator.get<FeedbackService>();
    d->notifications = locator.get<NotificationService>();
    d->crashReporter = locator.get<CrashReporterProtocol>();
    d->workoutPlans = locator.get<WorkoutPlanServiceProtocol>();
    d->exerciseLogs = locator.get<ExerciseLogService>();
    d->generator = locator.get<WorkoutPlanGeneratorServiceProtocol>();
    d->healthKit = locator.get<HealthKitServiceProtocol>();
    d->nutrition = locator.get<NutritionServiceProtocol>();
    d->gamification = ifRegistered<GamificationServiceProtocol>(locator);
    d->dataAnalysis = locator.get<DataAnalysisServiceProtocol>();
    d->exerciseCatalogue = ifRegistered<ExerciseService>(locator);
    d->equipmentProfiles = ifRegistered<UserEquipmentProfileService>(locator);
    d->bodyTracking = ifRegistered<BodyTrackingServiceProtocol>(locator);
    d->photoAnalysis = ifRegistered<PhotoAnalysisServiceProtocol>(locator);
    d->urlLauncher = locator.get<UrlLauncherProtocol>();
    d->recorder = locator.get<AudioRecorder>();
    d->shareHelper = locator.get<ShareHelper>();
    d->cameras = ifRegistered<CameraProvider>(locator);
    d->photoPicker = ifRegistered<PhotoPicker>(locator);

    d->navigation = std::make_unique<CoachNavigationAdapter>(context.navigation, context.rootRouter);
    d->appState = std::make_unique<CoachAppStateAdapter>(context.app);
    d->app = &context.app;
    d->session = std::make_unique<CoachSessionAdapter>(context.session);
    d->modelClient = ifRegistered<GenerativeModelClient>(locator);
    d->remoteValues = ifRegistered<RemoteValuesService>(locator);
    d->documents = ifRegistered<DocumentDatabase>(locator);
    d->functions = ifRegistered<CloudFunctions>(locator);

    AssistantCubit::Services s;
    s.alert = &d->alert;
    s.haptics = &d->haptics;
    s.navigation = d->navigation.get();
    s.appState = d->appState.get();
    s.session = d->session.get();
    s.analytics = d->analytics.get();
    s.notifications = d->notifications.get();
    s.feedback = d->feedback.get();
    s.crashReporter = d->crashReporter.get();
    s.remoteValues = d->remoteValues.get();
    s.prefs = d->prefs.get();
    s.tools.users = d->users.get();
    s.tools.nutrition = d->nutrition.get();
    d->userWrites = std::make_unique<UserServiceCoachWrites>(*d->users);
    s.userWrites = d->userWrites.get();
    // The conversational onboarding opens once the coach's registry of views
    // by name serves every view its steps name.
    d->views = std::make_unique<CoachViewRegistry>();
    registerCoachViews(*d->views, d->haptics);
    registerPlanRevealView(*d->views,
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
        [views = d->views.get()] { return views->names(); });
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
    d->documentsFolder = ifRegistered<DocumentsFolder>(locator);
    s.tools.documents = d->documentsFolder.get();
    s.tools.gamification = d->gamification.get();
    s.tools.bodyTracking = [body = d->bodyTracking]() -> BodyTrackingServiceProtocol * { return body.get(); };
    // The coach's prompt, chips and briefing read the body data as loaded:
    // it is loaded at start and again after the service forgot a user.
    if (BodyTrackingServiceProtocol *body = d->bodyTracking.get()) {
        const auto load = [body] {
            if (!body->isDataLoaded()) runDetached(body->loadData());
        };
        QObject::connect(body, &BodyTrackingServiceProtocol::changed, body, [load](const QString &) { load(); },
                         Qt::QueuedConnection);
        load();
    }
    s.tools.photoAnalysis = d->photoAnalysis.get();
    s.tools.equipmentProfiles = [profiles = d->equipmentProfiles]() -> UserEquipmentProfileServiceProtocol * {
        return profiles.get();
    };
    s.modelClient = d->modelClient.get();
    s.cardFactory = &d->cards;
    s.frames = &d->frames;
    s.recordingsDir = appTemporaryFolder();
    s.functions = d->functions.get();
    // The food camera opens while a nutrition service stores what it logs.
    s.nutritionLogging = [nutrition = d->nutrition] { return nutrition != nullptr; };
    // The food-photo turn's upload: the file storage is made at the first
    // upload.
    d->cloudAuth = ifRegistered<EmbeddedAuthBackend>(locator);
    s.cloudIdentity = d->cloudAuth.get();
    if (locator.isRegistered<FileStorage>()) {
        s.storage = [&locator]() -> FileStorage * { return locator.get<FileStorage>().get(); };
    }
    // The coach's rule sends a local user without an account to the sign-up
    // sheet from every page: on once the sign-up sheet has a page, never to
    // the router's plain page (said once until then).
    s.signUpRedirect = [d = d.get(), &pages = context.pages] {
        if (pages.has(QStringLiteral("AuthenticationRoute"))) return true;
        if (!d->signUpRedirectLogged) {
            d->signUpRedirectLogged = true;
            KorvellaLogger::log(QStringLiteral("[AppRoot] the coach's sign-up redirect waits for the sign-up page"),
                                EKorvellaLoggerLevels::info);
        }
        return false;
    };
    d->cubit = std::make_unique<AssistantCubit>(std::move(s));
    // The briefing notification's entry, while the coach lives.
    overlayNavigatorKey().setDailyBriefingEntry([coach = QPointer<AssistantCubit>(d->cubit.get())] {
        if (coach) runDetached(coach->triggerDailyBriefing());
    });
}

AppCoach::~AppCoach() = default;

AssistantCubit &AppCoach::cubit() const { return *d->cubit; }

std::shared_ptr<CoachPresenceProtocol> AppCoach::presence() const {
    return std::shared_ptr<CoachPresenceProtocol>(std::shared_ptr<void>(), &d->cubit->presence());
}

FrameScheduler &AppCoach::frames() const { return d->frames; }

void AppCoach::close() {
    overlayNavigatorKey().setDailyBriefingEntry({});
    d->cubit->close();
}

struct AppCoachPage::Private {
    explicit Private(AppCoach::Private &coach) : coach(coach) {}

    AppCoach::Private &coach;
    // The coach page's presenter, the way into the conversation history, the
    // app's one handle to the character on screen and its placement, and the
    // plan-building slot.
    std::unique_ptr<AssistantPagePresenter> presenter;
    std::unique_ptr<CoachHistoryLauncher> history;
    std::unique_ptr<AssistantCharacterKey> characterKey;
    std::unique_ptr<AssistantCharacterPresenter> character;
    std::unique_ptr<PlanBuildingHost> planBuilding;
    // The confetti the coach's screens throw, over the app's window.
    std::unique_ptr<ItemConfettiLauncher> confetti;
    // The answer feed: its presenter, the calls its views make, the
    // long-press sheets, the retake row, the link opener and the maker of its
    // text boxes (over the registry's voice recorder).
    std::unique_ptr<CoachFeedActions> feedActions;
    std::unique_ptr<AnswerFeedPresenter> feed;
    std::unique_ptr<AnswerSheets> answerSheets;
    std::unique_ptr<RetakePhotoActions> retake;
    std::unique_ptr<MarkdownLinkOpener> links;
    std::unique_ptr<AiTextBoxMaker> textBoxes;
    // The input feed: what the coach asks right now.
    std::unique_ptr<InputFeedPresenter> inputs;
    // The insights chart cards of the workout-completed view.
    std::unique_ptr<ChartCardSource> chartCards;
};

AppCoachPage::AppCoachPage(AppCoach &owner, const AppCoachPageContext &context)
    : d(std::make_unique<Private>(*owner.d)) {
    AppCoach::Private *c = owner.d.get();
    AssistantCubit &coach = *c->cubit;
    OverlaySheetHost *overlaySheets = &context.overlaySheets;
    ProgressOverlayController *progress = ProgressOverlayController::of(context.engine);

    d->presenter = std::make_unique<AssistantPagePresenter>(coach, c->feedback.get());
    d->history = std::make_unique<CoachHistoryLauncher>(coach, *overlaySheets, &c->alert);
    d->characterKey = std::make_unique<AssistantCharacterKey>();
    d->character = std::make_unique<AssistantCharacterPresenter>(coach, *d->characterKey, c->frames, appClock());
    d->planBuilding = std::make_unique<PlanBuildingHost>(
        coach, [key = QPointer<AssistantCharacterKey>(d->characterKey.get())] {
            if (key) key->triggerBounce();
        },
        c->haptics);

    d->feedActions = std::make_unique<CoachFeedActions>(coach);
    d->feed = std::make_unique<AnswerFeedPresenter>(*d->feedActions);
    d->feed->follow(coach);
    d->answerSheets = std::make_unique<AnswerSheets>(coach, *d->feedActions, c->haptics, overlaySheets);
    d->answerSheets->setFeedback(c->feedback.get());
    d->retake = std::make_unique<RetakePhotoActions>(*d->feedActions, c->haptics);
    d->links = std::make_unique<MarkdownLinkOpener>(*c->urlLauncher);
    d->inputs = std::make_unique<InputFeedPresenter>();
    d->inputs->follow(coach);
    // The guided flows' answer views; their sheets open on the overlay, above the coach.
    registerGuidedInputViews(
        *c->views,
        {.pickMuscles = [pages = QPointer<OverlaySheetHost>(overlaySheets),
                         haptics = &c->haptics](std::vector<SplitCategory> current) {
             return pickMusclesAboveCoach(pages, haptics, std::move(current));
         },
         .pickTime = [pages = QPointer<OverlaySheetHost>(overlaySheets)](QTime initial) {
             return pickTimeAboveCoach(pages, initial, Translations().time());
         },
         .showNextButton = [coach = QPointer<AssistantCubit>(&coach)] { if (coach) coach->showNextButtonForShownScreen(); },
         .hideNextButton = [coach = QPointer<AssistantCubit>(&coach)] { if (coach) coach->hideNextButton(); },
         .clock = &appClock(),
         .frames = &c->frames,
         .haptics = &c->haptics,
         .health = c->healthKit.get(),
         .progress = progress,
         .rightToLeft = [app = QPointer<AppCubit>(c->app)] { return app && app->rightToLeft(); }});
    d->confetti = std::make_unique<ItemConfettiLauncher>(context.engine, []() -> QQuickItem * {
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (auto *host = w->findChild<QQuickItem *>(QStringLiteral("confettiHost"))) return host;
        return nullptr;
    });
    // The post-onboarding tour's screens, over the coach's records.
    registerTourViews(
        *c->views,
        {.showNextButton = [coach = QPointer<AssistantCubit>(&coach)] { if (coach) coach->showNextButtonForShownScreen(); },
         .hideNextButton = [coach = QPointer<AssistantCubit>(&coach)] { if (coach) coach->hideNextButton(); },
         .tourRecord = [coach = QPointer<AssistantCubit>(&coach)]() -> OnboardingInformationPtr {
             if (!coach) return nullptr;
             const OnboardingInformationPtr *record = supplementaryValue<OnboardingInformationPtr>(
                 coach->state().supplementaryData, QStringLiteral("onboarding_info"));
             return record ? *record : nullptr;
         },
         .onboardingRecord = [coach = QPointer<AssistantCubit>(&coach)]() -> OnboardingInformationPtr {
             return coach ? coach->state().onboardingInformation : nullptr;
         },
         .clock = &appClock(),
         .scheduler = &appScheduler(),
         .frames = &c->frames,
         .random = nullptr,
         .health = c->healthKit.get(),
         .progress = progress,
         .sheets = std::make_shared<OverlayModalSheets>(overlaySheets),
         .confetti = d->confetti.get(),
         .haptics = &c->haptics,
         .exercises = c->exerciseCatalogue.get()});
    // The tour's set-card step, on the set entry feature's own cards.
    registerDemoSetCardSwiperView(
        *c->views,
        {.scheduler = &appScheduler(),
         .frames = &c->frames,
         .haptics = &c->haptics,
         .exercises = c->exerciseCatalogue.get(),
         .confetti = d->confetti.get(),
         .sheets = overlaySheets,
         .app = c->app,
         .unitSystem = [users = c->users] { return unitSystemOf(*users); },
         .showNextButton = [coach = QPointer<AssistantCubit>(&coach)] {
             if (coach) coach->showNextButtonForShownScreen();
         },
         .keyboard = context.workoutKeyboard});
    // After a finished workout: its statistics, cards and the XP the
    // gamification service awarded, then the rank-up and badge celebrations.
    ChartCardSource::Services charts;
    charts.card.share.share = c->shareHelper.get();
    charts.card.share.analytics = c->analytics.get();
    charts.card.share.progress = progress;
    charts.card.share.haptics = &c->haptics;
    charts.card.charts.dataAnalysis = c->dataAnalysis.get();
    charts.card.charts.generator = c->generator.get();
    charts.card.charts.frames = &c->frames;
    charts.card.charts.currentUser = [users = c->users] { return users->currentUser(); };
    charts.card.charts.unitSystem = [users = c->users] { return unitSystemOf(*users); };
    charts.card.appLocale = [app = c->app] { return app->state().locale.toString(); };
    charts.followLanguage = [app = c->app](ChartCardModel *card) {
        app->listen(card, [card](const AppState &state) { card->setAppLocale(state.locale.toString()); });
    };
    d->chartCards = std::make_unique<ChartCardSource>(std::move(charts));
    registerWorkoutCompletedView(
        *c->views,
        {.services =
             [c, progress, chartCards = d->chartCards.get()] {
                 WorkoutCompletedModel::Services s;
                 s.chartCards = chartCards;
                 s.feedback = c->feedback.get();
                 s.functions = c->functions.get();
                 s.share = c->shareHelper.get();
                 s.analytics = c->analytics.get();
                 s.gamification = c->gamification.get();
                 s.celebrations = c->celebrations;
                 s.makeXpCard = [](const GamificationResult &result, QObject *parent) {
                     const ResultViewParts v = makeXpCelebrationCardView(result, parent);
                     return WorkoutCompletedModel::ResultView{v.source, v.model};
                 };
                 s.makeXpBreakdown = [](const GamificationResult &result, QObject *parent) {
                     const auto stagger = std::chrono::milliseconds(
                         WorkoutCompletedModel::timings().value(QStringLiteral("breakdownItemDelayMs")).toInt());
                     const ResultViewParts v = makeXpBreakdownListView(result, parent, stagger);
                     return WorkoutCompletedModel::ResultView{v.source, v.model};
                 };
                 s.dataAnalysis = c->dataAnalysis.get();
                 s.progress = progress;
                 s.alert = &c->alert;
                 s.frames = &c->frames;
                 s.haptics = &c->haptics;
                 s.showNextButton = [coach = QPointer<AssistantCubit>(c->cubit.get())] {
                     if (coach) coach->showNextButtonForShownScreen();
                 };
                 s.currentUser = [users = c->users] { return users->currentUser(); };
                 s.unitSystem = [users = c->users] { return unitSystemOf(*users); };
                 return s;
             },
         .data = [coach = QPointer<AssistantCubit>(&coach)]() -> SupplementaryDataPtr {
             return coach ? coach->state().supplementaryData : nullptr;
         }});
    // The food camera of the coach's photo turn.
    registerNutritionCameraView(*c->views, {.services = [c] {
                                    NutritionCameraModel::Services s;
                                    s.cameras = c->cameras.get();
                                    s.picker = c->photoPicker.get();
                                    s.haptics = &c->haptics;
                                    s.frames = &c->frames;
                                    return s;
                                }});
    // The coach's nutrition answer: its Log action stores into the day log.
    registerNutritionAnswerView(
        *c->views,
        {.services =
             [c] {
                 NutritionAnswerModel::Services s;
                 s.nutrition = c->nutrition.get();
                 s.users = c->users.get();
                 s.alert = &c->alert;
                 s.haptics = &c->haptics;
                 s.notifyMealLogged = [coach = QPointer<AssistantCubit>(c->cubit.get())] {
                     if (coach) coach->notifyMealLogged();
                 };
                 return s;
             },
         .answerFor = [coach = QPointer<AssistantCubit>(&coach)](
                          const QString &key) -> std::shared_ptr<AssistantStreamNutritionAnswer> {
             if (!coach) return nullptr;
             for (const auto &item : coach->state().answerStream)
                 if (item && item->key == key) return std::dynamic_pointer_cast<AssistantStreamNutritionAnswer>(item);
             return nullptr;
         }});
    // The coach's workout answer: its destinations sheet rises above the coach.
    registerWorkoutAnswerView(
        *c->views,
        {.services =
             [c, progress, sheets = std::make_shared<OverlayModalSheets>(overlaySheets)] {
                 const QPointer<AssistantCubit> coach(c->cubit.get());
                 WorkoutAnswerModel::Services s;
                 s.plans = c->workoutPlans.get();
                 s.alert = &c->alert;
                 s.navigation = c->navigation.get();
                 s.sheets = sheets.get();
                 s.session = c->session.get();
                 s.haptics = &c->haptics;
                 s.deactivate = [coach] {
                     if (coach) coach->deactivate();
                 };
                 s.inWorkoutModification = [coach] {
                     return coach && coach->state().mode == AssistantMode::workoutModification;
                 };
                 s.unitSystem = [users = c->users] { return unitSystemOf(*users); };
                 s.workoutCard = [c, progress](std::shared_ptr<Workout> workout) {
                     return coachWorkoutCard(std::move(workout), {.share = c->shareHelper.get(),
                                                                  .analytics = c->analytics.get(),
                                                                  .progress = progress,
                                                                  .haptics = &c->haptics});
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
    d->textBoxes = std::make_unique<AiTextBoxMaker>(
        [c, progress](AiTextBoxInputs inputs, std::function<void(QString)> submit,
                      std::function<void(QString)> submitAudio) {
            AiTextBoxServices services{
                .showAlert = [alert = &c->alert](const QString &title, const std::optional<QString> &message) {
                    alert->showAlert(title, message);
                },
                .coach = c->cubit->busy(),
                .recorder = *c->recorder,
                .showLoading = [progress](const QString &text) {
                    if (progress) progress->show(ProgressOverlayStyle::loading, text);
                },
                .dismissLoading = [progress] {
                    if (progress) progress->dismiss();
                },
                .haptics = c->haptics,
                .scheduler = appScheduler(),
                .frames = c->frames,
                .ids = appIdGenerator(),
                .recordingFolder = {},
            };
            return new AiTextBoxCubit(std::move(services), std::move(inputs), std::move(submit), std::move(submitAudio));
        });
}

AppCoachPage::~AppCoachPage() = default;

CoachViewRegistration AppCoachPage::viewRegistration() const {
    return {QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/AssistantPage.qml")),
            {{QStringLiteral("coach"), QVariant::fromValue(d->coach.cubit.get())},
             {QStringLiteral("feed"), QVariant::fromValue(d->feed.get())},
             {QStringLiteral("inputs"), QVariant::fromValue(d->inputs.get())},
             {QStringLiteral("sheets"), QVariant::fromValue(d->answerSheets.get())},
             {QStringLiteral("retake"), QVariant::fromValue(d->retake.get())},
             {QStringLiteral("linkOpener"), QVariant::fromValue(d->links.get())},
             {QStringLiteral("textBoxMaker"), QVariant::fromValue(d->textBoxes.get())},
             {QStringLiteral("character"), QVariant::fromValue(d->character.get())},
             {QStringLiteral("planBuilding"), QVariant::fromValue(d->planBuilding.get())},
             {QStringLiteral("presenter"), QVariant::fromValue(d->presenter.get())},
             {QStringLiteral("registry"), QVariant::fromValue(d->coach.views.get())},
             {QStringLiteral("history"), QVariant::fromValue(d->history.get())}}};
}

}  // namespace korvella
