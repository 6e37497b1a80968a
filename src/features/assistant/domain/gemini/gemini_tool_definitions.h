#pragma once

// The function declarations the coach's model may call, in the order they
// are sent. They live as data in the library's resources
// (resources/tool_declarations.json, in the protocol's wire form).

#include "platform/ai/model_content.h"

#include <QStringList>

#include <vector>

namespace korvella {

class GeminiToolDefinitions {
public:
    GeminiToolDefinitions() = delete;

    // A fresh list on every call. Throws std::runtime_error when the
    // resource is missing or malformed (a broken build).
    static std::vector<ModelFunctionDeclaration> allTools();

    // The declared names, in order.
    static QStringList names();

    // A wire-form schema ({"type": "OBJECT", ...}) as a schema record.
    static ModelSchema schemaFromWire(const Json &wire);
};

}  // namespace korvella
