#include "features/setup/pages/setup_pages.h"

#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/feature_context.h"
#include "features/setup/landing/landing_page_cubit.h"
#include "navigation/route_actions.h"
#include "navigation/route_args.h"
#include "navigation/route_args_account.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kLandingRoute = "LandingRoute";

router::PageContent buildLandingPage(const router::RouteData &data, const SetupPageServices &s) {
    const std::shared_ptr<router::RouteActions> root = router::routeActions(data)->root();
    LandingPageCubit::Services services;
    services.coach = s.coach;
    services.openSignIn = [root]() -> QCoro::Task<QVariant> {
        if (!root) return []() -> QCoro::Task<QVariant> { co_return QVariant(); }();
        return root->push(router::makeRoute(router::AuthenticationRouteArgs{.view = EAuthenticationView::login}));
    };
    services.scheduler = s.scheduler;
    auto *cubit = new LandingPageCubit(std::move(services));
    router::PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/setup/landing/LandingPage.qml"));
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
    // The holder and its subscription end with the page.
    page.keepAlive = std::shared_ptr<const void>(cubit, [](LandingPageCubit *c) {
        c->close();
        c->deleteLater();
    });
    return page;
}

}  // namespace

QStringList setupPageRoutes() { return {QLatin1String(kLandingRoute)}; }

void registerSetupPages(router::PageRegistry &pages, const SetupPageServices &services) {
    pages.registerPage(QLatin1String(kLandingRoute),
                       [services](const router::RouteData &data) { return buildLandingPage(data, services); });
}

void registerSetupPages(router::PageRegistry &pages, const FeatureContext &c) {
    registerSetupPages(pages, SetupPageServices{.coach = c.coachPresence});
}

void unregisterSetupPages(router::PageRegistry &pages) { pages.unregisterPage(QLatin1String(kLandingRoute)); }

}  // namespace korvella
