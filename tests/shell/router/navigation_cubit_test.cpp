#include "shell/chrome/navigation_cubit.h"
#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "router_test_support.h"
#include "support/counting_feedback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

namespace navigation_cubit_test {

using namespace korvella;
using namespace korvella::router;
using namespace korvella::router::test;

namespace {

class Key : public RootNavigatorHandle {
public:
    StackRouter *mountedRouter() const override { return router; }
    StackRouter *router = nullptr;
};

constexpr RouteKind P = RouteKind::plain;
constexpr ArgsRule N = ArgsRule::none;
constexpr RouteRow kRows[] = {
    {"root", "THome", nullptr, P, nullptr, true, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"root", "TOther", nullptr, P, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"root", "TDetail", nullptr, P, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", "TDetailArgs", ArgsRule::required},
    {"root", "TSection", nullptr, RouteKind::section, nullptr, false, false, RouteMeta::none, ChildHost::tabs, "P", nullptr, N},
    {"TSection", "TTab", nullptr, P, nullptr, true, false, RouteMeta::none, ChildHost::stack, "P", nullptr, N},
    {"TTab", "TTabContent", nullptr, P, nullptr, true, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"TTab", "TInner", nullptr, P, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
};

class NavigationCubitTest : public ::testing::Test {
protected:
    NavigationCubitTest()
        : router([] { return buildRouteList(kRows, QStringLiteral("root"), nullptr); }, {}, &pages),
          cubit(&router, &key, &feedback) {
        runDetached(router.start());
    }
    PageRegistry pages;
    StackRouter router;
    Key key;
    korvella::test::CountingFeedback feedback;
    NavigationCubit cubit;
};

TEST(NavigationCubitPaths, Normalisation) {
    const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {
        {std::nullopt, std::nullopt}, {"", std::nullopt},         {"  ", std::nullopt},
        {"/", "/"},                   {" /train-route ", "/train-route"}, {"train-route/", "/train-route"},
        {"/a/b/", "/a/b"},            {"a//", "/a/"},
    };
    for (const auto &[in, out] : cases) EXPECT_EQ(NavigationCubit::normalizeMatchedPath(in), out) << in.value_or("(none)").toStdString();
}

TEST_F(NavigationCubitTest, RouteReportsAndSectionBase) {
    QSignalSpy routes(&cubit, &NavigationCubit::currentRouteChanged);
    QSignalSpy base(&cubit, &NavigationCubit::isInSectionBaseChanged);
    cubit.updateRoute(QString("train-route/"), "TrainRoute");
    EXPECT_TRUE(cubit.isInSectionBase());
    EXPECT_EQ(cubit.state().previousRoute, QString());
    cubit.updateRoute(QString("train-route/"), "TrainRoute");   // the same report: nothing
    EXPECT_EQ(routes.count(), 1);
    EXPECT_EQ(base.count(), 1);
    // without a matched path the name decides
    cubit.updateRoute(std::nullopt, "BodyWeightRoute", true);
    EXPECT_TRUE(cubit.isInSectionBase());
    EXPECT_TRUE(cubit.didPop());
    EXPECT_EQ(cubit.previousRoute(), "TrainRoute");
    cubit.updateRoute(std::nullopt, "SetEntryRoute");
    EXPECT_FALSE(cubit.isInSectionBase());
    cubit.updatePath("/a");
    cubit.updatePath("/a");
    cubit.updateRouteType(true);
    EXPECT_EQ(cubit.currentPath(), "/a");
    EXPECT_TRUE(cubit.inBottomSheetRoute());
}

TEST_F(NavigationCubitTest, TabAdoption) {
    struct Case {
        const char *name;
        QString path;
        QString current;
        bool inBase;
        bool adopted;
    } cases[] = {
        {"NoCurrentRoute", "", "", false, true},
        {"AtSectionBase", "/insights-route/charts-route", "ChartsRoute", true, true},
        {"OnSectionRoot", "/elsewhere", "TrainRoute", false, true},
        {"OnAPushedPage", "/train-route/workout-route/set-entry-route", "SetEntryRoute", false, false},
    };
    for (const auto &c : cases) {
        NavigationCubit fresh(&router, &key, &feedback);
        if (!c.current.isEmpty()) fresh.updateRoute(c.path, c.current);
        ASSERT_EQ(fresh.isInSectionBase(), c.inBase) << c.name;
        fresh.updateTabRoute(QString("WorkoutRoute"));
        EXPECT_EQ(fresh.currentTabRoute(), "WorkoutRoute") << c.name;
        EXPECT_EQ(fresh.currentRoute(), c.adopted ? QString("WorkoutRoute") : c.current) << c.name;
        EXPECT_EQ(fresh.isInSectionBase(), c.adopted || c.inBase) << c.name;
        fresh.updateTabRoute(std::nullopt);
        EXPECT_EQ(fresh.state().currentTabRoute, std::nullopt) << c.name;
    }
}

TEST_F(NavigationCubitTest, GoHomeThenAnyTabIsTaken) {
    cubit.updateTabRoute(QString("WorkoutRoute"));
    pushed(router, makeRoute("TOther"));
    cubit.goHome();
    EXPECT_EQ(cubit.currentTabRoute(), "none");
    EXPECT_EQ(router.depth(), 1);
    cubit.updateTabRoute(QString("WorkoutRoute"));
    EXPECT_EQ(cubit.currentTabRoute(), "WorkoutRoute");
}

TEST_F(NavigationCubitTest, GoBackPopsTheDeepestRouterThatCanPop) {
    pushed(router, makeRoute("TSection"));
    StackRouter *tab = router.topMostStackRouter();
    ASSERT_NE(tab, &router);
    pushed(router, makeRoute("TInner"));
    ASSERT_EQ(tab->depth(), 2);
    cubit.goBack();
    EXPECT_EQ(tab->depth(), 1);
    EXPECT_EQ(router.depth(), 2);
    cubit.goBack();   // the tab's stack is at its first route: the root pops
    EXPECT_EQ(router.depth(), 1);
    cubit.goBack();   // nothing can pop: nothing happens
    EXPECT_EQ(router.depth(), 1);
}

TEST_F(NavigationCubitTest, NavigateAndReplaceGoThroughTheMountedRootNavigator) {
    cubit.navigateTo(makeRoute("TOther"));   // not mounted: nothing
    EXPECT_EQ(router.depth(), 1);
    key.router = &router;
    cubit.navigateTo(makeRoute("TOther"));
    EXPECT_EQ(router.top()->name(), "TOther");
    cubit.replace(makeRoute("THome"));
    EXPECT_EQ(router.depth(), 2);
    EXPECT_EQ(router.top()->name(), "THome");
    int uncaught = 0;
    setUncaughtHandler([&](std::exception_ptr, const QString &) { ++uncaught; });
    EXPECT_NO_THROW(cubit.navigateTo(makeRoute("TDetail")));   // missing record: swallowed
    EXPECT_NO_THROW(cubit.replace(makeRoute("TDetail")));
    setUncaughtHandler({});
    EXPECT_EQ(uncaught, 0);
    EXPECT_EQ(router.top()->name(), "THome");
    cubit.showFeedback();
    EXPECT_EQ(feedback.questions, 1);
}

}  // namespace

}  // namespace navigation_cubit_test
