#pragma once

#include "domain/domain_enums.h"
#include "domain/user/user_equipment.h"

#include <optional>

namespace korvella {

class TextFieldController;

// The detail sheet's state. The working copy is changed in place, so it is
// compared by identity and every change raises forceLoadCount instead.
struct EquipmentProfileDetailState {
    UserEquipmentProfilePtr equipmentProfile;       // as opened; never changed here
    UserEquipmentProfilePtr localEquipmentProfile;  // the working copy
    bool newProfile = false;
    TextFieldController *nameController = nullptr;  // the name field's text
    UnitSystem unitSystem = UnitSystem::metric;
    int forceLoadCount = 0;

    struct Changes {
        std::optional<int> forceLoadCount;
    };
    EquipmentProfileDetailState copyWith(Changes c) const {
        EquipmentProfileDetailState next = *this;
        if (c.forceLoadCount) next.forceLoadCount = *c.forceLoadCount;
        return next;
    }
    bool operator==(const EquipmentProfileDetailState &) const = default;
};

}  // namespace korvella
