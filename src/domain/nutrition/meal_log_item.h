#pragma once

// The meals of a day log and the day log itself. Both notify their listeners
// when asked to (the meal also when its entries are added, removed or
// replaced through its own operations); screens edit them in place.

#include "domain/domain_enums.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/workout_plan/protocols/shareable_item.h"
#include "core/json.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class NutritionPlan;

class MealLogItem;
using MealLogItemPtr = std::shared_ptr<MealLogItem>;

class MealLogItem : public ShareableChangeNotifier {
public:
    // An empty meal of `type`.
    explicit MealLogItem(MealType type);
    // Reads a stored meal kept in the slot of `type`: a missing or unknown
    // "type" takes the slot's type. An entry that cannot be read is skipped
    // and logged. Throws RecordReadError when "foodLogs" is not a list or a
    // base date is malformed.
    MealLogItem(MealType type, const Json &dictionary);

    MealType type;
    std::vector<FoodLogItemPtr> foodLogs;

    // Decodes one stored entry: "scannedFood" and "calories" types by name,
    // then any entry with a "calories" value as quick-add, else a logged food.
    static FoodLogItemPtr decodeEntry(const Json &map);

    Json dictionaryObject() const;

    // Appends and notifies unless an entry with the same identifier is there.
    void addFoodLog(const FoodLogItemPtr &entry);
    // Removes the first entry with the entry's identifier; notifies always.
    void removeFoodLog(const FoodLogItemPtr &entry);
    // Replaces the entry with the same identifier, or appends it; notifies.
    void updateFoodLog(const FoodLogItemPtr &entry);

    double getCalories() const;
    double getProtein() const;
    double getCarbs() const;
    double getFat() const;

    bool operator==(const MealLogItem &other) const;
    std::size_t hashCode() const;
};

namespace MealTypeExtensions {
QString returnLabel(MealType type);
}

class NutritionDayLogItem;
using NutritionDayLogItemPtr = std::shared_ptr<NutritionDayLogItem>;

class NutritionDayLogItem : public ShareableChangeNotifier {
public:
    // A new day log with a fresh identifier and five empty meals.
    NutritionDayLogItem();
    // A stored day log found under `logId`. Throws RecordReadError when a
    // meal is not a map, a planned or actual value is not a number, or a meal
    // cannot be read; a single unreadable entry is skipped and logged.
    NutritionDayLogItem(const Json &dictionary, const QString &logId);

    QString identifier;
    MealLogItemPtr breakfast;
    MealLogItemPtr lunch;
    MealLogItemPtr dinner;
    MealLogItemPtr snacks;
    MealLogItemPtr water;
    std::optional<double> plannedCarbs;
    std::optional<double> plannedFat;
    std::optional<double> plannedProtein;
    std::optional<double> plannedCalories;
    std::optional<double> actualCarbs;
    std::optional<double> actualFat;
    std::optional<double> actualProtein;
    std::optional<double> actualCalories;

    Json dictionaryObject() const;
    MealLogItemPtr mealLogItemForType(MealType type) const;
    // Planned grams from the plan's energy and ratios (4 kcal per gram of
    // carbohydrate and protein, 9 of fat). Throws FormatError when the plan
    // has fewer than three ratios. Does not notify.
    void setPlannedNutritionValuesFromNutritionPlan(const NutritionPlan &plan);

    // Breakfast, lunch, dinner and snacks; the water meal never counts.
    bool hasNoLogs() const;
    double getCaloriesEaten() const;
    double getProteinEaten() const;
    double getCarbsEaten() const;
    double getFatEaten() const;
    std::vector<std::shared_ptr<LoggedFood>> allLoggedFoods() const;

    bool operator==(const NutritionDayLogItem &other) const;
    std::size_t hashCode() const;

private:
    std::vector<MealLogItemPtr> eatingMeals() const { return {breakfast, lunch, dinner, snacks}; }
};

}  // namespace korvella
