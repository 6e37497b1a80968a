#pragma once

// What the Workout tab shows: the workout it decided on, the store's current
// plan, a counter raised after every logged or un-logged set (so listeners
// see a new state although the records changed in place) and whether the
// plan holds a temporary workout.

#include <memory>
#include <optional>

namespace korvella {

class Workout;
class WorkoutPlan;

struct WorkoutPageState {
    std::shared_ptr<Workout> workout;
    std::shared_ptr<WorkoutPlan> workoutPlan;
    int forceLoadCount = 0;
    bool isTemporaryWorkout = false;

    // An omitted field keeps its value; a given null pointer clears the
    // workout or the plan.
    struct Changes {
        std::optional<std::shared_ptr<Workout>> workout = std::nullopt;
        std::optional<std::shared_ptr<WorkoutPlan>> workoutPlan = std::nullopt;
        std::optional<int> forceLoadCount = std::nullopt;
        std::optional<bool> isTemporaryWorkout = std::nullopt;
    };

    WorkoutPageState copyWith(const Changes &c) const {
        WorkoutPageState next = *this;
        if (c.workout) next.workout = *c.workout;
        if (c.workoutPlan) next.workoutPlan = *c.workoutPlan;
        if (c.forceLoadCount) next.forceLoadCount = *c.forceLoadCount;
        if (c.isTemporaryWorkout) next.isTemporaryWorkout = *c.isTemporaryWorkout;
        return next;
    }

    // The records are shared and edited in place, so they compare by
    // identity: the counter marks an edit.
    bool operator==(const WorkoutPageState &) const = default;
};

}  // namespace korvella
