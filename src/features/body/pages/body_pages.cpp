#include "features/body/pages/body_pages.h"

#include "features/body/cubit/body_cubit.h"
#include "features/body/pages/body_detail_pages.h"
#include "features/body/cubit/body_page_presenter.h"
#include "features/body/cubit/measurements/body_measurements_cubit.h"
#include "features/body/cubit/measurements/log_measurement_model.h"
#include "features/body/cubit/measurements/measurements_page_model.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_capture_flow_model.h"
#include "features/body/cubit/photos/photo_comparison_model.h"
#include "features/body/cubit/photos/photo_import_model.h"
#include "features/body/cubit/photos/photos_tab_model.h"
#include "features/body/cubit/photos/timelapse_controller.h"
#include "features/body/pages/photo_viewer_pages.h"
#include "features/feature_context.h"
#include "core/async.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "navigation/app_navigation_protocol.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "navigation/route_args_body.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/user/user_service.h"
#include "core/clock.h"
#include "features/body/cubit/weight/body_weight_cubit.h"
#include "features/body/view/weight/reminder_settings_model.h"
#include "features/body/view/weight/weight_page_model.h"
#include "features/body/view/weight/weight_sheet_models.h"
#include "l10n/translations.h"
#include "services/notifications/notification_service.h"

#include <QPointer>
#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kBodyRoute = "BodyRoute";
constexpr const char *kMeasurementsRoute = "BodyMeasurementsRoute";
constexpr const char *kLogRoute = "LogMeasurementRoute";
constexpr const char *kWeightRoute = "BodyWeightRoute";
constexpr const char *kLogWeightRoute = "LogWeightRoute";
constexpr const char *kWeightGoalRoute = "SetWeightGoalRoute";
constexpr const char *kWeightSettingsRoute = "WeightSettingsRoute";

QUrl view(const char *path) { return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/") + QLatin1String(path)); }

std::function<bool(const QString &)> hasPageIn(const router::PageRegistry *pages) {
    return [pages](const QString &route) { return pages->has(route); };
}

class BodyPageObjects : public QObject {
public:
    explicit BodyPageObjects(std::function<bool(const QString &)> hasPage) : presenter(std::move(hasPage)) {}
    ~BodyPageObjects() override {
        body.close();
        presenter.close();
    }
    BodyCubit body;
    BodyPagePresenter presenter;
};

router::PageContent bodyPage(const BodyPageServices &s, const router::PageRegistry *pages) {
    auto *objects = new BodyPageObjects(hasPageIn(pages));
    BodyPagePresenter *presenter = &objects->presenter;
    presenter->setInSectionBase(s.navigation.current().isInSectionBase);
    s.navigation.listen(objects, [presenter](const AppNavigationReport &state) {
        presenter->setInSectionBase(state.isInSectionBase);
    });
    router::PageContent page;
    page.source = view("BodyPage.qml");
    page.properties.insert(QStringLiteral("bodyCubit"), QVariant::fromValue(&objects->body));
    page.properties.insert(QStringLiteral("presenter"), QVariant::fromValue(presenter));
    page.properties.insert(QStringLiteral("navigation"), QVariant::fromValue<QObject *>(s.navigationHolder));
    page.properties.insert(QStringLiteral("hostsTabs"), true);
    for (const QString &route : BodyPagePresenter::tabRoutes()) page.tabs.push_back(router::RouteValue{route, nullptr, {}});
    page.initialTab = presenter->initialTab();
    page.keepAlive = std::shared_ptr<const void>(objects, [](BodyPageObjects *o) {
        o->body.close();
        o->presenter.close();
        o->deleteLater();
    });
    return page;
}

class MeasurementsPageObjects : public QObject {
public:
    MeasurementsPageObjects(BodyTrackingServiceProtocol &service, UserServiceProtocol &users,
                            MeasurementsPageModel::Services services)
        : cubit(service, users), model(cubit, users, std::move(services)) {}
    ~MeasurementsPageObjects() override { cubit.close(); }
    BodyMeasurementsCubit cubit;
    MeasurementsPageModel model;
};

router::PageContent measurementsPage(const BodyPageServices &s, const router::PageRegistry *pages,
                                     const router::RouteData &data) {
    BodyTrackingServiceProtocol &service = router::requiredService(s.bodyTracking, data);
    std::shared_ptr<router::RouteActions> actions = router::routeActions(data);
    MeasurementsPageModel::Services services;
    services.push = [actions](router::RouteValue route) {
        actions->root()->pushWithoutWaiting(std::move(route), QStringLiteral("measurements page: "));
    };
    services.hasPage = hasPageIn(pages);
    services.haptics = &s.haptics;
    auto *objects = new MeasurementsPageObjects(service, s.users, std::move(services));
    router::PageContent page;
    page.source = view("measurements/BodyMeasurementsPage.qml");
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(&objects->model));
    page.keepAlive = std::shared_ptr<const void>(objects, [](MeasurementsPageObjects *o) {
        o->cubit.close();
        o->deleteLater();
    });
    return page;
}

