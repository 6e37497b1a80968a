// The notifier base of the nutrition service (its meta-object lives here).
#include "services/nutrition/nutrition_service_protocol.h"

#include "domain/nutrition/food.h"

#include <algorithm>
#include <limits>

namespace korvella {

void NutritionServiceProtocol::sortCustomFoodsNewestFirst() {
    const auto created = [](const std::shared_ptr<Food> &food) -> qint64 {
        return food && food->dateCreated.isValid() ? food->dateCreated.toMSecsSinceEpoch()
                                                   : std::numeric_limits<qint64>::min();
    };
    std::stable_sort(customFoods_.begin(), customFoods_.end(),
                     [&](const auto &a, const auto &b) { return created(a) > created(b); });
}

}  // namespace korvella
