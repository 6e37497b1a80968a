#pragma once

// The one mapping from the onboarding equipment answer to the equipment
// profile a first plan is generated with.

#include "domain/domain_enums.h"

#include <QString>

#include <memory>
#include <vector>

namespace korvella {

class IdGenerator;
class UserEquipmentProfile;
class UserEquipmentProfileServiceProtocol;

// No choice: none. `bodyweight_only` alone: the built-in "no_equipment"
// profile; every equipment kind chosen: the built-in "all_equipment" one.
// Any other choice: a copy of the all-equipment profile narrowed to the
// chosen kinds, under a new id from `ids` (never a built-in id), named
// `name`, or the choices' labels joined with ", " when `name` is empty. The
// caller saves it.
std::shared_ptr<UserEquipmentProfile> equipmentProfileForOnboardingChoices(
    const std::vector<OnboardingEquipment> &choices, const UserEquipmentProfileServiceProtocol &profiles, IdGenerator &ids,
    const QString &name = {});

// The equipment ids each kind of the answer stands for.
const std::vector<QString> &equipmentIdsForOnboardingChoice(OnboardingEquipment choice);

}  // namespace korvella
