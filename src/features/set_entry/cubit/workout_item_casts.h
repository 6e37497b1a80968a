#pragma once

// The two kinds of workout item, told apart by their type field, and a
// workout handed to the store for one call without taking ownership.

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_super_set.h"

#include <memory>

namespace korvella {

inline std::shared_ptr<WorkoutSuperSet> asSuperSet(const std::shared_ptr<WorkoutItem> &item) {
    return item && item->workoutItemType == WorkoutItemType::superset ? std::static_pointer_cast<WorkoutSuperSet>(item)
                                                                      : nullptr;
}

inline std::shared_ptr<WorkoutExercise> asExercise(const std::shared_ptr<WorkoutItem> &item) {
    return item && item->workoutItemType != WorkoutItemType::superset ? std::static_pointer_cast<WorkoutExercise>(item)
                                                                       : nullptr;
}

// The items point at their workout without owning it; the store's calls take
// a shared pointer that they use only while they run.
inline std::shared_ptr<Workout> unownedWorkout(Workout *workout) {
    return std::shared_ptr<Workout>(std::shared_ptr<Workout>(), workout);
}

}  // namespace korvella
