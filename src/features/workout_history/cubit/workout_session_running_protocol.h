#pragma once

// What the history screens ask of the running workout: only whether one runs.
// The app's workout session holder answers it; tests hand in a flag.

namespace korvella {

class WorkoutSessionRunningProtocol {
public:
    virtual ~WorkoutSessionRunningProtocol() = default;
    // True while a workout session is running.
    virtual bool isWorkoutSessionActive() const = 0;
};

}  // namespace korvella
