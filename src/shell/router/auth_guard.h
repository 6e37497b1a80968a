#pragma once

// The sign-in guard of the home, train, body and exercises routes.

#include "navigation/route.h"

#include <qcoro/qcorotask.h>

namespace korvella {

class SharedPrefs;
class UserService;

namespace router {

// What the guard needs of the user service: the signed-in flag, read at
// once, and the restore of a signed-in account, which answers within its own
// wait and never throws.
class AuthSessionProtocol {
public:
    virtual ~AuthSessionProtocol() = default;
    virtual bool isUserLoggedIn() const = 0;
    virtual QCoro::Task<bool> restoreAuthenticatedSession() = 0;
};

// The user service as the guard's session.
class UserServiceAuthSession : public AuthSessionProtocol {
public:
    explicit UserServiceAuthSession(UserService &users) : users_(users) {}
    bool isUserLoggedIn() const override;
    QCoro::Task<bool> restoreAuthenticatedSession() override;

private:
    UserService &users_;
};

// Lets a navigation through when an account is signed in, is restored in
// time, or a local (not yet registered) user id is stored. Otherwise it
// replaces the top route of the root router with the landing page and turns
// the navigation away, so a caller awaiting it resumes with no value.
class AuthGuard : public RouteGuard {
public:
    // Neither is owned; both outlive the guard.
    AuthGuard(AuthSessionProtocol &session, const SharedPrefs &prefs);

    QCoro::Task<bool> onNavigation(RouteValue route, StackRouter *router) override;

    static inline const QString unauthenticatedUserIdKey = QStringLiteral("UnauthenticatedUserId");
    static inline const QString landingRouteName = QStringLiteral("LandingRoute");

private:
    AuthSessionProtocol &session_;
    const SharedPrefs &prefs_;
};

}  // namespace router
}  // namespace korvella
