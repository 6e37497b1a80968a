#pragma once

// Actions the page builders hand to their state holders.

#include <QString>
#include <QVariant>

#include <functional>

namespace korvella {

namespace router {
struct RouteData;
struct RouteValue;
class StackRouter;
}  // namespace router

// Pops the page's own route with the value given (invalid: no result), but
// only while that route is still the top of the stack router that shows it:
// whatever was opened above it stays, and a second call does nothing.
std::function<void(QVariant)> popOwnRouteAction(const router::RouteData &data);

// Pushes `route` on `router` without waiting for its page to close; nothing
// when the router has gone. `what` names the push in a failure's report.
void pushWithoutWaiting(router::StackRouter *router, router::RouteValue route, const QString &what);

}  // namespace korvella
