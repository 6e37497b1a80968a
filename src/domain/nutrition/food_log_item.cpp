#include "domain/nutrition/food_log_item.h"

#include "domain/nutrition/scanned_food_estimate_normalizer.h"
#include "domain/record_reading.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"

#include <QHashFunctions>

#include <cmath>

namespace korvella {

namespace {

// A number, or a text holding one; 0 for anything else and for non-finite values.
double finiteDouble(const Json &value) { return FoodNumbers::trySafeDouble(value).value_or(0); }

}  // namespace

// --- FoodLogItem ----------------------------------------------------------------

FoodLogItem::FoodLogItem(FoodLogType type) : identifier(appIdGenerator().newId()), type_(type) {}

FoodLogItem::FoodLogItem(FoodLogType type, const Json &dictionary, std::string_view recordName)
    : ShareableItem(dictionary, recordName), identifier(appIdGenerator().newId()), type_(type) {}

std::size_t FoodLogItem::hashCode() const { return qHash(identifier); }

Json FoodLogItem::baseDictionaryObject() const {
    Json map = Json::object();
    map["identifier"] = identifier.toStdString();
    map["type"] = std::string(toString(type_));
    record::addEntries(map, shareableItemDictionaryObject());
    return map;
}

Json FoodLogItem::withBase(Json own) const {
    record::addEntries(own, baseDictionaryObject());
    return own;
}

bool operator==(const FoodLogItem &a, const FoodLogItem &b) { return a.sameEntry(b); }

// --- LoggedFood -------------------------------------------------------------------

LoggedFood::LoggedFood() : FoodLogItem(FoodLogType::food) {}

LoggedFood::LoggedFood(const Json &dictionary) : FoodLogItem(FoodLogType::food, dictionary, "LoggedFood") {
    if (auto id = record::strictText(dictionary, "identifier", "LoggedFood")) identifier = *id;
    const Json *foodMap = record::strictMap(dictionary, "food", "LoggedFood");
    food = Food::fromLocalDictionary(foodMap ? *foodMap : Json::object());
    quantity = record::strictReal(dictionary, "quantity", "LoggedFood").value_or(1);
    if (const Json *serving = record::strictMap(dictionary, "trackedServing", "LoggedFood")) {
        trackedServing = Serving::fromJson(*serving);
    }
}

double LoggedFood::amount(double perGram) const {
    if (!food || !trackedServing) return 0;
    return perGram * trackedServing->weight * quantity.value_or(1);
}

double LoggedFood::getCalories() const { return food ? amount(food->caloriesPerGram) : 0; }
double LoggedFood::getProtein() const { return food ? amount(food->nutrientsPerGram.protein().value_or(0)) : 0; }
double LoggedFood::getCarbs() const { return food ? amount(food->nutrientsPerGram.carbs().value_or(0)) : 0; }
double LoggedFood::getFat() const { return food ? amount(food->nutrientsPerGram.fat().value_or(0)) : 0; }
QString LoggedFood::getTitle() const { return food ? food->name : QString(); }

Json LoggedFood::dictionaryObject() const {
    Json map = Json::object();
    map["food"] = food ? food->toJson() : Json();
    map["quantity"] = quantity ? Json(*quantity) : Json();
    map["trackedServing"] = trackedServing ? trackedServing->dictionaryObject() : Json();
    return withBase(std::move(map));
}

FoodLogItemPtr LoggedFood::clone() const { return std::make_shared<LoggedFood>(dictionaryObject()); }

// --- LoggedCalories -----------------------------------------------------------------

LoggedCalories::LoggedCalories(const Json &dictionary, const std::optional<QString> &logId)
    : FoodLogItem(FoodLogType::calories, dictionary, "LoggedCalories") {
    if (logId) {
        identifier = *logId;
    } else if (auto id = record::strictText(dictionary, "identifier", "LoggedCalories")) {
        identifier = *id;
    }
    if (!dictionary.is_object()) return;
    calories = record::strictReal(dictionary, "calories", "LoggedCalories").value_or(0);
    protein = record::strictReal(dictionary, "protein", "LoggedCalories").value_or(0);
    carbs = record::strictReal(dictionary, "carbs", "LoggedCalories").value_or(0);
    fats = record::strictReal(dictionary, "fats", "LoggedCalories").value_or(0);
    description = record::strictText(dictionary, "description", "LoggedCalories").value_or(QString());
}

Json LoggedCalories::dictionaryObject() const {
    Json map = Json::object();
    map["calories"] = calories;
    map["description"] = description.toStdString();
    map["protein"] = protein;
    map["carbs"] = carbs;
    map["fats"] = fats;
    return withBase(std::move(map));
}

FoodLogItemPtr LoggedCalories::clone() const { return std::make_shared<LoggedCalories>(dictionaryObject()); }

// --- ScannedFood ------------------------------------------------------------------------

ScannedFood::ScannedFood() : FoodLogItem(FoodLogType::scannedFood) {}

ScannedFood::ScannedFood(const Json &dictionary) : FoodLogItem(FoodLogType::scannedFood, dictionary, "ScannedFood") {
    if (auto id = record::strictText(dictionary, "identifier", "ScannedFood")) identifier = *id;
    name = record::strictText(dictionary, "name", "ScannedFood").value_or(QString());
    quantityString = record::strictText(dictionary, "quantity_string", "ScannedFood").value_or(QString());
    calories = finiteDouble(jsonAt(dictionary, "calories"));
    protein = finiteDouble(jsonAt(dictionary, "protein"));
    carbs = finiteDouble(jsonAt(dictionary, "carbs"));
    fats = finiteDouble(jsonAt(dictionary, "fats"));
    normalizeEstimate();
}

std::shared_ptr<ScannedFood> ScannedFood::from(const QString &name, const QString &quantityString, double calories,
                                               double carbs, double fat, double protein) {
    std::shared_ptr<ScannedFood> item(new ScannedFood());
    item->name = name;
    item->quantityString = quantityString;
    item->calories = calories;
    item->carbs = carbs;
    item->fats = fat;
    item->protein = protein;
    item->normalizeEstimate();
    return item;
}

void ScannedFood::normalizeEstimate() {
    const auto v = ScannedFoodEstimateNormalizer::normalize(name, quantityString, calories, carbs, fats, protein);
    quantityString = v.quantityString;
    calories = v.calories;
    protein = v.protein;
    carbs = v.carbs;
    fats = v.fats;
}

Json ScannedFood::dictionaryObject() const {
    Json map = Json::object();
    map["name"] = name.toStdString();
    map["quantity_string"] = quantityString.toStdString();
    map["calories"] = calories;
    map["protein"] = protein;
    map["carbs"] = carbs;
    map["fats"] = fats;
    return withBase(std::move(map));
}

FoodLogItemPtr ScannedFood::clone() const { return std::make_shared<ScannedFood>(dictionaryObject()); }

}  // namespace korvella
