#include "platform/device/desktop_host.h"

#include "core/async.h"
#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/cloud/push_messaging.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrlQuery>

namespace korvella {

namespace {

constexpr qint64 kMaxHandOffBytes = 1 << 20;

void logHost(const QString &message, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::info) {
    KorvellaLogger::log(QStringLiteral("[DesktopHost] ") + message, level);
}

// The URL without its query and fragment, for log lines: a query may carry
// personal values or tokens.
QString urlForLog(const QUrl &url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

}  // namespace

bool isOpenableWebUrl(const QUrl &url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

std::optional<Json> readPushMessageFile(const QString &path, QString *error) {
    auto fail = [&](const QString &why) -> std::optional<Json> {
        if (error) *error = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (file.size() > kMaxHandOffBytes) return fail(QStringLiteral("%1: larger than a push message can be").arg(path));
    std::string why;
    const auto json = parseJsonObject(file.readAll().toStdString(), &why);
    if (!json) return fail(QStringLiteral("%1: not a JSON object (%2)").arg(path, QString::fromStdString(why)));
    if (!PushMessage::fromJson(*json))
        return fail(QStringLiteral("%1: not a push message (\"data\" must be a map, \"title\" and \"body\" texts)").arg(path));
    return json;
}

DesktopHost::DesktopHost(HostChannels &channels, EmbeddedPushMessaging *messaging, UrlOpener openUrl)
    : channels_(channels), messaging_(messaging),
      openUrl_(openUrl ? std::move(openUrl) : UrlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); })) {
    channels_.notification.setHostHandler([this](QString method, Json arguments) -> QCoro::Task<Json> {
        if (method != QLatin1String("openUrl"))
            throw HostChannelError(HostChannelError::notImplemented, QStringLiteral("no method %1").arg(method));
        if (!arguments.is_string())
            throw HostChannelError(HostChannelError::invalidArgument, QStringLiteral("openUrl takes a URL text"));
        const QUrl url(QString::fromStdString(arguments.get<std::string>()), QUrl::StrictMode);
        if (!isOpenableWebUrl(url)) {
            logHost(QStringLiteral("openUrl refused a URL that is not a web address (scheme \"%1\")").arg(url.scheme()),
                    EKorvellaLoggerLevels::warning);
            co_return 0;
        }
        const bool opened = openUrl_(url);
        logHost(QStringLiteral("openUrl %1: %2").arg(urlForLog(url), opened ? QStringLiteral("opened") : QStringLiteral("failed")));
        co_return opened ? 1 : 0;
    });
    channels_.functions.setHostHandler([this](QString method, Json arguments) -> QCoro::Task<Json> {
        if (method != QLatin1String("startWatchApp"))
            throw HostChannelError(HostChannelError::notImplemented, QStringLiteral("no method %1").arg(method));
        if (!watchAppStarter_)
            throw HostChannelError(HostChannelError::unavailable, QStringLiteral("the watch link is not available"));
        WatchAppStarter starter = watchAppStarter_;
        co_return co_await starter(std::move(arguments));
    });
}

DesktopHost::~DesktopHost() {
    channels_.notification.setHostHandler({});
    channels_.functions.setHostHandler({});
}

void DesktopHost::setWatchAppStarter(WatchAppStarter starter) { watchAppStarter_ = std::move(starter); }

bool DesktopHost::deliverDeepLink(const QUrl &url) {
    if (!url.isValid() || url.isRelative()) {
        logHost(QStringLiteral("deep link ignored: not an absolute URL"), EKorvellaLoggerLevels::warning);
        return false;
    }
    Json parameters = Json::object();
    for (const auto &[key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        parameters[key.toStdString()] = value.toStdString();
    Json arguments = Json::array({url.path(QUrl::FullyDecoded).toStdString(), std::move(parameters)});
    logHost(QStringLiteral("deep link %1 delivered").arg(url.path()));
    HostChannel &channel = channels_.deepLink;
    runDetached([&channel, arguments = std::move(arguments)]() -> QCoro::Task<void> {
        try {
            co_await channel.callApp(QStringLiteral("openDeepLink"), arguments);
        } catch (...) {
            logHost(QStringLiteral("the app refused the deep link: ") + describeCurrentException(),
                    EKorvellaLoggerLevels::warning);
        }
    }, QStringLiteral("deliverDeepLink"));
    return true;
}

bool DesktopHost::deliverPushMessage(const Json &message) {
    auto parsed = PushMessage::fromJson(message);
    if (!parsed) {
        logHost(QStringLiteral("push message ignored: not a message"), EKorvellaLoggerLevels::warning);
        return false;
    }
    if (!messaging_) {
        logHost(QStringLiteral("push message dropped: no messaging"), EKorvellaLoggerLevels::warning);
        return false;
    }
    messaging_->deliverOpened(std::move(*parsed));
    return true;
}

bool DesktopHost::deliverHandOff(const Json &handOff) {
    if (!handOff.is_object()) return false;
    if (const auto it = handOff.find("deepLink"); it != handOff.end() && it->is_string())
        return deliverDeepLink(QUrl(QString::fromStdString(it->get<std::string>()), QUrl::StrictMode));
    if (const auto it = handOff.find("push"); it != handOff.end()) return deliverPushMessage(*it);
    logHost(QStringLiteral("hand-off ignored: neither a deep link nor a push message"), EKorvellaLoggerLevels::warning);
    return false;
}

SingleInstance::SingleInstance(QString socketPath, QObject *parent) : QObject(parent), socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
}

QString SingleInstance::socketPathIn(const QString &dataDir) {
    return QDir(dataDir).absoluteFilePath(QStringLiteral("korvella.sock"));
}

bool SingleInstance::handOff(const QString &socketPath, const Json &handOff, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(QByteArray::fromStdString(handOff.dump()) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    }
    return socket.readLine().trimmed() == "ok";
}

bool SingleInstance::listen() {
    if (server_) return true;
    {
        QLocalSocket probe;
        probe.connectToServer(socketPath_);
        if (probe.waitForConnected(500)) {
            logHost(QStringLiteral("another start already listens on %1").arg(socketPath_), EKorvellaLoggerLevels::warning);
            return false;
        }
    }
    // Nobody answers on the path: whatever is there was left by a start that died.
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_)) {
        logHost(QStringLiteral("cannot listen for other starts: ") + server_->errorString(), EKorvellaLoggerLevels::warning);
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > kMaxHandOffBytes) socket->abort();
                    return;
                }
                const QByteArray line = socket->readLine(kMaxHandOffBytes);
                const auto handOff = parseJsonObject(line.trimmed().toStdString());
                socket->write(handOff ? "ok\n" : "refused\n");
                socket->flush();
                socket->disconnectFromServer();
                if (handOff) Q_EMIT handOffReceived(*handOff);
                else logHost(QStringLiteral("a hand-off that is not JSON was refused"), EKorvellaLoggerLevels::warning);
            });
        }
    });
    return true;
}

}  // namespace korvella
