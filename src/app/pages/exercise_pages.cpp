#include "app/pages/exercise_pages.h"

#include "app/models/user/korvella_user.h"
#include "app/models/user/user_service_protocol.h"
#include "app/pages/page_route_actions.h"
#include "app/router/route.h"
#include "app/router/route_args.h"
#include "app/router/route_args_exercises.h"
#include "app/router/stack_router.h"
#include "core/async.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/equipment_profiles/cubit/equipment_profile_action_options.h"
#include "features/equipment_profiles/cubit/equipment_profile_detail_cubit.h"
#include "features/equipment_profiles/cubit/equipment_profiles_cubit.h"
#include "features/equipment_profiles/cubit/equipment_profiles_navigator.h"
#include "features/equipment_profiles/cubit/equipment_weight_selection_model.h"
#include "app/models/workout_plan/exercise_item.h"
#include "features/exercises/cubit/custom_exercises/add_custom_exercise_cubit.h"
#include "features/exercises/cubit/custom_exercises/add_custom_exercise_options.h"
#include "features/exercises/cubit/custom_exercises/custom_exercise_navigator.h"
#include "features/exercises/cubit/custom_exercises/log_type_selector.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_page_actions.h"

#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

namespace korvella {

namespace {

using router::PageContent;
using router::RouteData;

// The navigation of one sheet over the router that shows it: pushes go to
// that router, and closeSheet pops the sheet's own route while it is still
// that router's top.
class RouterSheetNavigator : public EquipmentProfilesNavigatorProtocol, public CustomExerciseNavigatorProtocol {
public:
    explicit RouterSheetNavigator(const RouteData &data)
        : router_(qobject_cast<router::StackRouter *>(data.router)), close_(popOwnRouteAction(data)) {}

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
    QCoro::Task<QVariant> openMuscleSelector(std::vector<SplitCategory> preSelected, int limit) override {
        return pushFor(router_, router::makeRoute(router::MuscleSelectorRouteArgs{
                                    .preSelectedMuscles = std::move(preSelected), .requiredNumberOfMuscles = limit}));
    }
    void openLogTypeSelector(std::optional<ExerciseCounterType> preSelected,
                             std::function<void(ExerciseCounterType)> onSelected) override {
        show(router::makeRoute(router::LogTypeSelectorRouteArgs{
            .preSelectedLogType = preSelected,
            .onLogTypeSelected = router::UncomparedCallback<void(ExerciseCounterType)>(std::move(onSelected))}));
    }
    QCoro::Task<void> openCustomExerciseForm() override {
        return pushAndWait(router::makeRoute(router::AddCustomExerciseRouteArgs{}));
    }
    void closeSheet(QVariant result) override { close_(std::move(result)); }

private:
    // The value the pushed route closed with (none when the router is gone).
    static QCoro::Task<QVariant> pushFor(QPointer<router::StackRouter> target, router::RouteValue route) {
        if (!target) co_return QVariant();
        auto pushed = target->push(std::move(route));
        const QVariant result = co_await std::move(pushed);
        co_return result;
    }
    // Completes when the pushed route has closed (at once when the router is gone).
    static QCoro::Task<void> pushTo(QPointer<router::StackRouter> target, router::RouteValue route) {
        if (!target) co_return;
        auto pushed = target->push(std::move(route));
        co_await std::move(pushed);
    }
    QCoro::Task<void> pushAndWait(router::RouteValue route) { return pushTo(router_, std::move(route)); }
    // Pushes without waiting for the page to close.
    void show(router::RouteValue route) {
        const QString name = route.name;
        runDetached([target = router_, route = std::move(route)]() { return pushTo(target, route); },
                    QStringLiteral("exercise sheet push ") + name);
    }

