#pragma once

// The account pages registered with the router: the landing page, the
// sign-in and sign-up sheet and the password-reset sheet.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace korvella {

class AdaptiveDialogPresenterProtocol;
struct FeatureContext;
class AnalyticsServiceProtocol;
class BodyTrackingServiceProtocol;
class CoachPresenceProtocol;
class ExerciseLogService;
class Haptics;
class HealthKitServiceProtocol;
class NutritionServiceProtocol;
class SharedPrefs;
class UrlLauncherProtocol;
class VideoCachingSwitch;
class WorkoutPlanServiceProtocol;
class ProgressOverlayProtocol;
class Scheduler;
class UserService;

namespace router {
class PageRegistry;
}  // namespace router

// What the pages' holders are made with; all outlive the registration.
struct AccountPageServices {
    UserService &users;
    ProgressOverlayProtocol &overlay;
    // The presenter of dialogs over the root navigator, looked up when a
    // dialog is shown (the window exists by then).
    std::function<AdaptiveDialogPresenterProtocol *()> dialogs;
    Haptics *haptics = nullptr;      // required
    Scheduler *scheduler = nullptr;  // appScheduler() when null
};

// What the sign-in sheet and the landing page need besides; without it
// those two are not registered.
struct SignInPageServices {
    AnalyticsServiceProtocol &analytics;
    WorkoutPlanServiceProtocol &workoutPlans;
    NutritionServiceProtocol &nutrition;
    ExerciseLogService *exerciseLogs = nullptr;  // none: its two steps fail after auth and are logged
    HealthKitServiceProtocol &healthKit;
    SharedPrefs &prefs;
    std::shared_ptr<CoachPresenceProtocol> coach;
    UrlLauncherProtocol *urlLauncher = nullptr;
    QString webSiteUrl = {};
    // Finds the video cache service; null while there is none.
    std::function<VideoCachingSwitch *()> videoCaching = nullptr;
    // Moves a guest's body records into the account and deletes them with
    // the guest's data; none where the app has no body tracking.
    BodyTrackingServiceProtocol *bodyTracking = nullptr;
};

QStringList accountPageRoutes();

void registerAccountPages(router::PageRegistry &pages, const AccountPageServices &services,
                          std::shared_ptr<const SignInPageServices> signIn = nullptr);
// The same, with the services taken from the app's feature context.
void registerAccountPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterAccountPages(router::PageRegistry &pages);

}  // namespace korvella
