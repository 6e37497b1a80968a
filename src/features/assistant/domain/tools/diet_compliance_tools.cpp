#include "features/assistant/domain/tools/diet_compliance_tools.h"

#include "domain/domain_enums.h"
#include "domain/nutrition/diet_rules.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "core/clock.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/nutrition/diet_compliance_service.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace korvella {

namespace diet_compliance_tools_impl {
namespace {

constexpr qint64 kComplianceDayMSecs = 24LL * 60 * 60 * 1000;
constexpr std::array<const char *, 7> kComplianceDayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                             "Friday", "Saturday", "Sunday"};

NutritionPlanPtr compliancePlanOf(const UserServiceProtocol &users) {
    const auto user = users.currentUser();
    if (!user || !user->bodyMetrics) throw std::runtime_error("the user is not loaded");
    return user->bodyMetrics->nutritionPlan;
}

Json complianceTexts(const QStringList &list) {
    Json out = Json::array();
    for (const QString &item : list) out.push_back(item.toStdString());
    return out;
}

}  // namespace
}  // namespace diet_compliance_tools_impl

using namespace diet_compliance_tools_impl;

CheckDietComplianceTool::Arguments CheckDietComplianceTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto days = arguments.wholeNumber("days_back")) out.periodDays = *days;
    return out;
}

QCoro::Task<Json> CheckDietComplianceTool::execute(Json arguments, NutritionServiceProtocol &nutrition,
                                                   UserServiceProtocol &users) {
    try {
        ToolArguments reader(arguments, "check_diet_compliance");
        const Arguments args = readArguments(reader);
        const NutritionPlanPtr plan = compliancePlanOf(users);
        const NutritionNutrientRatio diet = plan ? plan->nutrientRatio : NutritionNutrientRatio::standard;
        const QString dietName = storedName(diet);
        Json result = toolSuccess();
        result["diet_type"] = dietName.toStdString();
        if (diet == NutritionNutrientRatio::standard || diet == NutritionNutrientRatio::none) {
            result["message"] =
                "User is on a standard/unrestricted diet. No specific compliance rules apply. All foods "
                "are acceptable.";
            co_return result;
        }
        const QDateTime now = appClock().now();
        std::vector<NutritionDayLogItemPtr> days;
        for (const auto &log :
             nutrition.returnNutritionDayLogsBetween(now, now.addMSecs(-args.periodDays * kComplianceDayMSecs))) {
            if (log && !log->hasNoLogs()) days.push_back(log);
        }
        result["period_days"] = args.periodDays;
        if (days.empty()) {
            result["total_days_logged"] = 0;
            result["message"] =
                (QStringLiteral("No food has been logged in the past ") + QString::number(args.periodDays) +
                 QStringLiteral(" days. Cannot assess diet compliance without data."))
                    .toStdString();
            co_return result;
        }

        std::vector<Json> foods;
        double carbs = 0;
        for (const auto &day : days) {
            for (const MealLogItemPtr &meal : {day->breakfast, day->lunch, day->dinner, day->snacks}) {
                for (const FoodLogItemPtr &entry : meal->foodLogs) {
                    if (!entry) continue;
                    foods.push_back(Json{{"name", entry->getTitle().toStdString()},
                                         {"carbs", entry->getCarbs()},
                                         {"protein", entry->getProtein()},
                                         {"fat", entry->getFat()}});
                    carbs += entry->getCarbs();
                }
            }
        }
        const double average = carbs / double(days.size());
        const DailyDietCompliance compliance = DietComplianceService().calculateDailyCompliance(diet, foods, average);
        const DietRules &rules = DietRules::forDietType(diet);

        QStringList recommendations;
        const double s = compliance.score;
        if (s >= 0.9) {
            recommendations << QStringLiteral("Excellent compliance with your ") + dietName +
                                   QStringLiteral(" diet! Keep it up.");
        } else if (s >= 0.7) {
            recommendations << QStringLiteral("Good compliance overall. A few adjustments could improve adherence.");
        } else if (s >= 0.5) {
            recommendations << QStringLiteral(
                "Moderate compliance. Review the violations below and try to substitute problematic foods.");
        } else {
            recommendations << QStringLiteral("Low compliance with your ") + dietName +
                                   QStringLiteral(
                                       " diet. Consider whether this diet type still aligns with your goals, "
                                       "or focus on reducing restricted foods.");
        }
        if (rules.netCarbLimit && average > *rules.netCarbLimit) {
            recommendations << QStringLiteral("Your average daily net carbs (") + fixedDecimals(average, 0) +
                                   QStringLiteral("g) exceed the ") + fixedDecimals(*rules.netCarbLimit, 0) +
                                   QStringLiteral("g limit. Focus on reducing starchy and sugary foods.");
        }

        result["total_days_logged"] = (long long)days.size();
        result["total_food_items"] = (long long)foods.size();
        result["compliance_score"] = fixedDecimals(s * 100, 0).toLongLong();
        result["compatible_count"] = compliance.compatibleCount;
        result["caution_count"] = compliance.cautionCount;
        result["incompatible_count"] = compliance.incompatibleCount;
        result["violations"] = complianceTexts(compliance.violations);
        result["diet_rules"] = complianceTexts(rules.foodRules);
        result["recommendations"] = complianceTexts(recommendations);
        result["net_carbs_avg_daily"] = fixedDecimals(average, 1).toStdString();
        if (rules.netCarbLimit) result["max_net_carbs_limit"] = *rules.netCarbLimit;
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to check diet compliance: "), std::current_exception());
    }
}

