#pragma once

// A workout store for tests of other services: no plans, and every operation
// does nothing. Fakes derive from it and override what their tests follow.

#include "services/workout_plan/workout_plan_service_protocol.h"

namespace korvella::test {

class NullWorkoutPlanService : public WorkoutPlanServiceProtocol {
public:
    // The listeners connected to `changed`.
    int changeListeners() const { return receivers(SIGNAL(changed(QString))); }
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
    void addAndSelectWorkoutToWorkoutDay(WeekDay, WorkoutPtr) override {}
    QCoro::Task<void> generateAndAddAutomaticWorkoutToPlan(ProfilePtr, ExperienceLevel, GoalType,
                                                           std::vector<SplitCategory>, WeekDay, double) override {
        co_return;
    }
    void generateAndAddEmptyWorkoutToPlan(WeekDay) override {}
    void deleteWorkout(int, int) override {}
    void duplicateWorkout(int, WorkoutPtr, int) override {}
    void updateCurrentWorkout(UnitSystem, WorkoutPtr) override {}
    QCoro::Task<void> regenerateWorkout(ProfilePtr, ExperienceLevel, GoalType, WorkoutPtr, double,
                                        std::optional<std::vector<SplitCategory>>) override {
        co_return;
    }
    QCoro::Task<std::shared_ptr<WorkoutExercise>> swap(ProfilePtr, bool, std::shared_ptr<WorkoutSuperSet>,
                                                       std::shared_ptr<WorkoutExercise>,
                                                       std::shared_ptr<const ExerciseItem>, WorkoutPtr,
                                                       SessionPtr) override {
        co_return std::shared_ptr<WorkoutExercise>();
    }
    QCoro::Task<void> addWorkoutItemsToCurrentWorkout(bool, WorkoutPtr, CatalogueEntries, SessionPtr) override {
        co_return;
    }
    void addWorkoutItemsToCurrentSuperSet(bool, CatalogueEntries, SessionPtr,
                                          std::shared_ptr<WorkoutSuperSet>) override {}
    QCoro::Task<void> addSuperSetCircuitToCurrentWorkout(bool, WorkoutPtr, CatalogueEntries, SessionPtr) override {
        co_return;
    }
    void setAndSaveWorkoutItems(std::vector<std::shared_ptr<WorkoutItem>>, WorkoutPtr, SessionPtr) override {}
    void setAndSaveSuperSetWorkoutItems(std::vector<std::shared_ptr<WorkoutExercise>>, SessionPtr,
                                        std::shared_ptr<WorkoutSuperSet>) override {}
    void deleteWorkoutItem(bool, WorkoutPtr, std::shared_ptr<WorkoutItem>, SessionPtr) override {}
    void deleteSuperSetWorkoutItem(WorkoutPtr, std::shared_ptr<WorkoutExercise>, SessionPtr,
                                   std::shared_ptr<WorkoutSuperSet>) override {}
    void saveWorkoutAppropriately(WorkoutPtr, SessionPtr) override {}
    QCoro::Task<void> saveWorkoutToSavedWorkouts(WorkoutPtr) override { co_return; }
    void deleteWorkoutFromSavedWorkouts(WorkoutPtr) override {}
    void duplicateWorkoutFromSavedWorkouts(WorkoutPtr) override {}
    QCoro::Task<void> updateDynamicWorkout(PlanPtr) override { co_return; }
    QCoro::Task<void> updateOverallDynamicGoal(GoalType, PlanPtr) override { co_return; }
    QCoro::Task<void> updateOverallDynamicDifficulty(ExperienceLevel, PlanPtr) override { co_return; }
    QCoro::Task<void> updateDynamicWorkoutEquipmentProfile(ProfilePtr, PlanPtr) override { co_return; }
    QCoro::Task<void> updateOverallDynamicWorkoutTargetMuscles(bool, std::vector<SplitCategory>, PlanPtr) override {
        co_return;
    }
    QCoro::Task<void> updateDynamicWorkoutTime(PlanPtr, double) override { co_return; }
};

}  // namespace korvella::test
