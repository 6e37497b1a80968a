#pragma once

// The workout keyboard's state: open or not, its layout mode, the set and
// field it edits and the kind of entry, which chooses keys, steps and panels.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "features/set_entry/cubit/set_equality.h"

#include <optional>

namespace korvella {

struct WorkoutKeyboardState {
    bool isOpen = false;
    WorkoutKeyboardMode keyboardMode = WorkoutKeyboardMode::neutral;
    // The set being edited; not owned. Kept when the keyboard closes.
    ExerciseStandardSetPtr currentSet;
    std::optional<SetFieldType> setFieldType;
    WorkoutKeyboardEntryType workoutKeyboardEntryType = WorkoutKeyboardEntryType::decimal;
    double keyHeight = 60.0;
    // Raised by emits that must reach listeners although nothing else
    // changed (the set itself is edited in place).
    int forceRebuildCount = 0;

    struct Changes {
        std::optional<bool> isOpen = {};
        std::optional<WorkoutKeyboardMode> keyboardMode = {};
        std::optional<ExerciseStandardSetPtr> currentSet = {};
        std::optional<SetFieldType> setFieldType = {};
        std::optional<WorkoutKeyboardEntryType> workoutKeyboardEntryType = {};
        std::optional<int> forceRebuildCount = {};
    };
    // An omitted field keeps its value; the key height stays 60.
    WorkoutKeyboardState copyWith(const Changes &c) const {
        WorkoutKeyboardState next = *this;
        if (c.isOpen) next.isOpen = *c.isOpen;
        if (c.keyboardMode) next.keyboardMode = *c.keyboardMode;
        if (c.currentSet) next.currentSet = *c.currentSet;
        if (c.setFieldType) next.setFieldType = *c.setFieldType;
        if (c.workoutKeyboardEntryType) next.workoutKeyboardEntryType = *c.workoutKeyboardEntryType;
        if (c.forceRebuildCount) next.forceRebuildCount = *c.forceRebuildCount;
        return next;
    }

    // By value over all fields; the sets compare by their own values.
    bool operator==(const WorkoutKeyboardState &o) const {
        return isOpen == o.isOpen && keyboardMode == o.keyboardMode && sameSetValue(currentSet, o.currentSet) && setFieldType == o.setFieldType &&
               workoutKeyboardEntryType == o.workoutKeyboardEntryType && keyHeight == o.keyHeight &&
               forceRebuildCount == o.forceRebuildCount;
    }
};

}  // namespace korvella
