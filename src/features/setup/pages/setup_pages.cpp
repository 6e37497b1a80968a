#include "features/setup/pages/setup_pages.h"

#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/feature_context.h"
#include "core/clock.h"
#include "features/setup/cubit/setup_navigation_protocol.h"
#include "features/setup/cubit/user_service_setup_user.h"
#include "features/setup/landing/landing_page_cubit.h"
#include "services/analytics/analytics_service.h"
#include "services/feedback/feedback_service.h"
#include "services/notifications/notification_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "navigation/route_actions.h"
#include "navigation/route_args.h"
#include "navigation/route_args_account.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kLandingRoute = "LandingRoute";
constexpr const char *kSetupRoute = "SetupRoute";

// The end of the questionnaire without the app's own: the root router
// emptied down to its first page, which the home page then replaces.
class RootActionsSetupNavigation : public SetupNavigationProtocol {
public:
    explicit RootActionsSetupNavigation(std::shared_ptr<router::RouteActions> root) : root_(std::move(root)) {}
    bool replaceStackWithHome() override {
        if (!root_ || !root_->available()) return false;
        std::shared_ptr<router::RouteActions> root = root_;
        runDetached(
            [root]() -> QCoro::Task<void> {
                root->popUntilRoot();
                router::RouteValue home = router::makeRoute(router::HomeRouteArgs{.initialPage = 0});
                co_await root->replace(std::move(home));
            },
            QStringLiteral("setup home"));
        return true;
    }

private:
    std::shared_ptr<router::RouteActions> root_;
};

router::PageContent buildSetupPage(const router::RouteData &data, const SetupPageServices &s) {
    SetupPageModel::Services services = s.questionnaire;
    services.scheduler = services.scheduler ? services.scheduler : s.scheduler;
    const std::shared_ptr<router::RouteActions> actions = router::routeActions(data);
    services.navigation = s.hooks.navigation
                              ? s.hooks.navigation(data)
                              : std::make_shared<RootActionsSetupNavigation>(actions ? actions->root() : nullptr);
    // The header's back on the first step: the page leaves its navigator.
    services.pop = [actions] {
        if (actions) actions->pop();
    };
    if (s.hooks.locale) services.locale = s.hooks.locale;
    services.foreign = s.hooks.foreign;
    auto *model = new SetupPageModel(std::move(services));
    router::PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/setup/view/SetupPage.qml"));
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    page.properties.insert(QStringLiteral("refusesSystemBack"), true);
    // The holder ends with the page.
    page.keepAlive = std::shared_ptr<const void>(model, [](SetupPageModel *m) {
        m->close();
        m->deleteLater();
    });
    return page;
}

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

QStringList setupPageRoutes() { return {QLatin1String(kLandingRoute), QLatin1String(kSetupRoute)}; }

void registerSetupPages(router::PageRegistry &pages, const SetupPageServices &services) {
    pages.registerPage(QLatin1String(kLandingRoute),
                       [services](const router::RouteData &data) { return buildLandingPage(data, services); });
    if (!services.questionnaire.users || !services.questionnaire.frames) return;
    pages.registerPage(QLatin1String(kSetupRoute),
                       [services](const router::RouteData &data) { return buildSetupPage(data, services); });
}

void registerSetupPages(router::PageRegistry &pages, const FeatureContext &c, SetupPageHooks hooks) {
    auto users = std::make_shared<UserServiceSetupUser>(c.users);
    auto frames = std::make_shared<QtFrameScheduler>();
    SetupPageServices services;
    services.coach = c.coachPresence;
    services.questionnaire.analytics = &c.analytics;
    services.questionnaire.users = users.get();
    services.questionnaire.plans = &c.plans;
    services.questionnaire.nutrition = &c.nutrition;
    services.questionnaire.equipmentProfiles = c.equipmentProfiles;
    services.questionnaire.feedback = &c.feedback;
    services.questionnaire.healthKit = &c.healthKit;
    services.questionnaire.progress = &c.progress;
    services.questionnaire.notifications = &c.notifications;
    services.questionnaire.haptics = &c.haptics;
    services.questionnaire.frames = frames.get();
    services.owned = {users, frames};
    services.questionnaire.appState = c.appStateHolder;
    services.hooks = std::move(hooks);
    registerSetupPages(pages, services);
}

void unregisterSetupPages(router::PageRegistry &pages) {
    pages.unregisterPage(QLatin1String(kLandingRoute));
    pages.unregisterPage(QLatin1String(kSetupRoute));
}

}  // namespace korvella
