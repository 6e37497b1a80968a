#include "domain/nutrition/meal_log_item.h"

#include "domain/nutrition/nutrition_plan.h"
#include "domain/record_reading.h"
#include "domain/record_texts.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"

#include <QHashFunctions>

#include <algorithm>

namespace korvella {

namespace {

auto sameIdAs(const FoodLogItemPtr &entry) {
    return [&entry](const FoodLogItemPtr &e) { return e && entry && e->identifier == entry->identifier; };
}

constexpr std::string_view kNutritionDayRecord = "NutritionDayLogItem";

std::optional<double> numberOrNone(const Json &map, std::string_view key) {
    return record::strictReal(map, key, kNutritionDayRecord);
}

bool sameOptional(const std::optional<double> &a, const std::optional<double> &b) { return a == b; }

}  // namespace

// --- MealLogItem ------------------------------------------------------------------

MealLogItem::MealLogItem(MealType type) : type(type) {}

MealLogItem::MealLogItem(MealType slotType, const Json &dictionary)
    : ShareableChangeNotifier(dictionary, "MealLogItem"), type(slotType) {
    type = fromJson(jsonAt(dictionary, "type"), slotType);
    const Json *logs = record::strictList(dictionary, "foodLogs", "MealLogItem");
    if (!logs) return;
    for (const auto &entry : castMapArray(*logs)) {
        try {
            foodLogs.push_back(decodeEntry(entry));
        } catch (const std::exception &e) {
            KorvellaLogger::log(QStringLiteral("MealLogItem: skipped an unreadable food log entry: ") +
                                    QString::fromUtf8(e.what()),
                                EKorvellaLoggerLevels::warning);
        }
    }
}

FoodLogItemPtr MealLogItem::decodeEntry(const Json &map) {
    const Json &type = jsonAt(map, "type");
    if (type == "scannedFood") return std::make_shared<ScannedFood>(map);
    if (type == "calories") return std::make_shared<LoggedCalories>(map);
    if (!jsonAt(map, "calories").is_null()) return std::make_shared<LoggedCalories>(map);
    return std::make_shared<LoggedFood>(map);
}

Json MealLogItem::dictionaryObject() const {
    Json map = Json::object();
    map["type"] = std::string(toString(type));
    Json list = Json::array();
    for (const auto &entry : foodLogs) list.push_back(entry->dictionaryObject());
    map["foodLogs"] = std::move(list);
    return withShareableItem(std::move(map));
}

void MealLogItem::addFoodLog(const FoodLogItemPtr &entry) {
    if (!entry || std::any_of(foodLogs.begin(), foodLogs.end(), sameIdAs(entry))) return;
    foodLogs.push_back(entry);
    notifyListeners();
}

void MealLogItem::removeFoodLog(const FoodLogItemPtr &entry) {
    auto it = std::find_if(foodLogs.begin(), foodLogs.end(), sameIdAs(entry));
    if (it != foodLogs.end()) foodLogs.erase(it);
    notifyListeners();
}

void MealLogItem::updateFoodLog(const FoodLogItemPtr &entry) {
    if (!entry) return;
    auto it = std::find_if(foodLogs.begin(), foodLogs.end(), sameIdAs(entry));
    if (it != foodLogs.end()) {
        *it = entry;
    } else {
        foodLogs.push_back(entry);
    }
    notifyListeners();
}

double MealLogItem::getCalories() const {
    double sum = 0;
    for (const auto &e : foodLogs) sum += e->getCalories();
    return sum;
}
double MealLogItem::getProtein() const {
    double sum = 0;
    for (const auto &e : foodLogs) sum += e->getProtein();
    return sum;
}
double MealLogItem::getCarbs() const {
    double sum = 0;
    for (const auto &e : foodLogs) sum += e->getCarbs();
    return sum;
}
double MealLogItem::getFat() const {
    double sum = 0;
    for (const auto &e : foodLogs) sum += e->getFat();
    return sum;
}

bool MealLogItem::operator==(const MealLogItem &other) const {
    return type == other.type &&
           std::equal(foodLogs.begin(), foodLogs.end(), other.foodLogs.begin(), other.foodLogs.end(),
                      [](const FoodLogItemPtr &a, const FoodLogItemPtr &b) { return a->sameEntry(*b); });
}

std::size_t MealLogItem::hashCode() const {
    std::size_t seed = qHash(int(type));
    for (const auto &e : foodLogs) seed = qHashMulti(seed, e->hashCode());
    return seed;
}

QString MealTypeExtensions::returnLabel(MealType type) { return recordTexts().text(toString(type)); }

// --- NutritionDayLogItem ----------------------------------------------------------------

NutritionDayLogItem::NutritionDayLogItem()
    : identifier(appIdGenerator().newId()),
      breakfast(std::make_shared<MealLogItem>(MealType::breakfast)),
      lunch(std::make_shared<MealLogItem>(MealType::lunch)),
      dinner(std::make_shared<MealLogItem>(MealType::dinner)),
      snacks(std::make_shared<MealLogItem>(MealType::snacks)),
      water(std::make_shared<MealLogItem>(MealType::water)) {}

NutritionDayLogItem::NutritionDayLogItem(const Json &dictionary, const QString &logId) : NutritionDayLogItem() {
    readShareableItem(dictionary, kNutritionDayRecord);
    identifier = logId;
    const std::pair<const char *, MealLogItemPtr *> slots[] = {{"breakfast", &breakfast}, {"lunch", &lunch},
                                                              {"dinner", &dinner},       {"snacks", &snacks},
                                                              {"water", &water}};
    for (const auto &[key, meal] : slots) {
        if (const Json *value = record::strictMap(dictionary, key, kNutritionDayRecord)) {
            *meal = std::make_shared<MealLogItem>((*meal)->type, *value);
        }
    }
    plannedCalories = numberOrNone(dictionary, "plannedCalories");
    plannedCarbs = numberOrNone(dictionary, "plannedCarbs");
    plannedFat = numberOrNone(dictionary, "plannedFat");
    plannedProtein = numberOrNone(dictionary, "plannedProtein");
    actualCalories = numberOrNone(dictionary, "actualCalories");
    actualCarbs = numberOrNone(dictionary, "actualCarbs");
    actualFat = numberOrNone(dictionary, "actualFat");
    actualProtein = numberOrNone(dictionary, "actualProtein");
}

Json NutritionDayLogItem::dictionaryObject() const {
    Json map = Json::object();
    map["identifier"] = identifier.toStdString();
    map["breakfast"] = breakfast->dictionaryObject();
    map["lunch"] = lunch->dictionaryObject();
    map["dinner"] = dinner->dictionaryObject();
    map["snacks"] = snacks->dictionaryObject();
    map["water"] = water->dictionaryObject();
    map["plannedCalories"] = record::optionalReal(plannedCalories);
    map["plannedCarbs"] = record::optionalReal(plannedCarbs);
    map["plannedFat"] = record::optionalReal(plannedFat);
    map["plannedProtein"] = record::optionalReal(plannedProtein);
    map["actualCalories"] = record::optionalReal(actualCalories);
    map["actualCarbs"] = record::optionalReal(actualCarbs);
    map["actualFat"] = record::optionalReal(actualFat);
    map["actualProtein"] = record::optionalReal(actualProtein);
    record::addEntries(map, shareableItemDictionaryObject());
    return map;
}

MealLogItemPtr NutritionDayLogItem::mealLogItemForType(MealType type) const {
    switch (type) {
    case MealType::breakfast: return breakfast;
    case MealType::lunch: return lunch;
    case MealType::dinner: return dinner;
    case MealType::snacks: return snacks;
    case MealType::water: return water;
    }
    return breakfast;
}

void NutritionDayLogItem::setPlannedNutritionValuesFromNutritionPlan(const NutritionPlan &plan) {
    const auto &r = plan.nutrientRatioArray;
    if (r.size() < 3) throw FormatError("NutritionPlan: the nutrient ratios need three fractions");
    const double c = plan.calories;
    plannedCarbs = r[0] * c / 4;
    plannedFat = r[2] * c / 9;
    plannedProtein = r[1] * c / 4;
    plannedCalories = c;
}

bool NutritionDayLogItem::hasNoLogs() const {
    const auto meals = eatingMeals();
    return std::all_of(meals.begin(), meals.end(), [](const auto &m) { return m->foodLogs.empty(); });
}

double NutritionDayLogItem::getCaloriesEaten() const {
    return breakfast->getCalories() + lunch->getCalories() + dinner->getCalories() + snacks->getCalories();
}
double NutritionDayLogItem::getProteinEaten() const {
    return breakfast->getProtein() + lunch->getProtein() + dinner->getProtein() + snacks->getProtein();
}
double NutritionDayLogItem::getCarbsEaten() const {
    return breakfast->getCarbs() + lunch->getCarbs() + dinner->getCarbs() + snacks->getCarbs();
}
double NutritionDayLogItem::getFatEaten() const {
    return breakfast->getFat() + lunch->getFat() + dinner->getFat() + snacks->getFat();
}

std::vector<std::shared_ptr<LoggedFood>> NutritionDayLogItem::allLoggedFoods() const {
    std::vector<std::shared_ptr<LoggedFood>> out;
    for (const auto &meal : eatingMeals()) {
        for (const auto &entry : meal->foodLogs) {
            if (auto food = std::dynamic_pointer_cast<LoggedFood>(entry)) out.push_back(std::move(food));
        }
    }
    return out;
}

bool NutritionDayLogItem::operator==(const NutritionDayLogItem &other) const {
    return identifier == other.identifier && *breakfast == *other.breakfast && *lunch == *other.lunch &&
           *dinner == *other.dinner && *snacks == *other.snacks && *water == *other.water &&
           sameOptional(plannedCarbs, other.plannedCarbs) && sameOptional(plannedFat, other.plannedFat) &&
           sameOptional(plannedProtein, other.plannedProtein) && sameOptional(plannedCalories, other.plannedCalories) &&
           sameOptional(actualCarbs, other.actualCarbs) && sameOptional(actualFat, other.actualFat) &&
           sameOptional(actualProtein, other.actualProtein) && sameOptional(actualCalories, other.actualCalories);
}

std::size_t NutritionDayLogItem::hashCode() const {
    std::size_t seed = qHash(identifier);
    for (const auto &m : {breakfast, lunch, dinner, snacks, water}) seed = qHashMulti(seed, m->hashCode());
    for (const auto &v : {plannedCarbs, plannedFat, plannedProtein, plannedCalories, actualCarbs, actualFat,
                          actualProtein, actualCalories}) {
        seed = v ? qHashMulti(seed, *v) : qHashMulti(seed, -1);
    }
    return seed;
}

}  // namespace korvella