bool GetEatingWindowStatusTool::isWorkoutDay(WorkoutPlanServiceProtocol &plans, const QDateTime &now) {
    try {
        const auto plan = plans.workoutPlan();
        if (!plan || plan->schedule.empty() || !plan->schedule.front()) return false;
        // Sunday 0 ... Saturday 6.
        const auto day = plan->schedule.front()->returnWorkoutPlanDay(now.toLocalTime().date().dayOfWeek() % 7);
        return day && !day->workouts().empty();
    } catch (...) {
        return false;
    }
}

bool GetEatingWindowStatusTool::isFastingDay(EatingStyle style, const EatingStyleConfigPtr &config,
                                             const QDateTime &now) {
    switch (style) {
        case EatingStyle::fiveTwo:
        case EatingStyle::eatStopEat: {
            if (!config || !config->fastingDays) return false;
            const int weekday = now.toLocalTime().date().dayOfWeek();
            return std::find(config->fastingDays->begin(), config->fastingDays->end(), weekday) !=
                   config->fastingDays->end();
        }
        case EatingStyle::alternateDay:
            // The effective calorie target's own day count, so both always name the same days.
            return DietComplianceService::alternateDayNumber(now) % 2 != 0;
        default: return false;
    }
}

QCoro::Task<Json> GetEatingWindowStatusTool::execute(UserServiceProtocol &users, WorkoutPlanServiceProtocol &plans) {
    try {
        const NutritionPlanPtr plan = compliancePlanOf(users);
        if (!plan) co_return Json{{"status", "no_eating_style"}, {"message", "No nutrition plan configured."}};
        if (!plan->eatingStyle || *plan->eatingStyle == EatingStyle::standard) {
            co_return Json{
                {"status", "no_eating_style"},
                {"eating_style", "standard"},
                {"message", "No specific eating style configured. The user eats without time restrictions."}};
        }
        const EatingStyle style = *plan->eatingStyle;
        const EatingStyleConfigPtr config = plan->eatingStyleConfig;
        const QDateTime now = appClock().now();
        const bool inWindow = config ? config->isCurrentlyInEatingWindow(now) : true;
        const bool workoutDay = isWorkoutDay(plans, now);
        const double effective =
            DietComplianceService().effectiveCalorieTarget(config, now, workoutDay, plan->calories);
        const bool fastingDay = isFastingDay(style, config, now);

        Json result = toolSuccess();
        result["eating_style"] = storedName(style).toStdString();
        result["currently_fasting"] = !inWindow || fastingDay;
        result["currently_in_eating_window"] = inWindow;
        result["effective_calorie_target"] = effective;
        result["base_calorie_target"] = plan->calories;
        result["is_fasting_day"] = fastingDay;
        result["is_workout_day"] = workoutDay;
        if (config && config->eatingWindowStart) {
            result["eating_window_start"] = config->eatingWindowStart->toString().toStdString();
        }
        if (config && config->eatingWindowEnd)
            result["eating_window_end"] = config->eatingWindowEnd->toString().toStdString();
        if (config && config->fastingDays && !config->fastingDays->empty()) {
            Json names = Json::array();
            for (int day : *config->fastingDays) {
                if (day >= 1 && day <= 7) names.push_back(kComplianceDayNames[std::size_t(day - 1)]);
            }
            result["fasting_days"] = std::move(names);
        }
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get eating window status: "), std::current_exception());
    }
}

}  // namespace korvella
