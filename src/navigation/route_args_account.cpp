#include "navigation/route_args_account.h"

#include "navigation/route_args_fields.h"

template <>
struct korvella::router::fields::EnumText<korvella::EAuthenticationView> {
    static QString text(EAuthenticationView view) { return QStringLiteral("EAuthenticationView.") + toString(view); }
};

namespace korvella::router {

#define ARGS_FIELD(name) ::korvella::router::fields::field(#name, &Self::name)

KORVELLA_ROUTE_ARGS_DEFINE(AuthenticationRouteArgs, ARGS_FIELD(key), ARGS_FIELD(view), ARGS_FIELD(customTitle),
                           ARGS_FIELD(preventDismiss))
KORVELLA_ROUTE_ARGS_DEFINE(ForgotPasswordRouteArgs, ARGS_FIELD(key), ARGS_FIELD(emailAddress))
KORVELLA_ROUTE_ARGS_DEFINE(HomeRouteArgs, ARGS_FIELD(key), ARGS_FIELD(initialPage))

#undef ARGS_FIELD

}  // namespace korvella::router
