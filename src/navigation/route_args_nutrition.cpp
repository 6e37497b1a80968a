#include "navigation/route_args_nutrition.h"

#include "domain/domain_enums.h"
#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "navigation/route_args_fields.h"

namespace korvella::router {

#define ARGS_FIELD(name) ::korvella::router::fields::field(#name, &Self::name)

KORVELLA_ROUTE_ARGS_DEFINE(AddCustomFoodRouteArgs, ARGS_FIELD(key), ARGS_FIELD(food))
KORVELLA_ROUTE_ARGS_DEFINE(AddFoodOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(targetMeal), ARGS_FIELD(nutritionDayLogItem))
KORVELLA_ROUTE_ARGS_DEFINE(CustomFoodsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(targetMeal), ARGS_FIELD(nutritionDayLogItem))
KORVELLA_ROUTE_ARGS_DEFINE(FoodLogOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(foodLogItem), ARGS_FIELD(mealLogItem),
                           ARGS_FIELD(nutritionDayLogItem))
KORVELLA_ROUTE_ARGS_DEFINE(MacronutrientRatioSelectionRouteArgs, ARGS_FIELD(key), ARGS_FIELD(currentNutrientRatio))
KORVELLA_ROUTE_ARGS_DEFINE(NutritionDetailRouteArgs, ARGS_FIELD(key), ARGS_FIELD(food), ARGS_FIELD(targetMeal),
                           ARGS_FIELD(nutritionDayLogItem), ARGS_FIELD(foodLogItem), ARGS_FIELD(addPastFood))
KORVELLA_ROUTE_ARGS_DEFINE(QuickAddRouteArgs, ARGS_FIELD(key), ARGS_FIELD(targetMeal), ARGS_FIELD(nutritionDayLogItem),
                           ARGS_FIELD(loggedCalories))
KORVELLA_ROUTE_ARGS_DEFINE(SearchFoodsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(targetMeal), ARGS_FIELD(nutritionDayLogItem))

#undef ARGS_FIELD

}  // namespace korvella::router
