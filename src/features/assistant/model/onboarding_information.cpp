#include "features/assistant/model/onboarding_information.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

namespace korvella {

OnboardingInformation::OnboardingInformation(const UserEquipmentProfileServiceProtocol *profiles)
    : equipmentProfile(profiles ? profiles->defaultEquipmentProfileObject() : nullptr),
      bodyMetrics(UserBodyMetrics::create()) {}

OnboardingInformationPtr OnboardingInformation::fromUser(const KorvellaUser &user,
                                                         const UserEquipmentProfileServiceProtocol *profiles) {
    auto info = std::make_shared<OnboardingInformation>(profiles);
    info->firstName = user.accountDetails ? user.accountDetails->firstName.value_or(QString()) : QString();
    if (user.bodyMetrics) {
        info->bodyMetrics = user.bodyMetrics->copyObject();
        info->goal = user.bodyMetrics->goal;
        info->experienceLevel = user.bodyMetrics->experienceLevel;
        info->activityLevel = user.bodyMetrics->activityLevel;
    }
    info->unitSystem = user.unitSystem();
    return info;
}

void OnboardingInformation::setNutritionGoal(NutritionGoalType goal) {
    nutritionGoal = goal;
    switch (goal) {
    case NutritionGoalType::lose_weight: calorieDeficit = 500; break;
    case NutritionGoalType::maintain_weight: calorieDeficit = 0; break;
    case NutritionGoalType::gain_weight: calorieDeficit = -500; break;
    }
}

}  // namespace korvella
