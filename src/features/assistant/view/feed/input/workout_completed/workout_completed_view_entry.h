#pragma once

// The workout-completed input's view, hosted by name ("workoutCompleted"):
// its model is made for the finished workout and session the coach holds in
// its supplementary data ("completedWorkout", "completedWorkoutSession"),
// over the services the app hands in.

#include "features/assistant/cubit/assistant_state.h"
#include "features/assistant/view/feed/input/workout_completed/workout_completed_model.h"

#include <functional>

namespace korvella {

class CoachViewRegistry;

struct WorkoutCompletedSources {
    // The model's services, asked for each time the view is made.
    std::function<WorkoutCompletedModel::Services()> services;
    // The coach's supplementary data when the view is made.
    std::function<SupplementaryDataPtr()> data;
};

void registerWorkoutCompletedView(CoachViewRegistry &registry, WorkoutCompletedSources sources);

}  // namespace korvella
