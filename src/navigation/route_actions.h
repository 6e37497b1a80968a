#pragma once

// What a page, its state holders and its navigators may ask of the router
// that shows the page: push, replace and pop its routes (a sheet or a side
// menu route opens by a push like any other), open the kit's modal sheets,
// switch a tab, read and follow what is on top. Where the user is in the
// whole app (the route on top of everything) is AppNavigationProtocol's. A page gets the
// actions of its own router from its RouteData; the shell's router is the one
// implementation. Every action holds the router weakly: once that router has
// gone, pushes complete at once with no value and the rest do nothing.

#include "navigation/route.h"

#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QObject;

namespace korvella {

class ModalSheetPresenterProtocol;

namespace router {

class RouteActions {
public:
    virtual ~RouteActions() = default;

    // Whether the router that shows the page is still there.
    virtual bool available() const = 0;
    // A tab router (its pages are tabs; the stack actions do nothing there).
    virtual bool isTabs() const = 0;

    // Pushes `route`; completes with the value its page closed with.
    virtual QCoro::Task<QVariant> push(RouteValue route) = 0;
    // Replaces the top route with `route`; completes as push does.
    virtual QCoro::Task<QVariant> replace(RouteValue route) = 0;
    // Shows `route` where the route table places it, below this router.
    virtual QCoro::Task<void> navigate(RouteValue route) = 0;
    // Pops the top route with `result`; false when nothing could be popped.
    virtual bool pop(QVariant result = {}) = 0;
    virtual void popUntilRoot() = 0;
    // The name of the top route; empty on a tab router and once gone.
    virtual QString topRoute() const = 0;
    // Calls `changed` (owned by `context`; by the router when null) whenever
    // the router's routes change.
    virtual QMetaObject::Connection listen(QObject *context, std::function<void()> changed) = 0;

    // Makes the tab of `routeName` the active one; false when this is not a
    // tab router or it has no such tab.
    virtual bool switchToTab(const QString &routeName) = 0;

    // The actions of the root router (this router's when it is the root).
    virtual std::shared_ptr<RouteActions> root() const = 0;
    // The nested stack of the route on this router whose page offers
    // `object` under the property `key`; null when there is none.
    virtual std::shared_ptr<RouteActions> nestedStackOffering(const QString &key, const QObject *object) const = 0;
    // The kit's modal sheets, pushed on the deepest stack on screen.
    virtual std::shared_ptr<ModalSheetPresenterProtocol> sheets() const = 0;

    // Pushes `route` without waiting for its page to close; `what` names the
    // push in a failure's report.
    void pushWithoutWaiting(RouteValue route, const QString &what);
    // Pops `routeName` with `result` while it is the top route; false else.
    bool popIfOnTop(const QString &routeName, QVariant result = {});
};

// The actions of the router that shows the page of `data`; actions of no
// router (they do nothing) when it was built without one.
std::shared_ptr<RouteActions> routeActions(const RouteData &data);
// Actions of no router: pushes complete at once with no value, the rest do nothing.
std::shared_ptr<RouteActions> noRouteActions();

}  // namespace router

// Pops the page's own route with the value given (invalid: no result), but
// only while that route is still the top of the stack router that shows it:
// whatever was opened above it stays, and a second call does nothing.
std::function<void(QVariant)> popOwnRouteAction(const router::RouteData &data);

}  // namespace korvella
