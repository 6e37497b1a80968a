#pragma once

// The pages of the train hub and its Workout tab, registered with the router:
// each builder makes the page's state holder and keeps it as long as the
// route, offering it to the nested routes (see router::providedObject).

#include "features/set_entry/cubit/exercise_video_player_cubit.h"

#include <QStringList>

namespace korvella {

class AlertProtocol;
struct FeatureContext;
class AppNavigationProtocol;
class AppSettingsProtocol;
class CubitBase;
class ExerciseVideoQueue;
class ExerciseLogService;
class PersonalRecordCelebrationProtocol;
class Haptics;
class UserEquipmentProfileServiceProtocol;
class UserServiceProtocol;
class WorkoutKeyboardCubit;
class WorkoutPlanServiceProtocol;
class WorkoutSessionCubit;
class WorkoutEditCoachProtocol;
class WorkoutListHeaderCubit;
class UserEquipmentProfileServiceProtocol;
class DataAnalysisServiceProtocol;
class UserServiceProtocol;
class UrlLauncherProtocol;
class AudioRecorder;
class CoachBusyProtocol;
class WorkoutPlanGeneratorServiceProtocol;
class ShareHelper;
class AnalyticsServiceProtocol;
class ProgressOverlayProtocol;
class NotificationServiceProtocol;

namespace router {
class PageRegistry;
struct PageContent;
struct RouteData;
}  // namespace router

// What the pages' holders are made with; all outlive the registration.
struct WorkoutPageServices {
    WorkoutPlanServiceProtocol &plans;
    ExerciseLogService &logs;
    AlertProtocol &alert;
    AppSettingsProtocol &app;
    AppNavigationProtocol &navigation;
    WorkoutKeyboardCubit &keyboard;
    WorkoutSessionCubit &session;
    PersonalRecordCelebrationProtocol *celebration = nullptr;
    // The equipment profiles a shuffle draws from; none when null.
    UserEquipmentProfileServiceProtocol *profiles = nullptr;
    // The app-wide coach as workout editing reaches it (the app's stand-in
    // until the coach is built); null: every coach control is disabled.
    WorkoutEditCoachProtocol *coach = nullptr;
    // The calorie estimate of the session summary header; null: the box
    // shows no value.
    const DataAnalysisServiceProtocol *dataAnalysis = nullptr;
    // Opens the exercise video's web search; null: the search opens nothing.
    UrlLauncherProtocol *urlLauncher = nullptr;
    // The edit sheet's AI text box: the coach's busy state (null: a coach
    // that is never busy) and the app's voice recorder (null: the box takes
    // typed instructions only).
    CoachBusyProtocol *coachBusy = nullptr;
    AudioRecorder *recorder = nullptr;
    // The frame's progress overlay, shown while a recording starts and by the
    // bank's and the plans' pages; may be null.
    ProgressOverlayProtocol *progress = nullptr;
    // The registry the pages are registered with (set by registerWorkoutPages):
    // a control leading to a route without a page is shown disabled.
    router::PageRegistry *pages = nullptr;
    // The user's first day of the week for the weekday chooser (Monday
    // when null).
    UserServiceProtocol *users = nullptr;
    Haptics *haptics = nullptr;   // required
    // The bank's and the plans' pages (workout_plan_pages.*): the generator of
    // the instant workouts, the share card's sheet and analytics (no share
    // when the sheet is null), and the plan reminders' scheduler.
    WorkoutPlanGeneratorServiceProtocol *generator = nullptr;
    ShareHelper *share = nullptr;
    AnalyticsServiceProtocol *analytics = nullptr;
    NotificationServiceProtocol *notifications = nullptr;
    // The set entry page's media: the video cache that preloads the next
    // exercises' videos (may be null) and what its players are made with.
    ExerciseVideoQueue *videoCache = nullptr;
    ExerciseVideoPlayerCubit::Services videoPlayer = {};
    // The same two holders as the views and the set fields read them: the
    // navigation holder the train hub's view binds to, and the app state
    // holder whose every state reloads a set field.
    QObject *navigationHolder = nullptr;
    CubitBase *appStateHolder = nullptr;
};

QStringList workoutPageRoutes();

void registerWorkoutPages(router::PageRegistry &pages, const WorkoutPageServices &services);
// All the workout feature's pages (those above, the bank's and the plans'
// of workout_plan_pages.h and the running workout's of
// workout_session_pages.h), with the services taken from the app's feature
// context; unregisterWorkoutPages takes them all back.
void registerWorkoutPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterWorkoutPages(router::PageRegistry &pages);

// The notes sheet of the exercise in the route's record (registered above
// for ExerciseNotesRoute); Done or a drag-close pops the route.
router::PageContent exerciseNotesPage(const router::RouteData &data);

// The header above the workout list that the page of `data` shows, with its
// navigators bound to that page's router; owned by `parent`.
WorkoutListHeaderCubit *makeWorkoutListHeader(const router::RouteData &data, const WorkoutPageServices &services,
                                              QObject *parent);

// The key under which the Workout tab's page offers its WorkoutPageCubit.
inline constexpr const char *kWorkoutPageProvidedKey = "cubit";
// The key under which it offers the SetSummaryTables of its nested pages.
inline constexpr const char *kSetSummaryTablesProvidedKey = "setSummaryTables";

}  // namespace korvella
