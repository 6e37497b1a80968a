#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace korvella {

enum class EKorvellaLoggerLevels { error, info, verbose, warning };
QString toString(EKorvellaLoggerLevels level);  // "EKorvellaLoggerLevels.<name>"

struct LogEntry {
    QString message;
    EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose;
    std::optional<QString> exception;
    std::optional<QString> stackTrace;
};

// Leveled developer log, written to the debug console. Never fails.
class KorvellaLogger {
public:
    static void log(const QString &message, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose,
                    const std::optional<QString> &exception = std::nullopt,
                    const std::optional<QString> &stackTrace = std::nullopt);
    // Also hands every entry to `sink` (tests, a log view); null removes it.
    static void setSink(std::function<void(const LogEntry &)> sink);
};

// Text of the exception in flight, for logging inside a catch block.
QString describeCurrentException();

}  // namespace korvella
