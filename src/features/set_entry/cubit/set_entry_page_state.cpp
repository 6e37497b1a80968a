#include "features/set_entry/cubit/set_entry_page_state.h"

#include "domain/workout_plan/workout_exercise.h"

#include <algorithm>

namespace korvella {

bool sameItemValue(const std::shared_ptr<const WorkoutItem> &a, const std::shared_ptr<const WorkoutItem> &b) {
    return a == b || (a && b && *a == *b);
}

SetEntryPageState SetEntryPageState::copyWith(const Changes &c) const {
    SetEntryPageState next = *this;
    if (c.workoutItem) next.workoutItem = *c.workoutItem;
    if (c.currentExercise) next.currentExercise = *c.currentExercise;
    if (c.clearCurrentExercise) next.currentExercise = nullptr;
    if (c.sequentialSets) next.sequentialSets = *c.sequentialSets;
    if (c.currentSetIndex) next.currentSetIndex = *c.currentSetIndex;
    if (c.totalSets) next.totalSets = *c.totalSets;
    if (c.hasPreviousExercise) next.hasPreviousExercise = *c.hasPreviousExercise;
    if (c.hasNextExercise) next.hasNextExercise = *c.hasNextExercise;
    if (c.isSuperSet) next.isSuperSet = *c.isSuperSet;
    if (c.isKeyboardOpen) next.isKeyboardOpen = *c.isKeyboardOpen;
    if (c.forceLoadCount) next.forceLoadCount = *c.forceLoadCount;
    if (c.historyViewToggled) next.historyViewToggled = *c.historyViewToggled;
    return next;
}

bool SetEntryPageState::operator==(const SetEntryPageState &o) const {
    // The cheap fields first: most new states differ in one of them.
    if (workoutViewMode != o.workoutViewMode || currentSetIndex != o.currentSetIndex || totalSets != o.totalSets ||
        hasPreviousExercise != o.hasPreviousExercise || hasNextExercise != o.hasNextExercise ||
        isSuperSet != o.isSuperSet || isKeyboardOpen != o.isKeyboardOpen || forceLoadCount != o.forceLoadCount ||
        historyViewToggled != o.historyViewToggled || workoutSessionItem != o.workoutSessionItem) {
        return false;
    }
    if (!std::ranges::equal(sequentialSets, o.sequentialSets, sameSetValue)) return false;
    return sameItemValue(workoutItem, o.workoutItem) && sameItemValue(currentExercise, o.currentExercise);
}

}  // namespace korvella
