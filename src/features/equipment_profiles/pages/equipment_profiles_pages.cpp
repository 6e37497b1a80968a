#include "features/equipment_profiles/pages/equipment_profiles_pages.h"

#include "core/async.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/equipment_profiles/cubit/equipment_profile_action_options.h"
#include "features/equipment_profiles/cubit/equipment_profile_detail_cubit.h"
#include "features/equipment_profiles/cubit/equipment_profiles_cubit.h"
#include "features/equipment_profiles/cubit/equipment_profiles_navigator.h"
#include "features/equipment_profiles/cubit/equipment_weight_selection_model.h"
#include "features/feature_context.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "navigation/route_args.h"
#include "navigation/route_args_exercises.h"
#include "navigation/route_args_workout.h"
#include "services/user/user_service.h"
#include "services/workout_plan/user_equipment_profile_service.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace korvella {

namespace {

using router::PageContent;
using router::RouteData;
using router::recordOf;
using router::requiredService;

// The navigation of one sheet over the router that shows it: pushes go to
// that router, and closeSheet pops the sheet's own route while it is still
// that router's top.
class RouterSheetNavigator : public EquipmentProfilesNavigatorProtocol {
public:
    explicit RouterSheetNavigator(const RouteData &data)
        : router_(router::routeActions(data)), close_(popOwnRouteAction(data)) {}

    QCoro::Task<void> openDetail(UserEquipmentProfilePtr profile, bool newProfile) override {
        return pushAndWait(router::makeRoute(
            router::EquipmentProfileDetailRouteArgs{.equipmentProfile = std::move(profile), .newProfile = newProfile}));
    }
    QCoro::Task<void> openWeights(Equipment kind, UserEquipmentPtr entry, UnitSystem unitSystem) override {
        return pushAndWait(router::makeRoute(router::EquipmentWeightSelectionRouteArgs{
            .equipment = kind, .userEquipment = std::move(entry), .unitSystem = unitSystem}));
    }
    void openSelectionOptions(UserEquipmentProfilePtr profile, bool selected, std::function<void()> onApply,
                              std::function<void()> onEdit) override {
        show(router::makeRoute(router::EquipmentProfileSelectionOptionsRouteArgs{.equipmentProfile = std::move(profile),
                                                                               .onApplyPressed = std::move(onApply),
                                                                               .onEditPressed = std::move(onEdit),
                                                                               .selected = selected}));
    }
    void openProfileOptions(UserEquipmentProfilePtr profile, std::function<void()> onDuplicate,
                            std::function<void()> onDelete) override {
        show(router::makeRoute(router::EquipmentProfileOptionsRouteArgs{.equipmentProfile = std::move(profile),
                                                                       .onDeletePressed = std::move(onDelete),
                                                                       .onDuplicatePressed = std::move(onDuplicate)}));
    }
    void closeSheet(QVariant result) override { close_(std::move(result)); }

private:
    // Completes when the pushed route has closed (at once when the router is gone).
    static QCoro::Task<void> pushTo(std::shared_ptr<router::RouteActions> target, router::RouteValue route) {
        auto pushed = target->push(std::move(route));
        co_await std::move(pushed);
    }
    QCoro::Task<void> pushAndWait(router::RouteValue route) { return pushTo(router_, std::move(route)); }
    // Pushes without waiting for the page to close.
    void show(router::RouteValue route) {
        router_->pushWithoutWaiting(std::move(route), QStringLiteral("equipment sheet push "));
    }

