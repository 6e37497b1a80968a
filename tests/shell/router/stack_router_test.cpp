#include "navigation/route_table.h"
#include "core/async.h"
#include "shell/router/stack_router.h"
#include "core/korvella_logger.h"
#include "router_test_support.h"

#include <gtest/gtest.h>

namespace stack_router_test {

using namespace korvella;
using namespace korvella::router;
using namespace korvella::router::test;

namespace {

constexpr RouteKind P = RouteKind::plain;
constexpr RouteKind S = RouteKind::bottomSheet;
constexpr ArgsRule N = ArgsRule::none;

// A small tree with every shape the router knows: a guarded initial route,
// records, a section with tabs, a nested stack inside a tab, and one route
// declared at two levels.
constexpr RouteRow kRows[] = {
    {"root", "THome", nullptr, P, nullptr, true, true, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"root", "TLanding", nullptr, P, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"root", "TDetail", nullptr, P, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", "TDetailArgs", ArgsRule::required},
    {"root", "TForm", nullptr, S, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "P", "TFormArgs", ArgsRule::optional},
    {"root", "TPick", nullptr, S, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "P", nullptr, N},
    {"root", "TSection", nullptr, RouteKind::section, nullptr, false, false, RouteMeta::none, ChildHost::tabs, "P", nullptr, N},
    {"root", "TNoPage", nullptr, P, nullptr, false, false, RouteMeta::none, ChildHost::none, nullptr, nullptr, N},
    {"TSection", "TTabA", nullptr, P, "tab-a", true, false, RouteMeta::none, ChildHost::stack, "P", nullptr, N},
    {"TSection", "TTabB", nullptr, P, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"TTabA", "TTabAContent", nullptr, P, nullptr, true, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"TTabA", "TPick", nullptr, S, "pick%20me", false, false, RouteMeta::bottomSheet, ChildHost::none, "P", nullptr, N},
    {"TTabA", "TGuarded", nullptr, P, nullptr, false, true, RouteMeta::none, ChildHost::none, "P", nullptr, N},
};

// Answers each navigation when the test says so; counts its calls.
class TestGuard : public RouteGuard {
public:
    QCoro::Task<bool> onNavigation(RouteValue route, StackRouter *router) override {
        ++calls;
        lastRoute = route.name;
        lastRouter = router;
        if (answer) co_return copied(*answer);
        Completer<bool> pending;
        waiting.push_back(pending);
        co_return co_await pending.future();
    }
    void answerAll(bool go) {
        auto w = std::move(waiting);
        for (auto &c : w) c.complete(go);
    }
    std::optional<bool> answer = true;   // absent: wait for answerAll
    int calls = 0;
    QString lastRoute;
    StackRouter *lastRouter = nullptr;
    std::vector<Completer<bool>> waiting;
};

class RouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        guard = std::make_shared<TestGuard>();
        router = std::make_unique<StackRouter>(
            [g = guard] { return buildRouteList(kRows, QStringLiteral("root"), g); },
            [this] {
                return std::vector<NavigatorObserverPtr>{std::make_shared<RecordingObserver>(&events, navigators++)};
            },
            &pages);
    }
    void start() { runDetached(router->start()); }
    QStringList stackOf(const StackRouter &r) const {
        QStringList names;
        for (int i = 0; i < r.depth(); ++i) names << r.at(i)->name();
        return names;
    }

