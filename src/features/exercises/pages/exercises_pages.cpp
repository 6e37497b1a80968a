#include "features/exercises/pages/exercises_pages.h"

#include "features/feature_context.h"
#include "services/analytics/analytics_service.h"
#include "services/user/user_service.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "features/exercises/cubit/exercise_detail/exercise_video_source.h"
#include "navigation/app_navigation_protocol.h"
#include "domain/app_settings_protocol.h"
#include "navigation/route_actions.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_args.h"
#include "navigation/route_args_exercises.h"
#include "core/async.h"
#include "features/alert/cubit/alert_protocol.h"
#include "domain/workout_plan/exercise_item.h"
#include "features/exercises/cubit/custom_exercises/add_custom_exercise_cubit.h"
#include "features/exercises/cubit/custom_exercises/add_custom_exercise_options.h"
#include "features/exercises/cubit/custom_exercises/custom_exercise_navigator.h"
#include "features/exercises/cubit/custom_exercises/log_type_selector.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_page_actions.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "navigation/route_args_workout.h"
#include "core/korvella_logger.h"
#include "features/equipment_profiles/cubit/equipment_list_model.h"
#include "features/exercises/cubit/exercise_detail/exercise_description_model.h"
#include "features/exercises/cubit/exercise_detail/exercise_detail_host.h"
#include "features/exercises/cubit/exercise_table/exercise_table_catalogue.h"
#include "features/exercises/cubit/exercise_table/exercise_table_cubit.h"
#include "features/exercises/cubit/exercise_table/exercise_table_filter_screen.h"
#include "features/exercises/cubit/exercise_table/exercise_table_navigator.h"
#include "features/exercises/cubit/exercise_table/exercise_table_screen.h"
#include "features/exercises/cubit/exercises_page/exercises_content_actions.h"
#include "features/exercises/cubit/exercises_page/exercises_page_cubit.h"
#include "features/exercises/cubit/exercises_page/exercises_page_navigator.h"
#include "navigation/train_page_protocol.h"
#include "services/workout_plan/exercise_service.h"

