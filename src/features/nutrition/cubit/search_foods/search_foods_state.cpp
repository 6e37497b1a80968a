#include "features/nutrition/cubit/search_foods/search_foods_state.h"

#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"

#include <algorithm>

namespace korvella {

namespace {

template <typename T>
bool sameValue(const std::shared_ptr<T> &a, const std::shared_ptr<T> &b) {
    if (a == b) return true;
    return a && b && *a == *b;
}

}  // namespace

SearchFoodsState SearchFoodsState::copyWith(Changes changes) const {
    SearchFoodsState next = *this;
    if (changes.favoriteFoods) next.favoriteFoods = std::move(*changes.favoriteFoods);
    if (changes.recentlyLoggedFoods) next.recentlyLoggedFoods = std::move(*changes.recentlyLoggedFoods);
    if (changes.searchQuery) next.searchQuery = std::move(*changes.searchQuery);
    if (changes.submittedSearchQuery) next.submittedSearchQuery = std::move(*changes.submittedSearchQuery);
    if (changes.textFieldHasFocus) next.textFieldHasFocus = *changes.textFieldHasFocus;
    return next;
}

bool SearchFoodsState::operator==(const SearchFoodsState &other) const {
    const auto loggedEqual = [](const std::shared_ptr<LoggedFood> &a, const std::shared_ptr<LoggedFood> &b) {
        if (a == b) return true;
        return a && b && static_cast<const FoodLogItem &>(*a) == static_cast<const FoodLogItem &>(*b);
    };
    return sameValue(targetMeal, other.targetMeal) && sameValue(nutritionDayLogItem, other.nutritionDayLogItem) &&
           searchQuery == other.searchQuery && submittedSearchQuery == other.submittedSearchQuery &&
           textFieldHasFocus == other.textFieldHasFocus && favoriteFoods == other.favoriteFoods &&
           std::equal(recentlyLoggedFoods.begin(), recentlyLoggedFoods.end(), other.recentlyLoggedFoods.begin(),
                      other.recentlyLoggedFoods.end(), loggedEqual);
}

}  // namespace korvella
