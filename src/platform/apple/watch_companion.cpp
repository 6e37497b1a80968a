#include "platform/apple/watch_companion.h"

#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/apple/watch_session.h"

#include <QLocalSocket>

#include <string_view>

namespace korvella {

WatchCompanion::WatchCompanion(QObject *parent) : QObject(parent) {}

WatchCompanion::~WatchCompanion() = default;

bool WatchCompanion::connectTo(const QString &socketPath, int timeoutMs) {
    disconnectFromLink();
    socket_ = new QLocalSocket(this);
    connect(socket_, &QLocalSocket::readyRead, this, &WatchCompanion::readLines);
    socket_->connectToServer(socketPath);
    if (socket_->waitForConnected(timeoutMs)) return true;
    delete socket_;
    socket_ = nullptr;
    return false;
}

bool WatchCompanion::isConnected() const {
    return socket_ && socket_->state() == QLocalSocket::ConnectedState;
}

void WatchCompanion::disconnectFromLink() {
    if (!socket_) return;
    socket_->disconnectFromServer();
    socket_->deleteLater();
    socket_ = nullptr;
}

bool WatchCompanion::send(const Json &context) { return sendLine(QByteArray::fromStdString(context.dump())); }

bool WatchCompanion::sendLine(const QByteArray &line) {
    if (!isConnected()) return false;
    const QByteArray bytes = line + '\n';
    const bool written = socket_->write(bytes) == bytes.size();
    socket_->flush();
    return written;
}

void WatchCompanion::readLines() {
    while (socket_ && socket_->canReadLine()) {
        const QByteArray line = socket_->readLine().trimmed();
        if (line.size() > LocalWatchLink::maxLineBytes) {
            KorvellaLogger::log(QStringLiteral("[WatchCompanion] a line from the app longer than the limit was dropped"),
                                EKorvellaLoggerLevels::warning);
            continue;
        }
        const auto context = parseJsonObject(std::string_view(line.constData(), std::size_t(line.size())));
        if (!context) {
            KorvellaLogger::log(QStringLiteral("[WatchCompanion] a line from the app that is not a JSON object was dropped"),
                                EKorvellaLoggerLevels::warning);
            continue;
        }
        received_.append(*context);
        Q_EMIT contextReceived(*context);
    }
}

}  // namespace korvella
