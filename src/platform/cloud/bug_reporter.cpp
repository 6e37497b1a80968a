#include "platform/cloud/bug_reporter.h"

#include <stdexcept>

namespace korvella {

QString toString(BugReporter::WelcomeMessageMode mode) {
    switch (mode) {
    case BugReporter::WelcomeMessageMode::live: return QStringLiteral("live");
    case BugReporter::WelcomeMessageMode::beta: return QStringLiteral("beta");
    case BugReporter::WelcomeMessageMode::disabled: return QStringLiteral("disabled");
    }
    return {};
}

LocalBugReporter::LocalBugReporter(std::shared_ptr<JsonLinesRecorder> recorder) : recorder_(std::move(recorder)) {}

QCoro::Task<void> LocalBugReporter::start(QString token, QStringList invocationEvents, QString logLevel) {
    Json events = Json::array();
    for (const QString &e : invocationEvents) events.push_back(text(e));
    started_ = true;
    recorder_->record(sinkName, QStringLiteral("start"),
                      {{"token_given", !token.isEmpty()}, {"invocation_events", events}, {"log_level", text(logLevel)}});
    co_return;
}

QCoro::Task<void> LocalBugReporter::setWelcomeMessageMode(WelcomeMessageMode mode) {
    recorder_->record(sinkName, QStringLiteral("setWelcomeMessageMode"), {{"mode", text(toString(mode))}});
    co_return;
}

QCoro::Task<void> LocalBugReporter::setPrimaryColor(QColor color) {
    recorder_->record(sinkName, QStringLiteral("setPrimaryColor"),
                      {{"color", text(color.name(QColor::HexArgb))}});
    co_return;
}

QCoro::Task<void> LocalBugReporter::setReproStepsEnabled(bool bugReports, bool crashReports, bool sessionReplay) {
    recorder_->record(sinkName, QStringLiteral("setReproStepsEnabled"),
                      {{"bug_reports", bugReports}, {"crash_reports", crashReports}, {"session_replay", sessionReplay}});
    co_return;
}

QCoro::Task<void> LocalBugReporter::logUserEvent(QString name) {
    recorder_->record(sinkName, QStringLiteral("logUserEvent"), {{"name", text(name)}});
    co_return;
}

QCoro::Task<void> LocalBugReporter::identifyUser(QString email, std::optional<QString> name) {
    email_ = email;
    Json details{{"email", text(email)}};
    if (name) details["name"] = text(*name);
    recorder_->record(sinkName, QStringLiteral("identifyUser"), std::move(details));
    co_return;
}

QCoro::Task<void> LocalBugReporter::setUserAttribute(QString key, QString value) {
    // The service refuses attributes without a name.
    if (key.isEmpty()) throw std::invalid_argument("a user attribute needs a name");
    attributes_[text(key)] = text(value);
    // The attribute is recorded under its own name, so a secret one is redacted.
    Json attribute = Json::object();
    attribute[text(key)] = text(value);
    recorder_->record(sinkName, QStringLiteral("setUserAttribute"), {{"attribute", std::move(attribute)}});
    co_return;
}

QCoro::Task<void> LocalBugReporter::logOut() {
    email_.reset();
    attributes_ = Json::object();
    recorder_->record(sinkName, QStringLiteral("logOut"));
    co_return;
}

}  // namespace korvella
