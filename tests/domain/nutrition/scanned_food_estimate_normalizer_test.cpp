#include "domain/nutrition/scanned_food_estimate_normalizer.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace scanned_food_estimate_normalizer_test {

using namespace korvella;
namespace norm = korvella::ScannedFoodEstimateNormalizer;

namespace {
struct NormalizeCase {
    const char *label;
    const char *name;
    const char *quantity;
    double calories, carbs, fats, protein;
    const char *expectedQuantity;
    double expectedCalories, expectedCarbs;
};
void PrintTo(const NormalizeCase &c, std::ostream *os) { *os << c.label; }

class ScannedFoodNormalize : public ::testing::TestWithParam<NormalizeCase> {};
}  // namespace

TEST_P(ScannedFoodNormalize, ReEstimatesOnlyPlainLemonOrLimeWater) {
    const auto &c = GetParam();
    const auto v = norm::normalize(QString::fromUtf8(c.name), QString::fromUtf8(c.quantity), c.calories, c.carbs,
                                   c.fats, c.protein);
    EXPECT_EQ(v.quantityString, QString::fromUtf8(c.expectedQuantity));
    EXPECT_NEAR(v.calories, c.expectedCalories, 1e-9);
    EXPECT_NEAR(v.carbs, c.expectedCarbs, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScannedFoodNormalize,
    ::testing::Values(
        NormalizeCase{"Millilitres", "Lemon water", "500 ml", 0, 0, 0, 0, "2.1 cups", 5 * 500.0 / 240, 500.0 / 240},
        NormalizeCase{"Litre", "Lime Water", "1 l", 0, 0, 0, 0, "4.2 cups", 5 * 1000.0 / 240, 1000.0 / 240},
        NormalizeCase{"NoLeadingNumber", "Water with lemon", "a glass", 3, 1, 0, 0, "1 cup", 5, 1},
        NormalizeCase{"FluidOunces", "Water with lemon", "8 fl oz", 0, 0, 0, 0, "1 cup", 5, 1},
        NormalizeCase{"ZeroAmount", "Water with lemon", "0 ml", 0, 0, 0, 0, "1 cup", 5, 1},
        NormalizeCase{"Grams", "lemon-water", "250 g", 0, 0, 0, 0, "1 cup", 5 * 250.0 / 240, 250.0 / 240},
        NormalizeCase{"PlainCups", "LIME & water", " 2.5 cups", 0, 0, 0, 0, "2.5 cups", 12.5, 2.5},
        NormalizeCase{"Honey", "Lemon water with honey", "500 ml", 15, 4, 0, 0, "500 ml", 15, 4},
        NormalizeCase{"Lemonade", "Lemonade water", "500 ml", 15, 4, 0, 0, "500 ml", 15, 4},
        NormalizeCase{"NoCitrus", "Sparkling water", "500 ml", 0, 0, 0, 0, "500 ml", 0, 0},
        NormalizeCase{"TooManyCalories", "Lemon water", "500 ml", 30, 0, 0, 0, "500 ml", 30, 0},
        NormalizeCase{"BoundsInclusive", "Lemon water", "2 cups", 20, 5, 1, 1, "2 cups", 10, 2},
        NormalizeCase{"ReReadStaysPut", "Lime Water", "4.2 cups", 1000.0 / 48, 1000.0 / 240, 0, 0, "4.2 cups",
                      1000.0 / 48, 1000.0 / 240}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(ScannedFoodNormalize, NegativeAndNonFiniteAmountsBecomeZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto v = norm::normalize(QStringLiteral("Rice"), QStringLiteral("1 bowl"), nan, -3, inf, 12.5);
    EXPECT_EQ(v, (ScannedFoodValues{QStringLiteral("1 bowl"), 0, 12.5, 0, 0}));
}

TEST(ScannedFoodNormalize, LeadingQuantityNeedsDigitsFirst) {
    EXPECT_EQ(norm::leadingQuantity(QStringLiteral("  12.5ml")), 12.5);
    EXPECT_EQ(norm::leadingQuantity(QStringLiteral("3. cups")), 3.0);
    EXPECT_EQ(norm::leadingQuantity(QStringLiteral("-3 cups")), std::nullopt);
    EXPECT_EQ(norm::leadingQuantity(QStringLiteral("one cup")), std::nullopt);
    EXPECT_EQ(norm::cupServings(QStringLiteral("12 oz")), 1.5);
    EXPECT_EQ(norm::cupServings(QStringLiteral("3 liters")), 12.5);
    EXPECT_EQ(norm::cupServings(QStringLiteral("2 bowls")), 2.0);  // "l" inside a word is no unit
    EXPECT_EQ(norm::cupQuantity(0.5), QStringLiteral("0.5 cups"));
    EXPECT_EQ(norm::cupQuantity(0.96), QStringLiteral("1 cup"));
}

}  // namespace scanned_food_estimate_normalizer_test
