#pragma once

// Arguments records of the account, sign-in and home routes.

#include "navigation/route_args.h"
#include "services/authentication/model/e_authentication_view.h"

namespace korvella::router {

struct AuthenticationRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(AuthenticationRouteArgs, "AuthenticationRoute", true);
    RouteKey key{};
    std::optional<EAuthenticationView> view{};
    std::optional<QString> customTitle{};   // the sheet's title instead of the view's own
    bool preventDismiss = false;
};

struct ForgotPasswordRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(ForgotPasswordRouteArgs, "ForgotPasswordRoute", false);
    RouteKey key{};
    Required<QString> emailAddress;   // "" when the caller has no address
};

struct HomeRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(HomeRouteArgs, "HomeRoute", true);
    RouteKey key{};
    int initialPage = 0;   // the carousel page to open first
};

}  // namespace korvella::router
