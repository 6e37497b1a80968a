#pragma once

// The daily calorie target and macro split of a user's nutrition plan, from
// the body metrics (weight, height, age, gender), the activity level, the
// nutrition goal, the diet style and the daily deficit. Pure: the caller
// stores the plan.

#include "domain/domain_enums.h"

#include <QDateTime>

#include <memory>
#include <stdexcept>

namespace korvella {

class NutritionPlan;
class UserBodyMetrics;

class NutritionPlanCalculationError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The activity factor of the daily need (1.2 sedentary ... 1.9 super active).
double activityFactor(ActivityLevel level);

// The basal rate in kcal per day (weight in kg, height in cm, age in full years).
double basalMetabolicRate(UserGender gender, double weightKg, double heightCm, int ageYears);

// A new plan for `body` on `today`. Throws NutritionPlanCalculationError when
// the body metrics have no weight or a weight that is not a mass; a height
// that is not a length counts as 170 cm. The calories keep their fraction and
// never fall below the gender's floor (1500 male, 1200 female).
std::shared_ptr<NutritionPlan> calculateNutritionPlan(ActivityLevel activity, NutritionGoalType goal,
                                                      NutritionNutrientRatio diet, const UserBodyMetrics &body,
                                                      double dailyDeficit, const QDateTime &today);

}  // namespace korvella
