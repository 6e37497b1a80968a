#pragma once

// check_diet_compliance judges every food logged in the last days against
// the rules of the user's diet; get_eating_window_status tells whether the
// present moment lies in the eating window, whether today is a fasting or
// workout day and today's calorie target under the eating style. Both read
// only and never throw: a failure is an error result.

#include "domain/nutrition/nutrition_plan.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>

namespace korvella {

class NutritionServiceProtocol;
class ToolArguments;
class UserServiceProtocol;
class WorkoutPlanServiceProtocol;

class CheckDietComplianceTool {
public:
    CheckDietComplianceTool() = delete;

    struct Arguments {
        long long periodDays = 7;  // cut toward zero, clamped to 1 to 30
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, NutritionServiceProtocol &nutrition, UserServiceProtocol &users);
};

class GetEatingWindowStatusTool {
public:
    GetEatingWindowStatusTool() = delete;
    static QCoro::Task<Json> execute(UserServiceProtocol &users, WorkoutPlanServiceProtocol &plans);

    // Whether today's slot of the first week of the current plan holds a
    // workout; false without a plan, week or slot, and on any failure.
    static bool isWorkoutDay(WorkoutPlanServiceProtocol &plans, const QDateTime &now);
    // Whether `now` falls on a fasting or low-calorie day of `style`, by the
    // same day rules the effective calorie target follows.
    static bool isFastingDay(EatingStyle style, const EatingStyleConfigPtr &config, const QDateTime &now);
};

}  // namespace korvella
