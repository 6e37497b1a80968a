#include "shell/pages/app_pages.h"

#include "shell/app_config.h"
#include "shell/frame/progress_overlay_controller.h"
#include "shell/pages/account_pages.h"
#include "shell/pages/exercise_pages.h"
#include "shell/pages/home_pages.h"
#include "shell/pages/workout_history_pages.h"
#include "shell/pages/workout_pages.h"
#include "shell/pages/workout_session_pages.h"
#include "shell/chrome/navigation_cubit.h"
#include "shell/state/app_cubit.h"
#include "shell/registry/service_locator.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "features/workout_history/cubit/workout_session_running_protocol.h"
#include "platform/device/audio_recorder.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service.h"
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
#include "services/workout_plan_generator/workout_plan_generator_service_protocol.h"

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

}  // namespace

AppPages::AppPages(router::PageRegistry &pages, const AppPageContext &context) : pages_(pages) {
    di::ServiceLocator &locator = context.locator;
    auto &users = kept<UserService>(locator, services_);
    auto &plans = kept<WorkoutPlanServiceProtocol>(locator, services_);
    auto &logs = kept<ExerciseLogService>(locator, services_);
    auto &generator = kept<WorkoutPlanGeneratorServiceProtocol>(locator, services_);
    auto &prefs = kept<SharedPrefs>(locator, services_);
    auto &healthKit = kept<HealthKitServiceProtocol>(locator, services_);
    auto &analytics = kept<AnalyticsService>(locator, services_);
    auto &feedback = kept<FeedbackService>(locator, services_);
    auto &notifications = kept<NotificationService>(locator, services_);
    auto &nutrition = kept<NutritionServiceProtocol>(locator, services_);
    auto &urlLauncher = kept<UrlLauncherProtocol>(locator, services_);
    auto *recorder = keptIfRegistered<AudioRecorder>(locator, services_);
    auto *share = keptIfRegistered<ShareHelper>(locator, services_);
    auto *exercises = keptIfRegistered<ExerciseService>(locator, services_);
    auto *equipmentProfiles = keptIfRegistered<UserEquipmentProfileService>(locator, services_);
    ProgressOverlayController *progress = ProgressOverlayController::of(context.engine);

    // The history subtree of the train hub.
    registerWorkoutHistoryPages(pages, WorkoutHistoryPageServices{
                                           .alert = context.alert,
                                           .store = logs,
                                           .users = users,
                                           .generator = generator,
                                           .running = context.running,
                                           .haptics = context.haptics,
                                       });
    // The running workout's sheets.
    registerWorkoutSessionPages(pages, WorkoutSessionPageServices{
                                           .prefs = prefs,
                                           .alert = context.alert,
                                           .healthKit = &healthKit,
                                           .haptics = &context.haptics,
                                       });
    // The exercise catalogue's pages and sheets.
    registerExercisePages(pages, ExercisePageServices{.haptics = &context.haptics,
                                                      .users = &users,
                                                      .equipmentProfiles = equipmentProfiles,
                                                      .exercises = exercises,
                                                      .alert = &context.alert,
                                                      .navigation = &context.navigation,
                                                      .plans = &plans,
                                                      .analytics = &analytics,
                                                      .app = &context.app,
                                                      .urlLauncher = &urlLauncher});
    // The train hub, its Workout tab, the workout bank and the plans.
    registerWorkoutPages(pages, WorkoutPageServices{.plans = plans,
                                                    .logs = logs,
                                                    .alert = context.alert,
                                                    .app = context.app,
                                                    .navigation = context.navigation,
                                                    .keyboard = context.keyboard,
                                                    .session = context.session,
                                                    .celebration = context.celebration,
                                                    .coach = &context.coach,
                                                    .urlLauncher = &urlLauncher,
                                                    .coachBusy = &context.coach.busy(),
                                                    .recorder = recorder,
                                                    .progress = progress,
                                                    .haptics = &context.haptics,
                                                    .generator = &generator,
                                                    .share = share,
                                                    .analytics = &analytics,
                                                    .notifications = &notifications});
    // Home.
    registerHomePages(pages, HomePageServices{.navigation = context.navigation,
                                              .users = users,
                                              .plans = plans,
                                              .feedback = &feedback,
                                              .haptics = context.haptics});
    // The landing page and the account sheets.
    registerAccountPages(pages,
                         AccountPageServices{
                             .users = users,
                             .overlay = *progress,
                             .dialogs = context.dialogs,
                             .haptics = &context.haptics,
                         },
                         std::make_shared<SignInPageServices>(SignInPageServices{
                             .analytics = analytics,
                             .workoutPlans = plans,
                             .nutrition = nutrition,
                             .exerciseLogs = &logs,
                             .healthKit = healthKit,
                             .prefs = prefs,
                             .coach = context.coachPresence,
                             .urlLauncher = &urlLauncher,
                             .webSiteUrl = AppConfig::instance().settings().webSiteUrl,
                             .videoCaching = [locator = &locator]() -> VideoCachingSwitch * {
                                 return locator->isRegistered<VideoCacheService>()
                                            ? locator->get<VideoCacheService>().get()
                                            : nullptr;
                             },
                         }));
}

AppPages::~AppPages() {
    unregisterWorkoutHistoryPages(pages_);
    unregisterWorkoutSessionPages(pages_);
    unregisterExercisePages(pages_);
    unregisterWorkoutPages(pages_);
    unregisterHomePages(pages_);
    unregisterAccountPages(pages_);
}

}  // namespace korvella
