#pragma once

// The items of the coach's two feeds: the answer feed (the conversation's
// bubbles) and the input feed (the controls under it). Items are made once
// and shared by every state that lists them; a state never copies one. Each
// carries what its view needs as a view name and a parameter map; its key is
// its row identity in the feed models (an answer that replaces the loading
// bubble takes over the bubble's key, so the same row keeps its view).

#include "features/assistant/enums/assistant_enums.h"
#include "features/assistant/model/answer_value.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class MealLogItem;
class NutritionDayLogItem;
class RichCardData;
class ScannedFood;
class Workout;

class AssistantStreamItem {
public:
    virtual ~AssistantStreamItem() = default;

    QString id;              // a new random UUID per item
    int index = 0;           // position in its feed
    bool isLastIndex = false;
    QString key;             // the row identity; unique per item unless taken over

    // The view that shows the item and what it passes to it.
    virtual QString viewName() const = 0;
    QVariantMap viewParameters;

protected:
    AssistantStreamItem();
};

// ---- the answer feed ----------------------------------------------------------

class AssistantStreamAnswer : public AssistantStreamItem {
public:
    std::optional<QString> question;        // the user's message above the answer
    std::optional<QString> inputImage;      // the picked photo's file
    std::optional<QString> inputImageURL;   // the uploaded photo's address
    std::optional<QString> followUpPlaceholder;
};
using AssistantStreamAnswerPtr = std::shared_ptr<AssistantStreamAnswer>;

// The loading bubble: the question, then the typing dots.
class EmptyAssistantStreamAnswer : public AssistantStreamAnswer {
public:
    QString viewName() const override { return QStringLiteral("loading"); }
};

class AssistantStreamTextAnswer : public AssistantStreamAnswer {
public:
    explicit AssistantStreamTextAnswer(QString answer = {}) : answer(std::move(answer)) {}
    QString viewName() const override { return QStringLiteral("text"); }
    QString answer;
    std::shared_ptr<const RichCardData> richCardData;
    std::optional<QString> imageUrl;
    std::optional<QString> onboardingTextStepId;
    std::optional<QString> toolName;  // the last tool of the turn
    // A food-photo scan that found nothing answers as text from scan_food.
    bool isFailedFoodScan() const { return toolName == QLatin1String("scan_food"); }
};

class AssistantStreamNutritionAnswer : public AssistantStreamAnswer {
public:
    AssistantStreamNutritionAnswer(std::vector<std::shared_ptr<ScannedFood>> foods,
                                   std::shared_ptr<NutritionDayLogItem> nutritionDayLogItem,
                                   std::optional<QString> question, std::shared_ptr<MealLogItem> targetMeal);
    QString viewName() const override { return QStringLiteral("nutrition"); }
    std::vector<std::shared_ptr<ScannedFood>> foods;
    std::shared_ptr<MealLogItem> targetMeal;
    std::shared_ptr<NutritionDayLogItem> nutritionDayLogItem;
    std::optional<QString> textResponse;
    bool isAlreadyLogged = false;
    bool isFoodScanResult() const { return inputImage.has_value() || !inputImageURL.value_or(QString()).isEmpty(); }
};

class AssistantStreamWorkoutAnswer : public AssistantStreamAnswer {
public:
    AssistantStreamWorkoutAnswer(QString answer, std::shared_ptr<Workout> workout, bool isEdit)
        : answer(std::move(answer)), workout(std::move(workout)), isEdit(isEdit) {}
    QString viewName() const override { return QStringLiteral("workout"); }
    QString answer;
    std::shared_ptr<Workout> workout;
    bool isEdit = false;
};

class AssistantStreamTypingIndicator : public AssistantStreamAnswer {
public:
    QString viewName() const override { return QStringLiteral("typing"); }
};

// One card of the conversational onboarding.
class AssistantStreamOnboardingCard : public AssistantStreamAnswer {
public:
    AssistantStreamOnboardingCard(QString stepId, QString view) : stepId(std::move(stepId)), view(std::move(view)) {}
    QString viewName() const override { return view; }
    QString stepId;
    QString view;
};

// An item that takes a typed answer through the holder's answer call.
struct AnswerWrite {
    AnswerShape shape;
    // Reads the whole answer before it changes anything, so a value it
    // refuses (WrongAnswerKind) leaves everything as it was.
    std::function<void(const AnswerValue &)> write;
};

