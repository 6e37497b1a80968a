#include "shell/crash_reporting.h"

#include "core/async.h"
#include "core/korvella_logger.h"
#include "core/log_bounds.h"
#include "platform/cloud/crash_reporter.h"

#include <QDebug>
#include <QQmlError>

namespace korvella {

namespace {
CrashReporterProtocol *reporter = nullptr;

QString describeError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
// What the QML engine reports that is no error of the app's code: the
// engine's own diagnostics, which it prints and then carries on.
bool isToolkitDiagnostic(const QString &description) {
    return description.contains(QLatin1String("Binding loop detected"));
}
}  // namespace

void CrashReporting::installHooks(CrashReporterProtocol *r) {
    reporter = r;
    if (r) {
        setFrameworkErrorHandler(&CrashReporting::onFrameworkError);
        setUncaughtHandler(&CrashReporting::onUncaught);
    } else {
        setFrameworkErrorHandler(nullptr);
        setUncaughtHandler(nullptr);
    }
}

void CrashReporting::initializeCrashlytics(const QString &environmentName, const QString &appVersion) {
    try {
        if (!reporter) throw std::runtime_error("no crash reporter");
        reporter->setCollectionEnabled(true);
        reporter->setCustomKey(QStringLiteral("environment"), environmentName);
        reporter->setCustomKey(QStringLiteral("app_version"), appVersion);
        KorvellaLogger::log(QStringLiteral("💥 Firebase Crashlytics initialized for ") + environmentName +
                            QStringLiteral(" environment"));
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("Failed to initialize Firebase Crashlytics: ") + QString::fromUtf8(e.what()));
    }
}

void CrashReporting::setCustomKey(const QString &key, const QString &value) {
    if (reporter) reporter->setCustomKey(key, value);
}

void CrashReporting::onFrameworkError(const QString &error, const QString &stack, const QStringList &information) {
    try {
        qWarning().noquote() << boundedForLog(error) << '\n' << boundedForLog(stack, 4 * kLoggedTextLimit);
        if (!reporter) return;
        CrashReporterProtocol::Report report;
        report.exception = error;
        report.stackTrace = stack;
        if (error.contains(QLatin1String("Cannot emit new states after calling close"))) {
            report.fatal = false;
            report.reason = QString::fromLatin1(kEmitAfterCloseReason);
        } else {
            // The toolkit's console form: the error, its stack, then the lines.
            qWarning().noquote() << boundedForLog(information.join(QLatin1Char('\n')), 4 * kLoggedTextLimit);
            report.information = information;
        }
        reporter->recordError(report);
    } catch (...) {
    }
}

void CrashReporting::onQmlWarnings(const QList<QQmlError> &warnings) {
    for (const QQmlError &w : warnings) {
        const QString where = QStringLiteral("%1:%2:%3")
                                  .arg(w.url().isEmpty() ? QStringLiteral("<unknown file>") : w.url().toString())
                                  .arg(w.line())
                                  .arg(w.column());
        QStringList information;
        information << QStringLiteral("context: %1 reported at %2").arg(QString::fromLatin1(
                                                                            w.messageType() == QtCriticalMsg ? "critical"
                                                                            : w.messageType() == QtFatalMsg  ? "fatal"
                                                                                                            : "warning"),
                                                                        where);
        if (const QObject *object = w.object()) {
            QString line = QStringLiteral("information: object %1").arg(QString::fromLatin1(object->metaObject()->className()));
            if (!object->objectName().isEmpty()) line += QStringLiteral(" \"%1\"").arg(object->objectName());
            information << line;
        }
        const QString description = w.description().isEmpty() ? w.toString() : w.description();
        if (isToolkitDiagnostic(description)) {
            // A diagnostic of the view toolkit (a binding loop, say) is no
            // crash: logged, and kept as a non-fatal report with its reason.
            KorvellaLogger::log(QStringLiteral("[CrashReporting.onQmlWarnings] ") + description + QStringLiteral(" at ") + where,
                                EKorvellaLoggerLevels::warning);
            if (!reporter) continue;
            CrashReporterProtocol::Report report;
            report.exception = description;
            report.stackTrace = QStringLiteral("at ") + where;
            report.information = information;
            report.fatal = false;
            report.reason = QString::fromLatin1(kToolkitDiagnosticReason);
            reporter->recordError(report);
            continue;
        }
        reportFrameworkError(description, QStringLiteral("at ") + where, information);
    }
}

void CrashReporting::onUncaught(std::exception_ptr error, const QString &task) {
    try {
        const QString text = describeError(error);
        QStringList stack;
        stack << QStringLiteral("exception type: %1").arg(exceptionTypeName(error));
        stack << QStringLiteral("task: %1").arg(task.isEmpty() ? QStringLiteral("<unnamed>") : task);
        qCritical().noquote() << "Uncaught error:" << boundedForLog(text) << '\n' << stack.join(QLatin1Char('\n'));
        if (reporter) {
            CrashReporterProtocol::Report report;
            report.exception = text;
            report.stackTrace = stack.join(QLatin1Char('\n'));
            reporter->recordError(report);
        }
    } catch (...) {
    }
}

}  // namespace korvella
