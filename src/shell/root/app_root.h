#pragma once

// The root view's state: creates once, in order, the route guard, the root
// router, the app-wide state holders (AppCubit, NavigationCubit, AlertCubit,
// WorkoutSessionCubit, WorkoutKeyboardCubit and the coach, AssistantCubit),
// owns them for the life of the app and hands them to the root window, which
// shows them inside the app frame. The app locale follows AppCubit's locale;
// the frame is rebuilt on every app state.

#include "shell/chrome/navigation_cubit.h"
#include "shell/router/router_hosts.h"
#include "shell/state/app_cubit.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace korvella {

class CustomMaterialApp;
class GuardedTask;

namespace di {
class ServiceLocator;
}

// What start-up hands the root beside the registry.
struct AppRootEnvironment {
    // The app's data folder (the rest-over chime is written there).
    QString dataDir;
};

class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created once by start-up")
    Q_PROPERTY(korvella::AppCubit *appCubit READ appCubit CONSTANT)
    Q_PROPERTY(korvella::NavigationCubit *navigationCubit READ navigationCubit CONSTANT)
    Q_PROPERTY(korvella::AlertCubit *alertCubit READ alertCubit CONSTANT)
    Q_PROPERTY(korvella::WorkoutSessionCubit *workoutSessionCubit READ workoutSessionCubit CONSTANT)
    Q_PROPERTY(korvella::WorkoutKeyboardCubit *workoutKeyboardCubit READ workoutKeyboardCubit CONSTANT)
    Q_PROPERTY(korvella::AssistantCubit *assistantCubit READ assistantCubit CONSTANT)
    Q_PROPERTY(korvella::router::StackHostModel *rootHost READ rootHost CONSTANT)
    Q_PROPERTY(korvella::CustomMaterialApp *frame READ frame CONSTANT)

public:
    // Takes its services from `locator`; the engine outlives the root.
    AppRoot(di::ServiceLocator &locator, QQmlEngine &engine, AppRootEnvironment environment = {},
            QObject *parent = nullptr);
    ~AppRoot() override;

    AppCubit *appCubit() const;
    NavigationCubit *navigationCubit() const;
    AlertCubit *alertCubit() const;
    WorkoutSessionCubit *workoutSessionCubit() const;
    WorkoutKeyboardCubit *workoutKeyboardCubit() const;
    // The one app-wide coach.
    AssistantCubit *assistantCubit() const;
    router::StackHostModel *rootHost() const;
    CustomMaterialApp *frame() const;

    // Creates the root window and opens the router's initial route. Throws
    // std::runtime_error when the window cannot be created.
    void show();
    QQuickWindow *window() const;

private:
    void applyLocale();
    void createWorkoutSession(di::ServiceLocator &locator, const AppRootEnvironment &environment);
    void startLaunchTasks();
    GuardedTask startRouter();
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace korvella
