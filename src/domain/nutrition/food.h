#pragma once

// A food of the nutrition journal: its energy and nutrient amounts per gram
// and the named servings it can be logged in. Read from the local map form
// (custom foods, the copy inside a logged entry), the app's food-search
// records and the hits of an outside food database.

#include "domain/domain_enums.h"
#include "domain/workout_plan/protocols/shareable_item.h"
#include "core/json.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

namespace FoodNumbers {
// A number, or a text holding a decimal number (blanks around it allowed);
// none for anything else and for non-finite results.
std::optional<double> trySafeDouble(const Json &value);
double safeDouble(const Json &value);  // 0 instead of none
}  // namespace FoodNumbers

struct Serving {
    QString label;
    double weight = 0;  // grams in one serving

    // Throws RecordReadError when "label" is present but not a text.
    static Serving fromJson(const Json &map);
    // The serving form of the app's food records: label from "name", else
    // "label"; weight from "grams", else "weight".
    static Serving fromAlgoliaDictionary(const Json &map);
    Json dictionaryObject() const;
    QString toString() const;  // "Measure{label: cup, weight: 240.0}"

    bool operator==(const Serving &) const = default;
};

// Nutrient amounts per gram of food, keyed by food-database code ("PROCNT")
// or the app's own key ("protein"); readers try the code first.
class Nutrients {
public:
    Nutrients() = default;
    // Keeps the entries whose value reads as a number, in order.
    static Nutrients fromJson(const Json &map);
    Json toJson() const;  // non-finite values written as the integer 0

    const Json &values() const { return values_; }

    std::optional<double> calories() const;
    std::optional<double> protein() const;
    std::optional<double> carbs() const;
    std::optional<double> fat() const;
    // Write the app key; a code already present keeps precedence in the getters.
    void setCalories(double v);
    void setProtein(double v);
    void setCarbs(double v);
    void setFat(double v);

    double getNutrientValue(Nutrient nutrient) const;
    static std::optional<QString> getNutrientKey(Nutrient nutrient);
    // Display name and unit of a nutrient key, from the current catalogue.
    static std::optional<QString> getNutrientText(const QString &key);
    static std::optional<QString> getNutrientUnit(const QString &key);

    bool operator==(const Nutrients &) const = default;

private:
    std::optional<double> first(const char *code, const char *appKey) const;
    Json values_ = Json::object();  // key -> real
};

class Food;
using FoodPtr = std::shared_ptr<Food>;

class Food : public ShareableItem {
public:
    // A blank food with a new id.
    Food();

    QString foodId;
    QString name;
    QString brand;
    double caloriesPerGram = 0;
    Nutrients nutrientsPerGram;
    std::vector<Serving> servings;
    bool isCustomFood = false;
    std::optional<Serving> customDefaultServing;

    // Each reader throws RecordReadError when a required text, map, list or
    // boolean holds another kind of value.
    static FoodPtr fromHit(const Json &hit);  // outside database hit, amounts per 100 g
    static FoodPtr fromLocalDictionary(const Json &map);
    static FoodPtr fromKorvellaDictionary(const Json &map);  // app food record, always a new id

    // The local map form, every key present.
    Json toJson() const;
    // An independent copy with the same id, through the local map form.
    FoodPtr copyObject() const;

    // The unit servings that follow the servings of an app food record.
    static std::vector<Serving> unitServings();
};

}  // namespace korvella
