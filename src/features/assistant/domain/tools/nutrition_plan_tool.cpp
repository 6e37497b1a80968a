#include "features/assistant/domain/tools/nutrition_plan_tool.h"

#include "domain/domain_enums.h"
#include "domain/enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/user/user_service.h"

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace nutrition_plan_tool_impl {
namespace {

const char *const kRecalculateNote =
    "To apply changes, use update_calorie_goal or advise the user to update their nutrition settings.";

std::string planWholeText(double value) { return fixedDecimals(value, 0).toStdString(); }

struct PlanMacros {
    double carbs = 0;
    double protein = 0;
    double fat = 0;
};

PlanMacros planMacrosOf(double calories, double carbFraction, double proteinFraction, double fatFraction) {
    return {carbFraction * calories / 4, proteinFraction * calories / 4, fatFraction * calories / 9};
}

Json planSuggestion(const NutritionPlan &plan, const RecalculateNutritionTool::Arguments &args,
                    double suggestedCalories, NutritionNutrientRatio suggestedDiet) {
    const auto &ratio = plan.nutrientRatioArray;
    const PlanMacros grams = planMacrosOf(plan.calories, ratio[0], ratio[1], ratio[2]);
    Json current = Json::object();
    current["calories"] = planWholeText(plan.calories);
    current["protein"] = planWholeText(grams.protein);
    current["carbs"] = planWholeText(grams.carbs);
    current["fat"] = planWholeText(grams.fat);
    current["ratio"] = storedName(plan.nutrientRatio).toStdString();
    current["goal"] = storedName(plan.goal).toStdString();
    Json result = toolSuccess();
    result["current_plan"] = std::move(current);
    result["suggested_adjustment"] = args.adjustment.toStdString();
    result["suggested_calories"] = planWholeText(suggestedCalories);
    result["suggested_ratio"] = storedName(suggestedDiet).toStdString();
    result["reason"] = args.reason.toStdString();
    result["note"] = kRecalculateNote;
    return result;
}

QCoro::Task<Json> switchDiet(RecalculateNutritionTool::Arguments args, UserService &users, NutritionPlanPtr held) {
    NutritionPlan &plan = *held;
    if (!args.newDietType || args.newDietType->isEmpty()) {
        co_return toolError(QStringLiteral("Missing required parameter: new_diet_type"));
    }
    const std::string name = args.newDietType->toStdString();
    const std::optional<NutritionNutrientRatio> diet = tryFromString<NutritionNutrientRatio>(name);
    if (!diet) {
        QStringList names;
        for (NutritionNutrientRatio value : EnumTraits<NutritionNutrientRatio>::values) names << storedName(value);
        co_return toolError(QStringLiteral("Invalid diet type \"") + *args.newDietType +
                            QStringLiteral("\". Valid types: ") + names.join(QStringLiteral(", ")));
    }
    const NutritionNutrientRatio previous = plan.nutrientRatio;
    const std::array<double, 3> ratio = NutritionNutrientRatioExtension::ratio(*diet);
    plan.nutrientRatio = *diet;
    plan.nutrientRatioArray = {ratio[0], ratio[1], ratio[2]};
    co_await users.saveUserInDatabaseAsync();
    const PlanMacros grams = planMacrosOf(plan.calories, ratio[0], ratio[1], ratio[2]);
    Json result = toolSuccess();
    result["adjustment"] = "switch_diet";
    result["previous_diet"] = storedName(previous).toStdString();
    result["new_diet"] = storedName(*diet).toStdString();
    result["new_macros"] = Json{{"carbs", planWholeText(grams.carbs)},
                                {"protein", planWholeText(grams.protein)},
                                {"fat", planWholeText(grams.fat)}};
    result["calories"] = planWholeText(plan.calories);
    result["reason"] = args.reason.toStdString();
    co_return result;
}

QCoro::Task<Json> adjustEatingWindow(RecalculateNutritionTool::Arguments args, UserService &users,
                                     NutritionPlanPtr held) {
    NutritionPlan &plan = *held;
    if (!args.startHour || !args.endHour) {
        co_return toolError(QStringLiteral("Missing required parameters: start_hour and end_hour"));
    }
    EatingStyleConfigPtr config = plan.eatingStyleConfig;
    if (!config) config = EatingStyleConfig::defaultConfigForStyle(plan.eatingStyle.value_or(EatingStyle::if_16_8));
    config->eatingWindowStart = TimeOfDay{int(*args.startHour), int(args.startMinute)};
    config->eatingWindowEnd = TimeOfDay{int(*args.endHour), int(args.endMinute)};
    plan.eatingStyleConfig = config;
    if (!plan.eatingStyle || *plan.eatingStyle == EatingStyle::standard) {
        plan.eatingStyle = EatingStyle::if_16_8;
        config->style = EatingStyle::if_16_8;
    }
    co_await users.saveUserInDatabaseAsync();
    Json result = toolSuccess();
    result["adjustment"] = "adjust_eating_window";
    result["eating_style"] = storedName(*plan.eatingStyle).toStdString();
    result["eating_window"] = Json{{"start", config->eatingWindowStart->toString().toStdString()},
                                   {"end", config->eatingWindowEnd->toString().toStdString()}};
    result["reason"] = args.reason.toStdString();
    co_return result;
}

QCoro::Task<Json> toggleCalorieCycling(RecalculateNutritionTool::Arguments args, UserService &users,
                                       NutritionPlanPtr held) {
    NutritionPlan &plan = *held;
    Json result = toolSuccess();
    result["adjustment"] = "toggle_calorie_cycling";
    if (args.enabled) {
        auto config = std::make_shared<EatingStyleConfig>();
        config->style = EatingStyle::calorieCycling;
        config->highCalDaySurplus = args.surplus;
        config->lowCalDayDeficit = args.deficit;
        plan.eatingStyle = EatingStyle::calorieCycling;
        plan.eatingStyleConfig = config;
        co_await users.saveUserInDatabaseAsync();
        result["enabled"] = true;
        result["high_day_calories"] = planWholeText(plan.calories + args.surplus);
        result["low_day_calories"] = planWholeText(plan.calories - args.deficit);
        result["base_calories"] = planWholeText(plan.calories);
        result["surplus"] = planWholeText(args.surplus);
        result["deficit"] = planWholeText(args.deficit);
    } else {
        plan.eatingStyle = EatingStyle::standard;
        plan.eatingStyleConfig.reset();
        co_await users.saveUserInDatabaseAsync();
        result["enabled"] = false;
        result["base_calories"] = planWholeText(plan.calories);
    }
    result["reason"] = args.reason.toStdString();
    co_return result;
}

}  // namespace
}  // namespace nutrition_plan_tool_impl

