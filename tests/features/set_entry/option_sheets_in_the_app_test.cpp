// The item options, add-set and edit-set sheets in the running app: a local
// user with a generated plan opens the train hub, and each sheet is pushed
// through the router from the Workout tab's nested stack, shows its page,
// calls back and closes itself.

#include "domain/domain_enums.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "shell/root/app_root.h"
#include "navigation/route.h"
#include "navigation/route_args_workout.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "core/async.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/set_entry/cubit/set_options_sheet.h"
#include "features/set_entry/cubit/workout_item_options_cubit.h"
#include "support/screenshot_dir.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <algorithm>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>

namespace korvella::test::option_sheets_in_the_app_test {
namespace {

class OptionSheetsInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 10000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    static void push(router::StackRouter *router, router::RouteValue route) {
        runDetached(
            [target = QPointer<router::StackRouter>(router), route = std::move(route)]() -> QCoro::Task<void> {
                if (!target) co_return;
                router::RouteValue value = route;
                co_await target->push(std::move(value));
            },
            QStringLiteral("test push"));
    }
    // The Workout tab's nested stack, once the hub shows.
    router::StackRouter *workoutStack() {
        push(rootRouter(), router::RouteValue{QStringLiteral("TrainRoute"), nullptr, {}});
        const auto hubShown = [&] {
            const router::ActiveRoute *top = rootRouter()->top();
            return top && top->name() == QLatin1String("TrainRoute") && top->childTabs() &&
                   top->childTabs()->tab(1)->childStack();
        };
        if (!waitFor(hubShown)) return nullptr;
        return rootRouter()->top()->childTabs()->tab(1)->childStack();
    }
    QString topName(router::StackRouter *stack) const { return stack->top() ? stack->top()->name() : QString(); }
    QQuickItem *rootItem(const char *name) const {
        return ViewHarness::findIn(startup->window()->contentItem(), QString::fromLatin1(name));
    }
};

TEST_F(OptionSheetsInTheApp, EachSheetOpensThroughTheRouterAndClosesItself) {
    start();
    ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return topName(rootRouter()) == QLatin1String("HomeRoute"); }));
    ASSERT_TRUE(waitForSeededPlan(di::ServiceLocator::instance()));
    router::StackRouter *stack = workoutStack();
    ASSERT_NE(stack, nullptr);
    const QString base = topName(stack);

    // The item options of the plan's first exercise: delete closes the sheet,
    // then asks in the app-wide alert.
    const auto plan = di::ServiceLocator::instance().get<WorkoutPlanServiceProtocol>()->workoutPlan();
    ASSERT_TRUE(plan && plan->currentWorkout());
    // The generated workout may open with a superset, whose options differ:
    // the first plain exercise is taken.
    const auto &items = plan->currentWorkout()->workoutItems();
    const auto found = std::find_if(items.begin(), items.end(), [](const auto &i) {
        return std::dynamic_pointer_cast<WorkoutExercise>(i) != nullptr;
    });
    ASSERT_NE(found, items.end());
    const auto item = *found;
    const std::size_t place = std::size_t(found - items.begin());
    int onDeletes = 0;
    push(stack, router::makeRoute(router::WorkoutItemOptionsRouteArgs{
                    .workoutItem = item,
                    .onShuffle = [](std::shared_ptr<WorkoutExercise>) {},
                    .onSwap = [] {},
                    .onDelete = [&onDeletes] { ++onDeletes; },
                    .workoutViewMode = WorkoutViewMode::display}));
    ASSERT_TRUE(waitFor([&] { return topName(stack) == QLatin1String("WorkoutItemOptionsRoute"); }));
    ASSERT_TRUE(waitFor([&] { return rootItem("workoutItemOptionsPage") != nullptr; }));
    auto *options =
        qobject_cast<WorkoutItemOptionsCubit *>(stack->top()->page().properties.value("cubit").value<QObject *>());
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->optionKeys().contains(QStringLiteral("shuffle")));
    EXPECT_EQ(options->optionKeys().back(), QStringLiteral("delete"));
    spin(500);
    startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QStringLiteral("workout_item_options_sheet.png")));
    options->select(QStringLiteral("delete"));
    ASSERT_TRUE(waitFor([&] { return topName(stack) == base; }));
    AlertCubit *alert = startup->root()->alertCubit();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(waitFor([&] { return alert->active(); }));
    alert->pressButton(0);  // cancel: the exercise stays, onDelete still runs
    ASSERT_TRUE(waitFor([&] { return onDeletes == 1; }));
    EXPECT_EQ(plan->currentWorkout()->workoutItems()[place], item);

    // The set sheets belong to the set entry page's own stack (its page is
    // still the router's plain page, which hosts that stack).
    push(stack, router::makeRoute(router::SetEntryRouteArgs{.workoutViewMode = WorkoutViewMode::display,
                                                            .workoutItem = item,
                                                            .workoutListCubit = static_cast<WorkoutListCubit *>(nullptr)}));
    ASSERT_TRUE(waitFor([&] {
        return topName(stack) == QLatin1String("SetEntryRoute") && stack->top()->childStack() &&
               topName(stack->top()->childStack()) == QLatin1String("SetEntryContentRoute");
    }));
    router::StackRouter *inner = stack->top()->childStack();

    // The add-set sheet: a choice calls back and closes the sheet.
    int workingSets = 0;
    push(inner, router::makeRoute(router::AddSetOptionsRouteArgs{
                    .onAddWarmupSetPressed = [] {},
                    .onAddWorkingSetPressed = [&workingSets] { ++workingSets; },
                    .onAddDropSetPressed = [] {},
                    .onAddNotesPressed = [] {},
                    .currentSet = std::shared_ptr<ExerciseStandardSet>()}));
    ASSERT_TRUE(waitFor([&] { return topName(inner) == QLatin1String("AddSetOptionsRoute"); }));
    EXPECT_FALSE(inner->top()->page().placeholder);
    ASSERT_TRUE(waitFor([&] { return rootItem("addSetOptionsPage") != nullptr; }));
    auto *addSheet = qobject_cast<SetOptionsSheet *>(inner->top()->page().properties.value("sheet").value<QObject *>());
    ASSERT_NE(addSheet, nullptr);
    EXPECT_EQ(addSheet->keys(), (QStringList{"add_warmup_set", "add_working_set", "add_note"}));
    spin(500);
    startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QStringLiteral("add_set_options_sheet.png")));
    addSheet->select(QStringLiteral("add_working_set"));
    EXPECT_EQ(workingSets, 1);
    ASSERT_TRUE(waitFor([&] { return topName(inner) == QLatin1String("SetEntryContentRoute"); }));

    // The edit-set sheet.
    int deletes = 0;
    push(inner, router::makeRoute(router::EditSetOptionsRouteArgs{.set = ExerciseStandardSet::create(),
                                                                  .onDeletePressed = [&deletes] { ++deletes; },
                                                                  .onDuplicatePressed = [] {}}));
    ASSERT_TRUE(waitFor([&] { return topName(inner) == QLatin1String("EditSetOptionsRoute"); }));
    ASSERT_TRUE(waitFor([&] { return rootItem("editSetOptionsPage") != nullptr; }));
    spin(500);
    startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QStringLiteral("edit_set_options_sheet.png")));
    auto *editSheet = qobject_cast<SetOptionsSheet *>(inner->top()->page().properties.value("sheet").value<QObject *>());
    ASSERT_NE(editSheet, nullptr);
    editSheet->select(QStringLiteral("delete_set"));
    EXPECT_EQ(deletes, 1);
    ASSERT_TRUE(waitFor([&] { return topName(inner) == QLatin1String("SetEntryContentRoute"); }));

}

}  // namespace
}  // namespace korvella::test::option_sheets_in_the_app_test
