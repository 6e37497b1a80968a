#include "core/korvella_logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QThread>

#include <exception>

Q_LOGGING_CATEGORY(lcKorvella, "korvella", QtDebugMsg)

namespace korvella {

namespace {
std::function<void(const LogEntry &)> &sink() {
    static std::function<void(const LogEntry &)> s;
    return s;
}
}  // namespace

QString toString(EKorvellaLoggerLevels level) {
    switch (level) {
    case EKorvellaLoggerLevels::error: return QStringLiteral("EKorvellaLoggerLevels.error");
    case EKorvellaLoggerLevels::info: return QStringLiteral("EKorvellaLoggerLevels.info");
    case EKorvellaLoggerLevels::verbose: return QStringLiteral("EKorvellaLoggerLevels.verbose");
    case EKorvellaLoggerLevels::warning: return QStringLiteral("EKorvellaLoggerLevels.warning");
    }
    return {};
}

void KorvellaLogger::log(const QString &message, EKorvellaLoggerLevels level,
                         const std::optional<QString> &exception, const std::optional<QString> &stackTrace) {
    log(lcKorvella(), message, level, exception, stackTrace);
}

void KorvellaLogger::log(const QLoggingCategory &category, const QString &message, EKorvellaLoggerLevels level,
                         const std::optional<QString> &exception, const std::optional<QString> &stackTrace) {
    QString line = message;
    if (exception) line += QStringLiteral(" | ") + *exception;
    if (stackTrace && !stackTrace->isEmpty()) line += QLatin1Char('\n') + *stackTrace;
    switch (level) {
    case EKorvellaLoggerLevels::error: qCCritical(category).noquote() << line; break;
    case EKorvellaLoggerLevels::warning: qCWarning(category).noquote() << line; break;
    case EKorvellaLoggerLevels::info: qCInfo(category).noquote() << line; break;
    case EKorvellaLoggerLevels::verbose: qCDebug(category).noquote() << line; break;
    }
    LogEntry entry{message, level, exception, stackTrace, QString::fromLatin1(category.categoryName())};
    // The sink is the UI thread's: a line of a worker reaches it there, in
    // the order the worker wrote it.
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, [entry = std::move(entry)] {
            if (sink()) sink()(entry);
        }, Qt::QueuedConnection);
        return;
    }
    if (sink()) sink()(entry);
}

void KorvellaLogger::setSink(std::function<void(const LogEntry &)> s) { sink() = std::move(s); }

QString describeCurrentException() {
    try {
        throw;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace korvella
