#pragma once

// The exercise catalogue's pages, registered with the router: the muscle
// selector sheet, the equipment profile sheets (list, detail, weights and
// their two option sheets) and the custom exercise sheets (options, form and
// log type picker). Each builder makes the page's state holder, with a
// navigator bound to the router that shows the page, and keeps both alive as
// long as the route.

#include <QStringList>

namespace korvella {

class AlertProtocol;
class ExerciseService;
class Haptics;
class UserEquipmentProfileService;
class UserServiceProtocol;

namespace router {
class PageRegistry;
}  // namespace router

// What the pages' state holders are made with; all outlive the registration.
// A page whose service is missing cannot be built (the router shows its
// error page).
struct ExercisePageServices {
    Haptics *haptics = nullptr;  // appHaptics() when null
    UserServiceProtocol *users = nullptr;
    UserEquipmentProfileService *equipmentProfiles = nullptr;
    ExerciseService *exercises = nullptr;
    AlertProtocol *alert = nullptr;
};

// The routes whose pages this registers. A route declared in several lists
// (the muscle selector: under the root, the workout routes and the exercise
// table; the equipment profile sheets: under the root and the workout
// routes) gets the same page in each.
QStringList exercisePageRoutes();

void registerExercisePages(router::PageRegistry &pages, const ExercisePageServices &services = {});
void unregisterExercisePages(router::PageRegistry &pages);

}  // namespace korvella
