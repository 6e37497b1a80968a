#pragma once

// A workout generator for tests that answers nothing: every method throws
// NotScripted, so a test fails loudly when the code under test asks the
// generator for something the test did not script. Fakes derive from it and
// override only what their tests use.

#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include <stdexcept>
#include <string>

namespace korvella::test {

class NoGeneratorFake : public WorkoutPlanGeneratorServiceProtocol {
public:
    class NotScripted : public std::logic_error {
    public:
        explicit NotScripted(const std::string &method) : std::logic_error("generator fake: " + method + " not scripted") {}
    };

    std::shared_ptr<Workout> createMockWorkoutFromSession(const WorkoutSessionItem &) override {
        throw NotScripted("createMockWorkoutFromSession");
    }
    QCoro::Task<std::shared_ptr<WorkoutPlan>> createWorkoutPlan(ProfilePtr, ExperienceLevel, GoalType, QString,
                                                                std::optional<std::vector<SplitCategory>>, double,
                                                                WorkoutPlanType, std::vector<WeekDay>) override {
        throw NotScripted("createWorkoutPlan");
    }
    QCoro::Task<std::shared_ptr<WorkoutPlan>> recreateWorkoutPlan(
        ProfilePtr, ExperienceLevel, GoalType, WorkoutPlanType, std::shared_ptr<WorkoutPlan>, double,
        std::optional<std::vector<std::vector<SplitCategory>>>, std::vector<WeekDay>) override {
        throw NotScripted("recreateWorkoutPlan");
    }
    QCoro::Task<std::shared_ptr<Workout>> createDynamicWorkout(ProfilePtr, ExperienceLevel, GoalType,
                                                               std::vector<WeekDay>, WorkoutPlanSettings) override {
        throw NotScripted("createDynamicWorkout");
    }
    QCoro::Task<std::shared_ptr<Workout>> createAutomaticWorkout(ProfilePtr, ExperienceLevel, GoalType,
                                                                 std::vector<SplitCategory>, double,
                                                                 std::vector<SplitCategory>) override {
        throw NotScripted("createAutomaticWorkout");
    }
    QCoro::Task<std::shared_ptr<WorkoutExercise>> createAutomaticSingleWorkoutExercise(
        std::shared_ptr<const ExerciseItem>, GoalType, int) override {
        throw NotScripted("createAutomaticSingleWorkoutExercise");
    }
    QCoro::Task<std::shared_ptr<WorkoutSuperSet>> createAutomaticSingleSuperSet(CatalogueEntries, GoalType,
                                                                               bool) override {
        throw NotScripted("createAutomaticSingleSuperSet");
    }
    void appendExercisesToSuperSet(CatalogueEntries, GoalType, bool, std::shared_ptr<WorkoutSuperSet>) override {
        throw NotScripted("appendExercisesToSuperSet");
    }
    QCoro::Task<std::shared_ptr<WorkoutExercise>> replaceWorkoutExercise(
        ProfilePtr, GoalType, bool, bool, std::optional<std::vector<std::shared_ptr<WorkoutExercise>>>,
        std::shared_ptr<WorkoutExercise>, std::shared_ptr<const ExerciseItem>) override {
        throw NotScripted("replaceWorkoutExercise");
    }
    QCoro::Task<std::optional<ProgressedWorkoutItems>> generateProgressedWorkoutItems(
        std::shared_ptr<WorkoutPlan>, std::optional<QString>, std::vector<WorkoutItemPtr>) override {
        throw NotScripted("generateProgressedWorkoutItems");
    }
    std::shared_ptr<Workout> createEmptyWorkout() override { throw NotScripted("createEmptyWorkout"); }
    std::shared_ptr<Workout> createWorkoutFromAssistantData(const Json &, QDateTime, ProfilePtr) override {
        throw NotScripted("createWorkoutFromAssistantData");
    }
    std::shared_ptr<WorkoutSuperSet> createWorkoutSuperSetFromAssistantData(const Json &, int) override {
        throw NotScripted("createWorkoutSuperSetFromAssistantData");
    }
    std::shared_ptr<WorkoutExercise> createWorkoutExerciseFromAssistantData(const Json &, int) override {
        throw NotScripted("createWorkoutExerciseFromAssistantData");
    }
};

}  // namespace korvella::test
