#pragma once

// A session bus of the test's own: a dbus-daemon listening on a socket in a
// temporary folder, stopped when this goes. `ready` tells whether it runs;
// `why` says why not.

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace korvella::test {

class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // A new connection to the bus under `name` (unique within the process),
    // closed when the bus goes.
    QDBusConnection connect(const QString &name);

    bool ready = false;
    std::string why;
    QString address;

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QStringList connections_;
};

}  // namespace korvella::test
