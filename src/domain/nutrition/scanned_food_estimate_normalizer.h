#pragma once

// Clean-up of a coach estimate for a scanned food: negative and non-finite
// amounts become 0, and plain lemon or lime water is re-estimated from the
// number of cups in its quantity text.

#include <QString>

#include <optional>

namespace korvella {

struct ScannedFoodValues {
    QString quantityString;
    double calories = 0;
    double protein = 0;
    double carbs = 0;
    double fats = 0;
    bool operator==(const ScannedFoodValues &) const = default;
};

namespace ScannedFoodEstimateNormalizer {

ScannedFoodValues normalize(const QString &name, const QString &quantityString, double calories, double carbs,
                            double fats, double protein);

// Exposed for tests: the parts of the rule.
bool isUnsweetenedLemonOrLimeWater(const QString &name);
std::optional<double> leadingQuantity(const QString &text);
std::optional<double> cupServings(const QString &text);
QString cupQuantity(double cups);  // "1 cup", "0.5 cups", "2 cups"

}  // namespace ScannedFoodEstimateNormalizer
}  // namespace korvella