    QPointer<router::StackRouter> router_;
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

template <typename Record>
const Record &recordOf(const RouteData &data) {
    const Record *record = router::argsAs<Record>(data.args);
    if (!record)
        throw router::MissingParameterError(("The page of " + data.declaration.name() + " lacks its record").toStdString());
    return *record;
}

template <typename T>
T &need(T *service, const RouteData &data) {
    if (!service)
        throw router::RouterError(("The page of " + data.declaration.name() + " lacks a service").toStdString());
    return *service;
}

PageContent pageOf(const char *file, std::unique_ptr<PageObjects> objects, const QString &property, QObject *holder) {
    PageContent page;
    page.source = QUrl(QLatin1String("qrc:/qt/qml/Korvella/features/") + QLatin1String(file));
    page.properties.insert(property, QVariant::fromValue(holder));
    page.keepAlive = std::shared_ptr<const void>(objects.release(), [](PageObjects *o) {
        for (QObject *child : o->children())
            if (auto *cubit = qobject_cast<CubitBase *>(child)) cubit->close();
        o->deleteLater();
    });
    return page;
}

UnitSystem unitSystemOf(const ExercisePageServices &s) {
    const auto user = s.users ? s.users->currentUser() : nullptr;
    return user ? user->unitSystem() : UnitSystem::metric;
}

PageContent buildMuscleSelectorPage(const RouteData &data, const ExercisePageServices &s) {
    const auto &record = recordOf<router::MuscleSelectorRouteArgs>(data);
    // The record's title and injury mode are not the page's: the heading is
    // always the selector's own, and the injury mode changes nothing.
    auto *cubit = new MuscleSelectorCubit(record.requiredNumberOfMuscles.get(), record.preSelectedMuscles.get(),
                                          s.haptics);
    auto *actions = new MuscleSelectorPageActions(cubit, popOwnRouteAction(data), cubit);
    PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/exercises/view/muscle_selector/MuscleSelectorPage.qml"));
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
    page.properties.insert(QStringLiteral("actions"), QVariant::fromValue(actions));
    page.keepAlive = std::shared_ptr<const void>(cubit, [](MuscleSelectorCubit *c) {
        c->close();
        c->deleteLater();
    });
    return page;
}

PageContent buildEquipmentProfileDetailPage(const RouteData &data, const ExercisePageServices &s) {
    const auto &record = recordOf<router::EquipmentProfileDetailRouteArgs>(data);
    auto &profiles = need(s.equipmentProfiles, data);
    auto objects = std::make_unique<PageObjects>(data);
    auto *cubit = new EquipmentProfileDetailCubit(record.equipmentProfile.get(), record.newProfile.get(),
                                                  unitSystemOf(s), profiles, objects->navigator, s.haptics,
                                                  objects.get());
    return pageOf("equipment_profiles/view/EquipmentProfileDetailPage.qml", std::move(objects),
                  QStringLiteral("cubit"), cubit);
}

PageContent buildEquipmentWeightSelectionPage(const RouteData &data, const ExercisePageServices &s) {
    const auto &record = recordOf<router::EquipmentWeightSelectionRouteArgs>(data);
    auto objects = std::make_unique<PageObjects>(data);
    auto *weights = new EquipmentWeightSelectionModel(
        record.equipment.get(), record.userEquipment.get(), record.unitSystem.get(),
        [close = popOwnRouteAction(data)] { close(QVariant()); }, s.haptics, objects.get());
    return pageOf("equipment_profiles/view/EquipmentWeightSelectionPage.qml", std::move(objects),
                  QStringLiteral("weights"), weights);
}

PageContent buildEquipmentProfilesPage(const RouteData &data, const ExercisePageServices &s) {
    const auto &record = recordOf<router::EquipmentProfilesRouteArgs>(data);
    auto &profiles = need(s.equipmentProfiles, data);
    auto objects = std::make_unique<PageObjects>(data);
    auto *cubit = new EquipmentProfilesCubit(
        need(s.alert, data), record.currentEquipmentProfile, record.targetWorkout, record.targetWorkoutPlan, profiles,
        need(s.users, data), objects->navigator,
        [apply = record.onApplyPressed](UserEquipmentProfilePtr profile) { apply(std::move(profile)); }, objects.get());
    return pageOf("equipment_profiles/view/EquipmentProfilesPage.qml", std::move(objects), QStringLiteral("cubit"),
                  cubit);
}

PageContent buildEquipmentProfileSelectionOptionsPage(const RouteData &data, const ExercisePageServices &) {
    const auto &record = recordOf<router::EquipmentProfileSelectionOptionsRouteArgs>(data);
    auto objects = std::make_unique<PageObjects>(data);
    auto *options = EquipmentProfileActionOptions::selectionOptions(
        *record.equipmentProfile.get(), record.selected.get(), [f = record.onApplyPressed] { f(); },
        [f = record.onEditPressed] { f(); }, [close = popOwnRouteAction(data)] { close(QVariant()); }, objects.get());
    return pageOf("equipment_profiles/view/EquipmentProfileSelectionOptionsPage.qml", std::move(objects),
                  QStringLiteral("options"), options);
}

PageContent buildEquipmentProfileOptionsPage(const RouteData &data, const ExercisePageServices &) {
    const auto &record = recordOf<router::EquipmentProfileOptionsRouteArgs>(data);
    auto objects = std::make_unique<PageObjects>(data);
    auto *options = EquipmentProfileActionOptions::profileOptions(
        *record.equipmentProfile.get(), [f = record.onDuplicatePressed] { f(); }, [f = record.onDeletePressed] { f(); },
        [close = popOwnRouteAction(data)] { close(QVariant()); }, objects.get());
    return pageOf("equipment_profiles/view/EquipmentProfileOptionsPage.qml", std::move(objects),
                  QStringLiteral("options"), options);
}

PageContent buildAddCustomExerciseOptionsPage(const RouteData &data, const ExercisePageServices &) {
    auto objects = std::make_unique<PageObjects>(data);
    auto *holder = new AddCustomExerciseOptions(objects->navigator, objects.get());
    return pageOf("exercises/view/custom_exercises/AddCustomExerciseOptionsPage.qml", std::move(objects),
                  QStringLiteral("holder"), holder);
}

PageContent buildAddCustomExercisePage(const RouteData &data, const ExercisePageServices &s) {
    // The record may be left out: a new exercise.
    const auto *record = router::argsAs<router::AddCustomExerciseRouteArgs>(data.args);
    auto objects = std::make_unique<PageObjects>(data);
    auto *cubit = AddCustomExerciseCubit::forExercise(record ? record->customExercise : nullptr, need(s.alert, data),
                                                      need(s.exercises, data), need(s.users, data),
                                                      objects->navigator, {.haptics = s.haptics}, objects.get());
    return pageOf("exercises/view/custom_exercises/AddCustomExercisePage.qml", std::move(objects),
                  QStringLiteral("cubit"), cubit);
}

PageContent buildLogTypeSelectorPage(const RouteData &data, const ExercisePageServices &) {
    const auto *record = router::argsAs<router::LogTypeSelectorRouteArgs>(data.args);
    std::optional<ExerciseCounterType> preSelected;
    std::function<void(ExerciseCounterType)> onSelected;
    if (record) {
        preSelected = record->preSelectedLogType;
        if (record->onLogTypeSelected)
            onSelected = [f = *record->onLogTypeSelected](ExerciseCounterType type) { f(type); };
    }
    auto objects = std::make_unique<PageObjects>(data);
    auto *selector = new LogTypeSelector(preSelected, std::move(onSelected),
                                         [close = popOwnRouteAction(data)] { close(QVariant()); }, objects.get());
    return pageOf("exercises/view/custom_exercises/LogTypeSelectorPage.qml", std::move(objects),
                  QStringLiteral("selector"), selector);
}

using Builder = PageContent (*)(const RouteData &, const ExercisePageServices &);

struct PageEntry {
    const char *route;
    Builder build;
};

const std::vector<PageEntry> &pageEntries() {
    static const std::vector<PageEntry> entries{
        {"MuscleSelectorRoute", &buildMuscleSelectorPage},
        {"EquipmentProfilesRoute", &buildEquipmentProfilesPage},
        {"EquipmentProfileDetailRoute", &buildEquipmentProfileDetailPage},
        {"EquipmentProfileSelectionOptionsRoute", &buildEquipmentProfileSelectionOptionsPage},
        {"EquipmentProfileOptionsRoute", &buildEquipmentProfileOptionsPage},
        {"EquipmentWeightSelectionRoute", &buildEquipmentWeightSelectionPage},
        {"AddCustomExerciseOptionsRoute", &buildAddCustomExerciseOptionsPage},
        {"AddCustomExerciseRoute", &buildAddCustomExercisePage},
        {"LogTypeSelectorRoute", &buildLogTypeSelectorPage},
    };
    return entries;
}

}  // namespace

QStringList exercisePageRoutes() {
    QStringList names;
    for (const PageEntry &entry : pageEntries()) names.append(QLatin1String(entry.route));
    return names;
}

void registerExercisePages(router::PageRegistry &pages, const ExercisePageServices &services) {
    for (const PageEntry &entry : pageEntries()) {
        pages.registerPage(QLatin1String(entry.route),
                           [build = entry.build, services](const RouteData &data) { return build(data, services); });
    }
}

void unregisterExercisePages(router::PageRegistry &pages) {
    for (const PageEntry &entry : pageEntries()) pages.unregisterPage(QLatin1String(entry.route));
}

}  // namespace korvella
