// The finish confirmation sheet as the router builds it: the route's page
// gets its state holder with the finish action of the route's record; a
// finish that succeeds closes the sheet, one that fails leaves it open with
// the error alert.

#include "features/workout/pages/workout_session_pages.h"

#include "navigation/route_args.h"
#include "navigation/route_args_workout.h"
#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "core/async.h"
#include "core/completer.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/workout/cubit/workout_session/complete_workout_confirmation_cubit.h"
#include "platform/apple/haptics.h"
#include "support/prefs_on_virtual_time.h"
#include "support/recording_health_kit.h"

#include <QCoreApplication>

namespace korvella::test::workout_session_pages_test {
namespace {

using router::RouteRow;
using router::StackRouter;

// A root list that opens on a page-less start route and holds the app's
// confirmation sheet.
std::vector<RouteRow> sheetRows() {
    std::vector<RouteRow> rows{{"root", "WorkoutHistoryRoute", nullptr, router::RouteKind::standard, "start", true,
                                false, router::RouteMeta::none, router::ChildHost::none, "StartPage", nullptr,
                                router::ArgsRule::none}};
    for (const RouteRow &row : router::appRouteRows())
        if (row.name && QLatin1String(row.name) == QLatin1String("CompleteWorkoutConfirmationRoute")) rows.push_back(row);
    return rows;
}

class WorkoutSessionPages : public PrefsOnVirtualTimeTest {
protected:
    void SetUp() override {
        PrefsOnVirtualTimeTest::SetUp();
        registerWorkoutSessionPages(pages, WorkoutSessionPageServices{prefs, alert, &health, &haptics});
        rows = sheetRows();
        ASSERT_EQ(rows.size(), 2u);
        root = std::make_unique<StackRouter>(
            [this] { return router::buildRouteList(rows, QStringLiteral("root"), nullptr); }, router::ObserverBuilder{},
            &pages);
        runDetached(root->start());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrefsOnVirtualTimeTest::TearDown();
    }

    void openSheet() {
        router::RouteValue route = router::makeRoute(router::CompleteWorkoutConfirmationRouteArgs{
            .onFinished = [this]() -> QCoro::Task<void> {
                ++finishes;
                const bool ok = co_await result.future();
                if (!ok) throw std::runtime_error("finishing failed");
            }});
        runDetached(root->push(std::move(route)));
        QCoreApplication::processEvents();
    }
    QString topName() const { return root->top() ? root->top()->name() : QString(); }
    CompleteWorkoutConfirmationCubit *sheet() const {
        if (!root->top()) return nullptr;
        return qobject_cast<CompleteWorkoutConfirmationCubit *>(
            root->top()->page().properties.value(QStringLiteral("cubit")).value<QObject *>());
    }

    router::PageRegistry pages;
    AlertCubit alert;
    RecordingHealthKit health;
    RecordingHaptics haptics;
    Completer<bool> result;
    int finishes = 0;
    std::vector<RouteRow> rows;
    std::unique_ptr<StackRouter> root;
};

TEST_F(WorkoutSessionPages, TheSheetRunsItsRoutesFinishAndClosesWhenItSucceeds) {
    EXPECT_TRUE(pages.has(QStringLiteral("CompleteWorkoutConfirmationRoute")));
    EXPECT_EQ(workoutSessionPageRoutes(), QStringList{QStringLiteral("CompleteWorkoutConfirmationRoute")});
    openSheet();
    ASSERT_EQ(topName(), QStringLiteral("CompleteWorkoutConfirmationRoute"));
    ASSERT_NE(sheet(), nullptr);
    EXPECT_TRUE(root->top()->page().source.toString().endsWith(QLatin1String("CompleteWorkoutConfirmationPage.qml")));

    sheet()->setSendToHealthKit(false);
    EXPECT_EQ(prefs.getBool(QLatin1String(kSendWorkoutToHealthKitKey)), std::optional<bool>(false));
    sheet()->finish();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(topName(), QStringLiteral("CompleteWorkoutConfirmationRoute"));  // still finishing
    result.complete(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(topName(), QStringLiteral("WorkoutHistoryRoute"));
    EXPECT_FALSE(alert.active());
}

TEST_F(WorkoutSessionPages, AFailedFinishLeavesTheSheetOpenWithTheErrorAlert) {
    openSheet();
    ASSERT_NE(sheet(), nullptr);
    sheet()->finish();
    result.complete(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(topName(), QStringLiteral("CompleteWorkoutConfirmationRoute"));
    EXPECT_FALSE(sheet()->finishing());
    EXPECT_TRUE(alert.active());
}

}  // namespace
}  // namespace korvella::test::workout_session_pages_test