router::PageContent logMeasurementPage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::LogMeasurementRouteArgs>(data);
    QPointer<BodyMeasurementsCubit> cubit = record.measurementsCubit.get();
    const auto user = s.users.currentUser();
    const UnitSystem units = user ? user->unitSystem() : UnitSystem::metric;
    LogMeasurementModel::Services services;
    services.onSave = [cubit](BodyMeasurementType type, double value) {
        if (cubit) runDetached(cubit->logMeasurement(type, value));
    };
    services.cardDataForType = [cubit](BodyMeasurementType type) -> std::optional<MeasurementCardData> {
        if (!cubit) return std::nullopt;
        for (const auto &card : cubit->state().cards)
            if (card.type == type) return card;
        return std::nullopt;
    };
    std::function<void(QVariant)> pop = popOwnRouteAction(data);
    services.close = [pop] { pop(QVariant()); };
    services.haptics = &s.haptics;
    auto *model = new LogMeasurementModel(record.trackedTypes.get(), record.preselectedType, units, std::move(services));
    router::PageContent page;
    page.source = view("measurements/LogMeasurementPage.qml");
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    page.keepAlive = std::shared_ptr<const void>(model, [](LogMeasurementModel *m) { m->deleteLater(); });
    return page;
}

// ---- Progress photos ----

constexpr const char *kPhotosRoute = "BodyPhotosRoute";

class PhotosTabObjects : public QObject {
public:
    PhotosTabObjects(BodyTrackingServiceProtocol &service, PhotosTabModel::Services services)
        : cubit(service), model(cubit, std::move(services)) {}
    ~PhotosTabObjects() override { cubit.close(); }
    BodyPhotosCubit cubit;
    PhotosTabModel model;
};

router::PageContent photosTabPage(const BodyPageServices &s, const router::PageRegistry *pages,
                                  const router::RouteData &data) {
    BodyTrackingServiceProtocol &service = router::requiredService(s.bodyTracking, data);
    std::shared_ptr<router::RouteActions> actions = router::routeActions(data);
    PhotosTabModel::Services services;
    services.push = [actions](router::RouteValue route) {
        actions->root()->pushWithoutWaiting(std::move(route), QStringLiteral("photos tab: "));
    };
    services.hasPage = hasPageIn(pages);
    services.haptics = &s.haptics;
    services.users = &s.users;
    auto *objects = new PhotosTabObjects(service, std::move(services));
    router::PageContent page;
    page.source = view("photos/BodyPhotosPage.qml");
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(&objects->model));
    page.keepAlive = std::shared_ptr<const void>(objects, [](PhotosTabObjects *o) {
        o->cubit.close();
        o->deleteLater();
    });
    return page;
}

// --- The weight tab and its sheets ---

class WeightPageObjects : public QObject {
public:
    WeightPageObjects(BodyWeightServices services, WeightPageModel::Services modelServices)
        : cubit(services), model(cubit, std::move(modelServices)) {}
    ~WeightPageObjects() override { cubit.close(); }
    BodyWeightCubit cubit;
    WeightPageModel model;
};

router::PageContent weightPage(const BodyPageServices &s, const router::PageRegistry *pages,
                               const router::RouteData &data) {
    UserService &users = router::requiredService(s.userService, data);
    BodyWeightServices services{.users = users,
                                .health = router::requiredService(s.healthKit, data),
                                .prefs = router::requiredService(s.prefs, data),
                                .haptics = s.haptics,
                                .clock = appClock()};
    auto *objects = new WeightPageObjects(services, WeightPageModel::Services{.users = users,
                                                                              .haptics = s.haptics,
                                                                              .clock = appClock(),
                                                                              .texts = Translations(),
                                                                              .actions = router::routeActions(data),
                                                                              .pages = *pages});
    router::PageContent page;
    page.source = view("weight/BodyWeightPage.qml");
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(&objects->model));
    page.keepAlive = std::shared_ptr<const void>(objects, [](WeightPageObjects *o) {
        o->cubit.close();
        o->deleteLater();
    });
    return page;
}

