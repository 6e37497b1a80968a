// The router observer: the exact calls of each navigator event, in order,
// on the navigation state and the crash-report context.

#include "shell/chrome/navigation_cubit.h"
#include "shell/chrome/navigation_cubit_reports.h"
#include "navigation/route_table.h"
#include "shell/router/router_observer.h"
#include "shell/router/stack_router.h"
#include "router_test_support.h"
#include "support/qt_printers.h"
#include "support/null_analytics.h"
#include "services/analytics/analytics_service_protocol.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace router_observer_test {

using namespace korvella;
using namespace korvella::router;
using namespace korvella::router::test;

namespace {

// Writes every call of either receiver into one log, in call order.
class RecordingAnalytics : public korvella::test::NullAnalytics {
public:
    explicit RecordingAnalytics(QStringList *log) : log_(log) {}
    void setCrashCustomKey(const QString &key, const QString &value) override { *log_ << "key " + key + '=' + value; }
    void log(const QString &message) override { *log_ << "log " + message; }

private:
    QStringList *log_;
};

class RecordingReports : public NavigationReportsProtocol {
public:
    explicit RecordingReports(QStringList *log) : log_(log) {}
    void updateRoute(const std::optional<QString> &path, const QString &name, bool didPop) override {
        *log_ << "route " + path.value_or("null") + ' ' + (name.isEmpty() ? QString("''") : name) +
                     (didPop ? " pop" : " push");
    }
    void updatePath(const QString &path) override { *log_ << "path " + path; }
    void updateRouteType(bool sheet) override { *log_ << (sheet ? "sheet on" : "sheet off"); }
    void updateTabRoute(const std::optional<QString> &tab) override { *log_ << "tab " + tab.value_or("null"); }

private:
    QStringList *log_;
};

// The crash-report calls of one navigation.
QStringList crash(const QString &route, const QString &path) {
    return {"key current_route=" + route, "key current_path=" + path,
            "log [RouterObserver] Navigated to " + route + " (" + path + ")"};
}

// The app's route table without guards; every navigator and tab view gets
// an observer writing to the log under its own number ("0: ...").
class RouterObserverTest : public ::testing::Test {
protected:
    RouterObserverTest()
        : analytics(&log),
          router([] { return buildAppRoutes(nullptr); },
                 [this] {
                     const int id = navigators++;
                     auto reports = std::make_shared<RecordingReports>(&logs[id]);
                     auto analyticsFor = std::make_shared<RecordingAnalytics>(&logs[id]);
                     keep.push_back(analyticsFor);
                     return std::vector<NavigatorObserverPtr>{std::make_shared<RouterObserver>(reports, *analyticsFor)};
                 },
                 &pages) {}

    // The log of navigator `id` since the last call, then cleared.
    QStringList take(int id) { return std::exchange(logs[id], {}); }

