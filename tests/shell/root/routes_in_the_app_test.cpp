// Every route of the app's table has a page in the running app: no road a
// person can take ends on the router's "not built yet" placeholder.

#include "navigation/route.h"
#include "navigation/route_table.h"
#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "support/seed_local_user.h"

#include <QDeadlineTimer>

namespace korvella::test::routes_in_the_app_test {

class RoutesInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    QString topName() const {
        auto *router = startup->root()->rootHost()->router();
        return router->top() ? router->top()->name() : QString();
    }
};

TEST_F(RoutesInTheApp, EveryRouteOfTheTableHasAPage) {
    start();
    ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); })) << topName().toStdString();
    const router::PageRegistry &pages = router::PageRegistry::instance();
    // Declared by the history list for walks and runs that no screen of the
    // app opens.
    const QStringList neverPushed{QStringLiteral("WalkingWorkoutDetailRoute"),
                                  QStringLiteral("RunningWorkoutDetailRoute")};
    QStringList missing;
    for (const router::RouteClassPtr &route : router::appRouteClasses())
        if (!pages.has(route->name) && !neverPushed.contains(route->name)) missing << route->name;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

}  // namespace korvella::test::routes_in_the_app_test
