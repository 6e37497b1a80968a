#include "features/assistant/domain/tools/food_logging_tools.h"

#include "domain/nutrition/diet_rules.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "core/clock.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/nutrition/diet_compliance_service.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include <cmath>

namespace korvella {

namespace {

// Rounded to `decimals`, halves away from zero, as text ("-0" never).
QString fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) rounded = 0;
    return QString::number(rounded, 'f', decimals);
}

void refuseOver(double value, double limit, int index, const QString &name, const char *field, const char *unit) {
    if (!(value > limit)) return;
    throw ToolArgumentError(ToolArgumentError::Reason::outOfRange, field,
                            QStringLiteral("Food item %1 (%2): %3 must be at most %4 %5.")
                                .arg(index + 1)
                                .arg(name, QString::fromLatin1(field), QString::number(limit, 'f', 0),
                                     QString::fromLatin1(unit)));
}

std::vector<FoodItemArgument> readFoodItems(ToolArguments &arguments, bool quantityFallback) {
    std::vector<FoodItemArgument> out;
    const std::optional<Json> items = arguments.list("food_items");
    if (!items) return out;
    const std::string tool = arguments.tool();
    for (std::size_t i = 0; i < items->size(); ++i) {
        const Json &element = (*items)[i];
        if (!element.is_object()) {
            throw ToolArgumentError(ToolArgumentError::Reason::wrongKind, "food_items",
                                    QStringLiteral("food_items must hold maps."));
        }
        ToolArguments item(element, tool);
        FoodItemArgument food;
        if (auto name = item.text("name")) food.name = *name;
        if (auto quantity = item.text("quantity_string")) {
            food.quantity = *quantity;
        } else if (quantityFallback) {
            if (auto quantity = item.text("quantity")) food.quantity = *quantity;
        }
        // The bound is checked first, so the refusal names the item.
        auto amount = [&](const char *field, const char *unit) {
            const Json &raw = item.raw(field);
            if (raw.is_number()) refuseOver(raw.get<double>(), item.row(field).high, int(i), food.name, field, unit);
            return item.number(field).value_or(0);
        };
        food.calories = amount("calories", "kcal");
        food.protein = amount("protein", "g");
        food.carbs = amount("carbs", "g");
        food.fats = amount("fats", "g");
        out.push_back(std::move(food));
    }
    return out;
}

Json foodMap(const QString &name, const QString &quantity, double calories, double protein, double carbs, double fats) {
    Json food = Json::object();
    food["name"] = name.toStdString();
    food["quantity_string"] = quantity.toStdString();
    food["calories"] = calories;
    food["protein"] = protein;
    food["carbs"] = carbs;
    food["fats"] = fats;
    return food;
}

NutritionPlanPtr planOf(UserServiceProtocol &users) {
    const auto user = users.currentUser();
    return user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;
}

}  // namespace

LogFoodTool::Arguments LogFoodTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.foods = readFoodItems(arguments, false);
    if (auto meal = arguments.text("meal_type")) out.mealType = *meal;
    return out;
}

std::vector<FoodItemArgument> ScanFoodTool::readArguments(ToolArguments &arguments) {
    return readFoodItems(arguments, true);
}

