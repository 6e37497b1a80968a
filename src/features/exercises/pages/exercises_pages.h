#pragma once

// The exercise catalogue's pages, registered with the router: the exercises
// page (the train hub's third tab and the workout screens' picker) with its
// content page, the exercise table with its content page and filter sheet,
// the exercise detail page and the description sheet, the muscle selector
// sheet and the custom exercise sheets (options, form and log type
// picker). Each builder makes the page's state holder, with a
// navigator bound to the router that shows the page, and keeps both alive as
// long as the route.

#include <QStringList>
#include <QUrl>

#include <functional>

namespace korvella {

class AlertProtocol;
struct FeatureContext;
class AnalyticsServiceProtocol;
class AppNavigationProtocol;
class AppSettingsProtocol;
class ExerciseService;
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
    AppNavigationProtocol *navigation = nullptr;
    WorkoutPlanServiceProtocol *plans = nullptr;
    AnalyticsServiceProtocol *analytics = nullptr;
    AppSettingsProtocol *app = nullptr;
    // Opens the exercise video's web search; null: the search opens nothing.
    UrlLauncherProtocol *urlLauncher = nullptr;
    // The detail page's and the description's video players: made by
    // `makeVideoPlayer` and shown in `videoPlayerView`; none: no video.
    std::function<QObject *(const QString &exerciseId, QObject *owner)> makeVideoPlayer = nullptr;
    QUrl videoPlayerView = {};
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
// The same, with the services taken from the app's feature context.
void registerExercisePages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterExercisePages(router::PageRegistry &pages);

}  // namespace korvella
