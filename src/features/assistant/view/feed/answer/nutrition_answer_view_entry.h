#pragma once

// The nutrition answer's view, hosted by name
// ("AssistantStreamNutritionAnswerView"): its model is made for the
// nutrition answer under the row's key, over the services the app hands in.

#include "features/assistant/view/feed/answer/nutrition_answer_model.h"

#include <QString>

#include <functional>
#include <memory>

namespace korvella {

class AssistantStreamNutritionAnswer;
class CoachViewRegistry;

struct NutritionAnswerSources {
    // The model's services, asked for each time the view is made.
    std::function<NutritionAnswerModel::Services()> services;
    // The nutrition answer of the transcript under a key; null when there is none.
    std::function<std::shared_ptr<AssistantStreamNutritionAnswer>(const QString &key)> answerFor;
};

void registerNutritionAnswerView(CoachViewRegistry &registry, NutritionAnswerSources sources);

}  // namespace korvella
