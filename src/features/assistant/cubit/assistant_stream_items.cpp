#include "features/assistant/cubit/assistant_stream_items.h"

#include "core/id_generator.h"

#include <atomic>

namespace korvella {

namespace {
std::atomic<quint64> nextKey{1};
}  // namespace

AssistantStreamItem::AssistantStreamItem()
    : id(appIdGenerator().newId()), key(QStringLiteral("item-") + QString::number(nextKey.fetch_add(1))) {}

AssistantStreamNutritionAnswer::AssistantStreamNutritionAnswer(std::vector<std::shared_ptr<ScannedFood>> foods,
                                                               std::shared_ptr<NutritionDayLogItem> nutritionDayLogItem,
                                                               std::optional<QString> question,
                                                               std::shared_ptr<MealLogItem> targetMeal)
    : foods(std::move(foods)), targetMeal(std::move(targetMeal)), nutritionDayLogItem(std::move(nutritionDayLogItem)) {
    this->question = std::move(question);
}

}  // namespace korvella
