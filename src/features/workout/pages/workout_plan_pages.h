#pragma once

// The pages of the workout bank, the plans list, the plan settings and the
// workout share card, registered with the router by registerWorkoutPages.

#include <QStringList>

namespace korvella {

struct WorkoutPageServices;

namespace router {
class PageRegistry;
}

QStringList workoutPlanPageRoutes();
void registerWorkoutPlanPages(router::PageRegistry &pages, const WorkoutPageServices &services);
void unregisterWorkoutPlanPages(router::PageRegistry &pages);

}  // namespace korvella
