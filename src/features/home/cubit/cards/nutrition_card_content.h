#pragma once

// What the nutrition card's summary shows, from plain numbers: the calorie
// ring (the calories left or over after today's workouts, and how full the
// ring is), the three macro bars and the four meal rows.

#include "domain/domain_enums.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QString>
#include <QVariantMap>

namespace korvella {

struct NutritionOverviewContent {
    double dailyCalorieGoal = 0;
    double caloriesBurned = 0;
    double caloriesEaten = 0;
    double breakfastCalories = 0;
    double lunchCalories = 0;
    double dinnerCalories = 0;
    double snacksCalories = 0;
    double carbsEaten = 0;
    double proteinEaten = 0;
    double fatEaten = 0;
    double dailyCarbGoal = 0;
    double dailyProteinGoal = 0;
    double dailyFatGoal = 0;

    bool operator==(const NutritionOverviewContent &) const = default;

    // goal − eaten + burned.
    double remaining() const;
    // |remaining| rounded to a whole number in the locale's digits; never a sign.
    QString remainingText() const;
    bool over() const { return remaining() < 0; }
    // " left" or " over".
    QString remainingLabel() const;
    // White, or orange when over (the label in orange-accent).
    QColor remainingColour() const;
    QColor remainingLabelColour() const;
    // (goal − (eaten − burned)) ÷ goal limited to 0..1; 0 for a goal of 0 or
    // any result that is not a number.
    double ringFraction() const;
};

// One macro's bar: its fraction of the goal and its "45g / 150g" text.
struct MacroProgressBar {
    QString label;
    double consumed = 0;
    double goal = 0;

    // consumed ÷ goal limited to 0..1 when goal > 0, else 0; a value that is
    // infinite or not a number counts as 0.
    double fraction() const;
    // Both numbers truncated to whole grams.
    QString text() const;
    QVariantMap toVariant() const;
};

// One meal's row of the meal list.
struct MealSummaryRow {
    MealType mealType = MealType::breakfast;
    QString caloriesText;

    // The calories rounded, in the locale's digits without grouping, a space
    // and the energy symbol ("412 kcal").
    static QString caloriesTextFor(double calories);
    static IconGlyph icon(MealType type);
    QVariantMap toVariant() const;
};

namespace nutrition_card {
// The home card's panel colour and the shades the summary draws with.
QColor cardColour();
QColor topPanelColour();   // the card lightened by 0.2
QColor mealBorderColour(); // the card lightened by 0.1
QColor accentColour();     // the ring's progress, the bars, the meal calories
}  // namespace nutrition_card

}  // namespace korvella
