#pragma once

// recalculate_nutrition: five adjustments that only suggest a calorie target
// or a diet against the user's nutrition plan, and three that change the
// plan and store the user (switching the diet, setting the eating window,
// calorie cycling on or off). Never throws: a failure is an error result.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

namespace korvella {

class ToolArguments;
class UserService;

class RecalculateNutritionTool {
public:
    RecalculateNutritionTool() = delete;

    struct Arguments {
        QString adjustment;  // as received ("" when absent)
        QString reason;
        // switch_diet
        std::optional<QString> newDietType;
        // adjust_eating_window: hours 0-23, minutes 0-59 (others are refused)
        std::optional<long long> startHour;
        long long startMinute = 0;
        std::optional<long long> endHour;
        long long endMinute = 0;
        // toggle_calorie_cycling: kcal, 0 to 2000
        bool enabled = false;
        double surplus = 300;
        double deficit = 300;
    };
    // The pure argument step: "adjustment" and "reason", then what that
    // adjustment (compared without case) reads. Throws ToolArgumentError.
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, UserService &users);
};

}  // namespace korvella
