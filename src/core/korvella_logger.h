#pragma once

#include <QString>

class QLoggingCategory;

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
    QString category = QStringLiteral("korvella");
};

// Leveled developer log, written to the debug console. Never fails.
//
// How a line says where it comes from:
// - Its message begins with "[Owner.method] ": the class (or component) and
//   the member that writes it, spelled as the code spells them, e.g.
//   "[UserService.loadUserData] the cloud document could not be read" or
//   "[DataService.deletePartialWorkoutSession] Fallback deletion also failed: ...".
//   A line about the object as a whole names the owner alone ("[AppRoot] ...").
// - Its category is a Qt logging category: "korvella" unless one is given. A
//   part of the app whose lines are worth quieting or showing on their own
//   declares one, named "korvella.<part>" with lowercase, dot-separated parts
//   ("korvella.storage", "korvella.video.proxy"), and passes it on every line,
//   so QT_LOGGING_RULES can select it (e.g. "korvella.storage.debug=false").
class KorvellaLogger {
public:
    static void log(const QString &message, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose,
                    const std::optional<QString> &exception = std::nullopt,
                    const std::optional<QString> &stackTrace = std::nullopt);
    static void log(const QLoggingCategory &category, const QString &message,
                    EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose,
                    const std::optional<QString> &exception = std::nullopt,
                    const std::optional<QString> &stackTrace = std::nullopt);
    // Also hands every entry to `sink` (tests, a log view); null removes it.
    // The sink runs on the application's thread: an entry logged on another
    // thread reaches it there, queued, in the order that thread logged.
    static void setSink(std::function<void(const LogEntry &)> sink);
};

// Text of the exception in flight, for logging inside a catch block.
QString describeCurrentException();

}  // namespace korvella