    PageRegistry pages;
    std::shared_ptr<TestGuard> guard;
    QStringList events;
    int navigators = 0;
    std::unique_ptr<StackRouter> router;
};

TEST_F(RouterTest, StartShowsTheInitialRouteBehindItsGuard) {
    guard->answer.reset();
    start();
    EXPECT_EQ(router->depth(), 0);   // nothing on screen while the guard waits
    EXPECT_EQ(guard->lastRoute, "THome");
    EXPECT_EQ(guard->lastRouter, router.get());
    guard->answerAll(true);
    EXPECT_EQ(stackOf(*router), QStringList{"THome"});
    EXPECT_EQ(router->currentUrl(), "/");
}

TEST_F(RouterTest, PushCompletesWithThePoppedValue) {
    start();
    auto p = pushed(*router, makeRoute("TLanding"));
    EXPECT_FALSE(p->done);
    EXPECT_EQ(stackOf(*router), (QStringList{"THome", "TLanding"}));
    EXPECT_TRUE(router->pop(QVariant(42)));
    ASSERT_TRUE(p->done);
    EXPECT_EQ(p->value, QVariant(42));
    EXPECT_FALSE(router->pop());   // the first route stays
    EXPECT_EQ(stackOf(*router), QStringList{"THome"});
}

TEST_F(RouterTest, ReplaceNavigateAndPopUntilRoot) {
    start();
    auto landing = pushed(*router, makeRoute("TLanding"));
    auto pick = pushed(*router, makeRoute("TPick"));
    // navigate back to a route on the stack pops what lies above it
    runDetached(router->navigate(makeRoute("TLanding")));
    EXPECT_EQ(stackOf(*router), (QStringList{"THome", "TLanding"}));
    EXPECT_TRUE(pick->done);
    EXPECT_FALSE(pick->value.isValid());
    // replace: the replaced route completes without a value
    auto form = watch([&] { return router->replace(makeRoute("TForm")); });
    EXPECT_TRUE(landing->done);
    EXPECT_EQ(stackOf(*router), (QStringList{"THome", "TForm"}));
    // navigate to a route not on the stack pushes it
    runDetached(router->navigate(makeRoute("TPick")));
    EXPECT_EQ(stackOf(*router), (QStringList{"THome", "TForm", "TPick"}));
    router->popUntilRoot();
    EXPECT_EQ(stackOf(*router), QStringList{"THome"});
    EXPECT_TRUE(form->done);
}

TEST_F(RouterTest, ReplaceAllLeavesOneRouteAndTellsTheObservers) {
    start();
    auto landing = pushed(*router, makeRoute("TLanding"));
    auto pick = pushed(*router, makeRoute("TPick"));
    ASSERT_EQ(stackOf(*router), (QStringList{"THome", "TLanding", "TPick"}));
    events.clear();
    auto home = watch([&] { return router->replaceAll(makeRoute("TLanding")); });
    EXPECT_EQ(stackOf(*router), QStringList{"TLanding"});
    // The new route over the old top, then the old routes from the top down.
    EXPECT_EQ(events, (QStringList{"0:push TLanding TPick", "0:remove TPick TLanding", "0:remove TLanding THome",
                                   "0:remove THome -"}));
    // The old pages' results complete without a value; the new one waits.
    EXPECT_TRUE(pick->done);
    EXPECT_FALSE(pick->value.isValid());
    EXPECT_TRUE(landing->done);
    EXPECT_FALSE(landing->value.isValid());
    EXPECT_FALSE(home->done);
    EXPECT_FALSE(router->canPop());
}

TEST_F(RouterTest, TurnedAwayNavigationCompletesAsCancelled) {
    start();
    guard->answer.reset();
    auto p = pushed(*router, makeRoute("THome"));
    EXPECT_FALSE(p->done);
    // the guard sends the user elsewhere on the root, then refuses
    runDetached(router->replace(makeRoute("TLanding")));
    guard->answerAll(false);
    ASSERT_TRUE(p->done);
    EXPECT_FALSE(p->error);
    EXPECT_FALSE(p->value.isValid());
    EXPECT_EQ(stackOf(*router), QStringList{"TLanding"});
}

TEST_F(RouterTest, PageBuilderRules) {
    start();
    struct Case {
        const char *route;
        RouteArgsPtr args;
        bool fails;
    } cases[] = {
        {"TDetail", nullptr, true},                          // required and missing
        {"TDetail", testArgs("TFormArgs"), true},            // of another class
        {"TDetail", testArgs("TDetailArgs", 7), false},
        {"TForm", nullptr, false},                           // may be omitted
        {"TForm", testArgs("TDetailArgs"), true},
    };
    for (const auto &c : cases) {
        auto p = pushed(*router, makeRoute(c.route, c.args));
        EXPECT_EQ(bool(p->error), c.fails) << c.route;
        if (p->error) {
            EXPECT_THROW(std::rethrow_exception(p->error), MissingParameterError) << c.route;
        } else {
            EXPECT_EQ(router->top()->name(), c.route);
            EXPECT_EQ(router->top()->args(), c.args);
            router->pop();
        }
    }
    EXPECT_EQ(stackOf(*router), QStringList{"THome"});
}

TEST_F(RouterTest, OptionalRecordFallsBackToTheRegisteredDefault) {
    registerDefaultRouteArgs("TFormArgs", [] { return testArgs("TFormArgs", 5); });
    RouteClass form{"TForm", ArgsRule::optional, "TFormArgs", [] { return defaultRouteArgs("TFormArgs"); }};
    const RouteArgsPtr args = resolveArgs(form, nullptr);
    ASSERT_TRUE(args);
    EXPECT_EQ(static_cast<const TestArgs &>(*args).value(), 5);
}

TEST_F(RouterTest, UnregisteredPageIsAPlaceholderNamingTheRoute) {
    QStringList warnings;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        if (e.level == EKorvellaLoggerLevels::warning) warnings << e.message;
    });
    pages.registerPage("TLanding", [](const RouteData &d) {
        return PageContent{QUrl("qrc:/landing.qml"), {{"name", d.declaration.name()}}, false, nullptr, {}, 0};
    });
    start();
    KorvellaLogger::setSink(nullptr);
    EXPECT_TRUE(router->top()->page().placeholder);
    EXPECT_EQ(router->top()->page().properties.value("routeName").toString(), "THome");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("THome"));
    auto p = pushed(*router, makeRoute("TLanding"));
    EXPECT_FALSE(router->top()->page().placeholder);
    EXPECT_EQ(router->top()->page().source, QUrl("qrc:/landing.qml"));
    // a declaration without a page cannot be shown at all
    auto none = pushed(*router, makeRoute("TNoPage"));
    EXPECT_THROW(std::rethrow_exception(none->error), RouterError);
}

