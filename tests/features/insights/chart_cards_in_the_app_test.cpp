// The chart cards in the running app, on the real services and a seeded
// local user: after a finished two-exercise workout, the coach's
// workout-completed view holds the main-equipment card with that workout's
// equipment and the heat map of its trained muscles, under the
// personal-record place and above share-all; screenshots of both cards, left
// to right and right to left.

#include "core/async.h"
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
#include "navigation/route.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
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

namespace korvella::test::chart_cards_in_the_app_test {
namespace {

class ChartCardsInTheApp : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        options.overrides = [this](di::ServiceLocator &locator) {
            locator.registerOverride<HealthKitServiceProtocol>(health);
        };
    }
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QQuickItem *find(const QString &name) const { return ViewHarness::findIn(startup->window()->contentItem(), name); }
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
    // The item alone (no sheet over it), for a person to look at.
    void shootItem(QQuickItem *item, const QString &name) {
        ASSERT_NE(item, nullptr);
        spin(500);
        const auto grab = item->grabToImage();
        ASSERT_TRUE(grab);
        bool ready = false;
        QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&] { ready = true; });
        ASSERT_TRUE(waitFor([&] { return ready; }, 5000));
        grab->image().save(QDir(screenshotDir()).filePath(name));
    }
    void setMirrored(QQuickItem *item, bool on) {
        QQmlProperty(item, QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(item)).write(on);
        ASSERT_TRUE(QQmlProperty(item, QStringLiteral("LayoutMirroring.enabled"), qmlContext(item)).write(on));
    }
    void push(const QString &route) {
        runDetached(
            [router = QPointer<router::StackRouter>(rootRouter()), route]() -> QCoro::Task<void> {
                if (!router) co_return;
                router::RouteValue value{route, nullptr, {}};
                co_await router->push(std::move(value));
            },
            QStringLiteral("test push ") + route);
    }

    std::shared_ptr<RecordingHealthKit> health = std::make_shared<RecordingHealthKit>();
};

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
    ASSERT_TRUE(workout && workout->workoutItems().size() >= 2);

    // Two exercises, a set logged in each, finished through the chrome.
    WorkoutSessionCubit *session = startup->root()->workoutSessionCubit();
    ASSERT_TRUE(session->startWorkoutSession(workout, plan));
    ASSERT_NE(session->active(), nullptr);
    session->active()->workoutSessionItem->startTime = QDateTime::currentDateTime().addSecs(-1800);
    QStringList labels;
    for (int i = 0; i < 2; ++i) {
        auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(session->active()->workout->workoutItems()[std::size_t(i)]);
        ASSERT_TRUE(exercise && !exercise->workingSets().empty());
        exercise->workingSets().front()->setLogged = true;
        const auto kind = tryFromString<Equipment>(exercise->exerciseEquipment.toStdString());
        labels << (kind ? EquipmentExtension::returnLabel(*kind) : Translations().custom());
    }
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
    for (const auto &[label, share] : *pie->equipmentDistribution()) {
        EXPECT_TRUE(labels.contains(label)) << label.toStdString();
        EXPECT_GT(share, 0);
    }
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
