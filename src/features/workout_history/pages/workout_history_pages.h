#pragma once

// The pages of the history subtree, registered with the router: each builder
// makes the page's state holder, with a navigator bound to the router that
// shows the page, and keeps both alive as long as the route.

#include "features/workout_history/cubit/workout_history_navigator.h"
#include "features/workout_history/cubit/workout_session_running_protocol.h"

#include <memory>
#include <QString>

namespace korvella {

class AlertProtocol;
struct FeatureContext;
class ExerciseLogService;
class Haptics;
class UserServiceProtocol;
class WorkoutPlanGeneratorServiceProtocol;

namespace router {
class PageRegistry;
class RouteActions;
struct RouteValue;
}  // namespace router

// The history screens' navigation over the router a page lives on: pushes go
// to that router (the history route's nested one), and `closeSheet` pops the
// sheet this navigator was made for when it is still that router's top.
class RouterWorkoutHistoryNavigator : public WorkoutHistoryNavigatorProtocol {
public:
    RouterWorkoutHistoryNavigator(std::shared_ptr<router::RouteActions> router, QString ownRoute);

    QCoro::Task<void> openSummary(std::shared_ptr<WorkoutSessionItem> session, std::shared_ptr<Workout> workout,
                                  bool isEditMode) override;
    void openRecentWorkoutOptions(std::shared_ptr<WorkoutSessionItem> session) override;
    void openAddPastWorkoutOptions() override;
    void openCalendar() override;
    void openWeeklyTargetOptions(int initialIndex, std::function<void(int)> onSelected) override;
    void closeSheet() override;

private:
    void show(router::RouteValue route);
    std::shared_ptr<router::RouteActions> router_;
    QString ownRoute_;
};

// What the history pages' state holders are made with; all outlive the
// registration.
struct WorkoutHistoryPageServices {
    AlertProtocol &alert;
    ExerciseLogService &store;
    UserServiceProtocol &users;
    WorkoutPlanGeneratorServiceProtocol &generator;
    WorkoutSessionRunningProtocol &running;
    Haptics &haptics;
};

// The routes whose pages this registers.
QStringList workoutHistoryPageRoutes();

// Registers the pages of `workoutHistoryPageRoutes()` in `pages`.
void registerWorkoutHistoryPages(router::PageRegistry &pages, const WorkoutHistoryPageServices &services);
// The same, with the services taken from the app's feature context.
void registerWorkoutHistoryPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterWorkoutHistoryPages(router::PageRegistry &pages);

// The key under which the summary page offers its state holder to its
// nested routes (see router::providedObject).
inline constexpr const char *kWorkoutSummaryProvidedKey = "cubit";

}  // namespace korvella
