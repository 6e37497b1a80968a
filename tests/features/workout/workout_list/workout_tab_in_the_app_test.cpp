// The Workout tab in the running app, on the real services and a seeded
// local user: the tab shows its workout as cards under the button row; a tap
// on "start_workout" starts the session and the row slides away; a card's tap
// opens set entry on the tab's router; and a past session's summary, pushed
// on the history tab's router, shows the same list in summary mode.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/workout/pages/workout_pages.h"
#include "shell/root/app_root.h"
#include "navigation/route.h"
#include "navigation/route_args_workout.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "core/async.h"
#include "features/workout/cubit/workout_page_cubit/workout_content_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::workout_tab_in_the_app_test {
namespace {

class WorkoutTabInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 10000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    const router::ActiveRoute *hub() const {
        const router::ActiveRoute *top = rootRouter()->top();
        return top && top->name() == QLatin1String("TrainRoute") ? top : nullptr;
    }
    QQuickItem *rootItem(const QString &name) const {
        return ViewHarness::findIn(startup->window()->contentItem(), name);
    }
    static void push(router::StackRouter *stack, router::RouteValue route) {
        runDetached(
            [stack = QPointer<router::StackRouter>(stack), route = std::move(route)]() -> QCoro::Task<void> {
                if (!stack) co_return;
                router::RouteValue value = route;
                co_await stack->push(std::move(value));
            },
            QStringLiteral("test push"));
    }
    void click(QQuickItem *item) {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    void openHub() {
        start();
        auto plan = seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance());
        ASSERT_NE(plan, nullptr);
        shutDown();
        start();
        ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
        ASSERT_TRUE(waitForSeededPlan(di::ServiceLocator::instance()));
        push(rootRouter(), {QStringLiteral("TrainRoute"), nullptr, {}});
        ASSERT_TRUE(waitFor([&] { return hub() && rootItem(QStringLiteral("workoutContentPage")); }));
    }
    router::StackRouter *workoutStack() const { return hub()->childTabs()->tab(1)->childStack(); }
    WorkoutContentCubit *content(router::StackRouter *stack) const {
        return qobject_cast<WorkoutContentCubit *>(stack->top()->page().properties.value("content").value<QObject *>());
    }
    void shoot(const char *name) {
        spin(500);
        startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QString::fromLatin1(name)));
    }
};

}  // namespace

TEST_F(WorkoutTabInTheApp, StartsTheSessionAndOpensSetEntryFromACard) {
    ASSERT_NO_FATAL_FAILURE(openHub());
    router::StackRouter *stack = workoutStack();
    ASSERT_EQ(stack->top()->name(), QStringLiteral("WorkoutContentRoute"));
    WorkoutContentCubit *holder = content(stack);
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(waitFor([&] { return holder->list() && holder->list()->hasWorkout(); }));
    const auto workout = holder->list()->state().workout;
    ASSERT_FALSE(workout->workoutItems().empty());
    const QString firstId = workout->workoutItems().front()->itemID;
    ASSERT_TRUE(waitFor([&] { return rootItem(QStringLiteral("workoutRow_") + firstId) != nullptr; }));
    const auto tableShownIn = [&](const QString &itemId) {
        QQuickItem *wrapper = rootItem(QStringLiteral("workoutRow_") + itemId);
        QQuickItem *table = wrapper ? ViewHarness::findIn(wrapper, QStringLiteral("setSummaryTable")) : nullptr;
        return table && table->isVisible() && table->height() > 0;
    };
    ASSERT_TRUE(waitFor([&] { return tableShownIn(firstId); }));
    QQuickItem *start = rootItem(QStringLiteral("startWorkoutButton"));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isEnabled());
    shoot("workout_tab.png");

    WorkoutSessionCubit *session = startup->root()->workoutSessionCubit();
    click(start);
    ASSERT_TRUE(waitFor([&] { return session->active() != nullptr; }));
    EXPECT_EQ(session->active()->workout, workout);
    EXPECT_FALSE(holder->showsButtonRow());
    QQuickItem *row = rootItem(QStringLiteral("workoutButtonRow"));
    ASSERT_TRUE(waitFor([&] { return row->y() >= startup->window()->height(); }));
    ASSERT_TRUE(waitFor([&] { return holder->list()->state().workoutViewMode == WorkoutViewMode::active_workout; }));

    // A card's tap opens set entry for its item, with the tab's list holder.
    QQuickItem *card = nullptr;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *wrapper = rootItem(QStringLiteral("workoutRow_") + firstId);
        card = wrapper ? ViewHarness::findIn(wrapper, QStringLiteral("workoutItemTapArea")) : nullptr;
        return card != nullptr;
    }));
    // The rebuilt cards of the new mode show their set tables again.
    EXPECT_TRUE(waitFor([&] { return tableShownIn(firstId); }));
    shoot("workout_tab_active.png");
    click(card);
    ASSERT_TRUE(waitFor([&] { return stack->top()->name() == QLatin1String("SetEntryRoute"); }));
    const router::RouteArgsPtr record = stack->top()->args();
    const auto *args = router::argsAs<router::SetEntryRouteArgs>(record);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->workoutItem.get(), workout->workoutItems().front());
    EXPECT_EQ(args->workoutListCubit.get(), holder->list());
    EXPECT_EQ(args->workoutViewMode.get(), WorkoutViewMode::active_workout);
}

TEST_F(WorkoutTabInTheApp, ThePastSessionsSummaryShowsTheListInEitherMode) {
    ASSERT_NO_FATAL_FAILURE(openHub());
    hub()->childTabs()->setActiveIndex(0);
    router::StackRouter *history = nullptr;
    ASSERT_TRUE(waitFor([&] { return (history = hub()->childTabs()->tab(0)->childStack()) && history->top(); }));
    auto workout = content(workoutStack())->list()->state().workout;
    ASSERT_TRUE(workout);
    auto session = std::make_shared<WorkoutSessionItem>();
    session->sessionId = QStringLiteral("past-1");
    for (const bool edit : {false, true}) {
        push(history, router::makeRoute(router::WorkoutSummaryRouteArgs{
                          .workoutSessionItem = session, .workout = workout, .isEditMode = edit}));
        ASSERT_TRUE(waitFor([&] {
            return history->top()->name() == QLatin1String("WorkoutSummaryRoute") && history->top()->childStack() &&
                   history->top()->childStack()->top();
        }));
        router::StackRouter *inner = history->top()->childStack();
        ASSERT_EQ(inner->top()->name(), QStringLiteral("WorkoutContentRoute"));
        WorkoutContentCubit *summary = content(inner);
        ASSERT_NE(summary, nullptr);
        EXPECT_TRUE(summary->isSummaryLayout());
        EXPECT_FALSE(summary->showsButtonRow());
        ASSERT_NE(summary->list(), nullptr);
        EXPECT_EQ(summary->list()->state().workoutViewMode,
                  edit ? WorkoutViewMode::edit_workout_summary : WorkoutViewMode::workout_summary);
        EXPECT_EQ(summary->list()->state().workoutSessionItem, session);
        EXPECT_EQ(summary->list()->showsDragHandles(), edit);
        history->pop();
        ASSERT_TRUE(waitFor([&] { return history->top()->name() != QLatin1String("WorkoutSummaryRoute"); }));
    }
}

}  // namespace korvella::test::workout_tab_in_the_app_test