QCoro::Task<Json> LogFoodTool::execute(Json arguments, NutritionServiceProtocol *nutritionService,
                                       UserServiceProtocol *userService) {
    try {
        ToolArguments reader(arguments, "log_food");
        const Arguments args = readArguments(reader);
        NutritionServiceProtocol &nutrition = requireService(nutritionService, QStringLiteral("the nutrition service"));
        UserServiceProtocol &users = requireService(userService, QStringLiteral("the user service"));
        const MealType mealType = fromString(std::string_view(args.mealType.toStdString()), MealType::snacks);
        const QDateTime now = appClock().now();
        const auto dayLog = nutrition.nutritionDayLogForDate(now);
        if (!dayLog) throw std::runtime_error("no day log for today");
        const MealLogItemPtr meal = dayLog->mealLogItemForType(mealType);
        std::vector<std::shared_ptr<ScannedFood>> entries;
        for (const FoodItemArgument &food : args.foods) {
            auto entry = ScannedFood::from(food.name, food.quantity, food.calories, food.carbs, food.fats, food.protein);
            entries.push_back(entry);
            meal->addFoodLog(entry);
        }
        if (!nutrition.saveNutritionDayLog(dayLog)) throw std::runtime_error("today's food log could not be saved");
        const NutritionPlanPtr plan = planOf(users);
        const double eaten = dayLog->getCaloriesEaten();
        const double target = plan ? plan->calories : 0;
        Json result = toolSuccess();
        result["items_logged"] = args.foods.size();
        result["meal_type"] = std::string(toString(mealType));
        Json foods = Json::array();
        for (const auto &e : entries) foods.push_back(foodMap(e->name, e->quantityString, e->calories, e->protein, e->carbs, e->fats));
        result["foods"] = std::move(foods);
        result["total_consumed_today"] = fixed(eaten, 0).toStdString();
        result["calorie_target"] = fixed(target, 0).toStdString();
        result["remaining_calories"] = fixed(target - eaten, 0).toStdString();
        const NutritionNutrientRatio diet = plan ? plan->nutrientRatio : NutritionNutrientRatio::standard;
        if (diet != NutritionNutrientRatio::standard && diet != NutritionNutrientRatio::none) {
            const double carbsToday = dayLog->getCarbsEaten();
            const DietComplianceService compliance;
            Json judged = Json::array();
            for (const auto &e : entries) {
                const FoodCompatibilityResult r =
                    compliance.checkFoodCompatibility(diet, e->name, e->carbs, carbsToday - e->carbs);
                Json map = Json::object();
                map["name"] = e->name.toStdString();
                map["compatibility"] = std::string(toString(r.compatibility));
                map["reason"] = r.reason.toStdString();
                if (r.suggestion) map["suggestion"] = r.suggestion->toStdString();
                judged.push_back(std::move(map));
            }
            result["diet_compatibility"] = std::move(judged);
            if (const auto limit = DietRules::forDietType(diet).netCarbLimit) {
                result["net_carbs_today"] = fixed(carbsToday, 1).toStdString();
                result["net_carb_limit"] = fixed(*limit, 0).toStdString();
            }
        }
        const EatingStyleConfigPtr style = plan ? plan->eatingStyleConfig : nullptr;
        if (style && mealType != MealType::water && !style->isCurrentlyInEatingWindow(now)) {
            result["outside_eating_window"] = true;
            if (style->eatingWindowStart && style->eatingWindowEnd) {
                result["eating_window_start"] = style->eatingWindowStart->toString().toStdString();
                result["eating_window_end"] = style->eatingWindowEnd->toString().toStdString();
            }
        }
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to log food: "), std::current_exception());
    }
}

QCoro::Task<Json> ScanFoodTool::execute(Json arguments, NutritionServiceProtocol *nutritionService,
                                        UserServiceProtocol *userService) {
    try {
        ToolArguments reader(arguments, "scan_food");
        const std::vector<FoodItemArgument> items = readArguments(reader);
        NutritionServiceProtocol &nutrition = requireService(nutritionService, QStringLiteral("the nutrition service"));
        UserServiceProtocol &users = requireService(userService, QStringLiteral("the user service"));
        Json foods = Json::array();
        for (const FoodItemArgument &f : items) foods.push_back(foodMap(f.name, f.quantity, f.calories, f.protein, f.carbs, f.fats));
        const auto dayLog = nutrition.nutritionDayLogForDate(appClock().now());
        if (!dayLog) throw std::runtime_error("no day log for today");
        const double eaten = dayLog->getCaloriesEaten();
        const NutritionPlanPtr plan = planOf(users);
        const double target = plan ? plan->calories : 0;
        Json result = toolSuccess();
        result["items_scanned"] = items.size();
        result["foods"] = std::move(foods);
        result["total_consumed_today"] = fixed(eaten, 0).toStdString();
        result["calorie_target"] = fixed(target, 0).toStdString();
        result["remaining_calories"] = fixed(target - eaten, 0).toStdString();
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to scan food: "), std::current_exception());
    }
}

}  // namespace korvella
