#include "platform/cloud/crash_reporter.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/log_bounds.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace korvella {

namespace {
// A report's lines as outside texts: each bounded, and at most 64 of them.
QStringList bounded(const QStringList &lines) {
    QStringList out;
    for (qsizetype i = 0; i < lines.size() && i < 64; ++i) out << boundedForLog(lines[i]);
    if (lines.size() > 64) out << QStringLiteral("[cut: %1 lines in all]").arg(lines.size());
    return out;
}
}  // namespace

LocalCrashReporter::LocalCrashReporter(QString filePath) : filePath_(std::move(filePath)) {}

void LocalCrashReporter::log(const QString &message) {
    logLines_ << boundedForLog(message);
    if (logLines_.size() > maxLogLines) logLines_.remove(0, logLines_.size() - maxLogLines);
}

void LocalCrashReporter::recordError(const Report &report) {
    if (!enabled_) return;
    QJsonObject keys;
    for (auto it = keys_.cbegin(); it != keys_.cend(); ++it) keys[it.key()] = it.value();
    QJsonObject line{
        {QStringLiteral("time"), appClock().now().toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("fatal"), report.fatal},
        {QStringLiteral("exception"), boundedForLog(report.exception)},
        {QStringLiteral("stack_trace"), boundedForLog(report.stackTrace, 4 * kLoggedTextLimit)},
        {QStringLiteral("information"), QJsonArray::fromStringList(bounded(report.information))},
        {QStringLiteral("custom_keys"), keys},
    };
    if (report.reason) line[QStringLiteral("reason")] = boundedForLog(*report.reason);
    if (!logLines_.isEmpty()) line[QStringLiteral("logs")] = QJsonArray::fromStringList(logLines_);
    if (!userId_.isEmpty()) line[QStringLiteral("user_id")] = userId_;
    QFile file(filePath_);
    if (!file.open(QIODevice::Append | QIODevice::WriteOnly)) return;  // a reporter never breaks its caller
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

QList<QJsonObject> LocalCrashReporter::readReports() const {
    QList<QJsonObject> out;
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly)) return out;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty()) continue;
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject()) out << doc.object();
    }
    return out;
}

}  // namespace korvella
