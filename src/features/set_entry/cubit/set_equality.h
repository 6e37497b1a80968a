#pragma once

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"

namespace korvella {

// Two optional sets compared by value, as the set entry states compare them:
// both absent, the same object, or equal sets.
inline bool sameSetValue(const ExerciseStandardSetPtr &a, const ExerciseStandardSetPtr &b) {
    return a == b || (a && b && *a == *b);
}

}  // namespace korvella
