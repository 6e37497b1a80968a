#pragma once

// The arguments the exercises page is opened with. Built once by the caller
// and shared (never copied) by the page's and the exercise table's states,
// which compare it by identity.

#include "features/exercises/domain/exercise_mode.h"

#include <memory>

namespace korvella {

class Workout;
class WorkoutExercise;
class WorkoutSessionItem;
class WorkoutSuperSet;

class ExercisePageParams {
public:
    ExerciseMode mode = ExerciseMode::add_exercises;
    // Show the card of exerciseToSwap (the muscle figure then shows without its fade-in).
    bool showSwapPreview = false;
    // The target workout was rebuilt from a logged session.
    bool isSessionWorkout = false;
    // Null: the current workout of the active plan.
    std::shared_ptr<Workout> workout;
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
    // Receives the picked exercises (add_exercises) or holds exerciseToSwap.
    std::shared_ptr<WorkoutSuperSet> targetSuperSet;
    std::shared_ptr<WorkoutExercise> exerciseToSwap;
    // Pushed as a picker from a workout screen (false: the train hub's tab).
    bool isPicker = false;
};

}  // namespace korvella
