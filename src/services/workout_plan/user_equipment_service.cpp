#include "services/workout_plan/user_equipment_service.h"

#include "domain/enums.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"

namespace korvella {

UserEquipmentService::UserEquipmentService(UserServiceProtocol &userService) : userService_(userService) {
    cachedUser_ = userService_.currentUser();
    listener_ = QObject::connect(&userService_, &UserServiceProtocol::changed,
                                 [this] { cachedUser_ = userService_.currentUser(); });
}

UserEquipmentService::~UserEquipmentService() { dispose(); }

void UserEquipmentService::dispose() {
    QObject::disconnect(listener_);
}

std::vector<UserEquipmentPtr> UserEquipmentService::returnAllEquipmentObjects() const {
    double increment = 0;
    if (cachedUser_) increment = cachedUser_->unitSystem() == UnitSystem::imperial ? kImperialIncrement : kMetricIncrement;
    std::vector<UserEquipmentPtr> out;
    for (const auto &[title, kinds] : EquipmentExtension::equipmentArray()) {
        for (Equipment kind : kinds) {
            auto piece = UserEquipment::create(Json{{"equipment_id", std::string(toString(kind))}});
            piece->equipmentIncrement = increment;
            out.push_back(std::move(piece));
        }
    }
    return out;
}

}  // namespace korvella
