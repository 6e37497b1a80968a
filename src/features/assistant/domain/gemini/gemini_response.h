#pragma once

// The typed outcome of one coach send: a nutrition answer when the send
// logged or scanned food, a workout answer when a workout tool built or
// changed the current workout, else a text answer that may carry a card.

#include "core/json.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class ScannedFood;
class Workout;

class GeminiResponse {
public:
    explicit GeminiResponse(QString text) : text_(std::move(text)) {}
    virtual ~GeminiResponse() = default;
    const QString &text() const { return text_; }

private:
    QString text_;
};
using GeminiResponsePtr = std::shared_ptr<const GeminiResponse>;

class GeminiTextResponse : public GeminiResponse {
public:
    GeminiTextResponse(QString text, RichCardDataPtr richCardData, std::optional<QString> toolName,
                       std::optional<Json> toolResult)
        : GeminiResponse(std::move(text)),
          richCardData_(std::move(richCardData)),
          toolName_(std::move(toolName)),
          toolResult_(std::move(toolResult)) {}
    const RichCardDataPtr &richCardData() const { return richCardData_; }
    const std::optional<QString> &toolName() const { return toolName_; }
    const std::optional<Json> &toolResult() const { return toolResult_; }

private:
    RichCardDataPtr richCardData_;
    std::optional<QString> toolName_;
    std::optional<Json> toolResult_;
};

class GeminiNutritionResponse : public GeminiResponse {
public:
    GeminiNutritionResponse(QString text, std::vector<std::shared_ptr<ScannedFood>> foods, bool isAlreadyLogged,
                            std::optional<QString> mealType)
        : GeminiResponse(std::move(text)),
          foods_(std::move(foods)),
          isAlreadyLogged_(isAlreadyLogged),
          mealType_(std::move(mealType)) {}
    const std::vector<std::shared_ptr<ScannedFood>> &foods() const { return foods_; }
    bool isAlreadyLogged() const { return isAlreadyLogged_; }
    const std::optional<QString> &mealType() const { return mealType_; }

private:
    std::vector<std::shared_ptr<ScannedFood>> foods_;
    bool isAlreadyLogged_;
    std::optional<QString> mealType_;
};

class GeminiWorkoutResponse : public GeminiResponse {
public:
    GeminiWorkoutResponse(QString text, std::shared_ptr<Workout> workout, bool isEdit)
        : GeminiResponse(std::move(text)), workout_(std::move(workout)), isEdit_(isEdit) {}
    const std::shared_ptr<Workout> &workout() const { return workout_; }
    bool isEdit() const { return isEdit_; }

private:
    std::shared_ptr<Workout> workout_;
    bool isEdit_;
};

// A result whose shape the typed response cannot read ("foods" that is not
// a list, a food field of another kind). Ends the send.
class GeminiResponseShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The card factory for a tool name, as the chat service chooses it; empty
// for a tool without a card.
QString richCardFactoryFor(const QString &toolName);
// The tool names that have a card row, in the order they are tested.
QStringList richCardToolNames();

// The foods of a log_food or scan_food result as records; throws
// GeminiResponseShapeError for a result of another shape.
std::vector<std::shared_ptr<ScannedFood>> foodsOfToolResult(const Json &result);

}  // namespace korvella
