#include "shell/router/auth_guard.h"

#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "core/async.h"
#include "platform/device/shared_prefs.h"
#include "services/user/user_service.h"

#include <QtCore/QPointer>

namespace korvella::router {

bool UserServiceAuthSession::isUserLoggedIn() const { return users_.isUserLoggedIn(); }

QCoro::Task<bool> UserServiceAuthSession::restoreAuthenticatedSession() {
    co_return co_await users_.restoreAuthenticatedSession();
}

AuthGuard::AuthGuard(AuthSessionProtocol &session, const SharedPrefs &prefs) : session_(session), prefs_(prefs) {}

QCoro::Task<bool> AuthGuard::onNavigation(RouteValue route, StackRouter *router) {
    (void)route;
    const bool hasLocalUser = prefs_.getString(unauthenticatedUserIdKey).has_value();
    if (session_.isUserLoggedIn()) co_return true;

    QPointer<StackRouter> target(router);
    const bool restored = co_await session_.restoreAuthenticatedSession();
    if (restored || hasLocalUser) co_return true;

    // The router may have gone while the restore ran: then there is no root
    // to send the user to.
    if (target) {
        StackRouter *root = target->root();
        runDetached([root]() -> QCoro::Task<void> { co_await root->replace(makeRoute(landingRouteName)); },
                    QStringLiteral("AuthGuard.landing"));
    }
    co_return false;
}

}  // namespace korvella::router
