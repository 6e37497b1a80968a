#pragma once

// The routes the workout item options sheet opens and closes. The page
// registration implements it with the router that shows the sheet; tests
// record the calls.

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_super_set.h"

#include <qcoro/qcorotask.h>

#include <memory>

namespace korvella {

class ExerciseItem;
class WorkoutSessionItem;

class WorkoutItemOptionsNavigatorProtocol {
public:
    // What the swap picker is opened with.
    struct SwapRequest {
        Workout *workout = nullptr;  // the workout that holds the exercise (or its superset)
        bool isPastWorkout = false;
        std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
        std::shared_ptr<WorkoutSuperSet> parentSuperSet;
        std::shared_ptr<WorkoutExercise> exerciseToSwap;
    };

    virtual ~WorkoutItemOptionsNavigatorProtocol() = default;
    // Closes the sheet when it is still the route on top.
    virtual void closeSheet() = 0;
    virtual void pushExerciseDescription(std::shared_ptr<const ExerciseItem> exerciseItem) = 0;
    virtual void pushSwapPicker(SwapRequest request) = 0;
    // Completes when the superset editor has closed.
    virtual QCoro::Task<void> pushEditSuperSet(std::shared_ptr<WorkoutSuperSet> superSet,
                                               std::shared_ptr<WorkoutSessionItem> session) = 0;
};

}  // namespace korvella
