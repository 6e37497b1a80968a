#pragma once

namespace korvella {

// The workout plan service as the sign-out sequence resets it.
class WorkoutPlanServiceProtocol {
public:
    virtual ~WorkoutPlanServiceProtocol() = default;
    // Empties the list of plans, forgets the current plan and clears its
    // plan-load flags; completes at once and sends no notification.
    virtual void reset() = 0;
};

}  // namespace korvella
