#pragma once

// Stands in for the workout generator where the registry holds none (a
// partly configured registry): every request fails with
// `GeneratorUnavailable`, which reaches the caller; nothing pretends to have
// generated.

#include "utilities/services/workout_plan_generator/workout_plan_generator_service_protocol.h"

#include <stdexcept>

namespace korvella::di {

class GeneratorUnavailable : public std::runtime_error {
public:
    GeneratorUnavailable() : std::runtime_error("the workout generator is not available in this build") {}
};

class NoWorkoutGenerator : public WorkoutPlanGeneratorServiceProtocol {
public:
    std::shared_ptr<Workout> createMockWorkoutFromSession(const WorkoutSessionItem &) override {
        throw GeneratorUnavailable();
    }
    QCoro::Task<std::shared_ptr<WorkoutPlan>> createWorkoutPlan(ProfilePtr, ExperienceLevel, GoalType, QString,
                                                                std::optional<std::vector<SplitCategory>>, double,
                                                                WorkoutPlanType, std::vector<WeekDay>) override {
        throw GeneratorUnavailable();
    }
    QCoro::Task<std::shared_ptr<WorkoutPlan>> recreateWorkoutPlan(
        ProfilePtr, ExperienceLevel, GoalType, WorkoutPlanType, std::shared_ptr<WorkoutPlan>, double,
        std::optional<std::vector<std::vector<SplitCategory>>>, std::vector<WeekDay>) override {
        throw GeneratorUnavailable();
    }
    QCoro::Task<std::shared_ptr<Workout>> createDynamicWorkout(ProfilePtr, ExperienceLevel, GoalType,
                                                               std::vector<WeekDay>, WorkoutPlanSettings) override {
        throw GeneratorUnavailable();
    }
    QCoro::Task<std::shared_ptr<Workout>> createAutomaticWorkout(ProfilePtr, ExperienceLevel, GoalType,
                                                                 std::vector<SplitCategory>, double,
                                                                 std::vector<SplitCategory>) override {
        throw GeneratorUnavailable();
    }
    QCoro::Task<std::shared_ptr<WorkoutExercise>> createAutomaticSingleWorkoutExercise(
        std::shared_ptr<const ExerciseItem>, GoalType, int) override {
        throw GeneratorUnavailable();
    }
    QCoro::Task<std::shared_ptr<WorkoutSuperSet>> createAutomaticSingleSuperSet(CatalogueEntries, GoalType,
                                                                               bool) override {
        throw GeneratorUnavailable();
    }
    void appendExercisesToSuperSet(CatalogueEntries, GoalType, bool, std::shared_ptr<WorkoutSuperSet>) override {
        throw GeneratorUnavailable();
    }
    QCoro::Task<std::shared_ptr<WorkoutExercise>> replaceWorkoutExercise(
        ProfilePtr, GoalType, bool, bool, std::optional<std::vector<std::shared_ptr<WorkoutExercise>>>,
        std::shared_ptr<WorkoutExercise>, std::shared_ptr<const ExerciseItem>) override {
        throw GeneratorUnavailable();
    }
    QCoro::Task<std::optional<ProgressedWorkoutItems>> generateProgressedWorkoutItems(
        std::shared_ptr<WorkoutPlan>, std::optional<QString>, std::vector<WorkoutItemPtr>) override {
        throw GeneratorUnavailable();
    }
    std::shared_ptr<Workout> createEmptyWorkout() override { throw GeneratorUnavailable(); }
};

}  // namespace korvella::di
