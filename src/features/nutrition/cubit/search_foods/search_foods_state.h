#pragma once

// The food search screen's state: the meal a found food goes to, the typed
// and the submitted query, the search field's focus and the saved foods
// shown while no search runs.

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class FavoriteFoodSnapshot;
class LoggedFood;
class MealLogItem;
class NutritionDayLogItem;

struct SearchFoodsState {
    std::shared_ptr<MealLogItem> targetMeal = {};
    std::shared_ptr<NutritionDayLogItem> nutritionDayLogItem = {};
    QString searchQuery = {};
    QString submittedSearchQuery = {};  // trimmed
    bool textFieldHasFocus = false;
    std::vector<std::shared_ptr<FavoriteFoodSnapshot>> favoriteFoods = {};
    std::vector<std::shared_ptr<LoggedFood>> recentlyLoggedFoods = {};

    struct Changes {
        std::optional<std::vector<std::shared_ptr<FavoriteFoodSnapshot>>> favoriteFoods = {};
        std::optional<std::vector<std::shared_ptr<LoggedFood>>> recentlyLoggedFoods = {};
        std::optional<QString> searchQuery = {};
        std::optional<QString> submittedSearchQuery = {};
        std::optional<bool> textFieldHasFocus = {};
    };
    // The meal and the day log never change.
    SearchFoodsState copyWith(Changes changes) const;

    // By value over all seven fields: the meal, the day log and the logged
    // foods by their contents, the favourites (which have no value
    // comparison) by identity.
    bool operator==(const SearchFoodsState &other) const;
};

}  // namespace korvella
