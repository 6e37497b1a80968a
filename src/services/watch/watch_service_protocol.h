#pragma once

// The link between the phone app and its watch companion: pairing state,
// starting the watch app, the context sent to the watch and the contexts the
// watch sends back. No operation throws to its caller.

#include "core/json.h"
#include "core/json_parse.h"
#include "platform/apple/watch_session.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace korvella {

// Listeners of the pairing state connect to `changed`; the contexts the
// watch sends go to their own listeners.
class WatchServiceProtocol : public QObject {
    Q_OBJECT
public:
    using ContextListener = WatchContextListeners::Listener;
    using ContextListenerId = WatchContextListeners::Id;

    explicit WatchServiceProtocol(QObject *parent = nullptr) : QObject(parent) {}
    ~WatchServiceProtocol() override = default;

    bool watchPaired() const { return watchPaired_; }
    bool watchReachable() const { return watchReachable_; }
    bool watchAppStarted() const { return watchAppStarted_; }
    // The current session; none before activation.
    WatchSession *session() const { return session_.get(); }

    // The contexts the watch sends, for every current listener; a context
    // that arrives while nobody listens is lost.
    ContextListenerId listenToIncomingContexts(ContextListener listener) {
        return incomingContexts_.add(std::move(listener));
    }
    void cancelIncomingContexts(ContextListenerId id) { incomingContexts_.remove(id); }

    // Creates a new session (replacing the former one) and follows the
    // contexts it receives.
    virtual void activate() = 0;
    // Sends `context` as the application context, starting the watch app
    // first when it was not started yet.
    virtual QCoro::Task<void> sendWatchObject(Json context) = 0;
    // The same with the context given as its text (what jsonText gives for
    // the map). By default the map is read back from it and sent; a text that
    // is no map's is dropped.
    virtual QCoro::Task<void> sendWatchObjectText(std::string context) {
        std::optional<Json> map = parseJsonObject(context);
        if (map) co_await sendWatchObject(std::move(*map));
    }
    virtual QCoro::Task<void> startWatchApp() = 0;
    // Stops the pairing poll.
    virtual void dispose() = 0;

Q_SIGNALS:
    // After the pairing or reachability changed; the property is always empty.
    void changed(const QString &property);

protected:
    // Hands `context` to every current listener, in the order they started.
    void publishIncomingContext(const Json &context) { incomingContexts_.publish(context); }

    bool watchPaired_ = false;
    bool watchReachable_ = false;
    bool watchAppStarted_ = false;
    std::shared_ptr<WatchSession> session_;

private:
    WatchContextListeners incomingContexts_;
};

}  // namespace korvella
