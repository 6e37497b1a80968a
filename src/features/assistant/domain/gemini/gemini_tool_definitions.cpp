#include "features/assistant/domain/gemini/gemini_tool_definitions.h"

#include "core/json_parse.h"

#include <QFile>

#include <stdexcept>

namespace korvella {

namespace {

QString wireText(const Json &value) {
    if (!value.is_string()) throw std::runtime_error("tool declarations: a text was expected");
    return QString::fromStdString(value.get<std::string>());
}

ModelSchema::Type wireType(const Json &value) {
    const QString type = wireText(value);
    if (type == QLatin1String("STRING")) return ModelSchema::Type::string;
    if (type == QLatin1String("NUMBER")) return ModelSchema::Type::number;
    if (type == QLatin1String("INTEGER")) return ModelSchema::Type::integer;
    if (type == QLatin1String("BOOLEAN")) return ModelSchema::Type::boolean;
    if (type == QLatin1String("ARRAY")) return ModelSchema::Type::array;
    if (type == QLatin1String("OBJECT")) return ModelSchema::Type::object;
    throw std::runtime_error("tool declarations: unknown type " + type.toStdString());
}

const Json &declarationsResource() {
    static const Json declarations = [] {
        QFile file(QStringLiteral(":/korvella/coach/tool_declarations.json"));
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("tool declarations: resource missing");
        const QByteArray bytes = file.readAll();
        std::optional<Json> parsed = parseJson(std::string_view(bytes.constData(), size_t(bytes.size())));
        if (!parsed || !parsed->is_array()) throw std::runtime_error("tool declarations: not a JSON list");
        return *parsed;
    }();
    return declarations;
}

}  // namespace

ModelSchema GeminiToolDefinitions::schemaFromWire(const Json &wire) {
    if (!wire.is_object()) throw std::runtime_error("tool declarations: a schema must be an object");
    ModelSchema schema;
    schema.type = wireType(wire.value("type", Json()));
    if (wire.contains("description")) schema.description = wireText(wire["description"]);
    schema.nullable = wire.value("nullable", false);
    if (wire.contains("enum")) {
        for (const Json &value : wire["enum"]) schema.enumValues << wireText(value);
    }
    if (wire.contains("items")) schema.items = std::make_shared<const ModelSchema>(schemaFromWire(wire["items"]));
    if (wire.contains("properties")) {
        for (auto it = wire["properties"].begin(); it != wire["properties"].end(); ++it) {
            schema.properties.emplace_back(QString::fromStdString(it.key()), schemaFromWire(it.value()));
        }
    }
    if (wire.contains("required")) {
        for (const Json &name : wire["required"]) schema.required << wireText(name);
    }
    return schema;
}

std::vector<ModelFunctionDeclaration> GeminiToolDefinitions::allTools() {
    std::vector<ModelFunctionDeclaration> tools;
    for (const Json &entry : declarationsResource()) {
        ModelFunctionDeclaration declaration;
        declaration.name = wireText(entry.value("name", Json()));
        declaration.description = wireText(entry.value("description", Json()));
        declaration.parameters = schemaFromWire(entry.value("parameters", Json()));
        tools.push_back(std::move(declaration));
    }
    return tools;
}

QStringList GeminiToolDefinitions::names() {
    QStringList out;
    for (const Json &entry : declarationsResource()) out << wireText(entry.value("name", Json()));
    return out;
}

}  // namespace korvella
