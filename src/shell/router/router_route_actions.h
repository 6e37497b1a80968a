#pragma once

// The router's side of RouteActions: the actions of one router (a stack or a
// tab router), held weakly. Router::buildPage hands them to each page it
// builds through RouteData.

#include "navigation/route_actions.h"

namespace korvella::router {

// The actions of `router`; actions of no router when it is null.
std::shared_ptr<RouteActions> routeActionsOf(Router *router);

}  // namespace korvella::router
