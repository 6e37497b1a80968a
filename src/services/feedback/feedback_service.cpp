#include "services/feedback/feedback_service.h"

#include "core/korvella_logger.h"
#include "platform/apple/store_review.h"
#include "platform/cloud/bug_reporter.h"
#include "platform/cloud/support_chat.h"

#include <QColor>

namespace korvella {

namespace {

void debugLine(const QString &method, const QString &text) {
    KorvellaLogger::log(QStringLiteral("[FeedbackService.%1] - %2").arg(method, text));
}

}  // namespace

FeedbackService::FeedbackService(BugReporter &bugReporter, SupportChat &supportChat, StoreReview &storeReview,
                                 Tokens tokens, QObject *parent)
    : QObject(parent),
      bugReporter_(bugReporter),
      supportChat_(supportChat),
      inAppReview_(storeReview),
      tokens_(std::move(tokens)) {
    // The reporter never opens by itself (no invocation gestures) and logs
    // only its errors.
    startBugReporterCall(bugReporter_.start(tokens_.bugReport, {}, QStringLiteral("error")), QStringLiteral("start"));
    startBugReporterCall(bugReporter_.setWelcomeMessageMode(BugReporter::WelcomeMessageMode::disabled),
                         QStringLiteral("setWelcomeMessageMode"));
    startBugReporterCall(bugReporter_.setPrimaryColor(primaryColor()), QStringLiteral("setPrimaryColor"));
    startBugReporterCall(bugReporter_.setReproStepsEnabled(true, true, true), QStringLiteral("setReproStepsEnabled"));
}

QColor FeedbackService::primaryColor() { return QColor(0, 207, 201, 255); }

void FeedbackService::startBugReporterCall(QCoro::Task<void> call, const QString &what) {
    // Not awaited: a failure goes to the app-wide handler of uncaught errors.
    runDetached([call = std::move(call)]() mutable -> QCoro::Task<void> { co_await std::move(call); },
                QStringLiteral("BugReporter.") + what);
}

void FeedbackService::logCustomEvent(const QString &eventName, const std::optional<Json> &data) {
    startBugReporterCall(bugReporter_.logUserEvent(eventName), QStringLiteral("logUserEvent"));
    Json payload = data.value_or(Json::object());
    runSupportChatAction(QStringLiteral("logCustomEvent"),
                         [eventName, payload](SupportChat &chat) { return chat.track(eventName, payload); });
}

void FeedbackService::identify(const std::optional<QString> &email, const std::optional<QString> &name,
                               const std::optional<QString> &userId) {
    startBugReporterCall(bugReporter_.identifyUser(email.value_or(QString()), name), QStringLiteral("identifyUser"));
    Json properties = Json::object();
    if (name) properties["name"] = name->toStdString();
    if (email) properties["email"] = email->toStdString();
    runSupportChatAction(QStringLiteral("identify"), [userId, properties](SupportChat &chat) {
        return chat.identify(userId, properties);
    });
}

QCoro::Task<void> FeedbackService::setUserData(UserData data) {
    // The reporter is reached through a copy of the reference: the loop needs
    // nothing else of the service.
    BugReporter &reporter = bugReporter_;
    for (const auto &[key, value] : data) {
        try {
            co_await reporter.setUserAttribute(key, value);
        } catch (...) {
            // The attribute's value is not logged: it may be a push token.
            debugLine(QStringLiteral("setUserData"),
                      QStringLiteral("bug reporter setUserAttribute(%1) failed: %2").arg(key, describeCurrentException()));
            co_return;
        }
    }
}

void FeedbackService::setLanguage(const QString &languageCode) {
    if (lastSupportChatLanguage_ == languageCode) {
        ensureSupportChatInitialized();
        return;
    }
    lastSupportChatLanguage_ = languageCode;
    runSupportChatAction(QStringLiteral("setLanguage"),
                         [languageCode](SupportChat &chat) { return chat.setLanguage(languageCode); });
}

void FeedbackService::askQuestion() {
    runSupportChatAction(QStringLiteral("askQuestion"), [](SupportChat &chat) { return chat.showNewConversation(true); });
}

bool FeedbackService::supportChatShown() const { return supportChat_.showsConversations(); }

void FeedbackService::showFeatureRequests() {
    runSupportChatAction(QStringLiteral("showFeatureRequests"),
                         [](SupportChat &chat) { return chat.showFeatureRequests(true); });
}

void FeedbackService::sendBugReport() {
    runSupportChatAction(QStringLiteral("sendBugReport"), [](SupportChat &chat) { return chat.showMainWindow(); });
}

QCoro::Task<void> FeedbackService::requestReview() {
    StoreReview &review = inAppReview_;
    if (co_await review.isAvailable()) co_await review.requestReview();
}

void FeedbackService::logOut() {
    startBugReporterCall(bugReporter_.logOut(), QStringLiteral("logOut"));
    runSupportChatAction(QStringLiteral("logOut"), [](SupportChat &chat) { return chat.clearIdentity(); });
}

void FeedbackService::runSupportChatAction(const QString &what, Action action) {
    runGuarded(this, QStringLiteral("FeedbackService.") + what, &FeedbackService::supportChatAction, what,
               std::move(action));
}

GuardedTask FeedbackService::supportChatAction(QString what, Action action) {
    const Initialization initialization = ensureSupportChatInitialized();
    try {
        // A failed initialisation is not passed on: the action still runs.
        co_await initialization->future();
        co_await action(supportChat_);
    } catch (...) {
        debugLine(what, QStringLiteral("support chat: ") + describeCurrentException());
    }
}

FeedbackService::Initialization FeedbackService::ensureSupportChatInitialized() {
    if (supportChatInitialization_) return supportChatInitialization_;
    auto initialization = std::make_shared<Completer<bool>>();
    supportChatInitialization_ = initialization;
    runGuarded(this, QStringLiteral("FeedbackService.ensureSupportChatInitialized"),
               &FeedbackService::initializeSupportChat, initialization);
    return initialization;
}

GuardedTask FeedbackService::initializeSupportChat(Initialization initialization) {
    bool ok = true;
    try {
        co_await supportChat_.initialize(tokens_.supportChat);
    } catch (...) {
        ok = false;
        debugLine(QStringLiteral("ensureSupportChatInitialized"),
                  QStringLiteral("support chat initialisation failed: ") + describeCurrentException());
        // The next action starts a new initialisation.
        if (supportChatInitialization_ == initialization) supportChatInitialization_.reset();
    }
    initialization->complete(ok);
}

}  // namespace korvella
