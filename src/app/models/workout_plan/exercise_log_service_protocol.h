#pragma once

// What the workout records need of the exercise log service.

#include "core/change_notifier.h"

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

    // --- What the app's launch tasks read ---
    // Whether the sessions have been read from the local store, or from the
    // cloud.
    virtual bool workoutSessionsLoadedLocally() const { return false; }
    virtual bool workoutSessionsLoadedFromDatabase() const { return false; }
    // The store's change notifications; none for a store that sends none.
    virtual ChangeNotifier *changeNotifications() { return nullptr; }
};

}  // namespace korvella
