#pragma once

// A coach that records what it is handed and answers canOpen as scripted.

#include "domain/workout_plan/workout_plan.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"

#include <QStringList>

namespace korvella::test {

class RecordingPlanCoach : public WorkoutEditCoachProtocol {
public:
    bool canOpen(AssistantMode mode) const override {
        asked.push_back(mode);
        return open;
    }
    QCoro::Task<void> adjustWorkoutDuration(int, std::shared_ptr<Workout>) override {
        calls << QStringLiteral("duration");
        co_return;
    }
    QCoro::Task<void> adjustTargetEquipmentProfile(bool forWholePlan, std::shared_ptr<UserEquipmentProfile> profile,
                                                   std::shared_ptr<Workout> workout) override {
        calls << QStringLiteral("equipment");
        wholePlan = forWholePlan;
        profiles.push_back(std::move(profile));
        workouts.push_back(std::move(workout));
        co_return;
    }
    QCoro::Task<void> adjustTargetMusclesInWorkout(std::vector<SplitCategory>, std::shared_ptr<Workout>) override {
        calls << QStringLiteral("workoutMuscles");
        co_return;
    }
    void toggle(AssistantMode mode, WorkoutModificationRequest) override {
        calls << QStringLiteral("toggle");
        toggled.push_back(mode);
    }
    QCoro::Task<void> adjustWorkoutPlanGoal(GoalType goal, std::shared_ptr<WorkoutPlan> plan) override {
        calls << QStringLiteral("goal");
        goals.push_back(goal);
        plans.push_back(std::move(plan));
        co_return;
    }
    QCoro::Task<void> adjustWorkoutPlanDifficulty(ExperienceLevel level, std::shared_ptr<WorkoutPlan> plan) override {
        calls << QStringLiteral("difficulty");
        levels.push_back(level);
        plans.push_back(std::move(plan));
        co_return;
    }
    QCoro::Task<void> adjustDynamicWorkoutPlanTargetMuscles(std::vector<SplitCategory> m,
                                                            std::shared_ptr<WorkoutPlan> plan) override {
        calls << QStringLiteral("planMuscles");
        muscles.push_back(std::move(m));
        plans.push_back(std::move(plan));
        co_return;
    }
    void openGuidedWorkout(WeekDay day) override {
        calls << QStringLiteral("guidedWorkout");
        guidedDays.push_back(day);
    }
    void showLoading() override { calls << QStringLiteral("showLoading"); }
    void deactivate() override { calls << QStringLiteral("deactivate"); }

    bool open = true;
    mutable std::vector<AssistantMode> asked;
    QStringList calls;
    bool wholePlan = false;
    std::vector<AssistantMode> toggled;
    std::vector<WeekDay> guidedDays;
    std::vector<GoalType> goals;
    std::vector<ExperienceLevel> levels;
    std::vector<std::vector<SplitCategory>> muscles;
    std::vector<std::shared_ptr<WorkoutPlan>> plans;
    std::vector<std::shared_ptr<UserEquipmentProfile>> profiles;
    std::vector<std::shared_ptr<Workout>> workouts;
};

}  // namespace korvella::test
