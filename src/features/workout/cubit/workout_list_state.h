#pragma once

// What a workout's item list shows: its mode, the store's current plan, the
// shown workout (none: the empty state), the past session of a summary page,
// a counter raised on every refresh (part of every row's key, so the rows
// rebuild although the records changed in place), the train hub's page
// position and whether the plan holds a temporary workout.

#include "domain/domain_enums.h"

#include <memory>
#include <optional>

namespace korvella {

class Workout;
class WorkoutPlan;
class WorkoutSessionItem;

// What the list view lists: a workout's items (a tap opens set entry) or the
// members of one superset (a tap does nothing).
enum class ExerciseListViewMode { workout, superset };

struct WorkoutListState {
    WorkoutViewMode workoutViewMode = WorkoutViewMode::inactive;
    std::shared_ptr<WorkoutPlan> workoutPlan;
    std::shared_ptr<Workout> workout;
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
    int forceLoadCount = 0;
    double trainPage = 1.0;
    bool isTemporaryWorkout = false;

    // An omitted field keeps its value; a given null pointer clears the
    // workout or the plan. The session item is fixed for the holder's life.
    struct Changes {
        std::optional<WorkoutViewMode> workoutViewMode = std::nullopt;
        std::optional<std::shared_ptr<WorkoutPlan>> workoutPlan = std::nullopt;
        std::optional<std::shared_ptr<Workout>> workout = std::nullopt;
        std::optional<int> forceLoadCount = std::nullopt;
        std::optional<double> trainPage = std::nullopt;
        std::optional<bool> isTemporaryWorkout = std::nullopt;
    };

    WorkoutListState copyWith(const Changes &c) const {
        WorkoutListState next = *this;
        if (c.workoutViewMode) next.workoutViewMode = *c.workoutViewMode;
        if (c.workoutPlan) next.workoutPlan = *c.workoutPlan;
        if (c.workout) next.workout = *c.workout;
        if (c.forceLoadCount) next.forceLoadCount = *c.forceLoadCount;
        if (c.trainPage) next.trainPage = *c.trainPage;
        if (c.isTemporaryWorkout) next.isTemporaryWorkout = *c.isTemporaryWorkout;
        return next;
    }

    // The shared records compare by identity.
    bool operator==(const WorkoutListState &) const = default;
};

}  // namespace korvella
