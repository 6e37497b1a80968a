#pragma once

// Arguments records of the nutrition routes.

#include "navigation/route_args.h"

#include <memory>

namespace korvella {
class Food;
class FoodLogItem;
class LoggedCalories;
class MealLogItem;
class NutritionDayLogItem;
enum class NutritionNutrientRatio;
}  // namespace korvella

namespace korvella::router {

struct AddCustomFoodRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(AddCustomFoodRouteArgs, "AddCustomFoodRoute", true);
    RouteKey key{};
    std::shared_ptr<Food> food{};   // none: a new custom food
};

struct AddFoodOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(AddFoodOptionsRouteArgs, "AddFoodOptionsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<MealLogItem>> targetMeal;
    Required<std::shared_ptr<NutritionDayLogItem>> nutritionDayLogItem;
};

struct CustomFoodsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(CustomFoodsRouteArgs, "CustomFoodsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<MealLogItem>> targetMeal;
    Required<std::shared_ptr<NutritionDayLogItem>> nutritionDayLogItem;
};

struct FoodLogOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(FoodLogOptionsRouteArgs, "FoodLogOptionsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<FoodLogItem>> foodLogItem;
    Required<std::shared_ptr<MealLogItem>> mealLogItem;
    Required<std::shared_ptr<NutritionDayLogItem>> nutritionDayLogItem;
};

struct MacronutrientRatioSelectionRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(MacronutrientRatioSelectionRouteArgs, "MacronutrientRatioSelectionRoute", false);
    RouteKey key{};
    Required<NutritionNutrientRatio> currentNutrientRatio;
};

struct NutritionDetailRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(NutritionDetailRouteArgs, "NutritionDetailRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<Food>> food;
    Required<std::shared_ptr<MealLogItem>> targetMeal;
    Required<std::shared_ptr<NutritionDayLogItem>> nutritionDayLogItem;
    std::shared_ptr<FoodLogItem> foodLogItem{};   // the earlier entry when addPastFood
    Required<bool> addPastFood;
};

struct QuickAddRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(QuickAddRouteArgs, "QuickAddRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<MealLogItem>> targetMeal;
    Required<std::shared_ptr<NutritionDayLogItem>> nutritionDayLogItem;
    std::shared_ptr<LoggedCalories> loggedCalories{};
};

struct SearchFoodsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(SearchFoodsRouteArgs, "SearchFoodsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<MealLogItem>> targetMeal;
    Required<std::shared_ptr<NutritionDayLogItem>> nutritionDayLogItem;
};

}  // namespace korvella::router