#include <QPointer>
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
class RouterSheetNavigator : public CustomExerciseNavigatorProtocol {
public:
    explicit RouterSheetNavigator(const RouteData &data)
        : router_(router::routeActions(data)), close_(popOwnRouteAction(data)) {}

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
    // The filter's weights sheet of one piece; completes once it has closed.
    QCoro::Task<void> openWeights(Equipment kind, UserEquipmentPtr entry, UnitSystem unitSystem) {
        return pushAndWait(router::makeRoute(router::EquipmentWeightSelectionRouteArgs{
            .equipment = kind, .userEquipment = std::move(entry), .unitSystem = unitSystem}));
    }

private:
    // The value the pushed route closed with (none when the router is gone).
    static QCoro::Task<QVariant> pushFor(std::shared_ptr<router::RouteActions> target, router::RouteValue route) {
        if (!target) co_return QVariant();
        auto pushed = target->push(std::move(route));
        const QVariant result = co_await std::move(pushed);
        co_return result;
    }
    // Completes when the pushed route has closed (at once when the router is gone).
    static QCoro::Task<void> pushTo(std::shared_ptr<router::RouteActions> target, router::RouteValue route) {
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
        QUrl(QLatin1String("qrc:/qt/qml/Korvella/features/") + QLatin1String(file)),
        std::move(objects), property, holder);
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
    auto *cubit = AddCustomExerciseCubit::forExercise(record ? record->customExercise : nullptr, requiredService(s.alert, data),
                                                      requiredService(s.exercises, data), requiredService(s.users, data),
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

// --- The exercises page, the table, the detail page and the description ---

// Runs a navigation of the exercise screens without waiting for it; a
// failure is logged, as the app's navigation swallows it.
void navigateDetached(std::shared_ptr<router::RouteActions> target, router::RouteValue route) {
    const QString name = route.name;
    runDetached(
        [target, route = std::move(route)]() -> QCoro::Task<void> {
            if (!target) co_return;
            try {
                co_await target->navigate(route);
            } catch (...) {
                KorvellaLogger::log(QStringLiteral("[exercise screens] navigation to ") + route.name +
                                        QStringLiteral(" failed"),
                                    EKorvellaLoggerLevels::warning, describeCurrentException());
            }
        },
        QStringLiteral("exercise screens navigate ") + name);
}

// The exercises page's navigation: the route name the user is on, from the
// app's navigation holder; the rest on the router that holds the page (the
// train hub's tab router, or a workout screen's stack for a picker).
class RouterExercisesPageNavigator : public ExercisesPageNavigatorProtocol {
public:
    RouterExercisesPageNavigator(const RouteData &data, AppNavigationProtocol &navigation)
        : holder_(router::routeActions(data)), navigation_(&navigation) {}
    void setPage(QObject *page) { page_ = page; }

    QString currentRouteName() const override {
        return navigation_ ? navigation_->current().currentRoute : QString();
    }
    QCoro::Task<bool> closeTopPage() override {
        if (std::shared_ptr<router::RouteActions> own = ownStack()) own->pop();
        co_return ownStack() != nullptr;
    }
    void openWorkoutContent() override { navigateHere({QStringLiteral("WorkoutContentRoute"), nullptr, {}}); }
    void openWorkoutTab() override {
        if (holder_->switchToTab(QStringLiteral("WorkoutRoute"))) return;
        navigateHere({QStringLiteral("WorkoutRoute"), nullptr, {}});
    }
    void openEditSuperSetExercises(std::shared_ptr<WorkoutSuperSet> superSet,
                                   std::shared_ptr<WorkoutSessionItem> session) override {
        navigateHere(router::makeRoute(router::EditSuperSetExercisesRouteArgs{
            .workoutSuperSet = std::move(superSet), .workoutSessionItem = std::move(session)}));
    }

private:
    // The nested stack of the page's own route on the router that holds it,
    // while the route is there.
    std::shared_ptr<router::RouteActions> ownStack() const {
        if (!page_) return nullptr;
        return holder_->nestedStackOffering(QLatin1String(kExercisesPageProvidedKey), page_);
    }
    void navigateHere(router::RouteValue route) {
        if (holder_->available() && !holder_->isTabs()) {
            navigateDetached(holder_, std::move(route));
        } else if (navigation_) {
            navigation_->navigateTo(std::move(route));
        }
    }

    std::shared_ptr<router::RouteActions> holder_;
    AppNavigationProtocol *navigation_ = nullptr;
    QPointer<QObject> page_;
};

// The table's navigation, through the app's navigation holder: the routes
// nested in the table open in the table's own router.
class NavigationTableNavigator : public ExerciseTableNavigatorProtocol {
public:
    explicit NavigationTableNavigator(AppNavigationProtocol &navigation) : navigation_(&navigation) {}
    void openCustomExerciseEditor(std::shared_ptr<ExerciseItem> exercise) override {
        go(router::makeRoute(router::AddCustomExerciseRouteArgs{.customExercise = std::move(exercise)}));
    }
    void openExerciseDetail(std::shared_ptr<ExerciseItem> exercise) override {
        go(router::makeRoute(router::ExerciseDetailRouteArgs{
            .exerciseItem = std::shared_ptr<const ExerciseItem>(std::move(exercise))}));
    }
    void openWorkoutContent() override { go({QStringLiteral("WorkoutContentRoute"), nullptr, {}}); }
    void openEditSuperSetExercises(std::shared_ptr<WorkoutSuperSet> superSet,
                                   std::shared_ptr<WorkoutSessionItem> session) override {
        go(router::makeRoute(router::EditSuperSetExercisesRouteArgs{.workoutSuperSet = std::move(superSet),
                                                                    .workoutSessionItem = std::move(session)}));
    }
    void openExerciseTableFilter() override { go({QStringLiteral("ExerciseTableFilterRoute"), nullptr, {}}); }
    void openAddCustomExerciseOptions() override {
        go({QStringLiteral("AddCustomExerciseOptionsRoute"), nullptr, {}});
    }

private:
    void go(router::RouteValue route) {
        if (navigation_) navigation_->navigateTo(std::move(route));
    }
    AppNavigationProtocol *navigation_ = nullptr;
};

// Closes every state holder among `objects`' children, then lets the lot go
// on the event loop, after the page's view has let go of it.
template <typename Objects>
std::shared_ptr<const void> closeAndRelease(std::unique_ptr<Objects> objects) {
    return std::shared_ptr<const void>(objects.release(), [](Objects *o) {
        for (QObject *child : o->children())
            if (auto *cubit = qobject_cast<CubitBase *>(child)) cubit->close();
        o->deleteLater();
    });
}

PageContent screenPage(const char *file, std::shared_ptr<const void> keepAlive) {
    PageContent page;
    page.source = QUrl(QLatin1String("qrc:/qt/qml/Korvella/features/exercises/view/") + QLatin1String(file));
    page.keepAlive = std::move(keepAlive);
    return page;
}

template <typename T>
T &provided(const RouteData &data, const char *key) {
    auto *object = qobject_cast<T *>(router::providedObject(data.router, QLatin1String(key)));
    if (!object)
        throw router::RouterError(
            ("The page of " + data.declaration.name() + " has no " + QLatin1String(key) + " above it").toStdString());
    return *object;
}

class ExercisesPageObjects : public QObject {
public:
    ExercisesPageObjects(const RouteData &data, AppNavigationProtocol &navigation) : navigator(data, navigation) {}
    ~ExercisesPageObjects() override {
        const QObjectList owned = children();
        for (QObject *child : owned) delete child;
    }
    RouterExercisesPageNavigator navigator;
};

PageContent buildExercisesPage(const RouteData &data, const ExercisePageServices &s) {
    const auto &record = recordOf<router::ExercisesRouteArgs>(data);
    auto &navigation = requiredService(s.navigation, data);
    auto objects = std::make_unique<ExercisesPageObjects>(data, navigation);
    std::shared_ptr<const ExercisePageParams> params = record.params.get();
    auto *cubit = new ExercisesPageCubit({requiredService(s.alert, data), requiredService(s.plans, data), requiredService(s.analytics, data),
                                          objects->navigator, s.haptics, nullptr},
                                         std::move(params), objects.get());
    objects->navigator.setPage(cubit);
    cubit->setCurrentRoute(navigation.current().currentRoute);
    navigation.listen(cubit, [cubit](const AppNavigationReport &report) { cubit->setCurrentRoute(report.currentRoute); });
    PageContent page = screenPage("ExercisesPage.qml", closeAndRelease(std::move(objects)));
    page.properties.insert(QLatin1String(kExercisesPageProvidedKey), QVariant::fromValue(cubit));
    page.properties.insert(QStringLiteral("hostsStack"), true);
    return page;
}

PageContent buildExercisesContentPage(const RouteData &data, const ExercisePageServices &s) {
    auto &page = provided<ExercisesPageCubit>(data, kExercisesPageProvidedKey);
    auto objects = std::make_unique<QObject>();
    auto *figure = new MuscleSelectorCubit(1, {}, s.haptics, objects.get());
    page.setMuscleSelector(figure);
    const std::shared_ptr<const ExercisePageParams> params = page.state().params;
    auto *actions = new ExercisesContentActions(
        page,
        [target = router::routeActions(data),
         params](SplitCategory group) {
            if (!target) return;
            router::RouteValue route = router::makeRoute(router::ExerciseTableRouteArgs{
                .params = std::const_pointer_cast<ExercisePageParams>(params), .targetBodypart = group});
            runDetached(
                [target, route]() -> QCoro::Task<void> {
                    if (!target) co_return;
                    router::RouteValue value = route;
                    auto pushed = target->push(std::move(value));
                    co_await std::move(pushed);
                },
                QStringLiteral("exercise table push"));
        },
        objects.get());
    // In the train hub's tab the bar follows the hub's page position.
    if (auto *train = dynamic_cast<TrainPageProtocol *>(
            router::providedObject(data.router, QLatin1String(kTrainHubProvidedKey)))) {
        actions->setPagePosition(train->trainPage());
        train->listenToTrainPage(actions, [actions](double position) { actions->setPagePosition(position); });
    }
    PageContent content = screenPage("ExercisesContentPage.qml", closeAndRelease(std::move(objects)));
    content.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(&page));
    content.properties.insert(QStringLiteral("figure"), QVariant::fromValue(figure));
    content.properties.insert(QStringLiteral("actions"), QVariant::fromValue(actions));
    return content;
}

class TableObjects : public QObject {
public:
    TableObjects(ExerciseService &exercises, AppNavigationProtocol &navigation)
        : catalogue(exercises), navigator(navigation) {}
    ~TableObjects() override {
        const QObjectList owned = children();
        for (QObject *child : owned) delete child;
    }
    ExerciseServiceTableCatalogue catalogue;
    NavigationTableNavigator navigator;
};

PageContent buildExerciseTablePage(const RouteData &data, const ExercisePageServices &s) {
    const auto &record = recordOf<router::ExerciseTableRouteArgs>(data);
    auto objects = std::make_unique<TableObjects>(requiredService(s.exercises, data), requiredService(s.navigation, data));
    auto *cubit = new ExerciseTableCubit(objects->catalogue, objects->navigator, record.params.get(),
                                         record.targetBodypart.get(), s.haptics, objects.get());
    PageContent page = screenPage("exercise_table/ExerciseTablePage.qml", closeAndRelease(std::move(objects)));
    page.properties.insert(QLatin1String(kExerciseTableProvidedKey), QVariant::fromValue(cubit));
    return page;
}

PageContent buildExerciseTableContentPage(const RouteData &data, const ExercisePageServices &) {
    auto &table = provided<ExerciseTableCubit>(data, kExerciseTableProvidedKey);
    auto &picks = provided<ExercisesPageCubit>(data, kExercisesPageProvidedKey);
    auto *screen = new ExerciseTableScreen(table, picks);
    PageContent page = screenPage("exercise_table/ExerciseTableContentPage.qml",
                                  std::shared_ptr<const void>(screen, [](ExerciseTableScreen *o) { o->deleteLater(); }));
    page.properties.insert(QStringLiteral("table"), QVariant::fromValue(&table));
    page.properties.insert(QStringLiteral("picks"), QVariant::fromValue(&picks));
    page.properties.insert(QStringLiteral("screen"), QVariant::fromValue(screen));
    return page;
}

PageContent buildExerciseTableFilterPage(const RouteData &data, const ExercisePageServices &s) {
    auto &table = provided<ExerciseTableCubit>(data, kExerciseTableProvidedKey);
    auto objects = std::make_unique<PageObjects>(data);
    auto *screen = new ExerciseTableFilterScreen(
        table, [close = popOwnRouteAction(data)] { close(QVariant()); }, s.haptics, objects.get());
    auto *list = new EquipmentListModel(s.haptics, objects.get());
    const ExercisePageServices services = s;
    const auto show = [list, table = QPointer<ExerciseTableCubit>(&table), services] {
        if (table) list->setSelection(table->state().equipmentFilterArray, unitSystemOf(services));
    };
    show();
    table.listen(list, [show](const ExerciseTableState &) { show(); });
    QObject::connect(list, &EquipmentListModel::equipmentToggled, list,
                     [table = QPointer<ExerciseTableCubit>(&table)](Equipment kind) {
                         if (table) table->toggleEquipment(storedName(kind));
                     });
    // The weights sheet changes the filter's entry in place; its line is
    // read again once the sheet has closed.
    QObject::connect(list, &EquipmentListModel::weightsPressed, list,
                     [list, table = QPointer<ExerciseTableCubit>(&table), navigator = &objects->navigator, show,
                      services](Equipment kind) {
                         if (!table) return;
                         auto entry = EquipmentListModel::entryFor(table->state().equipmentFilterArray, kind);
                         if (!entry) return;
                         runDetached(
                             [list = QPointer<EquipmentListModel>(list), navigator, kind, entry, show,
                              unit = unitSystemOf(services)]() -> QCoro::Task<void> {
                                 auto weights = navigator->openWeights(kind, entry, unit);
                                 co_await std::move(weights);
                                 if (list) show();
                             },
                             QStringLiteral("exercise filter weights"));
                     });
    PageContent page = pageOf("exercises/view/exercise_table_filter/ExerciseTableFilterPage.qml", std::move(objects),
                              QStringLiteral("table"), &table);
    page.properties.insert(QStringLiteral("screen"), QVariant::fromValue(screen));
    page.properties.insert(QStringLiteral("equipment"), QVariant::fromValue<QObject *>(list));
    page.properties.insert(
        QStringLiteral("equipmentListView"),
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/equipment_profiles/view/EquipmentListView.qml")));
    return page;
}

// The detail page's holder, rebuilt on every app state and catalogue change.
class DetailObjects : public QObject {
public:
    DetailObjects(ExerciseService &exercises) : exercises_(&exercises) {}
    ~DetailObjects() override {
        disconnect(subscription_);
        const QObjectList owned = children();
        for (QObject *child : owned) delete child;
    }
    void follow(ExerciseDetailHost *host) {
        subscription_ = connect(
            exercises_, &ExerciseService::changed, this,
            [host = QPointer<ExerciseDetailHost>(host)] {
                if (host) host->rebuild();
            },
            Qt::DirectConnection);
    }

private:
    ExerciseService *exercises_;
    QMetaObject::Connection subscription_;
};

PageContent buildExerciseDetailPage(const RouteData &data, const ExercisePageServices &s) {
    const auto &record = recordOf<router::ExerciseDetailRouteArgs>(data);
    auto &exercises = requiredService(s.exercises, data);
    auto objects = std::make_unique<DetailObjects>(exercises);
    ExerciseVideoSource *videos = new ExerciseVideoSource(s.makeVideoPlayer, s.videoPlayerView, objects.get());
    auto *host = new ExerciseDetailHost(record.exerciseItem.get(), exercises, videos, objects.get());
    objects->follow(host);
    if (s.app) s.app->listen(host, [host] { host->rebuild(); });
    PageContent page = screenPage("exercise_detail/ExerciseDetailPage.qml",
                                  std::shared_ptr<const void>(objects.release(), [](DetailObjects *o) { o->deleteLater(); }));
    page.properties.insert(QStringLiteral("host"), QVariant::fromValue(host));
    return page;
}

PageContent buildExerciseDescriptionPage(const RouteData &data, const ExercisePageServices &s) {
    const auto &record = recordOf<router::ExerciseDescriptionRouteArgs>(data);
    const auto shown = exercise_description::forDescription(record.exerciseItem.get(), requiredService(s.exercises, data));
    auto *description = new ExerciseDescriptionModel(shown, true);
    description->setVideos(new ExerciseVideoSource(s.makeVideoPlayer, s.videoPlayerView, description));
    description->setCloseAction([close = popOwnRouteAction(data)] { close(QVariant()); });
    PageContent page = screenPage(
        "ExerciseDescriptionPage.qml",
        std::shared_ptr<const void>(description, [](ExerciseDescriptionModel *o) { o->deleteLater(); }));
    page.properties.insert(QStringLiteral("description"), QVariant::fromValue(description));
    return page;
}

using Builder = PageContent (*)(const RouteData &, const ExercisePageServices &);

struct PageEntry {
    const char *route;
    Builder build;
};

const std::vector<PageEntry> &pageEntries() {
    static const std::vector<PageEntry> entries{
        {"MuscleSelectorRoute", &buildMuscleSelectorPage},
        {"AddCustomExerciseOptionsRoute", &buildAddCustomExerciseOptionsPage},
        {"AddCustomExerciseRoute", &buildAddCustomExercisePage},
        {"LogTypeSelectorRoute", &buildLogTypeSelectorPage},
        {"ExercisesRoute", &buildExercisesPage},
        {"ExercisesContentRoute", &buildExercisesContentPage},
        {"ExerciseTableRoute", &buildExerciseTablePage},
        {"ExerciseTableContentRoute", &buildExerciseTableContentPage},
        {"ExerciseTableFilterRoute", &buildExerciseTableFilterPage},
        {"ExerciseDetailRoute", &buildExerciseDetailPage},
        {"ExerciseDescriptionRoute", &buildExerciseDescriptionPage},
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

void registerExercisePages(router::PageRegistry &pages, const FeatureContext &c) {
    registerExercisePages(pages, ExercisePageServices{.haptics = &c.haptics,
                                                      .users = &c.users,
                                                      .equipmentProfiles = c.equipmentProfiles,
                                                      .exercises = c.exercises,
                                                      .alert = &c.alert,
                                                      .navigation = &c.navigation,
                                                      .plans = &c.plans,
                                                      .analytics = &c.analytics,
                                                      .app = &c.app,
                                                      .urlLauncher = &c.urlLauncher,
                                                      .makeVideoPlayer = c.makeVideoPlayer,
                                                      .videoPlayerView = c.videoPlayerView});
}

void unregisterExercisePages(router::PageRegistry &pages) {
    for (const PageEntry &entry : pageEntries()) pages.unregisterPage(QLatin1String(entry.route));
}

}  // namespace korvella
