#pragma once

// The set-up pages registered with the router: the landing page, whose
// sign-in button opens the sign-in sheet on the root router.

#include <QStringList>

#include <memory>

namespace korvella {

class CoachPresenceProtocol;
struct FeatureContext;
class Scheduler;

namespace router {
class PageRegistry;
}  // namespace router

// What the pages' holders are made with; all outlive the registration.
struct SetupPageServices {
    std::shared_ptr<CoachPresenceProtocol> coach;
    Scheduler *scheduler = nullptr;  // appScheduler() when null
};

QStringList setupPageRoutes();
void registerSetupPages(router::PageRegistry &pages, const SetupPageServices &services);
// The same, with the services taken from the app's feature context.
void registerSetupPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterSetupPages(router::PageRegistry &pages);

}  // namespace korvella
