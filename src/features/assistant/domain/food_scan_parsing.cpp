#include "features/assistant/domain/food_scan_parsing.h"

#include "domain/nutrition/food_log_item.h"

#include <QLocale>
#include <QString>

#include <cmath>

namespace korvella {

namespace {

// A text field of an item: absent or null is none; another kind fails.
std::optional<QString> itemText(const Json &item, const char *key) {
    const auto it = item.find(key);
    if (it == item.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) {
        throw FoodListReadError(std::string("a food item's \"") + key + "\" is not a text");
    }
    return QString::fromStdString(it->get<std::string>());
}

// A number, or a text that reads as one; anything else (and a value that is
// not finite) is 0.
double itemAmount(const Json &item, const char *key) {
    const auto it = item.find(key);
    if (it == item.end()) return 0;
    double value = 0;
    if (it->is_number()) {
        value = it->get<double>();
    } else if (it->is_string()) {
        bool ok = false;
        value = QLocale::c().toDouble(QString::fromStdString(it->get<std::string>()).trimmed(), &ok);
        if (!ok) return 0;
    } else {
        return 0;
    }
    return std::isfinite(value) ? value : 0;
}

std::vector<std::shared_ptr<ScannedFood>> foodsOf(const Json &list) {
    std::vector<std::shared_ptr<ScannedFood>> foods;
    for (const Json &item : list) {
        if (!item.is_object()) continue;
        const QString name = itemText(item, "name").value_or(QString()).trimmed();
        if (name.isEmpty()) continue;
        std::optional<QString> quantity = itemText(item, "quantity_string");
        if (!quantity) quantity = itemText(item, "quantity");
        foods.push_back(ScannedFood::from(name, quantity.value_or(QStringLiteral("1 serving")),
                                          itemAmount(item, "calories"), itemAmount(item, "carbs"),
                                          itemAmount(item, "fats"), itemAmount(item, "protein")));
    }
    return foods;
}

}  // namespace

std::vector<std::shared_ptr<ScannedFood>> parseFoodScanFlowResponse(const Json &data) {
    if (!data.is_object()) return {};
    const auto it = data.find("food_items");
    if (it == data.end() || !it->is_array()) return {};
    return foodsOf(*it);
}

std::vector<std::shared_ptr<ScannedFood>> scannedFoodsFromFoodDescriptionData(const Json &map) {
    if (!map.is_object()) return {};
    const auto it = map.find("food_items");
    if (it == map.end() || it->is_null()) return {};
    if (!it->is_array()) throw FoodListReadError("\"food_items\" is not a list");
    return foodsOf(*it);
}

}  // namespace korvella
