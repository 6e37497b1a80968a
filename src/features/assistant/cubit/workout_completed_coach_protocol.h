#pragma once

// What the end of a workout asks of the coach: the workout-completed view.

#include <memory>

namespace korvella {

class Workout;
class WorkoutSessionItem;

class WorkoutCompletedCoachProtocol {
public:
    virtual ~WorkoutCompletedCoachProtocol() = default;
    // Opens the coach in its workout-completed mode with the finished
    // workout and its session record, without its close button and top bar.
    virtual void showWorkoutCompleted(std::shared_ptr<Workout> workout,
                                      std::shared_ptr<WorkoutSessionItem> session) = 0;
};

}  // namespace korvella
