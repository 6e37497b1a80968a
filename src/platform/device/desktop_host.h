#pragma once

// The desktop host's side of the host channels, and the messages it passes
// into the app: it answers "openUrl" (web addresses only) and "startWatchApp",
// delivers deep links and opened push messages, and lets a second start of the
// program hand its message to the running one over a local socket.

#include "core/json.h"
#include "platform/device/host_channel.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QLocalServer;

namespace korvella {

class EmbeddedPushMessaging;

// Only http and https addresses with a host are opened from a message or a
// channel; every other scheme (file, javascript, custom app schemes) is not.
bool isOpenableWebUrl(const QUrl &url);

// A push message file as the host takes it: {"data": {...}, "title", "body",
// optionally "messageId"}. None, with `error` set, when it cannot be used.
std::optional<Json> readPushMessageFile(const QString &path, QString *error = nullptr);

class DesktopHost {
public:
    using UrlOpener = std::function<bool(const QUrl &)>;
    using WatchAppStarter = std::function<QCoro::Task<Json>(Json arguments)>;

    // `openUrl` defaults to the desktop's URL opener. `messaging` receives the
    // push messages (may be null: they are then logged and dropped).
    DesktopHost(HostChannels &channels, EmbeddedPushMessaging *messaging, UrlOpener openUrl = {});
    ~DesktopHost();

    // The watch link takes "startWatchApp" once it exists; until then the
    // call fails with UNAVAILABLE.
    void setWatchAppStarter(WatchAppStarter starter);

    // Passes the URL's path and query parameters to the app on the deep-link
    // channel (waiting for the app to listen). False for a URL that is not valid.
    bool deliverDeepLink(const QUrl &url);
    // Passes the message as one the user opened.
    bool deliverPushMessage(const Json &message);
    // A hand-off from another start: {"deepLink": URL} or {"push": message}.
    bool deliverHandOff(const Json &handOff);

private:
    HostChannels &channels_;
    EmbeddedPushMessaging *messaging_;
    UrlOpener openUrl_;
    WatchAppStarter watchAppStarter_;
};

// One running instance per data folder. The first start listens on a local
// socket in the data folder; a later start that has a message connects, hands
// it over and exits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString socketPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString socketPathIn(const QString &dataDir);

    // Sends `handOff` to a running instance and waits (blocking, up to
    // `timeoutMs`) for it to take it. False when none is running.
    static bool handOff(const QString &socketPath, const Json &handOff, int timeoutMs = 3000);

    // Starts listening (replacing a socket file left by a start that died).
    bool listen();

Q_SIGNALS:
    void handOffReceived(const Json &handOff);

private:
    QString socketPath_;
    QLocalServer *server_ = nullptr;
};

}  // namespace korvella

