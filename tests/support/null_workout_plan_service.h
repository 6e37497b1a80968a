#pragma once

// A workout store for tests of other services: no plans, and every operation
// does nothing. Fakes derive from it and override what their tests follow.

#include "utilities/services/workout_plan/workout_plan_service_protocol.h"

namespace korvella::test {

class NullWorkoutPlanService : public WorkoutPlanServiceProtocol {
public:
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return nullptr; }
    void reset() override {}
    QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() override { co_return; }

    void loadCurrentWorkoutPlan(const QString &) override {}
    void selectWorkout(int, int, int) override {}
    QCoro::Task<void> generateWorkoutPlan(ProfilePtr, ExperienceLevel, GoalType, WorkoutPlanType, std::vector<WeekDay>,
                                          double, std::optional<std::vector<SplitCategory>>,
                                          std::optional<QString>) override {
        co_return;
    }
    QCoro::Task<void> regenerateWorkoutPlan(ProfilePtr, ExperienceLevel, GoalType, WorkoutPlanType, PlanPtr, double,
                                            std::vector<WeekDay>,
                                            std::optional<std::vector<std::vector<SplitCategory>>>) override {
        co_return;
    }
    void setTemporaryWorkout(WorkoutPtr) override {}
    void clearTemporaryWorkout() override {}
    void renameWorkoutPlan(PlanPtr, const QString &) override {}
    void deleteWorkoutPlan(PlanPtr) override {}
    void duplicateWorkoutPlan(PlanPtr) override {}
    QCoro::Task<void> deleteAllWorkoutPlans() override { co_return; }
    // --- end
};

}  // namespace korvella::test
