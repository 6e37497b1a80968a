// The train hub in the running app, on the real services: a local user with
// a generated plan pushes the hub through the root router and finds it on
// the Workout tab, with the plan's workout in the tab's holder, the three
// tabs (the exercises tab with its record) and the tab bar hidden inside a
// pushed page.

#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_super_set.h"
#include "shell/chrome/navigation_cubit.h"
#include "features/workout/pages/workout_pages.h"
#include "shell/root/app_root.h"
#include "navigation/route.h"
#include "navigation/route_args_exercises.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "shell/state/app_cubit.h"
#include "services/user/user_service.h"
#include "core/async.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/exercises/domain/exercise_page_params.h"
#include "features/set_entry/cubit/set_summary_table_model.h"
#include "features/set_entry/cubit/set_summary_tables.h"
#include "features/train/cubit/train_cubit.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"
#include "ui/screen_scale.h"

#include <QQuickItem>

#include <cmath>
#include <QQuickWindow>

namespace korvella::test::workout_pages_test {
namespace {

class TrainHubInTheApp : public StartupTest {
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
    QQuickItem *rootItem(const char *name) const {
        return ViewHarness::findIn(startup->window()->contentItem(), QString::fromLatin1(name));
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
    std::shared_ptr<WorkoutPlan> seed() {
        start();
        auto plan = seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance());
        shutDown();
        log.clear();
        return plan;
    }
};

TEST_F(TrainHubInTheApp, OpensOnTheWorkoutTabWithThePlansWorkout) {
    const auto seeded = seed();
    ASSERT_NE(seeded, nullptr);
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
    ASSERT_TRUE(waitForSeededPlan(di::ServiceLocator::instance()));
    pushHub();
    ASSERT_TRUE(waitFor([&] { return hub() != nullptr && rootItem("trainPage") != nullptr; }));

    router::TabRouter *tabs = hub()->childTabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tab(0)->name(), QStringLiteral("WorkoutHistoryRoute"));
    EXPECT_EQ(tabs->tab(1)->name(), QStringLiteral("WorkoutRoute"));
    EXPECT_EQ(tabs->tab(2)->name(), QStringLiteral("ExercisesRoute"));
    EXPECT_EQ(tabs->activeIndex(), 1);
    const router::RouteArgsPtr exercisesArgs = tabs->tab(2)->args();
    const auto *exercises = router::argsAs<router::ExercisesRouteArgs>(exercisesArgs);
    ASSERT_NE(exercises, nullptr);
    ASSERT_TRUE(exercises->params.get());
    EXPECT_EQ(exercises->params.get()->mode, ExerciseMode::add_exercises);
    EXPECT_FALSE(exercises->params.get()->isPicker);

    auto *train = qobject_cast<TrainCubit *>(
        hub()->page().properties.value(QStringLiteral("trainCubit")).value<QObject *>());
    ASSERT_NE(train, nullptr);
    EXPECT_DOUBLE_EQ(train->page(), 1.0);
    EXPECT_TRUE(train->pageViewAttached());

