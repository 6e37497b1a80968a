#pragma once

// What the nutrition screens hand to the app-wide coach: building a
// nutrition plan (the guided questions), a question about the user's
// eating asked in the chat, the food camera for one meal of one day log,
// and a typed or recorded description of food for that meal. Whether the
// coach can take a request now is asked per mode: the plan opens it in
// guidedNutritionPlan, a question in chat, the camera in nutritionCamera
// and a description in foodDescription.

#include "domain/domain_enums.h"
#include "features/assistant/cubit/assistant_status.h"

#include <QString>

#include <memory>

namespace korvella {

class MealLogItem;
class NutritionDayLogItem;

class NutritionCoachProtocol {
public:
    virtual ~NutritionCoachProtocol() = default;

    // Whether the coach can open (or run) a conversation of `mode` now.
    virtual bool canOpen(AssistantMode mode) const = 0;
    // Opens the guided questions that build the nutrition plan; at their end
    // the coach shows the day journal.
    virtual void openGuidedNutritionPlan() = 0;
    // Opens the chat (or stays in it) and sends `question` as the user's
    // turn: the text, or with `isAudio` a recording's path, whose file the
    // coach owns from here.
    virtual void askInChat(QString question, bool isAudio) = 0;
    // Opens the food camera for `meal` of `dayLog`.
    virtual void openNutritionCamera(std::shared_ptr<MealLogItem> meal, std::shared_ptr<NutritionDayLogItem> dayLog) = 0;
    // Sends a description of food for `meal` of `dayLog`: the text, or with
    // `isAudio` a recording's path, whose file the coach owns from here.
    virtual void describeFood(QString description, bool isAudio, std::shared_ptr<MealLogItem> meal,
                              std::shared_ptr<NutritionDayLogItem> dayLog) = 0;
};

}  // namespace korvella
