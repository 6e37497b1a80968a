// The exercises tab in the running app, on the real services (a temporary
// data folder, the English catalogue, a local user with a generated plan):
// from the train hub's third tab, chest on the figure, a search, a dumbbell
// on the filter sheet, three picks and "Done" append the three in picking
// order to the plan's current workout, which is stored, and bring the hub
// to its Workout tab; a swap picker then replaces one of them in place and
// the swap reaches the analytics recorder. No video host is configured, so
// nothing is fetched for the added exercises.

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "shell/chrome/navigation_cubit.h"
#include "features/exercises/pages/exercises_pages.h"
#include "shell/root/app_root.h"
#include "navigation/route_args_exercises.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "core/async.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/exercises/cubit/exercises_page/exercises_page_cubit.h"
#include "features/exercises/domain/exercise_page_params.h"
#include "platform/cloud/local_analytics_sinks.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"
#include "services/workout_plan/workout_plan_service.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::exercise_screens_flow_test {
namespace {

class ExercisesTabInTheApp : public StartupTest {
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
    router::TabRouter *tabs() const { return hub() ? hub()->childTabs() : nullptr; }
    QQuickItem *find(const QString &name) const { return ViewHarness::findIn(startup->window()->contentItem(), name); }
    // The item named `name` inside the page named `within`.
    QQuickItem *findWithin(const QString &within, const QString &name) const {
        QQuickItem *page = find(within);
        return page ? ViewHarness::findIn(page, name) : nullptr;
    }
    // Waits until the item is on screen and still, then taps its centre.
    void tap(const std::function<QQuickItem *()> &lookUp, int line) {
        QPointF last(-1, -1);
        int stillFor = 0;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *it = lookUp();
            if (!it || !it->isVisible()) return false;
            const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
            stillFor = at == last ? stillFor + 1 : 0;
            last = at;
            if (stillFor < 10) spin(10);
            return stillFor >= 10 && at.x() >= 0 && at.y() >= 0 && at.x() < startup->window()->width() &&
                   at.y() < startup->window()->height();
        })) << "tap at line " << line;
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, last.toPoint());
        QCoreApplication::processEvents();
    }
    void pushHub() {
        runDetached(
            [router = QPointer<router::StackRouter>(rootRouter())]() -> QCoro::Task<void> {
                if (!router) co_return;
                router::RouteValue route{QStringLiteral("TrainRoute"), nullptr, {}};
                co_await router->push(std::move(route));
            },
            QStringLiteral("test push TrainRoute"));
    }
    std::shared_ptr<Workout> currentWorkout() const {
        auto plan = di::ServiceLocator::instance().get<WorkoutPlanService>()->workoutPlan();
        return plan ? plan->currentWorkout() : nullptr;
    }
    // One entry per workout item: the exercise's id, or "superset".
    static QStringList exerciseIds(const Workout &workout) {
        QStringList ids;
        for (const auto &item : workout.workoutItems()) {
            auto e = std::dynamic_pointer_cast<WorkoutExercise>(item);
            ids << (e ? e->exerciseId : QStringLiteral("superset"));
        }
        return ids;
    }
    // Types into the focused field, key by key.
    void typeText(const char *text) {
        for (const char *c = text; *c; ++c) QTest::keyClick(startup->window(), *c);
        QCoreApplication::processEvents();
    }
    void save(const char *name) {
        startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QLatin1String(name)));
    }
};