// The answer controls of one conversational-onboarding step.
class AssistantStreamOnboardingInput : public AssistantStreamAnswer {
public:
    AssistantStreamOnboardingInput(QString stepId, QString view) : stepId(std::move(stepId)), view(std::move(view)) {}
    QString viewName() const override { return view; }
    QString stepId;
    QString view;
    bool isActive = true;  // false: half opacity, ignores touches
    bool alignEnd = false;
    std::optional<AnswerWrite> answer;
};

// ---- the input feed ------------------------------------------------------------

class AssistantStreamInput : public AssistantStreamItem {
public:
    explicit AssistantStreamInput(AssistantInput type) : type(type) {}
    AssistantInput type;
    std::optional<QString> backgroundView;  // drawn behind the feed while shown
    std::function<void()> onNextPressed;    // the Next button's action, when any
    std::optional<AnswerWrite> answer;
};
using AssistantStreamInputPtr = std::shared_ptr<AssistantStreamInput>;

struct AssistantButtonItem {
    QString title;
    std::optional<QString> subtitle;
    AnswerValue value;
};

// Single choice: a tap answers with the one value. Multiple choice: every
// change answers with the whole selection (a list).
class AssistantStreamButtonsInput : public AssistantStreamInput {
public:
    AssistantStreamButtonsInput(std::vector<AssistantButtonItem> buttons, bool isMultiSelect, QString message,
                                AssistantInput type)
        : AssistantStreamInput(type), message(std::move(message)), buttons(std::move(buttons)),
          isMultiSelect(isMultiSelect) {}
    QString viewName() const override { return QStringLiteral("buttons"); }
    QString message;
    std::vector<AssistantButtonItem> buttons;
    bool isMultiSelect = false;
};

// A message and a text bar; answers with a map of "text" and "isAudio".
class AssistantStreamChatInput : public AssistantStreamInput {
public:
    AssistantStreamChatInput(QString placeholder, QStringList examples, QString message,
                             AssistantInput type = AssistantInput::chat)
        : AssistantStreamInput(type), message(std::move(message)), placeholder(std::move(placeholder)),
          examples(std::move(examples)) {}
    QString viewName() const override { return QStringLiteral("chat"); }
    QString message;
    QString placeholder;
    QStringList examples;
    QStringList autofillHints;
    bool allowVoiceInput = true;
};

class AssistantStreamTextInput : public AssistantStreamInput {
public:
    AssistantStreamTextInput() : AssistantStreamInput(AssistantInput::textInput) { isLastIndex = true; }
    QString viewName() const override { return QStringLiteral("textInput"); }
    QString placeholder;
    QStringList examples;
    QStringList autofillHints;
    bool autofocus = false;
    bool allowVoiceInput = true;
};

class AssistantStreamCustomInput : public AssistantStreamInput {
public:
    AssistantStreamCustomInput(AssistantInput type, QString view) : AssistantStreamInput(type), view(std::move(view)) {}
    QString viewName() const override { return view; }
    std::optional<QString> message;
    QString view;
};

class AssistantStreamDisplayInput : public AssistantStreamInput {
public:
    AssistantStreamDisplayInput(AssistantInput type, QString view) : AssistantStreamInput(type), view(std::move(view)) {}
    QString viewName() const override { return view; }
    std::optional<QString> message;
    QString view;
};

// ---- list operations ----------------------------------------------------------

// Numbers the list in place: index = position, isLastIndex on the last item.
template <typename T>
std::vector<std::shared_ptr<T>> &indexStreamItems(std::vector<std::shared_ptr<T>> &items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->index = int(i);
        items[i]->isLastIndex = i + 1 == items.size();
    }
    return items;
}

// A new list: `items` and then `item`, numbered. `items` is not changed.
template <typename T, typename U>
std::vector<std::shared_ptr<T>> addToStream(const std::vector<std::shared_ptr<T>> &items, std::shared_ptr<U> item) {
    std::vector<std::shared_ptr<T>> next = items;
    next.push_back(std::move(item));
    return std::move(indexStreamItems(next));
}

// A new list holding `replacement` only, numbered.
template <typename T>
std::vector<std::shared_ptr<T>> replaceAllInStream(std::vector<std::shared_ptr<T>> replacement) {
    return std::move(indexStreamItems(replacement));
}

}  // namespace korvella