    auto *workoutPage = qobject_cast<WorkoutPageCubit *>(
        tabs->tab(1)->page().properties.value(QLatin1String(kWorkoutPageProvidedKey)).value<QObject *>());
    ASSERT_NE(workoutPage, nullptr);
    ASSERT_TRUE(workoutPage->state().workoutPlan);
    EXPECT_EQ(workoutPage->state().workoutPlan->planId, seeded->planId);
    EXPECT_EQ(workoutPage->state().workout, workoutPage->state().workoutPlan->currentWorkout());
    // The Workout tab's nested pages find the holder above them.
    ASSERT_NE(tabs->tab(1)->childStack(), nullptr);
    EXPECT_EQ(router::providedObject(tabs->tab(1)->childStack(), QLatin1String(kWorkoutPageProvidedKey)), workoutPage);
    // So do their set tables, whose check marks log through that holder: with
    // no session running, a tap shows the inactive-workout alert.
    auto *tables = qobject_cast<SetSummaryTables *>(
        router::providedObject(tabs->tab(1)->childStack(), QLatin1String(kSetSummaryTablesProvidedKey)));
    ASSERT_NE(tables, nullptr);
    std::shared_ptr<WorkoutExercise> first;
    for (const auto &item : workoutPage->state().workout->workoutItems()) {
        if ((first = std::dynamic_pointer_cast<WorkoutExercise>(item))) break;
        if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item); superSet && !superSet->exercises.empty()) {
            first = superSet->exercises.front();
            break;
        }
    }
    ASSERT_TRUE(first && !first->workingSets().empty());
    QObject owner;
    SetSummaryTableModel *table = tables->make(first, nullptr, WorkoutViewMode::active_workout, &owner);
    const int firstWorking = int(first->warmupSets().size());
    table->tapCheckmark(firstWorking, 0);
    EXPECT_EQ(startup->root()->alertCubit()->state().title, QStringLiteral("Inactive Workout"));
    EXPECT_FALSE(first->workingSets()[0]->setLogged);

    QQuickItem *bar = rootItem("trainTabBar");
    ASSERT_NE(bar, nullptr);
    // The three tiles share the bar less its side paddings and two gaps, in design units.
    const double k = ScreenScale::factorsFor(QSizeF(startup->window()->size())).width;
    const double W = startup->window()->width() - (20 + 40) * k;
    // The tiles grow to their widths over the bar's animation.
    ASSERT_TRUE(waitFor([&] {
        return rootItem("sectionTab_1") && std::abs(rootItem("sectionTab_1")->width() - 0.6 * W) < 0.5;
    }));
    EXPECT_NEAR(rootItem("sectionTab_1")->width(), 0.6 * W, 0.5);
    EXPECT_NEAR(rootItem("sectionTab_0")->width(), 0.2 * W, 0.5);
    EXPECT_DOUBLE_EQ(bar->opacity(), 1.0);
    // The rest overlay lies above the tabs.
    EXPECT_NE(rootItem("trainRestTimer"), nullptr);
    // The personal-record celebration lies over the frame's layers.
    EXPECT_NE(rootItem("personalRecordCelebration"), nullptr);
    spin(600);
    startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QStringLiteral("train_hub_in_the_app.png")));

    // Inside a pushed page of a tab the bar is hidden and takes no taps, and
    // the pages do not swipe.
    train->setInSectionBase(false);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_FALSE(rootItem("trainPageView")->property("interactive").toBool());
    ASSERT_TRUE(waitFor([&] { return bar->opacity() == 0.0; }));
}

// Right to left the tabs run from the right, and the hub still opens on the
// Workout tab, the one in the middle.
TEST_F(TrainHubInTheApp, OpensOnTheWorkoutTabRightToLeftToo) {
    ASSERT_NE(seed(), nullptr);
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
    ASSERT_TRUE(waitForSeededPlan(di::ServiceLocator::instance()));
    di::ServiceLocator::instance().get<UserService>()->setLangauge(QStringLiteral("ar"));
    ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
    pushHub();
    ASSERT_TRUE(waitFor([&] { return hub() != nullptr && rootItem("trainPageView") != nullptr; }));
    spin(800);
    router::TabRouter *tabs = hub()->childTabs();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->activeIndex(), 1);
    QQuickItem *view = rootItem("trainPageView");
    EXPECT_EQ(view->property("currentIndex").toInt(), 1);
    // The Workout tab fills the view.
    QQuickItem *workoutTab = rootItem("tab_WorkoutRoute");
    ASSERT_NE(workoutTab, nullptr);
    EXPECT_NEAR(workoutTab->mapToItem(view, QPointF(0, 0)).x(), 0.0, 1.0);
    startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QStringLiteral("train_hub_in_the_app_rtl.png")));
}

}  // namespace
}  // namespace korvella::test::workout_pages_test
