#pragma once

// The workout answer's view, hosted by name ("AssistantStreamWorkoutAnswerView"):
// its model is made for the workout answer under the row's key, over the
// services the app hands in.

#include "features/assistant/view/feed/answer/workout_answer_model.h"

#include <QString>

#include <functional>
#include <memory>

namespace korvella {

class AssistantStreamWorkoutAnswer;
class CoachViewRegistry;

struct WorkoutAnswerSources {
    // The model's services, asked for each time the view is made.
    std::function<WorkoutAnswerModel::Services()> services;
    // The workout answer of the transcript under a key; null when there is none.
    std::function<std::shared_ptr<const AssistantStreamWorkoutAnswer>(const QString &key)> answerFor;
};

void registerWorkoutAnswerView(CoachViewRegistry &registry, WorkoutAnswerSources sources);

}  // namespace korvella
