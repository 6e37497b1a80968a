#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvella {

// What the app records of its failures: fatal reports for errors nobody
// caught, non-fatal ones with a reason text, and context keys attached to
// every later report.
class CrashReporterProtocol {
public:
    virtual ~CrashReporterProtocol() = default;
    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void setCustomKey(const QString &key, const QString &value) = 0;
    virtual void setUserIdentifier(const QString &userId) = 0;
    // A line of context; the latest lines go with every later report.
    virtual void log(const QString &message) = 0;
    struct Report {
        QString exception;
        QString stackTrace;
        bool fatal = true;
        std::optional<QString> reason;
        QStringList information;
    };
    virtual void recordError(const Report &report) = 0;
};

// Keeps reports as JSON lines in a file of the data folder
// ("crash_reports.jsonl"), each with the custom keys in force and the latest
// log lines. Reports made
// while collection is off are dropped, as with the hosted service.
class LocalCrashReporter : public CrashReporterProtocol {
public:
    explicit LocalCrashReporter(QString filePath);
    void setCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void setCustomKey(const QString &key, const QString &value) override { keys_[key] = value; }
    void setUserIdentifier(const QString &userId) override { userId_ = userId; }
    void log(const QString &message) override;
    void recordError(const Report &report) override;

    const QMap<QString, QString> &customKeys() const { return keys_; }
    const QString &userIdentifier() const { return userId_; }
    const QStringList &logLines() const { return logLines_; }
    // How many of the latest log lines are kept.
    static constexpr int maxLogLines = 64;

    const QString &filePath() const { return filePath_; }
    // Every report in the file, oldest first.
    QList<QJsonObject> readReports() const;

private:
    QString filePath_;
    bool enabled_ = false;
    QMap<QString, QString> keys_;
    QString userId_;
    QStringList logLines_;
};

}  // namespace korvella
