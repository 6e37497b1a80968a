#include "features/assistant/domain/tools/rich_card_data/exercise_info_card_data.h"

#include "core/real_text.h"
#include "features/assistant/domain/tools/rich_card_data/card_reader.h"

namespace korvella {

ExerciseInfoItem ExerciseInfoItem::fromJson(const Json &element) {
    const CardReader r("ExerciseInfoItem", element);
    ExerciseInfoItem item;
    item.name = r.text("name", QString());
    // suggest_exercises sends the primary muscles, substitute_exercise one muscle group.
    const Json &muscles = r.at("primary_muscles");
    const Json &group = r.at("muscle_group");
    if (muscles.is_array()) {
        for (const Json &muscle : muscles) item.primaryMuscles << valueText(muscle);
    } else if (group.is_string()) {
        item.primaryMuscles << QString::fromStdString(group.get_ref<const std::string &>());
    }
    item.equipment = r.text("equipment", QString());
    item.difficulty = r.whole("difficulty", 1);
    return item;
}

std::shared_ptr<const ExerciseInfoCardData> ExerciseInfoCardData::fromToolResult(const Json &result) {
    const CardReader r("ExerciseInfoCardData", result);
    auto d = std::make_shared<ExerciseInfoCardData>();
    for (const Json &element : r.mapList("exercises")) d->exercises.push_back(ExerciseInfoItem::fromJson(element));
    return d;
}

}  // namespace korvella
