#pragma once

// Actions the page builders hand to their state holders.

#include <QVariant>

#include <functional>

namespace korvella {

namespace router {
struct RouteData;
}  // namespace router

// Pops the page's own route with the value given (invalid: no result), but
// only while that route is still the top of the stack router that shows it:
// whatever was opened above it stays, and a second call does nothing.
std::function<void(QVariant)> popOwnRouteAction(const router::RouteData &data);

}  // namespace korvella
