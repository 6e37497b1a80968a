#pragma once

// The navigation the equipment profile sheets ask for, in their own words.
// The shell answers each through the router that shows the asking sheet;
// tests hand in a recording fake or the real router.

#include "domain/domain_enums.h"
#include "domain/user/user_equipment.h"

#include <qcoro/qcorotask.h>

#include <QVariant>

#include <functional>

namespace korvella {

class EquipmentProfilesNavigatorProtocol {
public:
    virtual ~EquipmentProfilesNavigatorProtocol() = default;
    // The detail sheet for `profile`; completes once it has closed, saved or not.
    virtual QCoro::Task<void> openDetail(UserEquipmentProfilePtr profile, bool newProfile) = 0;
    // The weights sheet of one piece; completes once it has closed.
    virtual QCoro::Task<void> openWeights(Equipment kind, UserEquipmentPtr entry, UnitSystem unitSystem) = 0;
    // The Apply / Edit sheet of a tapped profile.
    virtual void openSelectionOptions(UserEquipmentProfilePtr profile, bool selected, std::function<void()> onApply,
                                      std::function<void()> onEdit) = 0;
    // The Duplicate / Delete sheet of a user profile.
    virtual void openProfileOptions(UserEquipmentProfilePtr profile, std::function<void()> onDuplicate,
                                    std::function<void()> onDelete) = 0;
    // Closes the asking sheet with `result` (invalid: none), when it is
    // still the top of its router.
    virtual void closeSheet(QVariant result = {}) = 0;
};

}  // namespace korvella
