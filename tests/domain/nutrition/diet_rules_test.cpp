#include "domain/nutrition/diet_rules.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace diet_rules_test {

using namespace korvella;

TEST(DietRules, NoneAndStandard) {
    const DietRules &none = DietRules::forDietType(NutritionNutrientRatio::none);
    EXPECT_EQ(none.dietType, NutritionNutrientRatio::none);
    EXPECT_TRUE(none.restrictedFoods.isEmpty() && none.encouragedFoods.isEmpty() && none.foodRules.isEmpty());
    EXPECT_FALSE(none.netCarbLimit || none.minProteinPerKg);
    EXPECT_TRUE(none.description.isEmpty());

    const DietRules &standard = DietRules::forDietType(NutritionNutrientRatio::standard);
    EXPECT_TRUE(standard.restrictedFoods.isEmpty() && standard.encouragedFoods.isEmpty());
    EXPECT_EQ(standard.foodRules.size(), 4);
    EXPECT_EQ(&standard, &DietRules::forDietType(NutritionNutrientRatio::standard));
}

TEST(DietRules, OnlySixDietsCarryLimits) {
    for (const auto diet : EnumTraits<NutritionNutrientRatio>::values) {
        const DietRules &r = DietRules::forDietType(diet);
        EXPECT_EQ(r.dietType, diet);
        using R = NutritionNutrientRatio;
        const std::optional<double> carb = diet == R::lowCarb ? 50 : diet == R::keto ? 25 : diet == R::atkins ? 40
                                                                                                                 : std::optional<double>();
        const std::optional<double> protein = diet == R::highProtein ? 1.6
                                              : diet == R::carnivore ? 1.8
                                              : diet == R::dukan     ? 2.0
                                                                     : std::optional<double>();
        EXPECT_EQ(r.netCarbLimit, carb) << storedName(diet).toStdString();
        EXPECT_EQ(r.minProteinPerKg, protein) << storedName(diet).toStdString();
        if (diet != R::none) {
            EXPECT_FALSE(r.description.isEmpty());
        }
    }
}

TEST(DietRules, WordsAndRulesInTheirOrder) {
    EXPECT_EQ(DietRules::forDietType(NutritionNutrientRatio::vegan).encouragedFoods.first(), QStringLiteral("tofu"));
    EXPECT_EQ(DietRules::forDietType(NutritionNutrientRatio::fodmap).encouragedFoods.first(), QStringLiteral("rice"));
    EXPECT_EQ(DietRules::forDietType(NutritionNutrientRatio::dash).encouragedFoods.first(), QStringLiteral("fruits"));
    const DietRules &keto = DietRules::forDietType(NutritionNutrientRatio::keto);
    EXPECT_EQ(keto.restrictedFoods.size(), 20);
    EXPECT_EQ(keto.restrictedFoods.last(), QStringLiteral("crackers"));
    EXPECT_EQ(keto.encouragedFoods.size(), 16);
    const DietRules &whole30 = DietRules::forDietType(NutritionNutrientRatio::whole30);
    ASSERT_EQ(whole30.foodRules.size(), 6);
    EXPECT_EQ(whole30.foodRules[1],
              QStringLiteral("No recreating baked goods with approved ingredients (e.g., no \"paleo pancakes\")."));
    EXPECT_EQ(DietRules::forDietType(NutritionNutrientRatio::rawFood).foodRules.first(),
              QStringLiteral("Eat foods that are uncooked or heated below 118F (48C)."));
    EXPECT_EQ(DietRules::forDietType(NutritionNutrientRatio::scanadavian).description,
              QStringLiteral("Based on traditional Nordic eating patterns. Emphasizes fish, berries, root vegetables, "
                             "whole grains, and canola oil."));
}

}  // namespace diet_rules_test
