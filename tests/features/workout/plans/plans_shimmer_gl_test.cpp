// The plans list drawn with the OpenGL scene graph (xvfb-run): a duplicated
// plan's cell shimmers once, photographed mid-sweep, and its mark is cleared
// when the sweep ends, so it does not shimmer again.

#include "domain/workout_plan/workout_plan.h"
#include "features/workout/cubit/workout_plans/workout_plans_cubit.h"
#include "features/workout/plans/recording_coach.h"
#include "features/workout/plans/scripted_alert.h"
#include "platform/apple/haptics.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"
#include "services/workout_plan/workout_plan_fixture.h"

#include <QDeadlineTimer>
#include <QQuickItem>

#include <functional>

#include <gtest/gtest.h>

namespace korvella::test::plans_shimmer_gl_test {
namespace {

class PlansShimmer : public WorkoutPlanTest {
protected:
    void SetUp() override {
        WorkoutPlanTest::SetUp();
        time.install();  // the cells' ages read the store's clock
    }
    bool waitFor(const std::function<bool()> &condition, int ms = 5000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }
    ScriptedPlansAlert alert;
    RecordingPlanCoach coach;
    RecordingHaptics haptics;
};

}  // namespace

TEST_F(PlansShimmer, ADuplicatedPlanShimmersOnce) {
    IconFonts::ensureLoaded();
    auto active = planOf(QStringLiteral("p1"), QStringLiteral("Strength Block"), {{1, {workoutNamed(QStringLiteral("Mon"))}}});
    plans->setWorkoutPlans({active});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    WorkoutPlansCubit::Services s;
    s.alert = &alert;
    s.plans = plans.get();
    s.coach = &coach;
    s.haptics = &haptics;
    WorkoutPlansCubit cubit(std::move(s));
    cubit.duplicateWorkoutPlan(active);
    ASSERT_EQ(cubit.plans()->count(), 2);
    const auto copy = cubit.state().workoutPlans.front();
    ASSERT_TRUE(copy->highlightAsNew);

    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    color: "#14142B"
    required property WorkoutPlansCubit cubit
    WorkoutPlansPage { anchors.fill: parent; cubit: parent.cubit }
}
)",
                                {{QStringLiteral("cubit"), QVariant::fromValue(&cubit)}}));
    // The running sweep: the one shimmer of the list that is shown.
    QQuickItem *shimmer = nullptr;
    const std::function<void(QQuickItem *)> find = [&](QQuickItem *item) {
        if (item->objectName() == QLatin1String("workoutPlanShimmer") && item->isVisible()) shimmer = item;
        for (QQuickItem *child : item->childItems()) find(child);
    };
    ASSERT_TRUE(waitFor([&] {
        find(view.window()->contentItem());
        return shimmer != nullptr;
    }));
    ASSERT_TRUE(waitFor([&] { return shimmer->property("sweep").toDouble() > 0.3; }, 2000));
    view.screenshot(QStringLiteral("plans_list_shimmer"));
    ASSERT_TRUE(waitFor([&] { return !copy->highlightAsNew; }, 3000));
    EXPECT_FALSE(shimmer->isVisible());
    EXPECT_FALSE(cubit.plans()->rows()[1].values.value(QStringLiteral("shimmers")).toBool());
}

}  // namespace korvella::test::plans_shimmer_gl_test
