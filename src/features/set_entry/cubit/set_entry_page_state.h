#pragma once

// What the set entry page shows: the item being logged and its sets in the
// order they are performed, which set's card is on top, the exercise whose
// name, video and history show, and the page's switches. The item, its sets
// and the session are the workout's own objects, edited in place: every edit
// raises forceLoadCount so that listeners see a new state.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/protocols/workout_item.h"
#include "features/set_entry/cubit/set_equality.h"

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class WorkoutExercise;
class WorkoutSessionItem;

struct SetEntryPageState {
    WorkoutViewMode workoutViewMode = WorkoutViewMode::active_workout;
    std::shared_ptr<WorkoutItem> workoutItem;
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
    std::shared_ptr<WorkoutExercise> currentExercise;
    std::vector<ExerciseStandardSetPtr> sequentialSets;
    int currentSetIndex = 0;
    int totalSets = 1;
    bool hasPreviousExercise = false;
    bool hasNextExercise = false;
    bool isSuperSet = false;
    bool isKeyboardOpen = false;
    int forceLoadCount = 0;
    bool historyViewToggled = false;

    // An omitted field keeps its value; clearCurrentExercise drops the
    // current exercise whatever else is given.
    struct Changes {
        std::optional<std::shared_ptr<WorkoutItem>> workoutItem = std::nullopt;
        std::optional<std::shared_ptr<WorkoutExercise>> currentExercise = std::nullopt;
        bool clearCurrentExercise = false;
        std::optional<std::vector<ExerciseStandardSetPtr>> sequentialSets = std::nullopt;
        std::optional<int> currentSetIndex = std::nullopt;
        std::optional<int> totalSets = std::nullopt;
        std::optional<bool> hasPreviousExercise = std::nullopt;
        std::optional<bool> hasNextExercise = std::nullopt;
        std::optional<bool> isSuperSet = std::nullopt;
        std::optional<bool> isKeyboardOpen = std::nullopt;
        std::optional<int> forceLoadCount = std::nullopt;
        std::optional<bool> historyViewToggled = std::nullopt;
    };

    SetEntryPageState copyWith(const Changes &c) const;

    // By value: records are equal when they are the same object or hold
    // equal values.
    bool operator==(const SetEntryPageState &other) const;
};

// Both absent, the same object, or equal items.
bool sameItemValue(const std::shared_ptr<const WorkoutItem> &a, const std::shared_ptr<const WorkoutItem> &b);

}  // namespace korvella
