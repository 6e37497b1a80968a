#pragma once

// The calculating step's plan generation: the answers copied into the
// user's profile, the inferred workout days, the first workout plan and
// the nutrition plan, each generated only when its inputs are complete.
// Every failure ends it silently; it runs to its end even when the view
// that started it is gone.

#include "features/setup/domain/setup_models.h"

#include <qcoro/qcorotask.h>

#include <QPointer>

#include <vector>

namespace korvella {

class IdGenerator;
class NutritionServiceProtocol;
class SetupCubit;
class SetupUserProtocol;
class UserEquipmentProfileServiceProtocol;
class WorkoutPlanServiceProtocol;

struct SetupPlanServices {
    SetupUserProtocol *users = nullptr;
    WorkoutPlanServiceProtocol *plans = nullptr;
    NutritionServiceProtocol *nutrition = nullptr;
    // The profile the equipment answer maps to; none: no profile is passed.
    UserEquipmentProfileServiceProtocol *equipmentProfiles = nullptr;
    IdGenerator *ids = nullptr;  // appIdGenerator() when null
};

// The days the plan trains on when none were answered; a missing
// experience counts as beginner. Never empty.
std::vector<WeekDay> inferSetupWorkoutDays(std::optional<GoalType> goal, std::optional<ExperienceLevel> experience);
// The activity level answered, else from the number of workout days.
ActivityLevel setupActivityLevel(const SetupAnswers &answers);
// The daily deficit answered, else 400 to lose, -250 to gain, 0 otherwise.
double setupEffectiveDeficit(const SetupAnswers &answers);
// The trimmed first name, else the catalogue's "Your".
QString setupPlanOwnerName(const SetupAnswers &answers);
bool canGenerateSetupWorkoutPlan(const SetupAnswers &answers);
bool canGenerateSetupNutritionPlan(const SetupAnswers &answers);
// The generation inputs as logged: the frame lines around one JSON object
// indented by two spaces.
QString setupGenerationInputsLog(const SetupAnswers &answers);

QCoro::Task<void> generateSetupPlans(QPointer<SetupCubit> cubit, SetupPlanServices services);

}  // namespace korvella
