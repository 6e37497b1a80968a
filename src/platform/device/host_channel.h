#pragma once

// Named channels between the library and its host program: a call is a method
// name with JSON arguments and gives an awaitable JSON result. The app calls
// the host through invokeMethod (the host answers with its host handler); the
// host calls the app through callApp (the app answers with its method-call
// handler). Calls from the host that come before the app has set its handler
// wait for it, so the host can deliver a deep link as early as it likes.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace korvella {

// A call that the other side refused or could not answer.
class HostChannelError : public std::runtime_error {
public:
    HostChannelError(QString code, const QString &message)
        : std::runtime_error(message.toStdString()), code_(std::move(code)) {}
    const QString &code() const { return code_; }

    static inline const QString notImplemented = QStringLiteral("NOT_IMPLEMENTED");    // no handler for the method
    static inline const QString unavailable = QStringLiteral("UNAVAILABLE");           // the facility is missing
    static inline const QString invalidArgument = QStringLiteral("INVALID_ARGUMENT");  // arguments of the wrong kind

private:
    QString code_;
};

class HostChannel {
public:
    using Handler = std::function<QCoro::Task<Json>(QString method, Json arguments)>;

    explicit HostChannel(QString name);
    ~HostChannel();
    HostChannel(const HostChannel &) = delete;
    HostChannel &operator=(const HostChannel &) = delete;

    const QString &name() const;

    // App -> host. Throws HostChannelError(NOT_IMPLEMENTED) when the host
    // answers nothing on this channel, or what the host's handler throws.
    QCoro::Task<Json> invokeMethod(QString method, Json arguments = nullptr);
    void setHostHandler(Handler handler);

    // Host -> app. Waits for the app's handler when none is set yet.
    QCoro::Task<Json> callApp(QString method, Json arguments = nullptr);
    // Null stops answering; later calls wait for the next handler.
    void setMethodCallHandler(Handler handler);
    bool hasMethodCallHandler() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The three channels the host answers or calls.
struct HostChannels {
    HostChannel notification{QStringLiteral("iOSKorvellaNotificationChannel")};
    HostChannel functions{QStringLiteral("iOSKorvellaFunctions")};
    HostChannel deepLink{QStringLiteral("iOSKorvellaDeepLinkChannel")};
};

}  // namespace korvella
