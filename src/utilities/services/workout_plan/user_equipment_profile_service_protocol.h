#pragma once

namespace korvella {

// The equipment profile service as the sign-out sequence resets it.
class UserEquipmentProfileServiceProtocol {
public:
    virtual ~UserEquipmentProfileServiceProtocol() = default;
    // Empties the loaded profiles, forgets the selected one and clears both load flags.
    virtual void reset() = 0;
};

}  // namespace korvella
