#pragma once

// A stand-in for the watch companion app: connects to the watch link's
// socket, collects the contexts the app sends, and sends contexts back. Tests
// drive the link with it; a person trying the desktop app can too.

#include "core/json.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace korvella {

class WatchCompanion : public QObject {
    Q_OBJECT
public:
    explicit WatchCompanion(QObject *parent = nullptr);
    ~WatchCompanion() override;

    // Connects, waiting up to `timeoutMs`; false when nobody listens.
    bool connectTo(const QString &socketPath, int timeoutMs = 3000);
    bool isConnected() const;
    void disconnectFromLink();

    // Sends a context (one JSON line); false when not connected.
    bool send(const Json &context);
    // Sends one line as it is (a newline is added).
    bool sendLine(const QByteArray &line);

    // The contexts received so far, oldest first.
    const QList<Json> &received() const { return received_; }

Q_SIGNALS:
    void contextReceived(const Json &context);

private:
    void readLines();

    QLocalSocket *socket_ = nullptr;
    QList<Json> received_;
};

}  // namespace korvella
