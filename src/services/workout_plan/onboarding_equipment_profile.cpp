#include "services/workout_plan/onboarding_equipment_profile.h"

#include "core/id_generator.h"
#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace korvella {

const std::vector<QString> &equipmentIdsForOnboardingChoice(OnboardingEquipment choice) {
    static const std::vector<QString> dumbbells{QStringLiteral("dumbbell"), QStringLiteral("bench"),
                                                QStringLiteral("incline_bench"), QStringLiteral("decline_bench"),
                                                QStringLiteral("upright_bench")};
    static const std::vector<QString> barbells{QStringLiteral("barbell"),       QStringLiteral("plate"),
                                               QStringLiteral("bench"),         QStringLiteral("incline_bench"),
                                               QStringLiteral("decline_bench"), QStringLiteral("upright_bench"),
                                               QStringLiteral("power_rack")};
    static const std::vector<QString> kettlebells{QStringLiteral("kettlebell")};
    static const std::vector<QString> bands{QStringLiteral("resistance_band")};
    static const std::vector<QString> machines{
        QStringLiteral("hack_squat_machine"),     QStringLiteral("lat_pulldown_machine"),
        QStringLiteral("leg_curl_machine"),       QStringLiteral("leg_extension_machine"),
        QStringLiteral("leg_press_machine"),      QStringLiteral("preacher_curl_machine"),
        QStringLiteral("reverse_fly_machine"),    QStringLiteral("seated_calf_raise_machine"),
        QStringLiteral("shoulder_press_machine"), QStringLiteral("smith_machine"),
        QStringLiteral("chest_fly_machine"),      QStringLiteral("cable_machine"),
        QStringLiteral("spin_bike"),              QStringLiteral("stairmaster"),
        QStringLiteral("stationary_bike"),        QStringLiteral("treadmill"),
        QStringLiteral("elliptical_machine"),     QStringLiteral("rowing_machine")};
    static const std::vector<QString> none;
    switch (choice) {
    case OnboardingEquipment::dumbbells: return dumbbells;
    case OnboardingEquipment::barbells: return barbells;
    case OnboardingEquipment::kettlebells: return kettlebells;
    case OnboardingEquipment::resistance_bands: return bands;
    case OnboardingEquipment::gym_machines: return machines;
    case OnboardingEquipment::bodyweight_only: return none;
    }
    return none;
}

std::shared_ptr<UserEquipmentProfile> equipmentProfileForOnboardingChoices(
    const std::vector<OnboardingEquipment> &choices, const UserEquipmentProfileServiceProtocol &profiles, IdGenerator &ids,
    const QString &name) {
    if (choices.empty()) return nullptr;
    const auto has = [&](OnboardingEquipment e) { return std::find(choices.begin(), choices.end(), e) != choices.end(); };
    if (std::all_of(choices.begin(), choices.end(), [](OnboardingEquipment e) { return e == OnboardingEquipment::bodyweight_only; }))
        return profiles.defaultBodyweightEquipmentProfileObject();
    if (has(OnboardingEquipment::barbells) && has(OnboardingEquipment::dumbbells) &&
        has(OnboardingEquipment::kettlebells) && has(OnboardingEquipment::gym_machines) &&
        has(OnboardingEquipment::resistance_bands))
        return profiles.defaultEquipmentProfileObject();

    QSet<QString> kinds;
    QStringList labels;
    for (const OnboardingEquipment choice : choices) {
        for (const QString &kind : equipmentIdsForOnboardingChoice(choice)) kinds.insert(kind);
        labels << OnboardingEquipmentExtension::translatedString(choice);
    }
    auto profile = profiles.defaultEquipmentProfileObject();
    if (!profile) return nullptr;
    if (profile->availableEquipment) {
        std::erase_if(*profile->availableEquipment, [&](const UserEquipmentPtr &piece) {
            return !piece || !kinds.contains(piece->equipmentId.value_or(QString()));
        });
    }
    profile->name = name.isEmpty() ? labels.join(QStringLiteral(", ")) : name;
    profile->bodyweightOnly = false;
    profile->isDefaultProfile = false;
    profile->id = ids.newId();
    return profile;
}

}  // namespace korvella
