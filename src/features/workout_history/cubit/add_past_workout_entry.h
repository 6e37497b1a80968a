#pragma once

namespace korvella {

class AlertProtocol;
class WorkoutHistoryNavigatorProtocol;
class WorkoutSessionRunningProtocol;

// The "add past workout session" buttons of the history tab and the
// calendar: refused with the app-wide alert while a workout session runs,
// else the add-past-workout sheet. No date is handed on.
void openAddPastWorkoutEntry(const WorkoutSessionRunningProtocol &running, AlertProtocol &alert,
                             WorkoutHistoryNavigatorProtocol &navigator);

}  // namespace korvella
