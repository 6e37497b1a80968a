#include "features/settings/pages/settings_pages.h"

#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/feature_context.h"
#include "core/async.h"
#include "features/settings/cubit/coach_personality_picker_model.h"
#include "features/settings/cubit/settings_cubit.h"
#include "features/settings/cubit/settings_navigation_protocol.h"
#include "features/settings/cubit/settings_page_model.h"
#include "features/settings/cubit/video_cache_settings_model.h"
#include "l10n/translations.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "navigation/route_args_account.h"
#include "services/analytics/analytics_service.h"
#include "services/feedback/feedback_service.h"
#include "services/notifications/notification_service.h"
#include "services/user/user_service.h"
#include "services/video/video_cache_service.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kSettingsRoute = "SettingsRoute";
constexpr const char *kPickerRoute = "CoachPersonalityPickerRoute";
constexpr const char *kVideoCacheRoute = "VideoCacheSettingsRoute";

// The video cache page's road to the app's video cache service.
class ServiceVideoCacheControls : public VideoCacheControls {
public:
    ServiceVideoCacheControls(VideoCacheService &cache, UserService &users) : cache_(&cache), users_(users) {}
    bool isProcessing() const override { return cache_ && cache_->isProcessing(); }
    bool isPaused() const override { return cache_ && cache_->isPaused(); }
    bool isWifiOnly() const override { return cache_ && cache_->isWifiOnly(); }
    bool isInitialized() const override { return !cache_ || cache_->isInitialized(); }
    bool isUserSignedIn() const override { return users_.isUserLoggedIn(); }
    void initialize() override {
        if (cache_) cache_->initialize();
    }
    void pauseDownloads() override {
        if (cache_) cache_->pauseDownloads();
    }
    void resumeDownloads() override {
        if (cache_) cache_->resumeDownloads();
    }
    void updateSettings(bool wifiOnly) override {
        if (cache_) cache_->updateSettings(wifiOnly);
    }
    bool clearAllCache() override { return cache_ && cache_->clearAllCache(); }
    bool clearCorruptedCache() override { return cache_ && cache_->clearCorruptedCache(); }
    QMetaObject::Connection listen(QObject *context, std::function<void()> changed) override {
        if (!cache_) return {};
        return QObject::connect(cache_, &VideoCacheService::changed, context,
                                [changed = std::move(changed)](const QString &) { changed(); });
    }

private:
    QPointer<VideoCacheService> cache_;
    UserService &users_;
};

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
    std::function<void()> returnToStartAction() const override {
        return [pop = pop_, root = root_] {
            pop(QVariant());
            if (!root || !root->available()) return;
            runDetached(
                [root]() -> QCoro::Task<void> {
                    co_await root->replace(router::makeRoute(router::HomeRouteArgs{.initialPage = 0}));
                },
                QStringLiteral("settings return to the start"));
        };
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

// The account actions' tools, made at each tap from the page's holder and
// the app-wide services; none while the app has no sign-out routine.
std::function<SettingsAccountTools()> accountTools(SettingsCubit &cubit, const SettingsNavigationProtocol &navigation,
                                                   const FeatureContext &c) {
    if (!c.signOutAndReset) return nullptr;
    return [&cubit, &navigation, &c] {
        const SettingsCubit::Services &s = cubit.services();
        return SettingsAccountTools{
            .users = &s.users,
            .authentication = s.authentication,
            .analytics = &s.analytics,
            .data = s.data,
            .feedback = &s.feedback,
            .plans = &s.plans,
            .equipmentProfiles = s.equipmentProfiles,
            .nutrition = &s.nutrition,
            .logs = s.logs,
            .notifications = &s.notifications,
            .bodyTracking = c.bodyTracking,
            .progress = &c.progress,
            .haptics = &c.haptics,
            .dialogs = c.dialogs ? c.dialogs() : nullptr,
            .sheets = navigation.sheets(),
            .coach = s.coach,
            .returnToStart = navigation.returnToStartAction(),
            .signOutAndReset = c.signOutAndReset,
        };
    };
}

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
                                            .accountTools = accountTools(*cubit, objects->navigation, c),
                                        },
                                        objects.get());
    router::PageContent page = router::pageOwning(
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/SettingsPage.qml")), std::move(objects),
        QStringLiteral("cubit"), cubit);
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    return page;
}

router::PageContent buildVideoCachePage(const router::RouteData &data, const FeatureContext &c,
                                        VideoCacheService &service) {
    struct Objects : QObject {
        Objects(VideoCacheService &service, UserService &users) : controls(service, users) {}
        ServiceVideoCacheControls controls;
    };
    auto objects = std::make_unique<Objects>(service, c.users);
    auto *model = new VideoCacheSettingsModel(
        VideoCacheSettingsModel::Services{.cache = objects->controls,
                                          .dialogs = c.dialogs,
                                          .close = [pop = popOwnRouteAction(data)] { pop(QVariant()); }},
        objects.get());
    return router::pageOwning(
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/VideoCacheSettingsPage.qml")),
        std::move(objects), QStringLiteral("model"), model);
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

QStringList settingsPageRoutes() {
    return {QLatin1String(kSettingsRoute), QLatin1String(kPickerRoute), QLatin1String(kVideoCacheRoute)};
}

void registerSettingsPages(router::PageRegistry &pages, const FeatureContext &c) {
    pages.registerPage(QLatin1String(kSettingsRoute),
                       [&pages, &c](const router::RouteData &data) { return buildSettingsPage(pages, data, c); });
    pages.registerPage(QLatin1String(kPickerRoute),
                       [&c](const router::RouteData &data) { return buildPickerPage(data, c); });
    if (auto *cache = dynamic_cast<VideoCacheService *>(c.videoCache))
        pages.registerPage(QLatin1String(kVideoCacheRoute), [&c, cache](const router::RouteData &data) {
            return buildVideoCachePage(data, c, *cache);
        });
}

void unregisterSettingsPages(router::PageRegistry &pages) {
    pages.unregisterPage(QLatin1String(kSettingsRoute));
    pages.unregisterPage(QLatin1String(kPickerRoute));
    pages.unregisterPage(QLatin1String(kVideoCacheRoute));
}

}  // namespace korvella
