#include "shell/pages/home_pages.h"

#include "shell/chrome/navigation_cubit.h"
#include "navigation/route.h"
#include "navigation/route_args.h"
#include "navigation/route_args_account.h"
#include "shell/router/stack_router.h"
#include "core/async.h"
#include "features/home/cubit/home_cubit.h"

#include <QUrl>

namespace korvella {

RouterHomeNavigation::RouterHomeNavigation(NavigationCubit &navigation, const router::PageRegistry &pages,
                                           router::StackRouter *router)
    : navigation_(navigation), pages_(pages), router_(router) {}

QMetaObject::Connection RouterHomeNavigation::listen(QObject *context,
                                                     std::function<void(const HomeNavigationReport &)> listener) {
    return navigation_.listen(context, [listener = std::move(listener)](const NavigationState &state) {
        listener(HomeNavigationReport{.currentRoute = state.currentRoute, .currentPath = state.currentPath});
    });
}

bool RouterHomeNavigation::hasPage(const QString &routeName) const { return pages_.has(routeName); }

void RouterHomeNavigation::push(const QString &routeName) {
    if (!router_) return;
    runDetached(
        [target = router_, routeName]() -> QCoro::Task<void> {
            if (!target) co_return;
            router::RouteValue route{routeName, nullptr, {}};
            auto pushed = target->push(std::move(route));
            co_await std::move(pushed);
        },
        QStringLiteral("home push ") + routeName);
}

namespace {

constexpr const char *kHomeRoute = "HomeRoute";

// The page's navigator and state holder; the holder goes first, as it uses
// the navigator. Deleted on the event loop, after the view has let go.
class HomePageObjects : public QObject {
public:
    HomePageObjects(NavigationCubit &navigation, const router::PageRegistry &pages, router::StackRouter *router)
        : navigation(navigation, pages, router) {}
    ~HomePageObjects() override { delete cubit; }
    RouterHomeNavigation navigation;
    HomeCubit *cubit = nullptr;
};

}  // namespace

QStringList homePageRoutes() { return {QLatin1String(kHomeRoute)}; }

void registerHomePages(router::PageRegistry &pages, const HomePageServices &services) {
    pages.registerPage(QLatin1String(kHomeRoute), [&pages, services](const router::RouteData &data) {
        auto *stack = qobject_cast<router::StackRouter *>(data.router);
        if (!stack) throw router::RouterError("The home page needs a stack router");
        const auto *record = router::argsAs<router::HomeRouteArgs>(data.args);
        const int initialPage = record ? record->initialPage : 0;
        auto objects = std::make_unique<HomePageObjects>(services.navigation, pages, stack);
        objects->cubit =
            new HomeCubit(initialPage, objects->navigation, services.users, services.plans, services.feedback,
                          {.haptics = &services.haptics});
        router::PageContent page;
        page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/home/view/HomePage.qml"));
        page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(objects->cubit));
        // The holder stops listening when the route goes, while the services
        // are still there; the objects themselves go once the view let go.
        page.keepAlive = std::shared_ptr<const void>(objects.release(), [](HomePageObjects *o) {
            o->cubit->close();
            o->deleteLater();
        });
        return page;
    });
}

void unregisterHomePages(router::PageRegistry &pages) { pages.unregisterPage(QLatin1String(kHomeRoute)); }

}  // namespace korvella
