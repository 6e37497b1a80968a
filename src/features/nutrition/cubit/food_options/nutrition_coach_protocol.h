#pragma once

// What the food logging screens hand to the app-wide coach: a photo of a
// meal (the coach's food camera) and a description of food, typed or
// recorded, each for one meal of one day log.

#include "domain/nutrition/meal_log_item.h"

#include <QString>

namespace korvella {

class NutritionCoachProtocol {
public:
    virtual ~NutritionCoachProtocol() = default;
    // Whether the coach's food camera can open now.
    virtual bool canOpenNutritionCamera() const = 0;
    // Opens the food camera ("targetMeal", "nutritionDayLogItem").
    virtual void openNutritionCamera(MealLogItemPtr meal, NutritionDayLogItemPtr dayLog) = 0;
    // Sends the description ("description", "isAudio", "targetMeal",
    // "nutritionDayLogItem"); a recording's file belongs to the coach from here.
    virtual void describeFood(QString description, bool isAudio, MealLogItemPtr meal, NutritionDayLogItemPtr dayLog) = 0;
};

}  // namespace korvella
