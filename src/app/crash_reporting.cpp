#include "app/crash_reporting.h"

#include "core/async.h"
#include "core/korvella_logger.h"
#include "platform/cloud/crash_reporter.h"

#include <QDebug>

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

void CrashReporting::onFrameworkError(const QString &error, const QString &stack) {
    try {
        qWarning().noquote() << error << '\n' << stack;
        if (!reporter) return;
        CrashReporterProtocol::Report report;
        report.exception = error;
        report.stackTrace = stack;
        if (error.contains(QLatin1String("Cannot emit new states after calling close"))) {
            report.fatal = false;
            report.reason = QString::fromLatin1(kEmitAfterCloseReason);
        }
        reporter->recordError(report);
    } catch (...) {
    }
}

void CrashReporting::onUncaught(std::exception_ptr error) {
    try {
        const QString text = describeError(error);
        qCritical().noquote() << "Uncaught error:" << text;
        if (reporter) {
            CrashReporterProtocol::Report report;
            report.exception = text;
            reporter->recordError(report);
        }
    } catch (...) {
    }
}

}  // namespace korvella