constexpr const char *kComparisonRoute = "PhotoComparisonRoute";
constexpr const char *kTimelapseRoute = "PhotoTimelapseRoute";

router::PageContent comparisonPage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::PhotoComparisonRouteArgs>(data);
    PhotoComparisonModel::Services services;
    services.haptics = &s.haptics;
    services.share = s.share;
    services.alert = s.alert;
    auto *model = new PhotoComparisonModel(record.before.get(), record.after.get(), std::move(services));
    router::PageContent page;
    page.source = view("photos/PhotoComparisonPage.qml");
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    page.keepAlive = std::shared_ptr<const void>(model, [](PhotoComparisonModel *m) {
        m->pageHidden();
        m->deleteLater();
    });
    return page;
}

router::PageContent timelapsePage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::PhotoTimelapseRouteArgs>(data);
    TimelapseController::Services services;
    services.share = s.share;
    auto *controller = new TimelapseController(record.photos.get(), std::move(services));
    router::PageContent page;
    page.source = view("photos/PhotoTimelapsePage.qml");
    page.properties.insert(QStringLiteral("controller"), QVariant::fromValue(controller));
    page.keepAlive = std::shared_ptr<const void>(controller, [](TimelapseController *c) { c->deleteLater(); });
    return page;
}

constexpr const char *kCaptureRoute = "PhotoCaptureFlowRoute";
constexpr const char *kImportRoute = "PhotoBatchImportRoute";

router::PageContent captureFlowPage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::PhotoCaptureFlowRouteArgs>(data);
    std::function<void(QVariant)> pop = popOwnRouteAction(data);
    PhotoCaptureFlowModel::Services services;
    services.photos = record.photosCubit.get();
    services.haptics = &s.haptics;
    services.cameras = s.cameras;
    services.library = s.photoLibrary;
    services.picker = s.photoPicker;
    services.alert = s.alert;
    services.crashReporter = s.crashReporter;
    services.appState = s.appState;
    services.close = [pop] { pop(QVariant()); };
    auto *model = new PhotoCaptureFlowModel(std::move(services));
    QPointer<PhotoCaptureFlowModel> guarded(model);
    router::PageContent page;
    page.source = view("photos/capture/PhotoCaptureFlowPage.qml");
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    page.backGuard = [guarded] { return !guarded || guarded->backAttempt(); };
    page.keepAlive = std::shared_ptr<const void>(model, [](PhotoCaptureFlowModel *m) { m->pageClosed(); });
    return page;
}

router::PageContent batchImportPage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::PhotoBatchImportRouteArgs>(data);
    std::function<void(QVariant)> pop = popOwnRouteAction(data);
    PhotoBatchImportModel::Services services;
    services.photos = record.photosCubit.get();
    services.haptics = &s.haptics;
    services.picker = s.photoPicker;
    services.library = s.photoLibrary;
    services.alert = s.alert;
    services.crashReporter = s.crashReporter;
    services.close = [pop] { pop(QVariant()); };
    auto *model = new PhotoBatchImportModel(std::move(services));
    router::PageContent page;
    page.source = view("photos/import/PhotoBatchImportPage.qml");
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    page.keepAlive = std::shared_ptr<const void>(model, [](PhotoBatchImportModel *m) { m->pageClosed(); });
    return page;
}

void registerPhotoPages(router::PageRegistry &pages, const BodyPageServices &services) {
    const router::PageRegistry *registry = &pages;
    pages.registerPage(QLatin1String(kPhotosRoute), [services, registry](const router::RouteData &data) {
        return photosTabPage(services, registry, data);
    });
    pages.registerPage(QLatin1String(kComparisonRoute),
                       [services](const router::RouteData &data) { return comparisonPage(services, data); });
    pages.registerPage(QLatin1String(kTimelapseRoute),
                       [services](const router::RouteData &data) { return timelapsePage(services, data); });
    pages.registerPage(QLatin1String(kCaptureRoute),
                       [services](const router::RouteData &data) { return captureFlowPage(services, data); });
    pages.registerPage(QLatin1String(kImportRoute),
                       [services](const router::RouteData &data) { return batchImportPage(services, data); });
    registerPhotoViewerPages(pages, services);
}

QStringList photoPageRoutes() {
    return QStringList{QLatin1String(kPhotosRoute), QLatin1String(kComparisonRoute), QLatin1String(kTimelapseRoute),
                       QLatin1String(kCaptureRoute), QLatin1String(kImportRoute)} +
           photoViewerPageRoutes();
}

