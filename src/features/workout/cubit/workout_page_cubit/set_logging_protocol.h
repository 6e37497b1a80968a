#pragma once

// Logging a set from outside the Workout tab's holder (the check marks of
// the set tables). WorkoutPageCubit implements it.

#include <memory>

namespace korvella {

class ExerciseStandardSet;
class WorkoutSuperSet;

class SetLoggingProtocol {
public:
    virtual ~SetLoggingProtocol() = default;
    // Logs the set when it is not logged, else un-logs it; `superSet` holds
    // the set's exercise, null for a single exercise.
    virtual void logSetAction(std::shared_ptr<ExerciseStandardSet> set, std::shared_ptr<WorkoutSuperSet> superSet) = 0;
};

}  // namespace korvella
