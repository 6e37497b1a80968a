#pragma once

#include "domain/user/user_equipment.h"

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class Workout;
class WorkoutPlan;

// The profile list's state: the user's profiles as last read from the
// service, and what the caller passed, which never changes.
struct EquipmentProfilesState {
    std::vector<UserEquipmentProfilePtr> equipmentProfiles;
    std::shared_ptr<Workout> targetWorkout;
    std::shared_ptr<WorkoutPlan> targetWorkoutPlan;
    UserEquipmentProfilePtr currentEquipmentProfile;

    struct Changes {
        std::optional<std::vector<UserEquipmentProfilePtr>> equipmentProfiles;
    };
    EquipmentProfilesState copyWith(Changes c) const {
        EquipmentProfilesState next = *this;
        if (c.equipmentProfiles) next.equipmentProfiles = std::move(*c.equipmentProfiles);
        return next;
    }
    bool operator==(const EquipmentProfilesState &) const = default;
};

}  // namespace korvella
