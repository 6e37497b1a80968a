#pragma once

// The coach's view of the food log in numbers and its one write to the
// nutrition plan: get_nutrition_history sums each day log of a recent
// period, get_calorie_summary today's balance, and update_calorie_goal sets
// the plan's daily calorie target. None throws: a failure is an error result.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace korvella {

class NutritionServiceProtocol;
class ToolArguments;
class UserService;

class GetNutritionHistoryTool {
public:
    GetNutritionHistoryTool() = delete;

    struct Arguments {
        long long daysBack = 7;  // cut toward zero, clamped to the window limit
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, NutritionServiceProtocol &nutrition);
};

class GetCalorieSummaryTool {
public:
    GetCalorieSummaryTool() = delete;
    static QCoro::Task<Json> execute(NutritionServiceProtocol &nutrition);
};

class UpdateCalorieGoalTool {
public:
    UpdateCalorieGoalTool() = delete;

    struct Arguments {
        // Absent, or not above 0: not a goal (the tool answers so). A positive
        // goal outside 800 to 8000 kcal is refused here.
        std::optional<double> newCalorieGoal;
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, UserService &users);
};

}  // namespace korvella