    QStringList log;
    RecordingAnalytics analytics;
    PageRegistry pages;
    std::map<int, QStringList> logs;
    std::vector<std::shared_ptr<RecordingAnalytics>> keep;
    int navigators = 0;
    StackRouter router;
};

TEST_F(RouterObserverTest, PushReportsTheTypeFirstPopAndReplaceLast) {
    runDetached(router.start());
    EXPECT_EQ(take(0), QStringList({"sheet off", "route / HomeRoute push", "path /"}) + crash("HomeRoute", "/"));

    runDetached(router.push(makeRoute("CoachPersonalityPickerRoute")));
    EXPECT_EQ(take(0), QStringList({"sheet on", "route /coach-personality-picker-route CoachPersonalityPickerRoute push",
                                    "path /coach-personality-picker-route"}) +
                           crash("CoachPersonalityPickerRoute", "/coach-personality-picker-route"));

    // A sheet over a sheet: the pop leaves the flag on.
    runDetached(router.push(makeRoute("WorkoutPlanSettingsRoute")));
    take(0);
    router.pop();
    EXPECT_EQ(take(0), QStringList({"route /coach-personality-picker-route CoachPersonalityPickerRoute pop",
                                    "path /coach-personality-picker-route"}) +
                           crash("CoachPersonalityPickerRoute", "/coach-personality-picker-route") +
                           QStringList{"sheet on"});
    router.pop();
    EXPECT_EQ(take(0), QStringList({"route / HomeRoute pop", "path /"}) + crash("HomeRoute", "/") +
                           QStringList{"sheet off"});

    runDetached(router.replace(makeRoute("LandingRoute")));
    EXPECT_EQ(take(0), QStringList({"route /landing-route LandingRoute push", "path /landing-route"}) +
                           crash("LandingRoute", "/landing-route") + QStringList{"sheet off"});
    EXPECT_EQ(navigators, 1);
}

TEST_F(RouterObserverTest, OpeningThePlanWorkoutTabFromTheRoot) {
    runDetached(router.start());
    take(0);
    runDetached(router.push(makeRoute("TrainRoute")));
    ASSERT_EQ(navigators, 3);   // the root, the train tabs, the workout tab's stack
    EXPECT_EQ(take(0), QStringList({"sheet off", "route /train-route TrainRoute push", "path /train-route"}) +
                           crash("TrainRoute", "/train-route"));
    EXPECT_EQ(take(1), QStringList{"tab WorkoutRoute"} + crash("WorkoutRoute", "workout-route"));
    EXPECT_EQ(take(2), QStringList({"sheet off", "route /train-route/workout-route WorkoutContentRoute push",
                                    "path /train-route/workout-route"}) +
                           crash("WorkoutContentRoute", "/train-route/workout-route"));

    // Another tab: its nested navigator opens when it is first shown; the
    // tab's path follows the pages shown in it.
    TabRouter *tabs = router.top()->childTabs();
    tabs->setActiveIndex(0);
    ASSERT_EQ(tabs->activeTab()->name(), "WorkoutHistoryRoute");
    ASSERT_EQ(navigators, 4);
    EXPECT_EQ(take(1), QStringList{"tab WorkoutHistoryRoute"} + crash("WorkoutHistoryRoute", "workout-history-route"));
    EXPECT_EQ(take(3)[1], "route /train-route/workout-history-route WorkoutHistoryContentRoute push");
    runDetached(router.push(makeRoute("WorkoutSummaryRoute")));
    take(3);
    take(4);   // the summary's own nested navigator
    tabs->setActiveIndex(1);
    tabs->setActiveIndex(0);
    EXPECT_EQ(take(1), QStringList{"tab WorkoutRoute"} + crash("WorkoutRoute", "workout-route") +
                           QStringList{"tab WorkoutHistoryRoute"} +
                           crash("WorkoutHistoryRoute", "workout-history-route/summary"));
}

TEST(RouterObserverState, OpeningThePlanWorkoutTabFeedsTheNavigationState) {
    QStringList log;
    RecordingAnalytics analytics(&log);
    PageRegistry pages;
    NavigationCubit cubit(nullptr, nullptr, nullptr);
    StackRouter router([] { return buildAppRoutes(nullptr); }, RouterObserver::builder(std::make_shared<NavigationCubitReports>(cubit), analytics), &pages);
    runDetached(router.start());
    runDetached(router.push(makeRoute("TrainRoute")));
    EXPECT_EQ(cubit.currentRoute(), "WorkoutContentRoute");
    EXPECT_EQ(cubit.previousRoute(), "WorkoutRoute");
    EXPECT_EQ(cubit.currentTabRoute(), "WorkoutRoute");
    EXPECT_TRUE(cubit.isInSectionBase());
    EXPECT_EQ(cubit.currentPath(), "/train-route/workout-route");
    EXPECT_EQ(log.last(), "log [RouterObserver] Navigated to WorkoutContentRoute (/train-route/workout-route)");
}

TEST_F(RouterObserverTest, PagelessRoutes) {
    runDetached(router.start());
    take(0);
    RouterObserver observer(std::make_shared<RecordingReports>(&log), analytics);
    const ObservedRoute home = ObservedRoute::of(*router.top());

    // The notification bar's banners change nothing.
    const ObservedRoute banner = ObservedRoute::pageless(kNotificationBarRouteMarker + "-record");
    observer.routePushed(&banner, &home);
    observer.routeReplaced(&banner, &home);
    observer.routePopped(&banner, &home);
    EXPECT_TRUE(log.isEmpty());

    // An unnamed dialog: no matched path, "unknown" with an empty path.
    const ObservedRoute dialog = ObservedRoute::pageless({});
    observer.routePushed(&dialog, &home);
    EXPECT_EQ(std::exchange(log, {}), QStringList({"sheet off", "route null '' push", "path "}) + crash("unknown", ""));
    EXPECT_TRUE(crash("unknown", "").contains("log [RouterObserver] Navigated to unknown ()"));
    // Its pop takes the path from the page that comes back.
    observer.routePopped(&dialog, &home);
    EXPECT_EQ(std::exchange(log, {}), QStringList({"route / HomeRoute pop", "path /"}) + crash("HomeRoute", "/") +
                                          QStringList{"sheet off"});
    // A pop with nothing below: the path and the flag only.
    observer.routePopped(&dialog, nullptr);
    EXPECT_EQ(log, QStringList({"path ", "sheet off"}));
}

}  // namespace

}  // namespace router_observer_test
