#pragma once

// The bug-reporting service: user reports with reproduction steps, user
// events, the user's identity and attributes.

#include "platform/cloud/json_lines_recorder.h"

#include <qcoro/qcorotask.h>

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace korvella {

class BugReporter {
public:
    enum class WelcomeMessageMode { live, beta, disabled };

    virtual ~BugReporter() = default;

    // Starts the service with the deployment's token. `invocationEvents` name
    // the gestures that open the reporter by themselves (none: it opens only
    // when asked); `logLevel` is the service's own debug-log level.
    virtual QCoro::Task<void> start(QString token, QStringList invocationEvents, QString logLevel) = 0;
    virtual QCoro::Task<void> setWelcomeMessageMode(WelcomeMessageMode mode) = 0;
    virtual QCoro::Task<void> setPrimaryColor(QColor color) = 0;
    // Reproduction steps for bug reports, crash reports and session replay.
    virtual QCoro::Task<void> setReproStepsEnabled(bool bugReports, bool crashReports, bool sessionReplay) = 0;
    virtual QCoro::Task<void> logUserEvent(QString name) = 0;
    virtual QCoro::Task<void> identifyUser(QString email, std::optional<QString> name) = 0;
    virtual QCoro::Task<void> setUserAttribute(QString key, QString value) = 0;
    virtual QCoro::Task<void> logOut() = 0;
};

QString toString(BugReporter::WelcomeMessageMode mode);

// Desktop default: records every call (sink "bug_reporter") and keeps the
// identity and attributes in memory, as the service would on its side.
class LocalBugReporter : public BugReporter {
public:
    explicit LocalBugReporter(std::shared_ptr<JsonLinesRecorder> recorder);

    QCoro::Task<void> start(QString token, QStringList invocationEvents, QString logLevel) override;
    QCoro::Task<void> setWelcomeMessageMode(WelcomeMessageMode mode) override;
    QCoro::Task<void> setPrimaryColor(QColor color) override;
    QCoro::Task<void> setReproStepsEnabled(bool bugReports, bool crashReports, bool sessionReplay) override;
    QCoro::Task<void> logUserEvent(QString name) override;
    QCoro::Task<void> identifyUser(QString email, std::optional<QString> name) override;
    QCoro::Task<void> setUserAttribute(QString key, QString value) override;
    QCoro::Task<void> logOut() override;

    bool isStarted() const { return started_; }
    const std::optional<QString> &identifiedEmail() const { return email_; }
    const Json &attributes() const { return attributes_; }

    static constexpr const char *sinkName = "bug_reporter";

private:
    std::shared_ptr<JsonLinesRecorder> recorder_;
    bool started_ = false;
    std::optional<QString> email_;
    Json attributes_ = Json::object();
};

}  // namespace korvella
