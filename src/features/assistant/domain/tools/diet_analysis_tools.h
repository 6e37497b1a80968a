#pragma once

// analyze_diet_patterns: the food log of the last one to four weeks set
// against the user's targets, as a list of insights (weekend against weekday
// eating, skipped meals, macros off target, calorie adherence, missed
// protein, day-to-day swings and the diet's own limits). Reads only; never
// throws: a failure is an error result.

#include "core/json.h"

#include <qcoro/qcorotask.h>

namespace korvella {

class NutritionServiceProtocol;
class ToolArguments;
class UserServiceProtocol;

class AnalyzeDietPatternsTool {
public:
    AnalyzeDietPatternsTool() = delete;

    struct Arguments {
        long long periodDays = 14;  // cut toward zero, clamped to 7 to 30
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, NutritionServiceProtocol &nutrition, UserServiceProtocol &users);
};

}  // namespace korvella
