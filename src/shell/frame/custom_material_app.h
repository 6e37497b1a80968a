#pragma once

// The app frame around the routed content. Each build brings the
// language-dependent services in line with the app's locale; the frame view
// (AppFrame.qml) stacks, inside the progress overlay and the overlay
// navigator, on one radial-menu canvas and each in the app's text direction:
//   1. the routed content, distorted while the coach is loading;
//   2. the navigation chrome;
//   3. the coach's view, once the coach registers one;
//   4. the workout keyboard's view, once it registers one;
//   5. the app-wide alert;
// and above the five, the overlay's full-height sheet (its host is given).
// Above them all, the progress overlay too, it shows the platform's
// permission questions. The frame owns the chrome's, the distortion's and the
// permission questions' holders and the lifecycle manager, which lives
// exactly as long as the frame.

#include "shell/frame/animated_distortion_wrapper_controller.h"
#include "ui/overlay_sheet_host.h"
#include "shell/frame/permission_prompt_controller.h"
#include "shell/frame/progress_overlay_controller.h"
#include "shell/chrome/navigation_chrome_controller.h"
#include "shell/router/router_hosts.h"
#include "features/alert/cubit/alert_cubit.h"
#include "l10n/app_locale.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class AlertCubit;
class AnimatedDistortionWrapperController;
class AppCubit;
class AuthenticationServiceProtocol;
class CoachStatusProtocol;
class DailyBriefingCoachProtocol;
class ExerciseServiceProtocol;
class FeedbackServiceProtocol;
class AppStateSource;
class LifeCycleManager;
class NavigationChromeController;
class NavigationCubit;
class NotificationServiceProtocol;
class OverlayNavigatorKey;
class ProgressOverlayController;
class RootNavigatorHandle;
class SharedPrefs;
class WorkoutPlanServiceProtocol;
class WorkoutSessionProtocol;

namespace router {
class StackHostModel;
}

class CustomMaterialApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the app root")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY rightToLeftChanged)
    Q_PROPERTY(korvella::router::StackHostModel *rootHost READ rootHost CONSTANT)
    Q_PROPERTY(korvella::NavigationChromeController *chrome READ chrome CONSTANT)
    Q_PROPERTY(korvella::AnimatedDistortionWrapperController *distortion READ distortion CONSTANT)
    Q_PROPERTY(korvella::AlertCubit *alertCubit READ alertCubit CONSTANT)
    Q_PROPERTY(korvella::ProgressOverlayController *progressOverlay READ progressOverlay CONSTANT)
    Q_PROPERTY(korvella::PermissionPromptController *permissionPrompt READ permissionPrompt CONSTANT)
    // The views of layers 3 and 4; empty until registered.
    Q_PROPERTY(QUrl coachView READ coachView NOTIFY coachViewChanged)
    // The coach view's initial (required) properties, given with its URL.
    Q_PROPERTY(QVariantMap coachProperties READ coachProperties NOTIFY coachViewChanged)
    Q_PROPERTY(QUrl workoutKeyboardView READ workoutKeyboardView NOTIFY workoutKeyboardViewChanged)
    // The keyboard view's initial (required) properties, given with its URL.
    Q_PROPERTY(QVariantMap workoutKeyboardProperties READ workoutKeyboardProperties NOTIFY workoutKeyboardViewChanged)
    // The celebration layer's view (above the alert), with its properties.
    Q_PROPERTY(QUrl celebrationView READ celebrationView NOTIFY celebrationViewChanged)
    Q_PROPERTY(QVariantMap celebrationProperties READ celebrationProperties NOTIFY celebrationViewChanged)
    // The overlay's sheet host; null when none was given.
    Q_PROPERTY(korvella::OverlaySheetHost *overlaySheets READ overlaySheets CONSTANT)

public:
    struct Dependencies {
        AppCubit &appCubit;
        NavigationCubit &navigationCubit;
        AlertCubit &alertCubit;
        router::StackHostModel *rootHost = nullptr;
        const RootNavigatorHandle *rootNavigator = nullptr;
        ProgressOverlayController &progressOverlay;
        OverlayNavigatorKey &overlayNavigatorKey;
        // The sheets shown on the overlay navigator; may be null.
        OverlaySheetHost *overlaySheets = nullptr;
        SharedPrefs &prefs;
        // The frame builder's language steps. `exercises` may be null.
        ExerciseServiceProtocol *exercises = nullptr;
        FeedbackServiceProtocol &feedback;
        // A new authentication service at every call.
        std::function<std::shared_ptr<AuthenticationServiceProtocol>()> authentication;
        // The lifecycle manager's services.
        NotificationServiceProtocol &notifications;
        WorkoutPlanServiceProtocol &workoutPlans;
        DailyBriefingCoachProtocol &briefingCoach;
        // The workout session and the coach as the chrome and the distortion
        // read them; null until they exist (no session, never loading).
        WorkoutSessionProtocol *session = nullptr;
        CoachStatusProtocol *coach = nullptr;
        // The lifecycle manager follows the application's state, through
        // `appStateSource` when given.
        bool followApplication = true;
        AppStateSource *appStateSource = nullptr;
    };

    static inline const QString kTitle = QStringLiteral("Korvella");

    // Sets the screen-size adaptation up and builds the frame once.
    CustomMaterialApp(Dependencies deps, std::vector<AppLocale> supportedLocales, QObject *parent = nullptr);
    ~CustomMaterialApp() override;

    // The frame builder: runs the language steps for the app's current
    // locale. Run at construction and on every app state.
    void build();

    QString title() const { return kTitle; }
    bool rightToLeft() const;
    router::StackHostModel *rootHost() const;
    NavigationChromeController *chrome() const;
    AnimatedDistortionWrapperController *distortion() const;
    AlertCubit *alertCubit() const;
    ProgressOverlayController *progressOverlay() const;
    PermissionPromptController *permissionPrompt() const;
    LifeCycleManager *lifeCycleManager() const;
    const std::vector<AppLocale> &supportedLocales() const;
    int buildCount() const;

    QUrl coachView() const;
    QVariantMap coachProperties() const;
    QUrl workoutKeyboardView() const;
    QVariantMap workoutKeyboardProperties() const;
    QUrl celebrationView() const;
    QVariantMap celebrationProperties() const;
    OverlaySheetHost *overlaySheets() const;
    // Layers 3 and 4 show these views (an empty URL empties the layer), each
    // made with its `properties`. A coach view with a property "blurSource"
    // is given the routed content in it.
    void registerCoachView(const QUrl &view, const QVariantMap &properties = {});
    void registerWorkoutKeyboardView(const QUrl &view, const QVariantMap &properties = {});
    // The view drawn over every layer but the sheet (the personal-record
    // celebration); it takes no touches of its own but its bar's.
    void registerCelebrationView(const QUrl &view, const QVariantMap &properties = {});

    // Called by the overlay navigator's item when it is made: mounts the
    // overlay navigator key on it until it is destroyed.
    Q_INVOKABLE void mountOverlayNavigator(QObject *navigator);

Q_SIGNALS:
    void rightToLeftChanged();
    void coachViewChanged();
    void workoutKeyboardViewChanged();
    void celebrationViewChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace korvella
