#pragma once

// The celebration of a personal record over the whole app: confetti bursts
// and the record bar at the top of the screen. The shell shows them over the
// root navigator's overlay; both outlive the page that asked for them.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"

#include <memory>

namespace korvella {

class PersonalRecordCelebrationProtocol {
public:
    virtual ~PersonalRecordCelebrationProtocol() = default;
    // One burst: two launches of confetti from the top centre.
    virtual void launchConfetti() = 0;
    // The record bar for `set` (which holds its exercise) with the fields of
    // `records` that are true.
    virtual void showPersonalRecordBar(RecordsMap records, ExerciseStandardSetPtr set, UnitSystem unitSystem) = 0;
};

}  // namespace korvella
