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
class UserEquipmentProfileServiceProtocol;
class WorkoutKeyboardCubit;
class WorkoutPlanServiceProtocol;
class WorkoutSessionCubit;

namespace router {
class PageRegistry;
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
};

QStringList workoutPageRoutes();

void registerWorkoutPages(router::PageRegistry &pages, const WorkoutPageServices &services);
void unregisterWorkoutPages(router::PageRegistry &pages);

// The key under which the Workout tab's page offers its WorkoutPageCubit.
inline constexpr const char *kWorkoutPageProvidedKey = "cubit";

}  // namespace korvella
