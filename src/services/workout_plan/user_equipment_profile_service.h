#pragma once

// The user's equipment profiles: loaded from the local store and the cloud,
// saved, duplicated and deleted; and the two built-in profiles, made anew at
// every request.

#include "domain/user/user_equipment.h"
#include "services/workout_plan/user_data_listeners.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/user_equipment_service.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class Clock;
class DataServiceProtocol;
class ExerciseServiceProtocol;
class IdGenerator;
class KorvellaUser;
class UserServiceProtocol;

struct UserEquipmentProfileServiceOptions {
    Clock *clock = nullptr;    // appClock() when null
    IdGenerator *ids = nullptr;  // appIdGenerator() when null
};

using EquipmentProfileList = std::vector<UserEquipmentProfilePtr>;

class UserEquipmentProfileService : public QObject, public UserEquipmentProfileServiceProtocol {
    Q_OBJECT
public:
    using Options = UserEquipmentProfileServiceOptions;
    static constexpr const char *kAllEquipmentId = "all_equipment";
    static constexpr const char *kNoEquipmentId = "no_equipment";

    UserEquipmentProfileService(DataServiceProtocol &dataService, ExerciseServiceProtocol &exerciseService,
                                UserServiceProtocol &userService, Options options = {}, QObject *parent = nullptr);
    ~UserEquipmentProfileService() override;

    // The user's own profiles: sorted by last update at each merge, later
    // additions appended.
    const EquipmentProfileList &userEquipmentProfiles() const { return userEquipmentProfiles_; }
    EquipmentProfileList equipmentProfiles() const override { return userEquipmentProfiles_; }
    bool hasLoadedLocalEquipmentProfiles() const { return hasLoadedLocalEquipmentProfiles_; }
    bool hasLoadedServerEquipmentProfiles() const { return hasLoadedServerEquipmentProfiles_; }
    UserEquipmentService &userEquipmentService() { return userEquipmentService_; }

    // New built-in profiles ("all_equipment", "no_equipment"), named in the
    // current language, owned by the current user, stored nowhere.
    UserEquipmentProfilePtr defaultEquipmentProfileObject() const override;
    UserEquipmentProfilePtr defaultBodyweightEquipmentProfileObject() const override;
    // What a stored profile id stands for: a built-in, a stored profile, the
    // only stored profile, else the all-equipment profile. Never null.
    UserEquipmentProfilePtr returnEquipmentProfile(const std::optional<QString> &id) const;
    UserEquipmentProfilePtr returnEquipmentProfile(const QString &profileId) override {
        return returnEquipmentProfile(std::optional<QString>(profileId));
    }

    // Replaces the profile of the same id or appends it (built-ins are never
    // kept), writes the list locally and, signed in, the profile to the
    // cloud, then notifies. Signed out it is written locally only; the first
    // cloud load after sign-in uploads it.
    void saveEquipmentProfile(UserEquipmentProfilePtr profile) override;
    // Appends "<name> Copy" under a new id; stores it and notifies.
    void duplicateEquipmentProfile(const UserEquipmentProfilePtr &profile);
    // Drops the profile, deletes its local (and, signed in, cloud) document
    // even when it was not held, and notifies.
    void deleteEquipmentProfile(const UserEquipmentProfilePtr &profile);
    // Held profiles win over loaded ones of the same id; sorted by last
    // update, oldest first; notifies.
    void setEquipmentProfiles(EquipmentProfileList profiles);
    QCoro::Task<void> loadLocalEquipmentProfiles();
    QCoro::Task<void> loadServerEquipmentProfiles();

    // Empties the list and clears both load flags; loads still running drop
    // their results. Notifies.
    void reset() override;
    void dispose();

Q_SIGNALS:
    void changed(const QString &property);

private:
    void notify();
    Clock &clock() const;
    IdGenerator &ids() const;
    UserEquipmentProfilePtr builtIn(const QString &id, const QString &name,
                                    std::vector<UserEquipmentPtr> equipment, bool bodyweightOnly) const;
    void writeLocally();
    void startLoad(const char *name, QCoro::Task<void> (UserEquipmentProfileService::*load)());

    DataServiceProtocol &dataService_;
    ExerciseServiceProtocol &exerciseService_;
    UserServiceProtocol &userService_;
    Options options_;
    UserEquipmentService userEquipmentService_;
    std::shared_ptr<KorvellaUser> cachedUser_;
    EquipmentProfileList userEquipmentProfiles_;
    bool hasLoadedLocalEquipmentProfiles_ = false;
    bool hasLoadedServerEquipmentProfiles_ = false;
    std::uint64_t generation_ = 0;
    UserDataListeners listeners_;
};

}  // namespace korvella
