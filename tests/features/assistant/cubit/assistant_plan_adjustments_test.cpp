// The coach's plan adjustments: the loading look for two seconds, the plan
// service's regeneration, closing and the page to go to; declined
// confirmations and failures.

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/async.h"
#include "features/assistant/cubit/coach_holder_fixture.h"

#include <gtest/gtest.h>

namespace assistant_plan_adjustments_test {

using namespace korvella;
using namespace korvella::test;

// Records what the coach asks of the plan service; a regeneration may fail.
class RecordingPlans : public PlanHeld {
public:
    QCoro::Task<void> updateDynamicWorkoutTime(PlanPtr, double minutes) override {
        calls << QStringLiteral("updateDynamicWorkoutTime %1").arg(minutes);
        co_return;
    }
    void loadCurrentWorkoutPlan(const QString &id) override { calls << QStringLiteral("loadCurrentWorkoutPlan ") + id; }
    QCoro::Task<void> regenerateWorkout(ProfilePtr, ExperienceLevel, GoalType, WorkoutPtr, double minutes,
                                        std::optional<std::vector<SplitCategory>> split) override {
        calls << QStringLiteral("regenerateWorkout %1 split=%2").arg(minutes).arg(split ? int(split->size()) : -1);
        if (failing) throw std::runtime_error("generator failed");
        co_return;
    }
    QCoro::Task<void> regenerateWorkoutPlan(ProfilePtr, ExperienceLevel, GoalType goal, WorkoutPlanType, PlanPtr,
                                            double, std::vector<WeekDay>,
                                            std::optional<std::vector<std::vector<SplitCategory>>> split) override {
        calls << QStringLiteral("regenerateWorkoutPlan %1 split=%2").arg(storedName(goal)).arg(split ? 1 : 0);
        if (failing) throw std::runtime_error("generator failed");
        co_return;
    }
    QStringList calls;
    bool failing = false;
};

class PlanAdjustmentTest : public CoachHolderTest {
protected:
    void SetUp() override {
        CoachHolderTest::SetUp();
        recording.plan = WorkoutPlan::create(nullptr, &users);
        recording.plan->planId = QStringLiteral("p1");
        moreServices = [this](GeminiToolHandler::Services &s) { s.plans = &recording; };
        script(*parseJson("[]"));
    }
    // Starts an adjustment and lets `ms` of virtual time pass.
    void run(std::function<QCoro::Task<void>()> adjustment, int ms = 2100) {
        runDetached(std::move(adjustment));
        pass(ms);
    }
    RecordingPlans recording;
};

TEST_F(PlanAdjustmentTest, ADurationOnADynamicPlanShowsLoadingThenRegeneratesAndOpensTrain) {
    recording.plan->planType = WorkoutPlanType::dynamic;
    make();
    coach->toggle(AssistantMode::chat);
    pass(400);
    runDetached([this]() -> QCoro::Task<void> { co_await coach->adjustWorkoutDuration(45, nullptr); });
    EXPECT_TRUE(st().isLoading()) << "the loading look at once";
    pass(1900);
    EXPECT_TRUE(recording.calls.isEmpty()) << "nothing before two seconds";
    pass(200);
    EXPECT_EQ(recording.calls, QStringList{QStringLiteral("updateDynamicWorkoutTime 45")});
    EXPECT_FALSE(st().isActive());
    EXPECT_FALSE(st().isLoading());
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("TrainRoute")});
}

TEST_F(PlanAdjustmentTest, ADurationOnAFixedPlanRegeneratesOnlyThatWorkout) {
    recording.plan->planType = WorkoutPlanType::fixed;
    auto workout = Workout::create(nullptr, &users, Json::object());
    make();
    run([this, workout]() -> QCoro::Task<void> { co_await coach->adjustWorkoutDuration(30, workout); });
    EXPECT_EQ(recording.calls, (QStringList{QStringLiteral("loadCurrentWorkoutPlan p1"),
                                            QStringLiteral("regenerateWorkout 30 split=0")}));
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("TrainRoute")});
}

TEST_F(PlanAdjustmentTest, GoalAndDifficultyOnAFixedPlan) {
    recording.plan->planType = WorkoutPlanType::fixed;
    make();
    run([this]() -> QCoro::Task<void> { co_await coach->adjustWorkoutPlanGoal(GoalType::strength, recording.plan); });
    run([this]() -> QCoro::Task<void> {
        co_await coach->adjustWorkoutPlanDifficulty(ExperienceLevel::advanced, recording.plan);
    });
    // The goal lets the generator choose new splits; the difficulty keeps each day's.
    EXPECT_EQ(recording.calls, (QStringList{QStringLiteral("regenerateWorkoutPlan strength split=0"),
                                            QStringLiteral("regenerateWorkoutPlan total_bodybuilding split=1")}));
    EXPECT_EQ(navigation.pushed, (QStringList{QStringLiteral("TrainRoute"), QStringLiteral("TrainRoute")}));
}

TEST_F(PlanAdjustmentTest, ADeclinedEquipmentProfileChangesNothing) {
    make();
    auto profile = std::make_shared<UserEquipmentProfile>(users, Json::object(), QStringLiteral("home"));
    run([this, profile]() -> QCoro::Task<void> { co_await coach->adjustTargetEquipmentProfile(true, profile, nullptr); });
    EXPECT_EQ(alert.titles.size(), 1) << "the confirmation was asked";
    EXPECT_TRUE(recording.calls.isEmpty());
    EXPECT_FALSE(st().isLoading());
    EXPECT_TRUE(navigation.pushed.isEmpty());
}

TEST_F(PlanAdjustmentTest, AFailedRegenerationClosesTheCoachAndSaysSo) {
    recording.plan->planType = WorkoutPlanType::fixed;
    recording.failing = true;
    make();
    run([this]() -> QCoro::Task<void> { co_await coach->adjustWorkoutPlanGoal(GoalType::strength, recording.plan); });
    EXPECT_FALSE(st().isLoading()) << "the loading look does not stay up";
    EXPECT_TRUE(navigation.pushed.isEmpty());
    EXPECT_EQ(alert.titles, QStringList{Translations().error()});
    EXPECT_EQ(alert.messages, QStringList{Translations().ai_generic_error_description()});
    EXPECT_EQ(crashes.nonFatal(QStringLiteral("Plan adjustment failed")), QStringList{QStringLiteral("generator failed")});
}

}  // namespace assistant_plan_adjustments_test
