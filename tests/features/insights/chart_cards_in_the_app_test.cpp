// The chart cards in the running app, on the real services and a seeded
// local user: after a finished two-exercise workout, the coach's
// workout-completed view holds the main-equipment card with that workout's
// equipment and the heat map of its trained muscles, under the
// personal-record place and above share-all; screenshots of both cards, left
// to right and right to left.

#include "domain/enums.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/insights/view/chart_card_model.h"
#include "features/insights/view/charts/equipment_used_pie_chart_model.h"
#include "features/insights/view/charts/muscle_heat_map_chart_model.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "l10n/translations.h"
#include "features/insights/insights_road_fixture.h"
#include "support/seed_local_user.h"

namespace korvella::test::chart_cards_in_the_app_test {
namespace {

class ChartCardsInTheApp : public InsightsRoadTest {};

}  // namespace

TEST_F(ChartCardsInTheApp, AFinishedWorkoutShowsItsEquipmentAndTrainedMuscles) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
    auto plan = waitForSeededPlan(di::ServiceLocator::instance());
    ASSERT_NE(plan, nullptr);
    const auto workout = plan->currentWorkout();
    ASSERT_TRUE(workout && !workout->workoutItems().empty());

    // Two exercises, a set logged in each, finished through the chrome.
    WorkoutSessionCubit *session = startup->root()->workoutSessionCubit();
    ASSERT_TRUE(session->startWorkoutSession(workout, plan));
    ASSERT_NE(session->active(), nullptr);
    session->active()->workoutSessionItem->startTime = QDateTime::currentDateTime().addSecs(-1800);
    QStringList labels;
    int logged = 0;
    for (const auto &item : session->active()->workout->workoutItems()) {
        auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(item);
        if (!exercise) continue;
        // The chart covers the session's whole workout: every exercise's equipment.
        const auto kind = tryFromString<Equipment>(exercise->exerciseEquipment.toStdString());
        labels << (kind ? EquipmentExtension::returnLabel(*kind) : Translations().custom());
        if (exercise->workingSets().empty() || logged == 2) continue;
        exercise->workingSets().front()->setLogged = true;
        ++logged;
    }
    ASSERT_EQ(logged, 2);
    session->saveAndUpdate();
    ASSERT_TRUE(waitFor([&] { return session->active() && session->active()->hasLoggedAnySet; }));
    push(QStringLiteral("TrainRoute"));
    tap([&] { return find(QStringLiteral("stopWorkoutSessionButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("completeWorkoutConfirmationPage")) != nullptr; }));
    tap([&] { return find(QStringLiteral("finishButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return session->active() == nullptr; }));

    AssistantCubit *coach = startup->root()->assistantCubit();
    ASSERT_TRUE(waitFor([&] { return coach->state().mode == AssistantMode::workoutCompleted; }));
    const auto chartOf = [&](const QString &name) -> InsightChartModel * {
        QQuickItem *slot = find(name);
        QQuickItem *card = slot ? ViewHarness::findIn(slot, QStringLiteral("chartCard")) : nullptr;
        auto *model = card ? qobject_cast<ChartCardModel *>(card->property("model").value<QObject *>()) : nullptr;
        return model ? model->insightChart() : nullptr;
    };
    EquipmentUsedPieChartModel *pie = nullptr;
    MuscleHeatMapChartModel *heat = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pie = qobject_cast<EquipmentUsedPieChartModel *>(chartOf(QStringLiteral("equipmentChartCard")));
        heat = qobject_cast<MuscleHeatMapChartModel *>(chartOf(QStringLiteral("heatmapChartCard")));
        return pie && heat && pie->loaded() && heat->loaded();
    }));
    ASSERT_TRUE(pie->equipmentDistribution());
    EXPECT_FALSE(pie->showsPlaceholder());
    // The session's equipment: shares of the whole, at least the logged
    // exercises' kinds among them (supersets add their own).
    double total = 0;
    int known = 0;
    for (const auto &[label, share] : *pie->equipmentDistribution()) {
        EXPECT_GT(share, 0);
        total += share;
        if (labels.contains(label)) ++known;
    }
    EXPECT_NEAR(total, 1.0, 1e-9);
    EXPECT_GE(known, 1);
    ASSERT_TRUE(heat->muscleDistribution());
    EXPECT_FALSE(heat->muscleDistribution()->empty());
    EXPECT_FALSE(heat->frequencies().isEmpty());
    EXPECT_GT(find(QStringLiteral("heatmapChartCard"))->y(), find(QStringLiteral("equipmentChartCard"))->y());
    EXPECT_GT(find(QStringLiteral("shareAllButton"))->y(), find(QStringLiteral("heatmapChartCard"))->y());

    QQuickItem *view = find(QStringLiteral("workoutCompletedView"));
    ASSERT_NE(view, nullptr);
    shootItem(find(QStringLiteral("equipmentChartCard")), QStringLiteral("completed_equipment_card_ltr.png"));
    shootItem(find(QStringLiteral("heatmapChartCard")), QStringLiteral("completed_heatmap_card_ltr.png"));
    setMirrored(view, true);
    spin(300);
    shootItem(find(QStringLiteral("equipmentChartCard")), QStringLiteral("completed_equipment_card_rtl.png"));
    shootItem(find(QStringLiteral("heatmapChartCard")), QStringLiteral("completed_heatmap_card_rtl.png"));
    setMirrored(view, false);
}

}  // namespace korvella::test::chart_cards_in_the_app_test
