#include "services/nutrition/nutrition_plan_calculation.h"

#include "domain/enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/extensions.h"

#include <algorithm>

namespace korvella {

double activityFactor(ActivityLevel level) {
    switch (level) {
    case ActivityLevel::sedentary: return 1.2;
    case ActivityLevel::lightlyActive: return 1.375;
    case ActivityLevel::moderatelyActive: return 1.55;
    case ActivityLevel::veryActive: return 1.725;
    case ActivityLevel::superActive: return 1.9;
    }
    return 1.2;
}

double basalMetabolicRate(UserGender gender, double weightKg, double heightCm, int ageYears) {
    if (gender == UserGender::male) return 88.362 + 13.397 * weightKg + 4.799 * heightCm - 5.677 * ageYears;
    return 447.593 + 9.247 * weightKg + 3.098 * heightCm - 4.33 * ageYears;
}

std::shared_ptr<NutritionPlan> calculateNutritionPlan(ActivityLevel activity, NutritionGoalType goal,
                                                      NutritionNutrientRatio diet, const UserBodyMetrics &body,
                                                      double dailyDeficit, const QDateTime &today) {
    const std::optional<double> weight =
        body.weight && body.weight->measurement.has_value() ? body.weight->measurement->toKgValue() : std::nullopt;
    if (!weight) throw NutritionPlanCalculationError("the body metrics hold no weight in a unit of mass");
    const std::optional<double> height =
        body.height && body.height->measurement.has_value() ? body.height->measurement->toCmValue() : std::nullopt;
    const int years = body.birthDate.isValid() ? DateTimeExtension::age(body.birthDate, today) : 0;
    const double need = basalMetabolicRate(body.gender, *weight, height.value_or(170.0), years) * activityFactor(activity);
    const double floor = body.gender == UserGender::male ? 1500.0 : 1200.0;
    auto plan = std::make_shared<NutritionPlan>();
    plan->goal = goal;
    plan->calories = std::max(need - dailyDeficit, floor);
    plan->nutrientRatio = diet;
    const std::array<double, 3> fractions = NutritionNutrientRatioExtension::ratio(diet);
    plan->nutrientRatioArray = {fractions[0], fractions[1], fractions[2]};
    plan->includeWorkoutCalories = true;
    return plan;
}

}  // namespace korvella
