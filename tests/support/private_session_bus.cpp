#include "support/private_session_bus.h"

#include <QStandardPaths>

namespace korvella::test {

PrivateSessionBus::PrivateSessionBus() {
    const QString binary = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (binary.isEmpty()) {
        why = "dbus-daemon is not installed (scripts/setup installs it)";
        return;
    }
    daemon_.setProgram(binary);
    daemon_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                          QStringLiteral("--print-address=1"),
                          QStringLiteral("--address=unix:path=") + dir_.filePath(QStringLiteral("bus"))});
    daemon_.start();
    if (!daemon_.waitForStarted(5000)) {
        why = "dbus-daemon did not start";
        return;
    }
    // The daemon prints its address once it listens.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    address = QString::fromUtf8(daemon_.readLine()).trimmed();
    if (address.isEmpty()) {
        why = "dbus-daemon printed no address: " + daemon_.readAllStandardError().toStdString();
        return;
    }
    ready = true;
}

PrivateSessionBus::~PrivateSessionBus() {
    for (const QString &name : connections_) QDBusConnection::disconnectFromBus(name);
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(3000)) daemon_.kill();
    }
}

QDBusConnection PrivateSessionBus::connect(const QString &name) {
    connections_ << name;
    return QDBusConnection::connectToBus(address, name);
}

}  // namespace korvella::test
