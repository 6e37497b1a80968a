// The workout bank in the running app, on the real services, the registered
// generator and a seeded local user: the Workout tab's bank button opens the
// bank on the tab's router; an instant workout made by the registered
// generator is offered in the bank options, becomes the plan's temporary
// workout, and the Workout tab then shows it.

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "shell/root/app_root.h"
#include "navigation/route.h"
#include "navigation/route_args_workout.h"
#include "services/analytics/kv_analytics_event.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "core/async.h"
#include "features/workout/cubit/workout_bank/instant_workouts_cubit.h"
#include "features/workout/cubit/workout_bank/workout_bank_options_cubit.h"
#include "features/workout/cubit/workout_page_cubit/workout_content_cubit.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::bank_in_the_app_test {
namespace {

class BankInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 15000) {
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
    void click(QQuickItem *item) {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    router::StackRouter *workoutStack() const { return hub() ? hub()->childTabs()->tab(1)->childStack() : nullptr; }
    QString stackTop() const {
        router::StackRouter *stack = workoutStack();
        return stack && stack->top() ? stack->top()->name() : QString();
    }
    template <typename T>
    T *topHolder(const char *property) const {
        return qobject_cast<T *>(workoutStack()->top()->page().properties.value(QLatin1String(property)).value<QObject *>());
    }
    void shoot(const char *name) {
        spin(500);
        startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QString::fromLatin1(name)));
    }
};

}  // namespace

TEST_F(BankInTheApp, AnInstantWorkoutBecomesTheTemporaryWorkoutTheTabShows) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
    ASSERT_TRUE(waitForSeededPlan(di::ServiceLocator::instance()));
    runDetached([router = QPointer<router::StackRouter>(rootRouter())]() -> QCoro::Task<void> {
        if (router) co_await router->push({QStringLiteral("TrainRoute"), nullptr, {}});
    });
    ASSERT_TRUE(waitFor([&] { return hub() && rootItem(QStringLiteral("workoutBankButton")); }));
    QQuickItem *bankButton = rootItem(QStringLiteral("workoutBankButton"));
    // Enabled now that the bank has a page, and settled inside the window.
    ASSERT_TRUE(waitFor([&] {
        const QPointF centre = bankButton->mapToScene(QPointF(bankButton->width() / 2, bankButton->height() / 2));
        return bankButton->isEnabled() && bankButton->isVisible() &&
               QRectF(0, 0, startup->window()->width(), startup->window()->height()).contains(centre);
    }));
    click(bankButton);
    ASSERT_TRUE(waitFor([&] { return stackTop() == QLatin1String("WorkoutBankRoute"); }));
    ASSERT_TRUE(waitFor([&] { return rootItem(QStringLiteral("workoutBankPage")) != nullptr; }));
    shoot("bank_in_the_app.png");

    auto *instants = topHolder<InstantWorkoutsCubit>("instantCubit");
    ASSERT_NE(instants, nullptr);
    instants->generate(2);   // "Leg Workout", by the registered generator
    ASSERT_TRUE(waitFor([&] { return stackTop() == QLatin1String("WorkoutBankOptionsRoute"); }));
    auto *options = topHolder<WorkoutBankOptionsCubit>("cubit");
    ASSERT_NE(options, nullptr);
    const auto generated = options->state().workout;
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->name, QStringLiteral("Leg Workout"));
    EXPECT_FALSE(generated->workoutItems().empty());
    shoot("bank_options_in_the_app.png");

    options->addAsTemporaryWorkout();
    auto plans = di::ServiceLocator::instance().get<WorkoutPlanServiceProtocol>();
    ASSERT_TRUE(waitFor([&] { return plans->workoutPlan() && plans->workoutPlan()->temporaryWorkout; }));
    const auto temporary = plans->workoutPlan()->temporaryWorkout;
    EXPECT_NE(temporary, generated);   // the plan holds its own copy
    EXPECT_EQ(temporary->name, QStringLiteral("Leg Workout"));
    ASSERT_TRUE(waitFor([&] { return stackTop() == QLatin1String("WorkoutContentRoute"); }));
    auto *content = topHolder<WorkoutContentCubit>("content");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(waitFor([&] { return content->list() && content->list()->state().workout == temporary; }));
    shoot("temporary_workout_in_the_app.png");
}

TEST_F(BankInTheApp, ThePlanSheetsThePlansListAndTheSharePageOpenThroughTheirRoutes) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
    ASSERT_TRUE(waitForSeededPlan(di::ServiceLocator::instance()));
    const auto pushOn = [](router::StackRouter *stack, router::RouteValue route) {
        runDetached([stack = QPointer<router::StackRouter>(stack), route]() -> QCoro::Task<void> {
            router::RouteValue value = route;
            if (stack) co_await stack->push(std::move(value));
        });
    };
    pushOn(rootRouter(), {QStringLiteral("TrainRoute"), nullptr, {}});
    ASSERT_TRUE(waitFor([&] { return stackTop() == QLatin1String("WorkoutContentRoute"); }));

    pushOn(rootRouter(), {QStringLiteral("WorkoutPlanSettingsRoute"), nullptr, {}});
    ASSERT_TRUE(waitFor([&] { return rootItem(QStringLiteral("workoutPlanNameField")) != nullptr; }));
    auto plans = di::ServiceLocator::instance().get<WorkoutPlanServiceProtocol>();
    EXPECT_EQ(rootItem(QStringLiteral("workoutPlanNameField"))->property("text").toString(),
              plans->workoutPlan()->displayName());
    // The app's coach takes the plan's regenerations: its controls are enabled.
    EXPECT_TRUE(rootItem(QStringLiteral("goalButton"))->isEnabled());
    shoot("plan_settings_in_the_app.png");
    rootRouter()->pop();

    pushOn(rootRouter(), {QStringLiteral("WorkoutPlansRoute"), nullptr, {}});
    ASSERT_TRUE(waitFor([&] { return rootItem(QStringLiteral("activeWorkoutPlanLabel")) != nullptr; }));
    // The coach answers the guided plan, so the plus button is enabled.
    EXPECT_TRUE(rootItem(QStringLiteral("createWorkoutPlanButton"))->property("enabledButton").toBool());
    shoot("plans_list_in_the_app.png");
    rootRouter()->pop();

    ASSERT_TRUE(waitFor([&] { return rootRouter()->top()->name() == QLatin1String("TrainRoute"); }));
    pushOn(workoutStack(), router::makeRoute(router::WorkoutShareRouteArgs{
                               .workout = plans->workoutPlan()->currentWorkout(),
                               .analyticsEvent = KVAnalyticsEvent::share_saved_workout_card}));
    ASSERT_TRUE(waitFor([&] { return rootItem(QStringLiteral("chartHolderArea")) != nullptr; }));
    EXPECT_TRUE(rootItem(QStringLiteral("shareCardLogo"))->isVisible());   // the page shows the logo
    EXPECT_EQ(rootItem(QStringLiteral("shareCardTitle"))->property("text").toString(),
              plans->workoutPlan()->currentWorkout()->name.value_or(QString()));
    shoot("share_page_in_the_app.png");
}

}  // namespace korvella::test::bank_in_the_app_test
