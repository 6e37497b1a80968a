#pragma once

// log_food and scan_food: food the model has already estimated, written into
// a meal of today's food log (log_food) or only previewed (scan_food), with
// today's calorie balance; log_food also judges each food against the diet
// and says when the user eats outside the eating window.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>
#include <vector>

namespace korvella {

class NutritionServiceProtocol;
class ToolArguments;
class UserServiceProtocol;


// One food as the model estimated it, read with its defaults.
struct FoodItemArgument {
    QString name = QStringLiteral("Unknown");
    QString quantity = QStringLiteral("1 serving");
    double calories = 0;
    double protein = 0;
    double carbs = 0;
    double fats = 0;
};

class LogFoodTool {
public:
    LogFoodTool() = delete;
    struct Arguments {
        std::vector<FoodItemArgument> foods;
        QString mealType = QStringLiteral("snacks");
    };
    // Every item is checked before any is used: more than 50 items, a name
    // over 200 units, a quantity over 100, more than 10,000 kcal or 1,000 g
    // of a macro refuse the whole call, naming the item and the field.
    static Arguments readArguments(ToolArguments &arguments);
    static QCoro::Task<Json> execute(Json arguments, NutritionServiceProtocol *nutrition, UserServiceProtocol *users);
};

class ScanFoodTool {
public:
    ScanFoodTool() = delete;
    // As log_food's; "quantity" stands in for a missing "quantity_string".
    static std::vector<FoodItemArgument> readArguments(ToolArguments &arguments);
    static QCoro::Task<Json> execute(Json arguments, NutritionServiceProtocol *nutrition, UserServiceProtocol *users);
};

}  // namespace korvella
