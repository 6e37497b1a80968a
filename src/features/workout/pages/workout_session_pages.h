#pragma once

// The pages around the running workout, registered with the router: the
// sheet that confirms its end. Each builder makes the page's state holder and
// keeps it alive as long as the route.

#include <QStringList>

namespace korvella {

class AlertProtocol;
class Haptics;
class HealthKitServiceProtocol;
class SharedPrefs;

namespace router {
class PageRegistry;
}  // namespace router

// What the pages' state holders are made with; all outlive the registration.
struct WorkoutSessionPageServices {
    SharedPrefs &prefs;
    AlertProtocol &alert;
    HealthKitServiceProtocol *healthKit = nullptr;  // none: no access is asked
    Haptics *haptics = nullptr;                     // required
};

// The routes whose pages this registers.
QStringList workoutSessionPageRoutes();

void registerWorkoutSessionPages(router::PageRegistry &pages, const WorkoutSessionPageServices &services);
void unregisterWorkoutSessionPages(router::PageRegistry &pages);

}  // namespace korvella
