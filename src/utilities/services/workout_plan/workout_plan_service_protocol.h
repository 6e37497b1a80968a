#pragma once

#include "core/change_notifier.h"

#include <qcoro/qcorotask.h>

#include <memory>

namespace korvella {

class WorkoutPlan;

// What the other services need of the workout plan service: the current plan,
// its change notifications and the reset of the sign-out sequence.
class WorkoutPlanServiceProtocol : public ChangeNotifier {
public:
    ~WorkoutPlanServiceProtocol() override = default;
    // The current plan; null when there is none. The service notifies its
    // listeners whenever its plans or the current plan change.
    virtual std::shared_ptr<WorkoutPlan> workoutPlan() const = 0;
    // Empties the list of plans, forgets the current plan and clears its
    // plan-load flags; completes at once and sends no notification.
    virtual void reset() = 0;
    // Writes the current plan to the local store and the cloud.
    virtual QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() = 0;
};

}  // namespace korvella
