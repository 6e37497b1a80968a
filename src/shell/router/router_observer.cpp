#include "shell/router/router_observer.h"

#include "services/analytics/analytics_service_protocol.h"

#include <QtCore/QStringList>

namespace korvella::router {

RouterObserver::RouterObserver(std::shared_ptr<NavigationReportsProtocol> reports, AnalyticsServiceProtocol &analytics)
    : reports_(std::move(reports)), analytics_(analytics) {}

ObserverBuilder RouterObserver::builder(std::shared_ptr<NavigationReportsProtocol> reports,
                                       AnalyticsServiceProtocol &analytics) {
    return [reports, &analytics] {
        return std::vector<NavigatorObserverPtr>{std::make_shared<RouterObserver>(reports, analytics)};
    };
}

namespace {
// Calls `f` with the observed forms of two router pages (null stays null).
template <typename F>
void observed(const ActiveRoute *a, const ActiveRoute *b, F f) {
    std::optional<ObservedRoute> oa, ob;
    if (a) oa = ObservedRoute::of(*a);
    if (b) ob = ObservedRoute::of(*b);
    f(oa ? &*oa : nullptr, ob ? &*ob : nullptr);
}
}  // namespace

void RouterObserver::didPush(const ActiveRoute *route, const ActiveRoute *previous) {
    observed(route, previous, [this](auto *r, auto *p) { routePushed(r, p); });
}
void RouterObserver::didPop(const ActiveRoute *route, const ActiveRoute *previous) {
    observed(route, previous, [this](auto *r, auto *p) { routePopped(r, p); });
}
void RouterObserver::didReplace(const ActiveRoute *newRoute, const ActiveRoute *oldRoute) {
    observed(newRoute, oldRoute, [this](auto *r, auto *p) { routeReplaced(r, p); });
}
void RouterObserver::didInitTabRoute(const ActiveRoute *route, const ActiveRoute *) { reportTab(route); }
void RouterObserver::didChangeTabRoute(const ActiveRoute *route, const ActiveRoute *) { reportTab(route); }

void RouterObserver::routePushed(const ObservedRoute *route, const ObservedRoute *) {
    if (isNotificationBar(route)) return;
    const std::optional<QString> path = matchedPath(route);
    checkRouteType(route);
    reports_->updateRoute(path, route ? route->name : QString(), false);
    reports_->updatePath(currentUrlOf(route));
    reportCurrentRoute(route);
}

void RouterObserver::routePopped(const ObservedRoute *route, const ObservedRoute *previous) {
    if (isNotificationBar(route)) return;
    if (previous) reports_->updateRoute(matchedPath(previous), previous->name, true);
    // The popped page's router knows the new URL; a pageless route has none.
    reports_->updatePath(route && route->page ? currentUrlOf(route) : currentUrlOf(previous));
    reportCurrentRoute(previous);
    checkRouteType(previous);
}

void RouterObserver::routeReplaced(const ObservedRoute *newRoute, const ObservedRoute *) {
    if (isNotificationBar(newRoute)) return;
    reports_->updateRoute(matchedPath(newRoute), newRoute ? newRoute->name : QString(), false);
    reports_->updatePath(currentUrlOf(newRoute));
    reportCurrentRoute(newRoute);
    checkRouteType(newRoute);
}

std::optional<QString> RouterObserver::matchedPath(const ObservedRoute *route) {
    if (!route || !route->page) return std::nullopt;
    return route->page->matchedPath();
}

QString RouterObserver::tabPath(const ActiveRoute &tab) {
    QStringList segments;
    for (const ActiveRoute *r = &tab; r;) {
        const QString segment = r->declaration().path(r->router()->isRoot());
        if (!segment.isEmpty()) segments << segment;
        if (r->childStack()) {
            r = r->childStack()->top();
        } else if (r->childTabs()) {
            r = r->childTabs()->activeTab();
        } else {
            r = nullptr;
        }
    }
    return segments.join(QLatin1Char('/'));
}

bool RouterObserver::isNotificationBar(const ObservedRoute *route) {
    return route && route->name.contains(kNotificationBarRouteMarker);
}

QString RouterObserver::currentUrlOf(const ObservedRoute *route) {
    if (!route || !route->page) return QString();
    return route->page->router()->root()->currentUrl();
}

void RouterObserver::checkRouteType(const ObservedRoute *route) {
    reports_->updateRouteType(route && route->page && route->page->isBottomSheet());
}

void RouterObserver::reportCurrentRoute(const ObservedRoute *route) {
    if (!route) return;
    logToCrashlytics(route->name.isEmpty() ? QStringLiteral("unknown") : route->name, currentUrlOf(route));
}

void RouterObserver::reportTab(const ActiveRoute *tab) {
    if (!tab) return;
    reports_->updateTabRoute(tab->name());
    logToCrashlytics(tab->name(), tabPath(*tab));
}

void RouterObserver::logToCrashlytics(const QString &route, const QString &path) {
    analytics_.setCrashCustomKey(QStringLiteral("current_route"), route);
    analytics_.setCrashCustomKey(QStringLiteral("current_path"), path);
    analytics_.log(QStringLiteral("[RouterObserver] Navigated to ") + route + QStringLiteral(" (") + path +
                   QStringLiteral(")"));
}

}  // namespace korvella::router
