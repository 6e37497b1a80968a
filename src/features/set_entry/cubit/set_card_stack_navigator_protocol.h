#pragma once

// The sheets the set cards and the card stack's title row open: a card's
// edit-set sheet and the item options sheet over the page's item. The page
// that shows the stack implements it with its router; tests record the calls.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"

#include <functional>
#include <memory>

namespace korvella {

class WorkoutExercise;
class WorkoutItem;
class WorkoutSessionItem;

class SetCardStackNavigatorProtocol {
public:
    struct ItemOptions {
        std::shared_ptr<WorkoutItem> workoutItem;
        WorkoutViewMode workoutViewMode = WorkoutViewMode::active_workout;
        std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
        std::function<void()> onDelete;
        // Given the exercise that replaced the old one, or null.
        std::function<void(std::shared_ptr<WorkoutExercise>)> onShuffle;
        std::function<void()> onSwap;
    };

    virtual ~SetCardStackNavigatorProtocol() = default;
    virtual void pushEditSetOptions(ExerciseStandardSetPtr set, std::function<void()> onDeletePressed,
                                    std::function<void()> onDuplicatePressed) = 0;
    virtual void pushWorkoutItemOptions(ItemOptions options) = 0;
    // Pops the topmost route of the navigator nearest to the page.
    virtual void popTopRoute() = 0;
};

}  // namespace korvella
