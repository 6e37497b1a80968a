#pragma once

// The exercise catalogue's pages, registered with the router: so far the
// muscle selector sheet. Each builder makes the page's state holder and keeps
// it alive as long as the route.

#include <QStringList>

namespace korvella {

class Haptics;

namespace router {
class PageRegistry;
}  // namespace router

// What the pages' state holders are made with; all outlive the registration.
struct ExercisePageServices {
    Haptics *haptics = nullptr;  // appHaptics() when null
};

// The routes whose pages this registers. A route declared in several lists
// (the muscle selector: under the root, the workout routes and the exercise
// table) gets the same page in each.
QStringList exercisePageRoutes();

void registerExercisePages(router::PageRegistry &pages, const ExercisePageServices &services = {});
void unregisterExercisePages(router::PageRegistry &pages);

}  // namespace korvella
