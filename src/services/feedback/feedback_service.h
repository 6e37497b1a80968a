#pragma once

// The app's facade over the bug reporter, the support chat and the store
// review prompt.

#include "core/async.h"
#include "core/completer.h"
#include "services/feedback/feedback_service_protocol.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class BugReporter;
class StoreReview;
class SupportChat;

class FeedbackService : public QObject, public FeedbackServiceProtocol {
    Q_OBJECT
public:
    struct Tokens {
        QString bugReport;    // of the running environment
        QString supportChat;  // one for all environments
    };

    // Starts the bug reporter at once (not awaited). The layers outlive the
    // service.
    FeedbackService(BugReporter &bugReporter, SupportChat &supportChat, StoreReview &storeReview, Tokens tokens,
                    QObject *parent = nullptr);

    void logCustomEvent(const QString &eventName, const std::optional<Json> &data = std::nullopt) override;
    void identify(const std::optional<QString> &email, const std::optional<QString> &name,
                  const std::optional<QString> &userId) override;
    QCoro::Task<void> setUserData(UserData data) override;
    void setLanguage(const QString &languageCode) override;
    void askQuestion() override;
    bool supportChatShown() const override;
    void showFeatureRequests() override;
    void sendBugReport() override;
    QCoro::Task<void> requestReview() override;
    void logOut() override;

    // The app's primary colour, as the bug reporter shows it.
    static QColor primaryColor();

private:
    using Initialization = std::shared_ptr<Completer<bool>>;  // true: it succeeded
    using Action = std::function<QCoro::Task<void>(SupportChat &)>;

    // Runs `action` once the support chat is initialised; returns at once.
    void runSupportChatAction(const QString &what, Action action);
    GuardedTask supportChatAction(QString what, Action action);
    // The pending or finished initialisation; starts one when there is none.
    Initialization ensureSupportChatInitialized();
    GuardedTask initializeSupportChat(Initialization initialization);
    // Starts a bug-reporter call without waiting for it.
    void startBugReporterCall(QCoro::Task<void> call, const QString &what);

    BugReporter &bugReporter_;
    SupportChat &supportChat_;
    StoreReview &inAppReview_;
    Tokens tokens_;
    Initialization supportChatInitialization_;
    std::optional<QString> lastSupportChatLanguage_;
};

}  // namespace korvella
