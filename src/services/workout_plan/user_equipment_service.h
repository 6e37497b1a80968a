#pragma once

// Every equipment kind of the all-equipment profile, with the default weight
// step of the user's unit system.

#include "domain/user/user_equipment.h"
#include "core/change_notifier.h"

#include <QMetaObject>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class KorvellaUser;
class UserServiceProtocol;

class UserEquipmentService : public ChangeNotifier {
public:
    explicit UserEquipmentService(UserServiceProtocol &userService);
    ~UserEquipmentService() override;
    UserEquipmentService(const UserEquipmentService &) = delete;
    UserEquipmentService &operator=(const UserEquipmentService &) = delete;

    static constexpr double kMetricIncrement = 2.5;
    static constexpr double kImperialIncrement = 5;

    // 40 new entries: the four equipment groups one after another (plate in
    // two of them); each with increment 2.5 (metric), 5 (imperial) or 0 (no
    // user).
    std::vector<UserEquipmentPtr> returnAllEquipmentObjects() const;
    void dispose();

private:
    UserServiceProtocol &userService_;
    std::shared_ptr<KorvellaUser> cachedUser_;
    QMetaObject::Connection listener_;
};

}  // namespace korvella
