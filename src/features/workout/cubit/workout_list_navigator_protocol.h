#pragma once

// Where a workout list's rows, footer and empty state lead: the app's router
// in the app, a recorder in tests. Every call returns at once.

#include "domain/domain_enums.h"

#include <QString>

#include <functional>
#include <memory>

namespace korvella {

class Workout;
class WorkoutExercise;
class WorkoutItem;
class WorkoutListCubit;
class WorkoutSessionItem;
class WorkoutSuperSet;

class WorkoutListNavigatorProtocol {
public:
    // The item options sheet of a row and what its three actions do.
    struct ItemOptionsRequest {
        std::shared_ptr<WorkoutSuperSet> parentSuperSet;
        std::shared_ptr<WorkoutItem> workoutItem;
        WorkoutViewMode workoutViewMode = WorkoutViewMode::inactive;
        std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
        std::function<void(std::shared_ptr<WorkoutExercise>)> onShuffle;
        std::function<void()> onSwap;
        std::function<void()> onDelete;
    };
    // The exercise picker, to add exercises to a superset or to swap one.
    struct PickerRequest {
        bool swap = false;
        bool newSuperSet = false;   // the chosen exercises become one new superset
        bool isPastWorkout = false;
        std::shared_ptr<Workout> workout;
        std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
        std::shared_ptr<WorkoutSuperSet> targetSuperSet;
        std::shared_ptr<WorkoutExercise> exerciseToSwap;
    };

    virtual ~WorkoutListNavigatorProtocol() = default;
    virtual void pushSetEntry(std::shared_ptr<WorkoutItem> item, WorkoutListCubit *list,
                              std::shared_ptr<WorkoutSessionItem> session, WorkoutViewMode mode) = 0;
    virtual void pushItemOptions(ItemOptionsRequest request) = 0;
    virtual void pushAddExercises(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session) = 0;
    virtual void pushPicker(PickerRequest request) = 0;
    virtual void pushWorkoutPlans() = 0;
    // The Workout tab's button row.
    virtual void pushWorkoutBank() = 0;
    virtual void pushWorkoutEdit(std::shared_ptr<Workout> workout) = 0;
    virtual void pushAddWorkout() = 0;
    // Whether the route has a page in this app (a control leading to a page
    // that is not built yet is shown disabled).
    virtual bool canOpen(const QString &routeName) const = 0;
};

}  // namespace korvella
