#pragma once

// The set-up pages registered with the router: the landing page, whose
// sign-in button opens the sign-in sheet on the root router, and the setup
// questionnaire (SetupRoute), opened only by the developer flag.

#include "features/setup/view/setup_page_model.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class CoachPresenceProtocol;
struct FeatureContext;
class Scheduler;
class SetupNavigationProtocol;

namespace router {
class PageRegistry;
struct RouteData;
}  // namespace router

// What the questionnaire needs of the app beyond the features' context.
struct SetupPageHooks {
    // The end of the questionnaire on the router that shows the page; none:
    // the page's own root router is emptied and given the home page.
    std::function<std::shared_ptr<SetupNavigationProtocol>(const router::RouteData &)> navigation = nullptr;
    // The app state's locale as text; none: the app locale.
    std::function<QString()> locale = nullptr;
    // The other features' views the questionnaire shows.
    SetupForeignViews foreign = {};
};

// What the pages' holders are made with; all outlive the registration.
struct SetupPageServices {
    std::shared_ptr<CoachPresenceProtocol> coach;
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    // The questionnaire's services; without `questionnaire.users` SetupRoute
    // is not registered. Its navigation, pop and flow are made per page.
    SetupPageModel::Services questionnaire = {};
    SetupPageHooks hooks = {};
    // What the services point at, kept for as long as the pages are registered.
    std::vector<std::shared_ptr<void>> owned = {};
};

QStringList setupPageRoutes();
void registerSetupPages(router::PageRegistry &pages, const SetupPageServices &services);
// The same, with the services taken from the app's feature context.
void registerSetupPages(router::PageRegistry &pages, const FeatureContext &context, SetupPageHooks hooks = {});
void unregisterSetupPages(router::PageRegistry &pages);

}  // namespace korvella
