#pragma once

// The account pages registered with the router: so far the password-reset
// sheet.

#include <QStringList>

#include <functional>

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class Haptics;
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
    Haptics *haptics = nullptr;      // appHaptics() when null
    Scheduler *scheduler = nullptr;  // appScheduler() when null
};

QStringList accountPageRoutes();

void registerAccountPages(router::PageRegistry &pages, const AccountPageServices &services);
void unregisterAccountPages(router::PageRegistry &pages);

}  // namespace korvella
