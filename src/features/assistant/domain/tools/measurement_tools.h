#pragma once

// log_measurement stores a body measurement the user tells the coach;
// analyze_body_measurements reports the measurement trends (an overview, a
// recomposition check or one type in depth); assess_body_composition
// combines weight, measurements and progress photos into one assessment with
// a circumference body-fat estimate. None throws: a failure is an error
// result.

#include "domain/domain_enums.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace korvella {

class BodyTrackingServiceProtocol;
class MeasurementEntry;
class ToolArguments;
class UserBodyMetrics;
class UserServiceProtocol;

class LogMeasurementTool {
public:
    LogMeasurementTool() = delete;

    struct Arguments {
        std::optional<QString> measurementType;
        std::optional<double> value;  // as sent; the tool refuses one not above 0
        std::optional<QString> unit;
    };
    static Arguments readArguments(ToolArguments &arguments);

    // A value in range is stored; a length outside 5 to 300 cm (2 to 120 in)
    // or a body fat outside 2 to 75 % is refused.
    static QCoro::Task<Json> execute(Json arguments, BodyTrackingServiceProtocol &body, UserServiceProtocol &users);
};

class AnalyzeBodyMeasurementsTool {
public:
    AnalyzeBodyMeasurementsTool() = delete;

    struct Arguments {
        QString focus = QStringLiteral("overview");
        std::optional<QString> measurementType;
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, BodyTrackingServiceProtocol &body, UserServiceProtocol &users);

    // Weeks in a row with an entry, of one type's entries (0 to 52); an
    // empty current week does not end the run.
    static int weeklyStreak(const std::vector<MeasurementEntry> &entries, const QDateTime &now);
};

class AssessBodyCompositionTool {
public:
    AssessBodyCompositionTool() = delete;

    static QCoro::Task<Json> execute(BodyTrackingServiceProtocol &body, UserServiceProtocol &users);

    // The circumference estimate in percent, clamped to 3 to 60; none when
    // a value is missing or the waist is not larger than the neck.
    static std::optional<double> navyBodyFat(const BodyTrackingServiceProtocol &body, const UserBodyMetrics &metrics);
};

}  // namespace korvella
