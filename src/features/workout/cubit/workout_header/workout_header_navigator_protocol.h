#pragma once

// Where the workout settings card leads: the plan's settings or schedule,
// the workout bank, and the question that saves the workout to the bank.

#include <qcoro/qcorotask.h>

namespace korvella {

class WorkoutHeaderNavigatorProtocol {
public:
    virtual ~WorkoutHeaderNavigatorProtocol() = default;
    virtual void openPlanSettings() = 0;
    virtual void openPlanSchedule() = 0;
    virtual void openWorkoutBank() = 0;
    // Asks for a name and saves a copy of the shown workout under it; true
    // when it was saved (false when cancelled or given an empty name).
    virtual QCoro::Task<bool> saveCurrentWorkoutToBank() = 0;
};

}  // namespace korvella
