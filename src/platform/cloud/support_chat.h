#pragma once

// The in-app support chat: conversations, the feature-request board, the
// user's identity and events, and named callbacks that the chat's own side
// can call back into the app with.

#include "core/clock.h"
#include "platform/cloud/json_lines_recorder.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace korvella {

// The support chat refused a request (an initialisation that failed).
class SupportChatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SupportChat {
public:
    using Callback = std::function<void(const QString &argument)>;

    virtual ~SupportChat() = default;

    // Installs the handler for the calls that come back from the chat's side,
    // then initialises the chat with its token. Throws SupportChatError.
    virtual QCoro::Task<void> initialize(QString token) = 0;
    // Names the contact; `properties` is a map of texts ("name", "email").
    virtual QCoro::Task<void> identify(std::optional<QString> userId, Json properties) = 0;
    virtual QCoro::Task<void> clearIdentity() = 0;
    virtual QCoro::Task<void> track(QString event, Json data) = 0;
    virtual QCoro::Task<void> setLanguage(QString languageCode) = 0;
    virtual QCoro::Task<void> showNewConversation(bool withBackButton) = 0;
    virtual QCoro::Task<void> showFeatureRequests(bool withBackButton) = 0;
    virtual QCoro::Task<void> showMainWindow() = 0;
    // Whether a conversation or board shown by the calls above reaches the
    // user's screen; the entries that open one stay disabled when not.
    virtual bool showsConversations() const { return true; }

    // Registers what the chat's side may call by `name`. A name is taken once:
    // a second registration is refused (false) with a debug line.
    bool registerCallback(const QString &name, Callback callback);
    bool hasCallback(const QString &name) const { return callbacks_.count(name) > 0; }
    // A call from the chat's side: runs the callback of `name` (false when
    // none is registered).
    bool invokeCallback(const QString &name, const QString &argument);

private:
    std::map<QString, Callback> callbacks_;
};

// Desktop default: records every call (sink "support_chat"), each with
// whether the chat was initialised when it came. Initialisation completes on
// a later turn of the scheduler, as the real hand-shake does; it fails
// without a token, and when told to (failNextInitializations).
class LocalSupportChat : public SupportChat {
public:
    explicit LocalSupportChat(std::shared_ptr<JsonLinesRecorder> recorder, Scheduler &scheduler = appScheduler());

    QCoro::Task<void> initialize(QString token) override;
    QCoro::Task<void> identify(std::optional<QString> userId, Json properties) override;
    QCoro::Task<void> clearIdentity() override;
    QCoro::Task<void> track(QString event, Json data) override;
    QCoro::Task<void> setLanguage(QString languageCode) override;
    QCoro::Task<void> showNewConversation(bool withBackButton) override;
    QCoro::Task<void> showFeatureRequests(bool withBackButton) override;
    QCoro::Task<void> showMainWindow() override;
    // Only recorded: nothing is put in front of the user.
    bool showsConversations() const override { return false; }

    // The next `count` initialisations fail.
    void failNextInitializations(int count) { failuresLeft_ = count; }
    bool isInitialized() const { return initialized_; }
    int initializationCount() const { return initializations_; }

    static constexpr const char *sinkName = "support_chat";

private:
    void record(const QString &call, Json details = Json::object());

    std::shared_ptr<JsonLinesRecorder> recorder_;
    Scheduler &scheduler_;
    bool initialized_ = false;
    bool handlerInstalled_ = false;
    int failuresLeft_ = 0;
    int initializations_ = 0;
};

}  // namespace korvella
