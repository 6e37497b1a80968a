#include "core/korvella_logger.h"

#include "core/json_write.h"
#include "core/log_bounds.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>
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
    // Every part bounded: a caller may hand in a whole outside text.
    const QString boundedMessage = boundedForLog(message);
    const std::optional<QString> boundedException = exception ? std::optional(boundedForLog(*exception)) : std::nullopt;
    const std::optional<QString> boundedStack =
        stackTrace ? std::optional(boundedForLog(*stackTrace, 4 * kLoggedTextLimit)) : std::nullopt;
    QString line = boundedMessage;
    if (boundedException) line += QStringLiteral(" | ") + *boundedException;
    if (boundedStack && !boundedStack->isEmpty()) line += QLatin1Char('\n') + *boundedStack;
    switch (level) {
    case EKorvellaLoggerLevels::error: qCCritical(category).noquote() << line; break;
    case EKorvellaLoggerLevels::warning: qCWarning(category).noquote() << line; break;
    case EKorvellaLoggerLevels::info: qCInfo(category).noquote() << line; break;
    case EKorvellaLoggerLevels::verbose: qCDebug(category).noquote() << line; break;
    }
    LogEntry entry{boundedMessage, level, boundedException, boundedStack, QString::fromLatin1(category.categoryName())};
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

QString boundedForLog(const QString &text, qsizetype limit) {
    if (text.size() <= limit) return text;
    qsizetype keep = std::max<qsizetype>(limit, 0);
    // Never half a surrogate pair.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate()) --keep;
    return text.left(keep) + QStringLiteral("… [cut: %1 characters in all]").arg(text.size());
}

void applyAppLogLevels(bool debug) {
    QLoggingCategory::setFilterRules(debug ? QStringLiteral("korvella.debug=true\nkorvella.*.debug=true")
                                           : QStringLiteral("korvella.debug=false\nkorvella.*.debug=false"));
}

QString recordForLog(const std::optional<QString> &id, const Json &record) {
    return QStringLiteral("id %1, %2 bytes").arg(id.value_or(QStringLiteral("none"))).arg(jsonText(record).size());
}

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
