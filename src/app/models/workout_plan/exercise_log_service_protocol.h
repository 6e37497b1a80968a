#pragma once

// What the workout records need of the exercise log service.

namespace korvella {

class Workout;
class WorkoutSessionItem;

class ExerciseLogServiceProtocol {
public:
    virtual ~ExerciseLogServiceProtocol() = default;
    // Rewrites the session's exercise logs from the edited past workout and
    // saves them; the service runs the saving on its own.
    virtual void updateAdvancedExerciseLogsFromWorkout(Workout &workout, WorkoutSessionItem &session) = 0;
    // Empties the lists of sessions and exercise logs and clears the load
    // flags; completes at once (sign-out).
    virtual void reset() = 0;
};

}  // namespace korvella
