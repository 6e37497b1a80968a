#pragma once

// The records of the generative model protocol and their wire form: the
// contents of a conversation, the model's configuration (safety settings, one
// tool of function declarations, a system instruction) and its answers.
//
// Parts are kept as the JSON the protocol carries, so that whatever the model
// attaches to a part it sends (a thought signature) goes back unchanged.

#include "core/json.h"
#include "platform/ai/model_errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace korvella {

// One part of a content, as on the wire.
namespace ModelPart {
Json text(const QString &text);
// Bytes sent inline, base64 on the wire ("image/jpeg", "audio/m4a").
Json inlineData(const QString &mimeType, const QByteArray &bytes);
Json functionCall(const QString &name, Json args, const QString &id = {});
// `id` echoes the call's id; empty sends none.
Json functionResponse(const QString &name, Json response, const QString &id = {});
}  // namespace ModelPart

struct ModelContent {
    QString role;  // "user", "model", "function"; empty: none sent
    std::vector<Json> parts;

    static ModelContent user(std::vector<Json> parts) { return {QStringLiteral("user"), std::move(parts)}; }
    static ModelContent model(std::vector<Json> parts) { return {QStringLiteral("model"), std::move(parts)}; }
    static ModelContent text(const QString &text) { return user({ModelPart::text(text)}); }

    Json toJson() const;
    bool operator==(const ModelContent &) const = default;
};

// A parameter schema of a function declaration. Types go on the wire in
// upper case ("OBJECT", "STRING", ...).
struct ModelSchema {
    enum class Type { string, number, integer, boolean, array, object };

    Type type = Type::string;
    QString description;
    bool nullable = false;
    QStringList enumValues;                                  // sent with "format": "enum"
    std::shared_ptr<const ModelSchema> items;                // arrays
    std::vector<std::pair<QString, ModelSchema>> properties; // objects, in order
    QStringList required;                                    // objects

    // Defined where the type is complete: `properties` holds pairs of it,
    // which some compilers will not lay out inside the class itself.
    ModelSchema();
    ModelSchema(const ModelSchema &);
    ModelSchema(ModelSchema &&) noexcept;
    ModelSchema &operator=(const ModelSchema &);
    ModelSchema &operator=(ModelSchema &&) noexcept;
    ~ModelSchema();

    static ModelSchema string(QString description = {});
    static ModelSchema enumString(QStringList values, QString description = {});
    static ModelSchema number(QString description = {});
    static ModelSchema integer(QString description = {});
    static ModelSchema boolean(QString description = {});
    static ModelSchema array(ModelSchema items, QString description = {});
    // Every property is required except those named in `optional`.
    static ModelSchema object(std::vector<std::pair<QString, ModelSchema>> properties,
                              QStringList optional = {}, QString description = {});
    ModelSchema asNullable() const;

    Json toJson() const;
};

struct ModelFunctionDeclaration {
    QString name;
    QString description;
    std::optional<ModelSchema> parameters;  // none: sent without "parameters"

    Json toJson() const;
};

struct ModelSafetySetting {
    QString category;   // "HARM_CATEGORY_HARASSMENT", ...
    QString threshold;  // "BLOCK_ONLY_HIGH", "OFF", ...
};

// What a model is built with, once.
struct ModelConfig {
    QString model;  // the name asked for; a configured model replaces it
    std::vector<ModelSafetySetting> safetySettings;
    std::vector<ModelFunctionDeclaration> functionDeclarations;  // the one tool
    std::optional<ModelContent> systemInstruction;
};

// The request body of one generate call.
Json modelRequestBody(const ModelConfig &config, const std::vector<ModelContent> &contents);

struct ModelFunctionCall {
    QString name;
    Json args = Json::object();
    QString id;  // empty when the model gave none
    bool operator==(const ModelFunctionCall &) const = default;
};

// One answer, or one chunk of a streamed answer: what the first candidate says.
struct ModelResponse {
    std::optional<ModelContent> content;  // the first candidate's content, raw
    std::vector<ModelFunctionCall> functionCalls;
    std::optional<QString> text;  // its text parts joined; none when it has none
    QString finishReason;         // empty when none was given
    std::optional<Json> promptFeedback;
};

// Reads one answer. Throws ModelFormatError for text that is not a JSON
// object (parsed with the nesting limit), ModelHttpError for an "error"
// object, ModelUnhandledFormatError for the shapes the client cannot read
// and ModelPromptBlockedError for a blocked prompt.
ModelResponse decodeModelResponse(std::string_view body);
ModelResponse decodeModelResponseValue(Json body);

// The service's error object ({"error": {"code", "status", "message"}}) as
// the error it reports; `status` is the HTTP status when the body gives none.
ModelHttpError modelHttpError(int status, std::string_view body);

}  // namespace korvella