    std::shared_ptr<router::RouteActions> router_;
    std::function<void(QVariant)> close_;
};

// What one page's properties point at: its navigator and its state holders
// (children). The holders are closed first, then the lot goes on the event
// loop, after the page's view has let go of it.
class PageObjects : public QObject {
public:
    explicit PageObjects(const RouteData &data) : navigator(data) {}
    ~PageObjects() override {
        const QObjectList owned = children();
        for (QObject *child : owned) delete child;
    }
    RouterSheetNavigator navigator;
};

PageContent pageOf(const char *file, std::unique_ptr<PageObjects> objects, const QString &property, QObject *holder) {
    return router::pageOwning(
        QUrl(QLatin1String("qrc:/qt/qml/Korvella/features/equipment_profiles/view/") + QLatin1String(file)),
        std::move(objects), property, holder);
}

UnitSystem unitSystemOf(const EquipmentProfilePageServices &s) {
    const auto user = s.users ? s.users->currentUser() : nullptr;
    return user ? user->unitSystem() : UnitSystem::metric;
}

PageContent buildEquipmentProfileDetailPage(const RouteData &data, const EquipmentProfilePageServices &s) {
    const auto &record = recordOf<router::EquipmentProfileDetailRouteArgs>(data);
    auto &profiles = requiredService(s.equipmentProfiles, data);
    auto objects = std::make_unique<PageObjects>(data);
    auto *cubit = new EquipmentProfileDetailCubit(record.equipmentProfile.get(), record.newProfile.get(),
                                                  unitSystemOf(s), profiles, objects->navigator, s.haptics,
                                                  objects.get());
    return pageOf("EquipmentProfileDetailPage.qml", std::move(objects),
                  QStringLiteral("cubit"), cubit);
}

PageContent buildEquipmentWeightSelectionPage(const RouteData &data, const EquipmentProfilePageServices &s) {
    const auto &record = recordOf<router::EquipmentWeightSelectionRouteArgs>(data);
    auto objects = std::make_unique<PageObjects>(data);
    auto *weights = new EquipmentWeightSelectionModel(
        record.equipment.get(), record.userEquipment.get(), record.unitSystem.get(),
        [close = popOwnRouteAction(data)] { close(QVariant()); }, s.haptics, objects.get());
    return pageOf("EquipmentWeightSelectionPage.qml", std::move(objects),
                  QStringLiteral("weights"), weights);
}

PageContent buildEquipmentProfilesPage(const RouteData &data, const EquipmentProfilePageServices &s) {
    const auto &record = recordOf<router::EquipmentProfilesRouteArgs>(data);
    auto &profiles = requiredService(s.equipmentProfiles, data);
    auto objects = std::make_unique<PageObjects>(data);
    auto *cubit = new EquipmentProfilesCubit(
        requiredService(s.alert, data), record.currentEquipmentProfile, record.targetWorkout, record.targetWorkoutPlan, profiles,
        requiredService(s.users, data), objects->navigator,
        [apply = record.onApplyPressed](UserEquipmentProfilePtr profile) { apply(std::move(profile)); }, objects.get());
    return pageOf("EquipmentProfilesPage.qml", std::move(objects), QStringLiteral("cubit"),
                  cubit);
}

PageContent buildEquipmentProfileSelectionOptionsPage(const RouteData &data, const EquipmentProfilePageServices &) {
    const auto &record = recordOf<router::EquipmentProfileSelectionOptionsRouteArgs>(data);
    auto objects = std::make_unique<PageObjects>(data);
    auto *options = EquipmentProfileActionOptions::selectionOptions(
        *record.equipmentProfile.get(), record.selected.get(), [f = record.onApplyPressed] { f(); },
        [f = record.onEditPressed] { f(); }, [close = popOwnRouteAction(data)] { close(QVariant()); }, objects.get());
    return pageOf("EquipmentProfileSelectionOptionsPage.qml", std::move(objects),
                  QStringLiteral("options"), options);
}

PageContent buildEquipmentProfileOptionsPage(const RouteData &data, const EquipmentProfilePageServices &) {
    const auto &record = recordOf<router::EquipmentProfileOptionsRouteArgs>(data);
    auto objects = std::make_unique<PageObjects>(data);
    auto *options = EquipmentProfileActionOptions::profileOptions(
        *record.equipmentProfile.get(), [f = record.onDuplicatePressed] { f(); }, [f = record.onDeletePressed] { f(); },
        [close = popOwnRouteAction(data)] { close(QVariant()); }, objects.get());
    return pageOf("EquipmentProfileOptionsPage.qml", std::move(objects),
                  QStringLiteral("options"), options);
}

struct PageEntry {
    const char *route;
    PageContent (*build)(const RouteData &, const EquipmentProfilePageServices &);
};

const std::vector<PageEntry> &pageEntries() {
    static const std::vector<PageEntry> entries{
        {"EquipmentProfilesRoute", &buildEquipmentProfilesPage},
        {"EquipmentProfileDetailRoute", &buildEquipmentProfileDetailPage},
        {"EquipmentProfileSelectionOptionsRoute", &buildEquipmentProfileSelectionOptionsPage},
        {"EquipmentProfileOptionsRoute", &buildEquipmentProfileOptionsPage},
        {"EquipmentWeightSelectionRoute", &buildEquipmentWeightSelectionPage},
    };
    return entries;
}

}  // namespace

QStringList equipmentProfilePageRoutes() {
    QStringList names;
    for (const PageEntry &entry : pageEntries()) names << QLatin1String(entry.route);
    return names;
}

void registerEquipmentProfilePages(router::PageRegistry &pages, const EquipmentProfilePageServices &services) {
    for (const PageEntry &entry : pageEntries()) {
        pages.registerPage(QLatin1String(entry.route),
                           [build = entry.build, services](const RouteData &data) { return build(data, services); });
    }
}

void registerEquipmentProfilePages(router::PageRegistry &pages, const FeatureContext &c) {
    registerEquipmentProfilePages(pages, EquipmentProfilePageServices{.haptics = &c.haptics,
                                                                      .users = &c.users,
                                                                      .equipmentProfiles = c.equipmentProfiles,
                                                                      .alert = &c.alert});
}

void unregisterEquipmentProfilePages(router::PageRegistry &pages) {
    for (const PageEntry &entry : pageEntries()) pages.unregisterPage(QLatin1String(entry.route));
}

}  // namespace korvella
