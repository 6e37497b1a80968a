// The sign-in guard over the real user service and authentication backend,
// on virtual time: the backend announces its stored account after a delay,
// and the user service waits for it at most 1500 ms.

#include "accounts/accounts_fixture.h"
#include "shell/router/auth_guard.h"
#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "router_test_support.h"
#include "support/qt_printers.h"

namespace auth_guard_test {

using namespace korvella;
using namespace korvella::router;
using namespace korvella::router::test;

namespace {

class AuthGuardTest : public korvella::test::AccountsTest {
protected:
    // The app's route table behind the guard, over the user service.
    void makeRouter() {
        session = std::make_unique<UserServiceAuthSession>(*userService);
        guard = std::make_shared<AuthGuard>(*session, prefs);
        router = std::make_unique<StackRouter>([g = guard] { return buildAppRoutes(g); }, ObserverBuilder{}, &pages);
    }
    void TearDown() override {
        router.reset();
        AccountsTest::TearDown();
    }
    QStringList rootStack() const {
        QStringList names;
        for (int i = 0; i < router->depth(); ++i) names << router->at(i)->name();
        return names;
    }
    void advance(int ms) { time.advance(std::chrono::milliseconds(ms)); }

    PageRegistry pages;
    std::unique_ptr<UserServiceAuthSession> session;
    std::shared_ptr<AuthGuard> guard;
    std::unique_ptr<StackRouter> router;
};

TEST_F(AuthGuardTest, SignedInFlagLetsTheStartThroughWithoutWaiting) {
    signUp();
    restart();   // the backend has the account at once
    makeUserService();
    ASSERT_TRUE(userService->isUserLoggedIn());
    makeRouter();
    runDetached(router->start());
    EXPECT_EQ(rootStack(), QStringList{"HomeRoute"});
}

TEST_F(AuthGuardTest, AnAccountAnnouncedAfterOneSecondOpensHome) {
    signUp();
    restart(std::chrono::milliseconds(1000));
    makeUserService();
    ASSERT_FALSE(userService->isUserLoggedIn());
    makeRouter();
    runDetached(router->start());
    advance(999);
    EXPECT_EQ(router->depth(), 0);   // nothing on screen while the guard waits
    advance(1);
    EXPECT_EQ(rootStack(), QStringList{"HomeRoute"});
    advance(1000);
    EXPECT_EQ(rootStack(), QStringList{"HomeRoute"});
}

TEST_F(AuthGuardTest, TooLateWithoutLocalIdOpensLandingAndCancelsTheGuardedPush) {
    signUp();
    restart(std::chrono::milliseconds(1600));
    makeUserService();
    makeRouter();
    auto home = pushed(*router, makeRoute("HomeRoute"));
    advance(1499);
    EXPECT_FALSE(home->done);
    EXPECT_EQ(router->depth(), 0);
    advance(1);
    ASSERT_TRUE(home->done);
    EXPECT_FALSE(home->error);
    EXPECT_FALSE(home->value.isValid());
    EXPECT_EQ(rootStack(), QStringList{"LandingRoute"});
    // The account that comes later changes nothing on screen.
    advance(100);
    EXPECT_TRUE(backend->currentAccount());
    EXPECT_EQ(rootStack(), QStringList{"LandingRoute"});
}

TEST_F(AuthGuardTest, LandingReplacesTheTopOfTheRootWhenANestedPushIsTurnedAway) {
    makeUserService();
    makeRouter();
    runDetached(router->push(makeRoute("LandingRoute")));
    runDetached(router->push(makeRoute("SettingsRoute")));
    auto body = pushed(*router, makeRoute("BodyRoute"));
    advance(1500);
    ASSERT_TRUE(body->done);
    EXPECT_EQ(rootStack(), (QStringList{"LandingRoute", "LandingRoute"}));
}

TEST_F(AuthGuardTest, AStoredLocalIdOpensHomeOnceTheRestoreAnswers) {
    prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-7"));
    makeUserService();
    makeRouter();
    runDetached(router->start());
    advance(1499);
    EXPECT_EQ(router->depth(), 0);
    advance(1);
    EXPECT_EQ(rootStack(), QStringList{"HomeRoute"});
    EXPECT_FALSE(userService->isUserLoggedIn());
}

}  // namespace

}  // namespace auth_guard_test
