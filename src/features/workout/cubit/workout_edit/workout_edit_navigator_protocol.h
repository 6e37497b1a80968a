#pragma once

// The sheets the workout edit sheet opens above itself: the muscle
// selector, the equipment profiles and the duration selection. Each
// completes when its sheet has closed.

#include "domain/domain_enums.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class UserEquipmentProfile;
class Workout;
class WorkoutPlan;

class WorkoutEditNavigatorProtocol {
public:
    virtual ~WorkoutEditNavigatorProtocol() = default;
    // The chosen categories when saved; none otherwise.
    virtual QCoro::Task<std::optional<std::vector<SplitCategory>>> pickMuscles(
        std::vector<SplitCategory> preSelected) = 0;
    // `onApply` with the profile the user applies.
    virtual void pushEquipmentProfiles(std::shared_ptr<UserEquipmentProfile> current, std::shared_ptr<Workout> workout,
                                       std::shared_ptr<WorkoutPlan> plan,
                                       std::function<void(std::shared_ptr<UserEquipmentProfile>)> onApply) = 0;
    // The chosen minutes; none when closed otherwise.
    virtual QCoro::Task<std::optional<int>> pickDuration() = 0;
};

}  // namespace korvella
