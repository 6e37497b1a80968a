#pragma once

// log_weight records a weight the user tells the coach; analyze_weight_trends
// turns the weight history into the trend, the weekly rate, the distance to
// the goal and one of four analyses. Neither throws: a failure is an error
// result.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

namespace korvella {

class BodyTrackingServiceProtocol;
class ToolArguments;
class UserService;
class UserServiceProtocol;

class LogWeightTool {
public:
    LogWeightTool() = delete;

    struct Arguments {
        std::optional<double> weight;  // absent, or not above 0: not a weight (the tool refuses it)
        QString unitText;              // as received, "kg" when absent
        bool pounds = false;
    };
    // The pure argument step: "lb", "lbs", "pound" and "pounds" are pounds;
    // "kg", "kgs", "kilogram", "kilograms" or no unit kilograms. A positive
    // weight with any other unit, or outside 20 to 400 kg (44 to 880 lb), is
    // refused. Throws ToolArgumentError.
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, UserService &users);
};

class AnalyzeWeightTrendsTool {
public:
    AnalyzeWeightTrendsTool() = delete;

    struct Arguments {
        QString analysisType = QStringLiteral("overview");
    };
    static Arguments readArguments(ToolArguments &arguments);

    // `body` may be null (not in this build): the waist keys are left out.
    static QCoro::Task<Json> execute(Json arguments, UserServiceProtocol &users, BodyTrackingServiceProtocol *body);
};

}  // namespace korvella
