#pragma once

// The exercise catalogue's pages, registered with the router: the exercises
// page (the train hub's third tab and the workout screens' picker) with its
// content page, the exercise table with its content page and filter sheet,
// the exercise detail page and the description sheet, the muscle selector
// sheet, the equipment profile sheets (list, detail, weights and their two
// option sheets) and the custom exercise sheets (options, form and log type
// picker). Each builder makes the page's state holder, with a
// navigator bound to the router that shows the page, and keeps both alive as
// long as the route.

#include <QStringList>

namespace korvella {

class AlertProtocol;
class AnalyticsServiceProtocol;
class AppCubit;
class ExerciseService;
class NavigationCubit;
class WorkoutPlanServiceProtocol;
class Haptics;
class UserEquipmentProfileService;
class UrlLauncherProtocol;
class UserServiceProtocol;

namespace router {
class PageRegistry;
}  // namespace router

// What the pages' state holders are made with; all outlive the registration.
// A page whose service is missing cannot be built (the router shows its
// error page).
struct ExercisePageServices {
    Haptics *haptics = nullptr;  // required
    UserServiceProtocol *users = nullptr;
    UserEquipmentProfileService *equipmentProfiles = nullptr;
    ExerciseService *exercises = nullptr;
    AlertProtocol *alert = nullptr;
    // The exercises page and the table: navigation, the plan service that
    // takes the picks, the analytics of a swap, and the app state the detail
    // page rebuilds on.
    NavigationCubit *navigation = nullptr;
    WorkoutPlanServiceProtocol *plans = nullptr;
    AnalyticsServiceProtocol *analytics = nullptr;
    AppCubit *app = nullptr;
    // Opens the exercise video's web search; null: the search opens nothing.
    UrlLauncherProtocol *urlLauncher = nullptr;
};

// What the exercises page offers its nested routes (router::providedObject):
// its state holder; the table page offers the table's holder; the train hub
// offers its own holder, whose page position the tab's button bar follows.
inline constexpr const char *kExercisesPageProvidedKey = "exercisesPage";
inline constexpr const char *kExerciseTableProvidedKey = "exerciseTable";
inline constexpr const char *kTrainHubProvidedKey = "trainCubit";

// The routes whose pages this registers. A route declared in several lists
// (the muscle selector: under the root, the workout routes and the exercise
// table; the equipment profile sheets: under the root and the workout
// routes) gets the same page in each.
QStringList exercisePageRoutes();

void registerExercisePages(router::PageRegistry &pages, const ExercisePageServices &services = {});
void unregisterExercisePages(router::PageRegistry &pages);

}  // namespace korvella
