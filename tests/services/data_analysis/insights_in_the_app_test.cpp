// The calorie estimate in the running app, on the real services and a seeded
// local user: a finished workout's workout-completed view shows the
// estimate of its session in the Calories box, the finish hands the same
// energy to Apple Health, and the history tab's summary of the session shows
// it in its header's calories box.

#include "core/async.h"
#include "core/number_formatters.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "navigation/route.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/workout_plan_service.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "features/insights/insights_road_fixture.h"
#include "shell/startup/startup_fixture.h"
#include "support/recording_health_kit.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::insights_in_the_app_test {
namespace {

using InsightsInTheApp = InsightsRoadTest;

}  // namespace

TEST_F(InsightsInTheApp, AFinishedWorkoutShowsItsEstimatedCaloriesEverywhere) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
    auto plan = waitForSeededPlan(di::ServiceLocator::instance());
    ASSERT_NE(plan, nullptr);
    auto &locator = di::ServiceLocator::instance();
    const auto workout = plan->currentWorkout();
    ASSERT_TRUE(workout && !workout->workoutItems().empty());

    // A session of half an hour with one logged set, finished through the
    // chrome's stop button and the confirmation sheet.
    WorkoutSessionCubit *session = startup->root()->workoutSessionCubit();
    ASSERT_TRUE(session->startWorkoutSession(workout, plan));
    ASSERT_NE(session->active(), nullptr);
    session->active()->workoutSessionItem->startTime = QDateTime::currentDateTime().addSecs(-1800);
    auto first = std::dynamic_pointer_cast<WorkoutExercise>(session->active()->workout->workoutItems().front());
    ASSERT_TRUE(first && !first->workingSets().empty());
    first->workingSets().front()->setLogged = true;
    session->saveAndUpdate();
    ASSERT_TRUE(waitFor([&] { return session->active() && session->active()->hasLoggedAnySet; }));
    const auto record = session->active()->workoutSessionItem;

    push(QStringLiteral("TrainRoute"));
    tap([&] { return find(QStringLiteral("stopWorkoutSessionButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("completeWorkoutConfirmationPage")) != nullptr; }));
    tap([&] { return find(QStringLiteral("finishButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return session->active() == nullptr; }));
    ASSERT_GE(record->workoutDuration, 1799);

    const auto user = locator.get<UserService>()->currentUser();
    const Measurement expected = locator.get<DataAnalysisServiceProtocol>()->calculateCaloriesBurned(
        user, record->workoutDuration, record->averageHeartRateBpm.value_or(0));
    ASSERT_GT(expected.value, 0);

    // The coach's workout-completed view.
    AssistantCubit *coach = startup->root()->assistantCubit();
    ASSERT_TRUE(waitFor([&] { return coach->state().mode == AssistantMode::workoutCompleted; }));
    QQuickItem *calories = nullptr;
    ASSERT_TRUE(waitFor([&] {
        calories = find(QStringLiteral("caloriesBox"));
        return calories && calories->isVisible() && calories->property("value").toString() != QStringLiteral("—");
    }));
    EXPECT_EQ(calories->property("value").toString(), formatted(expected.value));
    QQuickItem *view = find(QStringLiteral("workoutCompletedView"));
    ASSERT_NE(view, nullptr);
    shootItem(find(QStringLiteral("workoutSummaryCard")), QStringLiteral("workout_card_ltr.png"));
    setMirrored(view, true);
    spin(300);
    shootItem(find(QStringLiteral("workoutSummaryCard")), QStringLiteral("workout_card_rtl.png"));
    setMirrored(view, false);

    // Apple Health received the same energy with the finish.
    ASSERT_EQ(health->saves.size(), 1u);
    EXPECT_EQ(health->saves.front().kilocalories, expected.value);

    // The history tab's summary of the session.
    // The finish leaves the person on the train hub; a second hub pushed
    // over it would leave the first one's tabs in the tree under the tap.
    // The first workout's badge overlay, if it has come (2.5 s after the
    // result), is closed by its button; once the view is gone it no longer comes.
    const auto badgesShown = [&] {
        QQuickItem *overlay = find(QStringLiteral("badgeUnlockOverlay"));
        return overlay && overlay->isVisible();
    };
    for (int badge = 0; badge < 4 && badgesShown(); ++badge) {
        tap([&] { return find(QStringLiteral("badgeButtonArea")); }, __LINE__);
        spin(300);
    }
    coach->deactivate();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("TrainRoute"); }));
    tap([&] { return find(QStringLiteral("sectionTab_0")); }, __LINE__);
    tap([&] { return findWithin(QStringLiteral("recentWorkoutCard"), QStringLiteral("cardWorkoutName")); }, __LINE__);
    QQuickItem *box = nullptr;
    ASSERT_TRUE(waitFor([&] {
        box = findWithin(QStringLiteral("workoutSummaryHeader"), QStringLiteral("summaryCaloriesBox"));
        return box && box->isVisible() && !box->property("value").toString().isEmpty();
    }));
    EXPECT_EQ(box->property("value").toString(), expected.toKcalString());
    shootItem(find(QStringLiteral("workoutSummaryHeader")), QStringLiteral("summary_header.png"));
}

}  // namespace korvella::test::insights_in_the_app_test