TEST_F(RouterTest, PlacementPathsAndTabs) {
    start();
    auto pickAtRoot = pushed(*router, makeRoute("TPick"));
    EXPECT_EQ(router->top()->name(), "TPick");   // the root is the deepest router that declares it
    router->pop();
    pushed(*router, makeRoute("TSection"));
    TabRouter *tabs = router->top()->childTabs();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->activeIndex(), 0);
    StackRouter *tabA = tabs->activeTab()->childStack();
    ASSERT_TRUE(tabA);
    EXPECT_EQ(stackOf(*tabA), QStringList{"TTabAContent"});
    EXPECT_EQ(router->topMostStackRouter(), tabA);
    EXPECT_EQ(router->currentUrl(), "/t-section/tab-a");
    // the same route now opens inside the tab, and the URL is percent-decoded
    pushed(*router, makeRoute("TPick"));
    EXPECT_EQ(stackOf(*tabA), (QStringList{"TTabAContent", "TPick"}));
    EXPECT_EQ(tabA->top()->matchedPath(), "/t-section/tab-a/pick%20me");
    EXPECT_EQ(router->currentUrl(), "/t-section/tab-a/pick me");
    EXPECT_TRUE(tabA->top()->isBottomSheet());
    // a root-only route still opens at the root
    pushed(*router, makeRoute("TLanding"));
    EXPECT_EQ(router->top()->name(), "TLanding");
    EXPECT_EQ(router->activeStackRouters(), std::vector<StackRouter *>{router.get()});
    router->pop();
    EXPECT_EQ(router->activeStackRouters(), (std::vector<StackRouter *>{tabA, router.get()}));
    // a guarded nested route asks the guard with its own router
    pushed(*router, makeRoute("TGuarded"));
    EXPECT_EQ(guard->lastRouter, tabA);
    // switching tabs changes what is on screen
    tabs->setActiveIndex(1);
    EXPECT_EQ(router->currentUrl(), "/t-section/t-tab-b");
    EXPECT_EQ(router->topMostStackRouter(), router.get());
}

