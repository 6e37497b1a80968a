#include "features/assistant/domain/tools/nutrition_summary_tools.h"

#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "core/clock.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"

#include <cmath>
#include <stdexcept>

namespace korvella {

namespace nutrition_summary_tools_impl {
namespace {

constexpr qint64 kSummaryDayMSecs = 24LL * 60 * 60 * 1000;

// Halves away from zero. A stored amount no real food log reaches fails the
// tool rather than wrapping.
long long summaryWhole(double value) {
    const double rounded = std::round(value);
    if (!std::isfinite(rounded) || std::fabs(rounded) > 9e15)
        throw std::runtime_error("a stored amount is out of range");
    return static_cast<long long>(rounded);
}

Json summaryRoundedOrNull(const std::optional<double> &value) {
    return value ? Json(summaryWhole(*value)) : Json(nullptr);
}

Json summaryOfDay(const NutritionDayLogItem &log) {
    Json summary = Json::object();
    summary["calories_eaten"] = summaryWhole(log.getCaloriesEaten());
    summary["protein"] = summaryWhole(log.getProteinEaten());
    summary["carbs"] = summaryWhole(log.getCarbsEaten());
    summary["fat"] = summaryWhole(log.getFatEaten());
    summary["calorie_target"] = summaryRoundedOrNull(log.plannedCalories);
    summary["has_logs"] = !log.hasNoLogs();
    return summary;
}

}  // namespace
}  // namespace nutrition_summary_tools_impl

using namespace nutrition_summary_tools_impl;

GetNutritionHistoryTool::Arguments GetNutritionHistoryTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto days = arguments.wholeNumber("days_back")) out.daysBack = *days;
    return out;
}

QCoro::Task<Json> GetNutritionHistoryTool::execute(Json arguments, NutritionServiceProtocol &nutrition) {
    try {
        ToolArguments reader(arguments, "get_nutrition_history");
        const Arguments args = readArguments(reader);
        const QDateTime now = appClock().now();
        const QDateTime start = now.addMSecs(-args.daysBack * kSummaryDayMSecs);
        Json summaries = Json::array();
        long long logged = 0;
        for (const auto &log : nutrition.returnNutritionDayLogsBetween(now, start)) {
            if (!log) continue;
            summaries.push_back(summaryOfDay(*log));
            if (!log->hasNoLogs()) ++logged;
        }
        Json result = toolSuccess();
        result["period_days"] = args.daysBack;
        result["days_logged"] = logged;
        result["daily_summaries"] = std::move(summaries);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get nutrition history: "), std::current_exception());
    }
}

QCoro::Task<Json> GetCalorieSummaryTool::execute(NutritionServiceProtocol &nutrition) {
    try {
        const auto log = nutrition.nutritionDayLogForDate(appClock().now());
        if (!log) throw std::runtime_error("today's food log could not be read");
        const long long consumed = summaryWhole(log->getCaloriesEaten());
        Json result = toolSuccess();
        result["calories_consumed"] = consumed;
        if (log->plannedCalories) {
            const long long target = summaryWhole(*log->plannedCalories);
            result["calorie_target"] = target;
            result["calories_remaining"] = target - consumed;
        } else {
            result["calorie_target"] = nullptr;
            result["calories_remaining"] = nullptr;
        }
        result["protein"] = summaryWhole(log->getProteinEaten());
        result["carbs"] = summaryWhole(log->getCarbsEaten());
        result["fat"] = summaryWhole(log->getFatEaten());
        result["has_logs"] = !log->hasNoLogs();
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get calorie summary: "), std::current_exception());
    }
}

UpdateCalorieGoalTool::Arguments UpdateCalorieGoalTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    const Json &raw = arguments.raw("new_calorie_goal");
    if (raw.is_null()) return out;
    // Zero or below is answered as no goal at all; any other number must lie
    // in the row's range (the goal is a fact about the user).
    if (raw.is_number() && std::isfinite(raw.get<double>()) && raw.get<double>() <= 0) {
        out.newCalorieGoal = raw.get<double>();
        return out;
    }
    out.newCalorieGoal = arguments.number("new_calorie_goal");
    return out;
}

QCoro::Task<Json> UpdateCalorieGoalTool::execute(Json arguments, UserService &users) {
    try {
        ToolArguments reader(arguments, "update_calorie_goal");
        const Arguments args = readArguments(reader);
        if (!args.newCalorieGoal || *args.newCalorieGoal <= 0) {
            co_return toolError(QStringLiteral("Invalid calorie goal. Must be a positive number."));
        }
        const auto user = users.currentUser();
        if (!user || !user->bodyMetrics) throw std::runtime_error("the user is not loaded");
        // Without a plan there is no target to set: saying it was set would
        // be false.
        if (!user->bodyMetrics->nutritionPlan)
            co_return toolError(QStringLiteral("User has no nutrition plan set up."));
        users.setUserTargetCalories(*args.newCalorieGoal);
        co_await users.saveUserInDatabaseAsync();
        Json result = toolSuccess();
        result["new_calorie_goal"] = summaryWhole(*args.newCalorieGoal);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to update calorie goal: "), std::current_exception());
    }
}

}  // namespace korvella
