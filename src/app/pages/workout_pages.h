#pragma once

// The pages of the train hub and its Workout tab, registered with the router:
// each builder makes the page's state holder and keeps it as long as the
// route, offering it to the nested routes (see router::providedObject).

#include <QStringList>

namespace korvella {

class AlertCubit;
class AppCubit;
class ExerciseLogService;
class NavigationCubit;
class PersonalRecordCelebrationProtocol;
class Haptics;
class UserEquipmentProfileServiceProtocol;
class UserServiceProtocol;
class WorkoutKeyboardCubit;
class WorkoutPlanServiceProtocol;
class WorkoutSessionCubit;

namespace router {
class PageRegistry;
struct PageContent;
struct RouteData;
}  // namespace router

// What the pages' holders are made with; all outlive the registration.
struct WorkoutPageServices {
    WorkoutPlanServiceProtocol &plans;
    ExerciseLogService &logs;
    AlertCubit &alert;
    AppCubit &app;
    NavigationCubit &navigation;
    WorkoutKeyboardCubit &keyboard;
    WorkoutSessionCubit &session;
    PersonalRecordCelebrationProtocol *celebration = nullptr;
    // The equipment profiles a shuffle draws from; the registry's when null.
    UserEquipmentProfileServiceProtocol *profiles = nullptr;
    // The registry the pages are registered with (set by registerWorkoutPages):
    // a control leading to a route without a page is shown disabled.
    router::PageRegistry *pages = nullptr;
    // The user's first day of the week for the weekday chooser; the
    // registry's when null (Monday without one).
    UserServiceProtocol *users = nullptr;
    Haptics *haptics = nullptr;   // appHaptics() when null
};

QStringList workoutPageRoutes();

void registerWorkoutPages(router::PageRegistry &pages, const WorkoutPageServices &services);
void unregisterWorkoutPages(router::PageRegistry &pages);

// The notes sheet of the exercise in the route's record (registered above
// for ExerciseNotesRoute); Done or a drag-close pops the route.
router::PageContent exerciseNotesPage(const router::RouteData &data);

// The key under which the Workout tab's page offers its WorkoutPageCubit.
inline constexpr const char *kWorkoutPageProvidedKey = "cubit";
// The key under which it offers the SetSummaryTables of its nested pages.
inline constexpr const char *kSetSummaryTablesProvidedKey = "setSummaryTables";

}  // namespace korvella