WeightSheetServices weightSheetServices(const BodyPageServices &s, const router::RouteData &data) {
    std::shared_ptr<router::RouteActions> actions = router::routeActions(data);
    std::function<void(QVariant)> pop = popOwnRouteAction(data);
    return WeightSheetServices{.users = router::requiredService(s.userService, data),
                               .haptics = s.haptics,
                               .clock = appClock(),
                               .scheduler = appScheduler(),
                               .texts = Translations(),
                               .close = [pop] { pop(QVariant()); },
                               .sheets = [actions] { return actions->sheets(); },
                               .health = s.healthKit,
                               .prefs = s.prefs};
}

template <typename Model>
router::PageContent weightSheetPage(Model *model, const char *source) {
    router::PageContent page;
    page.source = view(source);
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    page.keepAlive = std::shared_ptr<const void>(model, [](Model *m) { m->deleteLater(); });
    return page;
}

router::PageContent weightSettingsPage(const BodyPageServices &s, const router::RouteData &data) {
    std::shared_ptr<router::RouteActions> actions = router::routeActions(data);
    std::function<void(QVariant)> pop = popOwnRouteAction(data);
    auto *model = new ReminderSettingsModel(
        ReminderSettingsKind::weighIn(),
        ReminderSettingsModel::Services{.prefs = router::requiredService(s.prefs, data),
                                        .notifications = router::requiredService(s.notifications, data),
                                        .clock = appClock(),
                                        .texts = Translations(),
                                        .sheets = [actions] { return actions->sheets(); },
                                        .close = [pop] { pop(QVariant()); }});
    return weightSheetPage(model, "weight/WeightSettingsPage.qml");
}

}  // namespace

QStringList bodyPageRoutes() {
    return QStringList{QLatin1String(kBodyRoute),      QLatin1String(kMeasurementsRoute), QLatin1String(kLogRoute),
                       QLatin1String(kWeightRoute),    QLatin1String(kLogWeightRoute),    QLatin1String(kWeightGoalRoute),
                       QLatin1String(kWeightSettingsRoute)} +
           photoPageRoutes() + bodyDetailPageRoutes();
}

void registerBodyPages(router::PageRegistry &pages, const BodyPageServices &services) {
    const router::PageRegistry *registry = &pages;
    pages.registerPage(QLatin1String(kBodyRoute),
                       [services, registry](const router::RouteData &) { return bodyPage(services, registry); });
    pages.registerPage(QLatin1String(kMeasurementsRoute), [services, registry](const router::RouteData &data) {
        return measurementsPage(services, registry, data);
    });
    pages.registerPage(QLatin1String(kLogRoute),
                       [services](const router::RouteData &data) { return logMeasurementPage(services, data); });
    registerPhotoPages(pages, services);
    if (services.userService) {
        pages.registerPage(QLatin1String(kWeightRoute), [services, registry](const router::RouteData &data) {
            return weightPage(services, registry, data);
        });
        pages.registerPage(QLatin1String(kLogWeightRoute), [services](const router::RouteData &data) {
            return weightSheetPage(new LogWeightModel(weightSheetServices(services, data)), "weight/LogWeightPage.qml");
        });
        pages.registerPage(QLatin1String(kWeightGoalRoute), [services](const router::RouteData &data) {
            return weightSheetPage(new SetWeightGoalModel(weightSheetServices(services, data)),
                                   "weight/SetWeightGoalPage.qml");
        });
        pages.registerPage(QLatin1String(kWeightSettingsRoute),
                           [services](const router::RouteData &data) { return weightSettingsPage(services, data); });
    }
    registerBodyDetailPages(pages, services);
}

void registerBodyPages(router::PageRegistry &pages, const FeatureContext &c) {
    registerBodyPages(pages, BodyPageServices{.navigation = c.navigation,
                                              .users = c.users,
                                              .haptics = c.haptics,
                                              .bodyTracking = c.bodyTracking,
                                              .navigationHolder = c.navigationHolder,
                                              .share = c.share,
                                              .alert = &c.alert,
                                              .userService = &c.users,
                                              .healthKit = &c.healthKit,
                                              .prefs = &c.prefs,
                                              .notifications = &c.notifications,
                                              .dialogs = c.dialogs,
                                              .cameras = c.cameras,
                                              .photoLibrary = c.photoLibrary,
                                              .photoPicker = c.photoPicker,
                                              .appState = c.appState,
                                              .crashReporter = c.crashReporter});
}

void unregisterBodyPages(router::PageRegistry &pages) {
    for (const QString &route : bodyPageRoutes()) pages.unregisterPage(route);
}

}  // namespace korvella
