#include "features/home/cubit/cards/nutrition_card_content.h"

#include "core/extensions.h"
#include "core/number_formatters.h"
#include "domain/nutrition/meal_log_item.h"
#include "l10n/translations.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

constexpr QRgb kCard = 0xFF2D2D68;
constexpr QRgb kCyan = 0xFF00BCD4;
constexpr QRgb kOrange = 0xFFFF9800;
constexpr QRgb kOrangeAccent = 0xFFFFAB40;

double finiteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

QString wholeGrams(double grams) { return QString::number(static_cast<long long>(std::trunc(grams))); }

}  // namespace

double NutritionOverviewContent::remaining() const { return dailyCalorieGoal - caloriesEaten + caloriesBurned; }

QString NutritionOverviewContent::remainingText() const {
    const double r = remaining();
    if (!std::isfinite(r)) return integerNumberFormatter().format(0LL);
    return integerNumberFormatter().format(static_cast<long long>(std::llround(std::abs(r))));
}

QString NutritionOverviewContent::remainingLabel() const {
    return over() ? Translations().kcal_over(QString()) : Translations().kcal_left(QString());
}

QColor NutritionOverviewContent::remainingColour() const { return QColor::fromRgba(over() ? kOrange : 0xFFFFFFFF); }

QColor NutritionOverviewContent::remainingLabelColour() const {
    return QColor::fromRgba(over() ? kOrangeAccent : 0xFFFFFFFF);
}

double NutritionOverviewContent::ringFraction() const {
    if (!(dailyCalorieGoal != 0)) return 0;
    const double f = (dailyCalorieGoal - (caloriesEaten - caloriesBurned)) / dailyCalorieGoal;
    if (std::isnan(f)) return 0;
    return std::clamp(f, 0.0, 1.0);
}

double MacroProgressBar::fraction() const {
    const double c = finiteOrZero(consumed);
    const double g = finiteOrZero(goal);
    return g > 0 ? std::clamp(c / g, 0.0, 1.0) : 0.0;
}

QString MacroProgressBar::text() const {
    return wholeGrams(finiteOrZero(consumed)) + QStringLiteral("g / ") + wholeGrams(finiteOrZero(goal)) +
           QStringLiteral("g");
}

QVariantMap MacroProgressBar::toVariant() const {
    return {{QStringLiteral("label"), label},
            {QStringLiteral("fraction"), fraction()},
            {QStringLiteral("text"), text()}};
}

QString MealSummaryRow::caloriesTextFor(double calories) {
    const double c = finiteOrZero(calories);
    return integerNumberFormatter().format(static_cast<long long>(std::llround(c))) + QLatin1Char(' ') +
           Translations().caloriesSymbol();
}

IconGlyph MealSummaryRow::icon(MealType type) {
    switch (type) {
    case MealType::breakfast: return IconFonts::icon(IconStyle::material, icons::breakfastDining, 14);
    case MealType::lunch: return IconFonts::icon(IconStyle::material, icons::lunchDining, 14);
    case MealType::dinner: return IconFonts::icon(IconStyle::material, icons::dinnerDining, 14);
    case MealType::snacks: return IconFonts::icon(IconStyle::material, icons::fastfood, 14);
    case MealType::water: break;
    }
    return IconFonts::icon(IconStyle::material, icons::localDrink, 14);
}

QVariantMap MealSummaryRow::toVariant() const {
    return {{QStringLiteral("mealId"), QString::fromLatin1(toString(mealType).data(), qsizetype(toString(mealType).size()))},
            {QStringLiteral("label"), MealTypeExtensions::returnLabel(mealType)},
            {QStringLiteral("caloriesText"), caloriesText},
            {QStringLiteral("icon"), QVariant::fromValue(icon(mealType))},
            // The four rows read as one outlined list: the first has the
            // rounded top corners, the last the bottom line and corners.
            {QStringLiteral("first"), mealType == MealType::breakfast},
            {QStringLiteral("last"), mealType == MealType::snacks}};
}

namespace nutrition_card {
QColor cardColour() { return QColor::fromRgba(kCard); }
QColor topPanelColour() { return ColorBrightness::lighten(cardColour(), 0.2); }
QColor mealBorderColour() { return ColorBrightness::lighten(cardColour(), 0.1); }
QColor accentColour() { return QColor::fromRgba(kCyan); }
}  // namespace nutrition_card

}  // namespace korvella
