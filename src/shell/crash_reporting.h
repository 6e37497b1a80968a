#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>

class QQmlError;

namespace korvella {

class CrashReporterProtocol;

// The reason recorded for a state holder that emitted after close.
inline constexpr const char *kEmitAfterCloseReason = "BLoC emit-after-close (non-fatal)";
inline constexpr const char *kToolkitDiagnosticReason = "QML engine diagnostic (non-fatal)";

// Turns every error nobody caught into a crash report. Installed first thing
// at start-up; the hooks swallow their own failures.
class CrashReporting {
public:
    // Routes escaping task exceptions and UI errors to `reporter` (not owned;
    // nullptr detaches).
    static void installHooks(CrashReporterProtocol *reporter);
    // Switches collection on and sets "environment" and "app_version".
    static void initializeCrashlytics(const QString &environmentName, const QString &appVersion);
    // Sets a context key on later reports ("current_route", ...).
    static void setCustomKey(const QString &key, const QString &value);

    // UI error hook: the emit-after-close case is non-fatal, the rest fatal.
    // Fatal reports carry the context and information lines.
    static void onFrameworkError(const QString &error, const QString &stack, const QStringList &information);
    // The UI toolkit's warnings (QQmlEngine::warnings) as UI errors: the
    // description is the error, its location the stack, and the context and
    // information lines say where the toolkit met it and about which object.
    static void onQmlWarnings(const QList<QQmlError> &warnings);
    // Guard handler: errors that escaped detached work are fatal. The report
    // carries what stack there is: the exception's type and the task's name.
    static void onUncaught(std::exception_ptr error, const QString &task);
};

}  // namespace korvella