TEST_F(ExercisesTabInTheApp, PicksFromTheTabJoinTheCurrentWorkoutAndASwapReplacesOneInPlace) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
    ASSERT_TRUE(waitForSeededPlan(di::ServiceLocator::instance()));
    pushHub();
    ASSERT_TRUE(waitFor([&] { return tabs() != nullptr && find(QStringLiteral("trainPage")) != nullptr; }));
    ASSERT_NE(currentWorkout(), nullptr);
    const QStringList before = exerciseIds(*currentWorkout());

    // The hub's third tab: the figure.
    tabs()->setActiveIndex(2);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("exercisesContentPage")) != nullptr; }));
    auto *page = qobject_cast<ExercisesPageCubit *>(
        tabs()->tab(2)->page().properties.value(QLatin1String(kExercisesPageProvidedKey)).value<QObject *>());
    ASSERT_NE(page, nullptr);
    spin(800);
    save("tab_in_the_app.png");

    // Chest on the figure opens the table for chest.
    tap([&] { return findWithin(QStringLiteral("exercisesContentPage"), QStringLiteral("muscleButton:chest")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("exerciseTableContentPage")) != nullptr; }));
    // A search.
    tap([&] { return find(QStringLiteral("exerciseTableSearchInput")); }, __LINE__);
    find(QStringLiteral("exerciseTableSearchInput"))->forceActiveFocus();
    typeText("dumbbell");
    // A dumbbell on the filter sheet.
    tap([&] { return find(QStringLiteral("exerciseTableFilterArea")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("exerciseTableFilterPage")) != nullptr; }));
    tap([&] { return find(QStringLiteral("equipmentRowCheckboxArea_1")); }, __LINE__);
    // A tap above the sheet closes it.
    spin(300);
    QTest::mouseClick(startup->window(), Qt::LeftButton, {}, QPoint(startup->window()->width() / 2, 40));
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("exerciseTableFilterPage")) == nullptr; }));
    // Three picks, not in the table's order.
    const QStringList picks{"Incline_Dumbbell_Press", "Dumbbell_Fly", "Dumbbell_Bench_Press"};
    for (const QString &id : picks) tap([&] { return find(QStringLiteral("exerciseRowButtonArea:") + id); }, __LINE__);
    EXPECT_EQ(page->selectedIds(), picks);
    spin(500);
    save("table_in_the_app.png");
    tap([&] { return find(QStringLiteral("selectedExercisesDone")); }, __LINE__);

    ASSERT_TRUE(waitFor([&] {
        return tabs()->activeIndex() == 1 && currentWorkout() &&
               exerciseIds(*currentWorkout()).size() == before.size() + 3;
    }));
    EXPECT_EQ(exerciseIds(*currentWorkout()), before + picks);
    EXPECT_TRUE(page->selectedIds().isEmpty());
    EXPECT_FALSE(page->overlayShown());

    // Stored: a new start reads the three back.
    spin(500);
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
    ASSERT_TRUE(waitForSeededPlan(di::ServiceLocator::instance()));
    ASSERT_TRUE(waitFor([&] { return currentWorkout() && exerciseIds(*currentWorkout()).size() == before.size() + 3; }));
    EXPECT_EQ(exerciseIds(*currentWorkout()), before + picks);

    // A swap picker for the second pick, pushed over the Workout tab.
    pushHub();
    ASSERT_TRUE(waitFor([&] { return tabs() != nullptr && tabs()->tab(1)->childStack() != nullptr; }));
    const auto workout = currentWorkout();
    const int at = int(before.size()) + 1;
    auto target = std::dynamic_pointer_cast<WorkoutExercise>(workout->workoutItems()[std::size_t(at)]);
    ASSERT_TRUE(target);
    ASSERT_EQ(target->exerciseId, QStringLiteral("Dumbbell_Fly"));
    auto params = std::make_shared<ExercisePageParams>();
    params->mode = ExerciseMode::swap_exercise;
    params->showSwapPreview = true;
    params->isPicker = true;
    params->workout = workout;
    params->exerciseToSwap = target;
    runDetached([stack = QPointer<router::StackRouter>(tabs()->tab(1)->childStack()), params]() -> QCoro::Task<void> {
        if (!stack) co_return;
        auto pushed = stack->push(router::makeRoute(router::ExercisesRouteArgs{.params = params}));
        co_await std::move(pushed);
    });
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("swapExercisePreviewCard")) != nullptr; }));
    tap([&] { return find(QStringLiteral("exercisesBarButtonArea_search")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("exerciseTableContentPage")) != nullptr; }));
    tap([&] { return find(QStringLiteral("exerciseTableSearchInput")); }, __LINE__);
    find(QStringLiteral("exerciseTableSearchInput"))->forceActiveFocus();
    typeText("plank");
    tap([&] { return find(QStringLiteral("exerciseRowButtonArea:Plank")); }, __LINE__);
    AlertCubit *alert = startup->root()->alertCubit();
    ASSERT_TRUE(waitFor([&] { return alert->state().title == QStringLiteral("Swap Exercise"); }));
    alert->pressButton(1);
    ASSERT_TRUE(waitFor([&] {
        auto item = std::dynamic_pointer_cast<WorkoutExercise>(currentWorkout()->workoutItems()[std::size_t(at)]);
        return item && item->exerciseId == QLatin1String("Plank");
    }));
    QStringList expected = before + picks;
    expected[at] = QStringLiteral("Plank");
    EXPECT_EQ(exerciseIds(*currentWorkout()), expected);
    EXPECT_TRUE(waitFor([&] {
        for (const Json &line : recorded(LocalCloudAnalytics::sinkName))
            if (line.dump().find("swap_exercise") != std::string::npos) return true;
        return false;
    }));
    // The picker is gone: back on the workout page.
    EXPECT_TRUE(waitFor([&] {
        return tabs()->tab(1)->childStack()->top()->name() == QLatin1String("WorkoutContentRoute");
    }));
}

}  // namespace
}  // namespace korvella::test::exercise_screens_flow_test
