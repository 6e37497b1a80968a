#include "features/body/pages/photo_viewer_pages.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_annotation_model.h"
#include "features/body/cubit/photos/photo_edit_model.h"
#include "features/body/cubit/photos/photo_viewer_model.h"
#include "features/body/pages/body_pages.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "navigation/route_args_body.h"

#include <QPointer>
#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kViewerRoute = "PhotoViewerRoute";
constexpr const char *kEditRoute = "PhotoEditRoute";
constexpr const char *kAnnotationRoute = "PhotoAnnotationRoute";

QUrl photoView(const char *path) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/photos/") + QLatin1String(path));
}

template <typename Model>
router::PageContent photoPageOf(Model *model, const char *source) {
    router::PageContent page;
    page.source = photoView(source);
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    page.keepAlive = std::shared_ptr<const void>(model, [](Model *m) {
        m->pageHidden();
        m->deleteLater();
    });
    return page;
}

router::PageContent viewerPage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::PhotoViewerRouteArgs>(data);
    std::shared_ptr<router::RouteActions> actions = router::routeActions(data);
    std::function<void(QVariant)> pop = popOwnRouteAction(data);
    UserServiceProtocol *users = &s.users;
    PhotoViewerModel::Services services;
    services.haptics = &s.haptics;
    services.push = [actions](router::RouteValue route) {
        actions->root()->pushWithoutWaiting(std::move(route), QStringLiteral("photo viewer: "));
    };
    services.close = [pop] { pop(QVariant()); };
    services.dialogs = s.dialogs;
    services.unitSystem = [users] {
        const auto user = users->currentUser();
        return user ? user->unitSystem() : UnitSystem::metric;
    };
    auto *model = new PhotoViewerModel(record.photo.get(), record.photos.get(), record.photosCubit.get(),
                                       std::move(services));
    return photoPageOf(model, "viewer/PhotoViewerPage.qml");
}

router::PageContent editPage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::PhotoEditRouteArgs>(data);
    std::function<void(QVariant)> pop = popOwnRouteAction(data);
    PhotoEditModel::Services services;
    services.haptics = &s.haptics;
    services.close = [pop] { pop(QVariant()); };
    const router::RouteCallback<void()> onSaved = record.onSaved;
    services.onSaved = [onSaved] { onSaved(); };
    return photoPageOf(new PhotoEditModel(record.photo.get(), std::move(services)), "edit/PhotoEditPage.qml");
}

router::PageContent annotationPage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::PhotoAnnotationRouteArgs>(data);
    AnnotationModel::Services services;
    services.share = s.share;
    return photoPageOf(new AnnotationModel(record.photo.get(), std::move(services)),
                       "annotation/PhotoAnnotationPage.qml");
}

}  // namespace

QStringList photoViewerPageRoutes() {
    return {QLatin1String(kViewerRoute), QLatin1String(kEditRoute), QLatin1String(kAnnotationRoute)};
}

void registerPhotoViewerPages(router::PageRegistry &pages, const BodyPageServices &services) {
    pages.registerPage(QLatin1String(kViewerRoute),
                       [services](const router::RouteData &data) { return viewerPage(services, data); });
    pages.registerPage(QLatin1String(kEditRoute),
                       [services](const router::RouteData &data) { return editPage(services, data); });
    pages.registerPage(QLatin1String(kAnnotationRoute),
                       [services](const router::RouteData &data) { return annotationPage(services, data); });
}

}  // namespace korvella
