#include "services/nutrition/nutrition_plan_calculation.h"

#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"

#include <gtest/gtest.h>

namespace nutrition_plan_calculation_test {

using namespace korvella;

const QDateTime kToday(QDate(2025, 3, 15), QTime(12, 0));

std::shared_ptr<UserBodyMetrics> body(UserGender gender, double kg, double cm, QDate birth) {
    auto b = UserBodyMetrics::create();
    b->gender = gender;
    b->weight = TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance());
    b->height = TrackedValue::fromValueAndUnit(cm, UnitCentimeters::instance());
    b->birthDate = QDateTime(birth, QTime(0, 0));
    return b;
}

struct PlanCase {
    const char *name;
    UserGender gender;
    double kg, cm;
    QDate birth;
    ActivityLevel activity;
    double deficit;
    double calories;
};
void PrintTo(const PlanCase &c, std::ostream *os) { *os << c.name; }
const PlanCase kPlans[] = {
    // 1853.632 basal, x 1.55, minus 500.
    {"WorkedExample", UserGender::male, 80, 180, QDate(1995, 1, 1), ActivityLevel::moderatelyActive, 500, 2373.1296},
    // The birthday later this year does not count yet: 29, not 30.
    {"BirthdayNotYetThisYear", UserGender::male, 80, 180, QDate(1995, 12, 1), ActivityLevel::moderatelyActive, 500,
     (88.362 + 13.397 * 80 + 4.799 * 180 - 5.677 * 29) * 1.55 - 500},
    {"SurplusRaisesTheCalories", UserGender::female, 60, 165, QDate(1995, 1, 1), ActivityLevel::sedentary, -300,
     (447.593 + 9.247 * 60 + 3.098 * 165 - 4.33 * 30) * 1.2 + 300},
    {"FemaleFloor", UserGender::female, 40, 150, QDate(1955, 1, 1), ActivityLevel::sedentary, 1000, 1200},
    {"MaleFloor", UserGender::male, 40, 150, QDate(1955, 1, 1), ActivityLevel::sedentary, 1000, 1500},
};
class NutritionPlanCalculation : public ::testing::TestWithParam<PlanCase> {};
TEST_P(NutritionPlanCalculation, KeepsTheFraction) {
    const PlanCase &c = GetParam();
    const auto plan = calculateNutritionPlan(c.activity, NutritionGoalType::lose_weight, NutritionNutrientRatio::standard,
                                             *body(c.gender, c.kg, c.cm, c.birth), c.deficit, kToday);
    EXPECT_NEAR(plan->calories, c.calories, 1e-9);
    EXPECT_EQ(plan->goal, NutritionGoalType::lose_weight);
    EXPECT_TRUE(plan->includeWorkoutCalories);
    EXPECT_FALSE(plan->eatingStyle);
}
INSTANTIATE_TEST_SUITE_P(Table, NutritionPlanCalculation, ::testing::ValuesIn(kPlans),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NutritionPlanCalculationInputs, AHeightOfAnotherKindIs170AndAMissingWeightFails) {
    auto b = body(UserGender::male, 80, 180, QDate(1995, 1, 1));
    b->height = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    const auto plan = calculateNutritionPlan(ActivityLevel::sedentary, NutritionGoalType::maintain_weight,
                                             NutritionNutrientRatio::highProtein, *b, 0, kToday);
    EXPECT_NEAR(plan->calories, (88.362 + 13.397 * 80 + 4.799 * 170 - 5.677 * 30) * 1.2, 1e-9);
    EXPECT_EQ(plan->nutrientRatio, NutritionNutrientRatio::highProtein);
    b->weight = TrackedValue::fromValueAndUnit(180, UnitCentimeters::instance());
    EXPECT_THROW(calculateNutritionPlan(ActivityLevel::sedentary, NutritionGoalType::maintain_weight,
                                        NutritionNutrientRatio::standard, *b, 0, kToday),
                 NutritionPlanCalculationError);
    b->weight.reset();
    EXPECT_THROW(calculateNutritionPlan(ActivityLevel::sedentary, NutritionGoalType::maintain_weight,
                                        NutritionNutrientRatio::standard, *b, 0, kToday),
                 NutritionPlanCalculationError);
}

}  // namespace nutrition_plan_calculation_test
