#pragma once

// Watches one navigator or tab view and turns each change into updates of
// the navigation state and the crash-report context (current route and path,
// one log line per navigation).

#include "shell/router/stack_router.h"

#include <QtCore/QString>

#include <memory>
#include <optional>

namespace korvella {

class AnalyticsServiceProtocol;

namespace router {

// The fixed text that the notification bar's route names carry: its banners
// are shown as routes, and the observer ignores every one of them.
inline const QString kNotificationBarRouteMarker = QStringLiteral("KorvellaNotificationBarRoute");

// What the observer reports to the navigation state.
class NavigationReportsProtocol {
public:
    virtual ~NavigationReportsProtocol() = default;
    virtual void updateRoute(const std::optional<QString> &matchedPath, const QString &routeName, bool didPop) = 0;
    virtual void updatePath(const QString &path) = 0;
    virtual void updateRouteType(bool inBottomSheet) = 0;
    virtual void updateTabRoute(const std::optional<QString> &tabName) = 0;
};

// A route as a navigator shows it: a page of the router, or a route without
// a page of its own (a dialog, a banner) known only by its name.
struct ObservedRoute {
    QString name;                        // empty when the route has none
    const ActiveRoute *page = nullptr;   // null: not a page of the router

    static ObservedRoute of(const ActiveRoute &page) { return {page.name(), &page}; }
    static ObservedRoute pageless(QString name) { return {std::move(name), nullptr}; }
};

class RouterObserver : public NavigatorObserver {
public:
    // Neither is owned; both outlive every navigator.
    RouterObserver(std::shared_ptr<NavigationReportsProtocol> reports, AnalyticsServiceProtocol &analytics);

    // The builder the router calls for every navigator and tab view: each
    // gets a new observer, all feeding the same reports.
    static ObserverBuilder builder(std::shared_ptr<NavigationReportsProtocol> reports,
                                   AnalyticsServiceProtocol &analytics);

    // Pages of the router.
    void didPush(const ActiveRoute *route, const ActiveRoute *previous) override;
    void didPop(const ActiveRoute *route, const ActiveRoute *previous) override;
    void didReplace(const ActiveRoute *newRoute, const ActiveRoute *oldRoute) override;
    void didInitTabRoute(const ActiveRoute *route, const ActiveRoute *previous) override;
    void didChangeTabRoute(const ActiveRoute *route, const ActiveRoute *previous) override;

    // Any route of the navigator, page or not; null is an absent route.
    void routePushed(const ObservedRoute *route, const ObservedRoute *previous);
    void routePopped(const ObservedRoute *route, const ObservedRoute *previous);
    void routeReplaced(const ObservedRoute *newRoute, const ObservedRoute *oldRoute);

    // The paths from the root down to the page, empty ones dropped, joined
    // with "/" behind a leading "/" ("/" when none is left); absent for a
    // route that is not a page of the router.
    static std::optional<QString> matchedPath(const ObservedRoute *route);
    // The path of a tab and of the route shown in it at each level below,
    // relative to the section ("workout-route" for the plan workout tab).
    static QString tabPath(const ActiveRoute &tab);

private:
    static bool isNotificationBar(const ObservedRoute *route);
    static QString currentUrlOf(const ObservedRoute *route);
    void checkRouteType(const ObservedRoute *route);
    void reportCurrentRoute(const ObservedRoute *route);
    void reportTab(const ActiveRoute *tab);
    void logToCrashlytics(const QString &route, const QString &path);

    std::shared_ptr<NavigationReportsProtocol> reports_;
    AnalyticsServiceProtocol &analytics_;
};

}  // namespace router
}  // namespace korvella
