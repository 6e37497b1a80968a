#include "platform/ai/model_content.h"

#include "core/json_parse.h"

namespace korvella {

namespace {

std::string wireText(const QString &text) { return text.toStdString(); }

QString wireString(const Json &value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// A map shown the way the protocol's error texts show it: "{role: model}".
QString shortModelForm(const Json &value) {
    if (value.is_string()) return wireString(value);
    if (value.is_object()) {
        QStringList entries;
        for (auto it = value.begin(); it != value.end(); ++it)
            entries << QString::fromStdString(it.key()) + QStringLiteral(": ") + shortModelForm(it.value());
        return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (value.is_array()) {
        QStringList entries;
        for (const Json &v : value) entries << shortModelForm(v);
        return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return QString::fromStdString(value.dump());
}

const char *wireSchemaType(ModelSchema::Type type) {
    switch (type) {
    case ModelSchema::Type::string: return "STRING";
    case ModelSchema::Type::number: return "NUMBER";
    case ModelSchema::Type::integer: return "INTEGER";
    case ModelSchema::Type::boolean: return "BOOLEAN";
    case ModelSchema::Type::array: return "ARRAY";
    case ModelSchema::Type::object: return "OBJECT";
    }
    return "STRING";
}

ModelSchema typedSchema(ModelSchema::Type type, QString description) {
    ModelSchema s;
    s.type = type;
    s.description = std::move(description);
    return s;
}

}  // namespace

namespace ModelPart {

Json text(const QString &text) {
    Json part = Json::object();
    part["text"] = wireText(text);
    return part;
}

Json inlineData(const QString &mimeType, const QByteArray &bytes) {
    Json data = Json::object();
    data["mimeType"] = wireText(mimeType);
    data["data"] = bytes.toBase64().toStdString();
    Json part = Json::object();
    part["inlineData"] = std::move(data);
    return part;
}

Json functionCall(const QString &name, Json args, const QString &id) {
    Json call = Json::object();
    call["name"] = wireText(name);
    call["args"] = std::move(args);
    if (!id.isEmpty()) call["id"] = wireText(id);
    Json part = Json::object();
    part["functionCall"] = std::move(call);
    return part;
}

Json functionResponse(const QString &name, Json response, const QString &id) {
    Json answer = Json::object();
    answer["name"] = wireText(name);
    answer["response"] = std::move(response);
    if (!id.isEmpty()) answer["id"] = wireText(id);
    Json part = Json::object();
    part["functionResponse"] = std::move(answer);
    return part;
}

}  // namespace ModelPart

Json ModelContent::toJson() const {
    Json json = Json::object();
    if (!role.isEmpty()) json["role"] = wireText(role);
    Json list = Json::array();
    for (const Json &p : parts) list.push_back(p);
    json["parts"] = std::move(list);
    return json;
}

ModelSchema::ModelSchema() = default;
ModelSchema::ModelSchema(const ModelSchema &) = default;
ModelSchema::ModelSchema(ModelSchema &&) noexcept = default;
ModelSchema &ModelSchema::operator=(const ModelSchema &) = default;
ModelSchema &ModelSchema::operator=(ModelSchema &&) noexcept = default;
ModelSchema::~ModelSchema() = default;

ModelSchema ModelSchema::string(QString description) { return typedSchema(Type::string, std::move(description)); }
ModelSchema ModelSchema::number(QString description) { return typedSchema(Type::number, std::move(description)); }
ModelSchema ModelSchema::integer(QString description) { return typedSchema(Type::integer, std::move(description)); }
ModelSchema ModelSchema::boolean(QString description) { return typedSchema(Type::boolean, std::move(description)); }

ModelSchema ModelSchema::enumString(QStringList values, QString description) {
    ModelSchema s = typedSchema(Type::string, std::move(description));
    s.enumValues = std::move(values);
    return s;
}

ModelSchema ModelSchema::array(ModelSchema items, QString description) {
    ModelSchema s = typedSchema(Type::array, std::move(description));
    s.items = std::make_shared<const ModelSchema>(std::move(items));
    return s;
}

ModelSchema ModelSchema::object(std::vector<std::pair<QString, ModelSchema>> properties, QStringList optional,
                                QString description) {
    ModelSchema s = typedSchema(Type::object, std::move(description));
    for (const auto &[name, schema] : properties)
        if (!optional.contains(name)) s.required << name;
    s.properties = std::move(properties);
    return s;
}

ModelSchema ModelSchema::asNullable() const {
    ModelSchema s = *this;
    s.nullable = true;
    return s;
}

Json ModelSchema::toJson() const {
    Json json = Json::object();
    json["type"] = wireSchemaType(type);
    if (!description.isEmpty()) json["description"] = wireText(description);
    if (nullable) json["nullable"] = true;
    if (!enumValues.isEmpty()) {
        json["format"] = "enum";
        Json values = Json::array();
        for (const QString &v : enumValues) values.push_back(wireText(v));
        json["enum"] = std::move(values);
    }
    if (items) json["items"] = items->toJson();
    if (type == Type::object) {
        Json props = Json::object();
        for (const auto &[name, schema] : properties) props[wireText(name)] = schema.toJson();
        json["properties"] = std::move(props);
        if (!required.isEmpty()) {
            Json names = Json::array();
            for (const QString &r : required) names.push_back(wireText(r));
            json["required"] = std::move(names);
        }
    }
    return json;
}

Json ModelFunctionDeclaration::toJson() const {
    Json json = Json::object();
    json["name"] = wireText(name);
    json["description"] = wireText(description);
    if (parameters) json["parameters"] = parameters->toJson();
    return json;
}

Json modelRequestBody(const ModelConfig &config, const std::vector<ModelContent> &contents) {
    Json body = Json::object();
    Json list = Json::array();
    for (const ModelContent &c : contents) list.push_back(c.toJson());
    body["contents"] = std::move(list);
    if (config.systemInstruction) body["systemInstruction"] = config.systemInstruction->toJson();
    if (!config.functionDeclarations.empty()) {
        Json declarations = Json::array();
        for (const auto &d : config.functionDeclarations) declarations.push_back(d.toJson());
        Json tool = Json::object();
        tool["functionDeclarations"] = std::move(declarations);
        body["tools"] = Json::array({std::move(tool)});
    }
    if (!config.safetySettings.empty()) {
        Json settings = Json::array();
        for (const auto &s : config.safetySettings) {
            Json setting = Json::object();
            setting["category"] = wireText(s.category);
            setting["threshold"] = wireText(s.threshold);
            settings.push_back(std::move(setting));
        }
        body["safetySettings"] = std::move(settings);
    }
    return body;
}

namespace {

ModelHttpError serviceError(int status, const Json &error) {
    int code = status;
    if (error.contains("code") && error["code"].is_number_integer()) code = error["code"].get<int>();
    return ModelHttpError(code, wireString(error.value("status", Json())), wireString(error.value("message", Json())));
}

ModelContent readModelContent(Json &&json) {
    if (!json.is_object() || !json.contains("parts") || !json["parts"].is_array())
        throw ModelUnhandledFormatError(QStringLiteral("Content"), shortModelForm(json));
    ModelContent content;
    content.role = wireString(json.value("role", Json()));
    Json &parts = json["parts"];
    content.parts.reserve(parts.size());
    for (Json &p : parts) content.parts.push_back(std::move(p));
    return content;
}

}  // namespace

ModelHttpError modelHttpError(int status, std::string_view body) {
    std::optional<Json> json = parseJson(body);
    if (json && json->is_object() && json->contains("error") && (*json)["error"].is_object())
        return serviceError(status, (*json)["error"]);
    return ModelHttpError(status, {}, {});
}

ModelResponse decodeModelResponse(std::string_view body) {
    std::string error;
    std::optional<Json> json = parseJson(body, &error);
    if (!json) throw ModelFormatError(QString::fromStdString(error));
    return decodeModelResponseValue(std::move(*json));
}

ModelResponse decodeModelResponseValue(Json body) {
    if (!body.is_object()) throw ModelFormatError(QStringLiteral("the response is not a JSON object"));
    if (body.contains("error") && body["error"].is_object()) throw serviceError(400, body["error"]);

    ModelResponse response;
    Json noCandidates = Json::array();
    Json &candidates = body.contains("candidates") ? body["candidates"] : noCandidates;
    if (body.contains("promptFeedback")) {
        const Json &feedback = body["promptFeedback"];
        if (!feedback.is_object() || (!feedback.contains("blockReason") && !feedback.contains("safetyRatings")))
            throw ModelUnhandledFormatError(QStringLiteral("PromptFeedback"), shortModelForm(feedback));
        response.promptFeedback = feedback;
        if (feedback.contains("blockReason") && (!candidates.is_array() || candidates.empty()))
            throw ModelPromptBlockedError(wireString(feedback["blockReason"]));
    }
    if (!candidates.is_array() || candidates.empty()) return response;
    Json &first = candidates[0];
    if (!first.is_object()) throw ModelUnhandledFormatError(QStringLiteral("Candidate"), shortModelForm(first));
    if (first.contains("content")) response.content = readModelContent(std::move(first["content"]));
    response.finishReason = wireString(first.value("finishReason", Json()));
    if (response.finishReason == QLatin1String("MALFORMED_FUNCTION_CALL"))
        throw ModelUnhandledFormatError(QStringLiteral("FinishReason"), response.finishReason);

    if (response.content) {
        QString text;
        bool hasText = false;
        for (const Json &part : response.content->parts) {
            if (!part.is_object()) continue;
            if (part.contains("text") && part["text"].is_string()) {
                text += wireString(part["text"]);
                hasText = true;
            }
            if (part.contains("functionCall") && part["functionCall"].is_object()) {
                const Json &call = part["functionCall"];
                ModelFunctionCall fc;
                fc.name = wireString(call.value("name", Json()));
                if (call.contains("args") && call["args"].is_object()) fc.args = call["args"];
                fc.id = wireString(call.value("id", Json()));
                response.functionCalls.push_back(std::move(fc));
            }
        }
        if (hasText) response.text = text;
    }
    return response;
}

}  // namespace korvella
