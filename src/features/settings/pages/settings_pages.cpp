#include "features/settings/pages/settings_pages.h"

#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/feature_context.h"
#include "features/settings/cubit/coach_personality_picker_model.h"
#include "features/settings/cubit/settings_cubit.h"
#include "features/settings/cubit/settings_navigation_protocol.h"
#include "features/settings/cubit/settings_page_model.h"
#include "l10n/translations.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "navigation/route_args_account.h"
#include "services/analytics/analytics_service.h"
#include "services/feedback/feedback_service.h"
#include "services/notifications/notification_service.h"
#include "services/user/user_service.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kSettingsRoute = "SettingsRoute";
constexpr const char *kPickerRoute = "CoachPersonalityPickerRoute";

// The settings pages' road through the root router.
class RouterSettingsNavigation : public SettingsNavigationProtocol {
public:
    RouterSettingsNavigation(const router::PageRegistry &pages, const router::RouteData &data,
                             std::shared_ptr<ModalSheetPresenterProtocol> overlaySheets)
        : pages_(pages), root_(router::routeActions(data)->root()), pop_(popOwnRouteAction(data)),
          overlaySheets_(std::move(overlaySheets)) {}

    bool hasPage(const QString &routeName) const override { return pages_.has(routeName); }
    void push(const QString &routeName) override {
        if (root_) root_->pushWithoutWaiting(router::RouteValue{routeName, nullptr, {}}, QStringLiteral("settings push"));
    }
    void pushSignUp() override {
        if (root_)
            root_->pushWithoutWaiting(
                router::makeRoute(router::AuthenticationRouteArgs{.view = EAuthenticationView::signup}),
                QStringLiteral("settings sign-up"));
    }
    void pop() override { pop_(QVariant()); }
    std::shared_ptr<ModalSheetPresenterProtocol> sheets() const override {
        return overlaySheets_ ? overlaySheets_ : (root_ ? root_->sheets() : nullptr);
    }

private:
    const router::PageRegistry &pages_;
    std::shared_ptr<router::RouteActions> root_;
    std::function<void(QVariant)> pop_;
    std::shared_ptr<ModalSheetPresenterProtocol> overlaySheets_;
};

// A page's navigator and holders; the holders are its children.
class SettingsPageObjects : public QObject {
public:
    SettingsPageObjects(const router::PageRegistry &pages, const router::RouteData &data,
                        std::shared_ptr<ModalSheetPresenterProtocol> sheets)
        : navigation(pages, data, std::move(sheets)) {}
    RouterSettingsNavigation navigation;
};

router::PageContent buildSettingsPage(const router::PageRegistry &pages, const router::RouteData &data,
                                      const FeatureContext &c) {
    auto objects = std::make_unique<SettingsPageObjects>(pages, data, c.overlaySheets);
    auto *cubit = new SettingsCubit(
        SettingsCubit::Services{
            .users = c.users,
            .logs = &c.logs,
            .analytics = c.analytics,
            .authentication = c.makeAuthentication ? c.makeAuthentication() : nullptr,
            .feedback = c.feedback,
            .plans = c.plans,
            .equipmentProfiles = c.equipmentProfiles,
            .nutrition = c.nutrition,
            .notifications = c.notifications,
            .data = c.data,
            .navigation = objects->navigation,
            .coach = c.coachPresence.get(),
        },
        objects.get());
    auto *model = new SettingsPageModel(*cubit,
                                        SettingsPageModel::Services{
                                            .prefs = c.prefs,
                                            .haptics = c.haptics,
                                            .alert = c.alert,
                                            .urlLauncher = &c.urlLauncher,
                                            .webSiteUrl = c.webSiteUrl,
                                            .cacheSize = c.videoCacheSize,
                                        },
                                        objects.get());
    router::PageContent page = router::pageOwning(
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/SettingsPage.qml")), std::move(objects),
        QStringLiteral("cubit"), cubit);
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    return page;
}

router::PageContent buildPickerPage(const router::RouteData &data, const FeatureContext &c) {
    auto objects = std::make_unique<QObject>();
    auto *model = new CoachPersonalityPickerModel(
        CoachPersonalityPickerModel::Services{.users = c.users,
                                              .haptics = c.haptics,
                                              .coach = c.coachPresence.get(),
                                              .close = [pop = popOwnRouteAction(data)] { pop(QVariant()); }},
        objects.get());
    return router::pageOwning(
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/CoachPersonalityPickerPage.qml")),
        std::move(objects), QStringLiteral("model"), model);
}

}  // namespace

QStringList settingsPageRoutes() { return {QLatin1String(kSettingsRoute), QLatin1String(kPickerRoute)}; }

void registerSettingsPages(router::PageRegistry &pages, const FeatureContext &c) {
    pages.registerPage(QLatin1String(kSettingsRoute),
                       [&pages, &c](const router::RouteData &data) { return buildSettingsPage(pages, data, c); });
    pages.registerPage(QLatin1String(kPickerRoute),
                       [&c](const router::RouteData &data) { return buildPickerPage(data, c); });
}

void unregisterSettingsPages(router::PageRegistry &pages) {
    pages.unregisterPage(QLatin1String(kSettingsRoute));
    pages.unregisterPage(QLatin1String(kPickerRoute));
}

}  // namespace korvella
