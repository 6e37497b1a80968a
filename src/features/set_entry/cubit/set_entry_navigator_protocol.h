#pragma once

// The routes the set entry page's buttons open: the exercise description,
// the add-set sheet and the notes sheet. The page that shows the holder
// implements it with its router; tests record the calls.

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace korvella {

class ExerciseItem;
class WorkoutExercise;

class SetEntryNavigatorProtocol {
public:
    struct AddSetOptions {
        std::function<void()> onAddWarmupSetPressed;
        std::function<void()> onAddWorkingSetPressed;
        std::function<void()> onAddDropSetPressed;
        std::function<void()> onAddNotesPressed;
        ExerciseStandardSetPtr currentSet;  // null when the item has no sets
    };

    virtual ~SetEntryNavigatorProtocol() = default;
    virtual void pushExerciseDescription(std::shared_ptr<const ExerciseItem> exerciseItem) = 0;
    virtual void pushAddSetOptions(AddSetOptions options) = 0;
    // Completes when the notes sheet has closed.
    virtual QCoro::Task<void> pushExerciseNotes(std::shared_ptr<WorkoutExercise> exercise) = 0;
};

}  // namespace korvella
