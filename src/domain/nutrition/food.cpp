#include "domain/nutrition/food.h"

#include "domain/record_reading.h"
#include "domain/record_texts.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"
#include "core/real_text.h"

#include <array>
#include <cmath>
#include <utility>

namespace korvella {

namespace {

// Nutrient -> food-database code, in the order of the enumeration's table.
constexpr std::array<std::pair<Nutrient, const char *>, 35> kCodes{{
    {Nutrient::addedSugar, "SUGAR.added"},
    {Nutrient::calcium, "CA"},
    {Nutrient::carbohydrateNet, "CHOCDF.net"},
    {Nutrient::carbohydrate, "CHOCDF"},
    {Nutrient::cholesterol, "CHOLE"},
    {Nutrient::energy, "ENERC_KCAL"},
    {Nutrient::monounsaturatedFattyAcids, "FAMS"},
    {Nutrient::polyunsaturatedFattyAcids, "FAPU"},
    {Nutrient::saturatedFattyAcids, "FASAT"},
    {Nutrient::transFattyAcids, "FATRN"},
    {Nutrient::dietaryFiber, "FIBTG"},
    {Nutrient::folateDFE, "FOLDFE"},
    {Nutrient::folateFood, "FOLFD"},
    {Nutrient::folicAcid, "FOLAC"},
    {Nutrient::iron, "FE"},
    {Nutrient::magnesium, "MG"},
    {Nutrient::niacin, "NIA"},
    {Nutrient::phosphorus, "P"},
    {Nutrient::potassium, "K"},
    {Nutrient::protein, "PROCNT"},
    {Nutrient::riboflavin, "RIBF"},
    {Nutrient::sodium, "NA"},
    {Nutrient::sugarAlcohols, "Sugar.alcohol"},
    {Nutrient::sugars, "SUGAR"},
    {Nutrient::thiamin, "THIA"},
    {Nutrient::totalLipid, "FAT"},
    {Nutrient::vitaminARAE, "VITA_RAE"},
    {Nutrient::vitaminB12, "VITB12"},
    {Nutrient::vitaminB6, "VITB6A"},
    {Nutrient::vitaminC, "VITC"},
    {Nutrient::vitaminD, "VITD"},
    {Nutrient::vitaminE, "TOCPHA"},
    {Nutrient::vitaminK, "VITK1"},
    {Nutrient::water, "WATER"},
    {Nutrient::zinc, "ZN"},
}};

// Nutrient -> the app's own key.
constexpr std::array<std::pair<Nutrient, const char *>, 4> kAppKeys{{
    {Nutrient::energy, "calories"},
    {Nutrient::carbohydrate, "total_carbohydrates"},
    {Nutrient::totalLipid, "total_fat"},
    {Nutrient::protein, "protein"},
}};

template <std::size_t N>
const char *lookup(const std::array<std::pair<Nutrient, const char *>, N> &table, Nutrient n) {
    for (const auto &[nutrient, key] : table) {
        if (nutrient == n) return key;
    }
    return nullptr;
}

constexpr std::string_view kFoodRecord = "Food";

// An empty map with room for the members of `like` (a nutrient map can be
// tens of thousands wide: filling it then neither moves it nor its key
// index as it grows).
Json mapWithRoomFor(const Json &like) {
    Json map = Json::object();
    if (like.is_object()) map.get_ref<Json::object_t &>().reserve(like.size());
    return map;
}

[[noreturn]] void typeError(std::string_view key, std::string_view problem) {
    throw RecordReadError(kFoodRecord, key, problem);
}

std::optional<QString> textOrNone(const Json &map, std::string_view key) {
    return record::strictText(map, key, kFoodRecord);
}

std::optional<bool> boolOrNone(const Json &map, std::string_view key) {
    return record::strictBoolean(map, key, kFoodRecord);
}

const Json *mapOrNone(const Json &map, std::string_view key) { return record::strictMap(map, key, kFoodRecord); }

std::vector<Serving> servingsOf(const Json &list) {
    std::vector<Serving> out;
    for (const auto &element : list) {
        if (!element.is_object()) typeError("servings", "holds an element that is not a map");
        out.push_back(Serving::fromJson(element));
    }
    return out;
}

}  // namespace

// --- numbers ------------------------------------------------------------------

std::optional<double> FoodNumbers::trySafeDouble(const Json &value) {
    double d = 0;
    if (value.is_number()) {
        d = value.get<double>();
    } else if (value.is_string()) {
        const QString text = QString::fromStdString(value.get_ref<const std::string &>()).trimmed();
        bool ok = false;
        d = text.toDouble(&ok);
        if (!ok) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

double FoodNumbers::safeDouble(const Json &value) { return trySafeDouble(value).value_or(0); }

// --- Serving ------------------------------------------------------------------

Serving Serving::fromJson(const Json &map) {
    Serving s;
    s.label = textOrNone(map, "label").value_or(QString());
    s.weight = FoodNumbers::safeDouble(jsonAt(map, "weight"));
    return s;
}

Serving Serving::fromAlgoliaDictionary(const Json &map) {
    Serving s;
    if (auto name = textOrNone(map, "name")) {
        s.label = *name;
    } else {
        s.label = textOrNone(map, "label").value_or(QString());
    }
    const Json &grams = jsonAt(map, "grams");
    s.weight = FoodNumbers::safeDouble(grams.is_null() ? jsonAt(map, "weight") : grams);
    return s;
}

Json Serving::dictionaryObject() const {
    Json map = Json::object();
    map["label"] = label.toStdString();
    map["weight"] = weight;
    return map;
}

QString Serving::toString() const {
    return QStringLiteral("Measure{label: ") + label + QStringLiteral(", weight: ") + realText(weight) +
           QLatin1Char('}');
}

// --- Nutrients ----------------------------------------------------------------

Nutrients Nutrients::fromJson(const Json &map) {
    Nutrients n;
    if (!map.is_object()) return n;
    n.values_ = mapWithRoomFor(map);
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (auto v = FoodNumbers::trySafeDouble(it.value())) n.values_[it.key()] = *v;
    }
    return n;
}

Json Nutrients::toJson() const {
    Json out = mapWithRoomFor(values_);
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        const double v = it.value().get<double>();
        out[it.key()] = std::isfinite(v) ? Json(v) : Json(0);
    }
    return out;
}

std::optional<double> Nutrients::first(const char *code, const char *appKey) const {
    for (const char *key : {code, appKey}) {
        const Json &v = jsonAt(values_, key);
        if (v.is_number()) return v.get<double>();
    }
    return std::nullopt;
}

std::optional<double> Nutrients::calories() const { return first("ENERC_KCAL", "calories"); }
std::optional<double> Nutrients::protein() const { return first("PROCNT", "protein"); }
std::optional<double> Nutrients::carbs() const { return first("CHOCDF", "total_carbohydrates"); }
std::optional<double> Nutrients::fat() const { return first("FAT", "total_fat"); }

void Nutrients::setCalories(double v) { values_["calories"] = v; }
void Nutrients::setProtein(double v) { values_["protein"] = v; }
void Nutrients::setCarbs(double v) { values_["total_carbohydrates"] = v; }
void Nutrients::setFat(double v) { values_["total_fat"] = v; }

double Nutrients::getNutrientValue(Nutrient nutrient) const {
    const char *code = lookup(kCodes, nutrient);
    const char *appKey = lookup(kAppKeys, nutrient);
    for (const char *key : {code, appKey}) {
        if (!key) continue;
        const Json &v = jsonAt(values_, key);
        if (v.is_number()) return v.get<double>();
    }
    return 0;
}

std::optional<QString> Nutrients::getNutrientKey(Nutrient nutrient) {
    const char *code = lookup(kCodes, nutrient);
    if (!code) return std::nullopt;
    return QString::fromLatin1(code);
}

std::optional<QString> Nutrients::getNutrientText(const QString &key) {
    const char *textKey = nullptr;
    if (key == QLatin1String("ENERC_KCAL") || key == QLatin1String("calories")) textKey = "calories";
    else if (key == QLatin1String("CHOCDF") || key == QLatin1String("total_carbohydrates")) textKey = "carbs";
    else if (key == QLatin1String("FAT") || key == QLatin1String("total_fat")) textKey = "fat";
    else if (key == QLatin1String("PROCNT") || key == QLatin1String("protein")) textKey = "protein";
    if (!textKey) return std::nullopt;
    return recordTexts().text(textKey);
}

std::optional<QString> Nutrients::getNutrientUnit(const QString &key) {
    if (key == QLatin1String("ENERC_KCAL") || key == QLatin1String("calories")) {
        return recordTexts().text("caloriesSymbol");
    }
    for (const char *grams : {"CHOCDF", "FAT", "PROCNT", "total_carbohydrates", "total_fat", "protein"}) {
        if (key == QLatin1String(grams)) return recordTexts().text("gramsSymbol");
    }
    return std::nullopt;
}

// --- Food -----------------------------------------------------------------------

Food::Food() : foodId(appIdGenerator().newId()) {}

std::vector<Serving> Food::unitServings() {
    const RecordTexts &t = recordTexts();
    return {
        {t.text("gram"), 1},         {t.text("ounce"), 28.3495},     {t.text("pound"), 453.592},
        {t.text("kilogram"), 1000},  {t.text("litre"), 1000},        {t.text("millilitre"), 1},
        {t.text("fluid_ounce"), 29.5735},
    };
}

FoodPtr Food::fromHit(const Json &hit) {
    auto food = std::make_shared<Food>();
    food->readShareableItem(hit, "Food");
    const Json *f = mapOrNone(hit, "food");
    if (!f) return food;
    if (auto id = textOrNone(*f, "foodId")) food->foodId = *id;
    food->name = textOrNone(*f, "label").value_or(QString());
    food->brand = textOrNone(*f, "brand").value_or(QString());
    if (const Json *nutrients = mapOrNone(*f, "nutrients")) {
        Nutrients perHundred = Nutrients::fromJson(*nutrients);
        Json perGram = mapWithRoomFor(perHundred.values());
        for (auto it = perHundred.values().begin(); it != perHundred.values().end(); ++it) {
            perGram[it.key()] = it.value().get<double>() / 100;
        }
        food->nutrientsPerGram = Nutrients::fromJson(perGram);
        const Json &energy = jsonAt(*nutrients, "ENERC_KCAL");
        food->caloriesPerGram = energy.is_number() ? energy.get<double>() / 100 : 0;
    }
    const Json &servings = jsonAt(hit, "servings");
    const Json &list = servings.is_null() ? jsonAt(hit, "measures") : servings;
    if (list.is_array()) food->servings = servingsOf(list);
    food->isCustomFood = boolOrNone(hit, "isCustomFood").value_or(false);
    if (const Json *def = mapOrNone(hit, "customDefaultServing")) food->customDefaultServing = Serving::fromJson(*def);
    return food;
}

FoodPtr Food::fromLocalDictionary(const Json &map) {
    auto food = std::make_shared<Food>();
    if (const Json *nutrients = mapOrNone(map, "nutrientsPerGram")) {
        food->nutrientsPerGram = Nutrients::fromJson(*nutrients);
    }
    if (const Json *servings = record::strictList(map, "servings", kFoodRecord)) food->servings = servingsOf(*servings);
    const auto id = textOrNone(map, "foodId");
    if (!id) typeError("foodId", "is missing");
    food->foodId = *id;
    const auto name = textOrNone(map, "name");
    if (!name) typeError("name", "is missing");
    food->name = *name;
    food->brand = textOrNone(map, "brand").value_or(QString());
    food->caloriesPerGram = record::strictReal(map, "caloriesPerGram", kFoodRecord).value_or(0);
    food->isCustomFood = boolOrNone(map, "isCustomFood").value_or(false);
    if (const Json *def = mapOrNone(map, "customDefaultServing")) food->customDefaultServing = Serving::fromJson(*def);
    return food;
}

FoodPtr Food::fromKorvellaDictionary(const Json &map) {
    auto food = std::make_shared<Food>();
    Json amounts = Json::object();
    if (const Json *perGram = mapOrNone(map, "nutrition_per_gram")) amounts = *perGram;
    const Json &perHundred = jsonAt(map, "nutrition_per_hundred_grams");
    if (perHundred.is_object()) {
        amounts = mapWithRoomFor(perHundred);
        for (auto it = perHundred.begin(); it != perHundred.end(); ++it) {
            amounts[it.key()] = FoodNumbers::safeDouble(it.value()) / 100;
        }
    }
    food->nutrientsPerGram = Nutrients::fromJson(amounts);

    const Json &servings = jsonAt(map, "servings");
    if (servings.is_array()) {
        for (const auto &element : servings) {
            if (element.is_null()) continue;
            if (!element.is_object()) typeError("servings", "holds an element that is not a map");
            Serving s = Serving::fromAlgoliaDictionary(element);
            if (std::isfinite(s.weight) && s.weight > 0) food->servings.push_back(std::move(s));
        }
    }
    for (auto &unit : unitServings()) food->servings.push_back(std::move(unit));

    if (const Json *def = mapOrNone(map, "customDefaultServing")) food->customDefaultServing = Serving::fromJson(*def);
    food->isCustomFood = boolOrNone(map, "isCustomFood").value_or(false);
    food->name = textOrNone(map, "name").value_or(QString());
    food->caloriesPerGram = food->nutrientsPerGram.calories().value_or(0);
    return food;
}

Json Food::toJson() const {
    Json map = Json::object();
    map["foodId"] = foodId.toStdString();
    map["name"] = name.toStdString();
    map["brand"] = brand.toStdString();
    map["caloriesPerGram"] = std::isfinite(caloriesPerGram) ? Json(caloriesPerGram) : Json(0);
    map["nutrientsPerGram"] = nutrientsPerGram.toJson();
    Json list = Json::array();
    for (const auto &s : servings) list.push_back(s.dictionaryObject());
    map["servings"] = std::move(list);
    map["isCustomFood"] = isCustomFood;
    map["customDefaultServing"] = customDefaultServing ? customDefaultServing->dictionaryObject() : Json();
    return map;
}

FoodPtr Food::copyObject() const { return fromLocalDictionary(toJson()); }

}  // namespace korvella
