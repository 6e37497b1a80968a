#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace korvella {

class UserEquipmentProfile;

// The equipment profile service as the sign-out sequence and the workout
// store use it.
class UserEquipmentProfileServiceProtocol {
public:
    virtual ~UserEquipmentProfileServiceProtocol() = default;
    // Empties the loaded profiles, forgets the selected one and clears both load flags.
    virtual void reset() = 0;
    // "all_equipment" and "no_equipment" give the built-in profiles; any
    // other id the user's profile with it, else the user's only profile,
    // else the all-equipment profile.
    virtual std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &profileId) = 0;
    // Inserts or replaces the profile among the user's, saves them and notifies.
    virtual void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile> profile) = 0;
    // The user's own profiles, in the service's order. A service without
    // stored profiles (the default) has none.
    virtual std::vector<std::shared_ptr<UserEquipmentProfile>> equipmentProfiles() const { return {}; }
    // A fresh built-in all-equipment profile (id "all_equipment"), made anew
    // on every call. A service without built-in profiles has none.
    virtual std::shared_ptr<UserEquipmentProfile> defaultEquipmentProfileObject() const { return nullptr; }
    // A fresh built-in bodyweight-only profile (id "no_equipment"); none
    // without built-in profiles.
    virtual std::shared_ptr<UserEquipmentProfile> defaultBodyweightEquipmentProfileObject() const { return nullptr; }
};

}  // namespace korvella