using namespace nutrition_plan_tool_impl;

RecalculateNutritionTool::Arguments RecalculateNutritionTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.adjustment = arguments.text("adjustment").value_or(QString());
    out.reason = arguments.text("reason").value_or(QString());
    const QString adjustment = out.adjustment.toLower();
    if (adjustment == QLatin1String("switch_diet")) {
        out.newDietType = arguments.text("new_diet_type");
    } else if (adjustment == QLatin1String("adjust_eating_window")) {
        out.startHour = arguments.wholeNumber("start_hour");
        out.startMinute = arguments.wholeNumber("start_minute").value_or(0);
        out.endHour = arguments.wholeNumber("end_hour");
        out.endMinute = arguments.wholeNumber("end_minute").value_or(0);
    } else if (adjustment == QLatin1String("toggle_calorie_cycling")) {
        out.enabled = arguments.flag("enabled").value_or(false);
        if (out.enabled) {
            out.surplus = arguments.number("surplus").value_or(300);
            out.deficit = arguments.number("deficit").value_or(300);
        }
    }
    return out;
}

QCoro::Task<Json> RecalculateNutritionTool::execute(Json arguments, UserService &users) {
    try {
        ToolArguments reader(arguments, "recalculate_nutrition");
        const Arguments args = readArguments(reader);
        const auto user = users.currentUser();
        if (!user || !user->bodyMetrics) throw std::runtime_error("the user is not loaded");
        // Held for the whole call: the plan is changed in place.
        const NutritionPlanPtr plan = user->bodyMetrics->nutritionPlan;
        if (!plan) co_return toolError(QStringLiteral("User has no nutrition plan set up."));
        if (plan->nutrientRatioArray.size() < 3)
            throw std::runtime_error("the macro ratio has fewer than three fractions");
        const double calories = plan->calories;
        const QString adjustment = args.adjustment.toLower();
        if (adjustment == QLatin1String("switch_diet")) co_return co_await switchDiet(args, users, plan);
        if (adjustment == QLatin1String("adjust_eating_window"))
            co_return co_await adjustEatingWindow(args, users, plan);
        if (adjustment == QLatin1String("toggle_calorie_cycling")) {
            co_return co_await toggleCalorieCycling(args, users, plan);
        }
        if (adjustment == QLatin1String("increase_protein")) {
            co_return planSuggestion(*plan, args, calories, NutritionNutrientRatio::highProtein);
        }
        if (adjustment == QLatin1String("low_carb")) {
            co_return planSuggestion(*plan, args, calories, NutritionNutrientRatio::lowCarb);
        }
        if (adjustment == QLatin1String("increase_calories")) {
            co_return planSuggestion(*plan, args, calories + 200, plan->nutrientRatio);
        }
        if (adjustment == QLatin1String("decrease_calories")) {
            co_return planSuggestion(*plan, args, std::clamp(calories - 200, 1200.0, 5000.0), plan->nutrientRatio);
        }
        // "maintenance" and any other text, the empty one included.
        co_return planSuggestion(*plan, args, calories, plan->nutrientRatio);
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to recalculate nutrition: "), std::current_exception());
    }
}

}  // namespace korvella
