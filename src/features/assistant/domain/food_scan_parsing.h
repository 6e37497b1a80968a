#pragma once

// The food lists of the backend's food functions ("foodDescriptionFlow" and
// "foodScanFlow") read into scanned foods, in list order.

#include "core/json.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace korvella {

class ScannedFood;

// A food list whose shape cannot be read at all.
class FoodListReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The foods of a "foodScanFlow" result: empty when `data` is not a map or its
// "food_items" is not a list. Throws FoodListReadError when an item's "name"
// or quantity is there but not a text.
std::vector<std::shared_ptr<ScannedFood>> parseFoodScanFlowResponse(const Json &data);

// The foods of a "foodDescriptionFlow" result: an absent (or null)
// "food_items" is an empty list; one that is there but not a list throws
// FoodListReadError, as does an item's "name" or quantity that is not a text.
std::vector<std::shared_ptr<ScannedFood>> scannedFoodsFromFoodDescriptionData(const Json &map);

}  // namespace korvella
