#pragma once

// Every feature's pages, registered with the router: the shell makes one
// AppPages once its app-wide holders exist, and the pages stay registered for
// as long as it lives. It fills the features' one FeatureContext (the
// registry's services, taken once, and the app-wide holders as the features
// see them) and makes one registration call per feature; each feature builds
// its own pages in features/<feature>/pages/. A new feature adds its one call
// in app_pages.cpp, and nothing to the root.

#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class AlertCubit;
class AppCubit;
class AssistantCubit;
class CoachPresenceProtocol;
class Haptics;
class OverlaySheetHost;
class NavigationCubit;
class PersonalRecordCelebrationProtocol;
class WorkoutKeyboardCubit;
class WorkoutSessionCubit;
class WorkoutSessionRunningProtocol;

namespace di {
class ServiceLocator;
}
namespace router {
class PageRegistry;
}

// The app-wide holders the root made before the pages; all outlive the pages.
struct AppPageContext {
    di::ServiceLocator &locator;
    QQmlEngine &engine;  // its progress overlay
    AppCubit &app;
    NavigationCubit &navigation;
    AlertCubit &alert;
    WorkoutSessionCubit &session;
    WorkoutSessionRunningProtocol &running;
    WorkoutKeyboardCubit &keyboard;
    AssistantCubit &coach;
    // The coach's presence, as the account pages hold it.
    std::shared_ptr<CoachPresenceProtocol> coachPresence;
    PersonalRecordCelebrationProtocol *celebration = nullptr;
    // The app's haptics, for every page's holders.
    Haptics &haptics;
    // The presenter of dialogs over the whole window, once it exists.
    std::function<AdaptiveDialogPresenterProtocol *()> dialogs;
    // The overlay navigator's sheet host.
    OverlaySheetHost *overlaySheets = nullptr;
};

class AppPages {
public:
    // Registers every feature's pages in `pages`. The services the builders
    // use and the holders' adapters are kept here, so they outlive the
    // registrations.
    AppPages(router::PageRegistry &pages, const AppPageContext &context);
    // Unregisters them all: no builder outlives what it was given.
    ~AppPages();
    AppPages(const AppPages &) = delete;
    AppPages &operator=(const AppPages &) = delete;

private:
    struct Private;
    router::PageRegistry &pages_;
    std::unique_ptr<Private> d;
};

}  // namespace korvella