TEST_F(RouterTest, NavigateToATabBringsUpItsSectionOnThatTab) {
    start();
    // From a page outside the section: the section is pushed on that tab,
    // which is the first one its observers see.
    runDetached(router->navigate(makeRoute("TTabB")));
    ASSERT_EQ(stackOf(*router), (QStringList{"THome", "TSection"}));
    TabRouter *tabs = router->top()->childTabs();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->activeIndex(), 1);
    EXPECT_EQ(router->currentUrl(), "/t-section/t-tab-b");
    const QStringList shownTabs = events.filter("Tab ");
    ASSERT_EQ(shownTabs.size(), 1) << events.join('\n').toStdString();
    EXPECT_TRUE(shownTabs[0].contains(":initTab TTabB")) << shownTabs[0].toStdString();
    // From a page pushed above the section: back to the section, the other tab.
    pushed(*router, makeRoute("TLanding"));
    runDetached(router->navigate(makeRoute("TTabA")));
    EXPECT_EQ(stackOf(*router), (QStringList{"THome", "TSection"}));
    EXPECT_EQ(router->top()->childTabs(), tabs);
    EXPECT_EQ(tabs->activeIndex(), 0);
    EXPECT_EQ(router->currentUrl(), "/t-section/tab-a");
    // Already there: nothing changes; a name no list declares is still refused.
    runDetached(router->navigate(makeRoute("TTabA")));
    EXPECT_EQ(tabs->activeIndex(), 0);
    std::exception_ptr refused;
    runDetached([&]() -> QCoro::Task<void> {
        try {
            co_await router->navigate(makeRoute("TNowhere"));
        } catch (...) {
            refused = std::current_exception();
        }
    });
    ASSERT_TRUE(refused);
    EXPECT_THROW(std::rethrow_exception(refused), RouterError);
}

TEST_F(RouterTest, EveryNavigatorGetsItsOwnObservers) {
    start();
    pushed(*router, makeRoute("TLanding"));
    router->pop();
    runDetached(router->replace(makeRoute("TLanding")));
    pushed(*router, makeRoute("TSection"));   // tab view 1, nested stack 2
    router->top()->childTabs()->setActiveIndex(1);
    router->top()->childTabs()->setActiveIndex(5);   // out of range: nothing
    EXPECT_EQ(navigators, 3);
    EXPECT_EQ(events, (QStringList{"0:push THome -", "0:push TLanding THome", "0:pop TLanding THome",
                                   "0:replace TLanding THome", "0:push TSection TLanding", "1:initTab TTabA -",
                                   "2:push TTabAContent -", "1:changeTab TTabB TTabA"}));
}

struct BadTable {
    const char *name;
    std::vector<RouteRow> rows;
    const char *list;
};
void PrintTo(const BadTable &t, std::ostream *os) { *os << t.name; }

class RouterBadTable : public ::testing::TestWithParam<BadTable> {};

TEST_P(RouterBadTable, IsRefusedNamingTheList) {
    const auto &t = GetParam();
    auto rows = t.rows;
    StackRouter r([rows] { return buildRouteList(rows, QStringLiteral("root"), nullptr); }, {}, nullptr);
    try {
        (void)r.routes();
        FAIL() << "accepted";
    } catch (const RouterError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(t.list)) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RouterBadTable,
    ::testing::Values(
        BadTable{"TwoOfOneName",
                 {{"root", "TA", nullptr, P, nullptr, true, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
                  {"root", "TA", nullptr, P, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", nullptr, N}},
                 "Route list root"},
        BadTable{"TwoInitialNested",
                 {{"root", "TA", nullptr, P, nullptr, true, false, RouteMeta::none, ChildHost::stack, "P", nullptr, N},
                  {"TA", "TB", nullptr, P, nullptr, true, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
                  {"TA", "TC", nullptr, P, nullptr, true, false, RouteMeta::none, ChildHost::none, "P", nullptr, N}},
                 "children of TA"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace

}  // namespace stack_router_test
