#pragma once

#include "core/clock.h"

#include <QList>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace korvella {

// The kinds of network the device is on.
enum class ConnectivityResult { none, wifi, ethernet, mobile };
QString toString(ConnectivityResult result);  // "ConnectivityResult.<name>"
using ConnectivityResults = QList<ConnectivityResult>;
QString describe(const ConnectivityResults &results);  // "[ConnectivityResult.wifi, ...]"

// The device's network connectivity, now and as it changes.
class Connectivity : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual ConnectivityResults checkConnectivity() = 0;

Q_SIGNALS:
    void connectivityChanged(const korvella::ConnectivityResults &results);
};

// Connectivity from the system's network information backend. Where no
// backend loads (or it cannot tell), Ethernet while any interface other than
// loopback is up and running, none otherwise; that rule is re-checked every
// `pollInterval` and changes are announced.
class SystemConnectivity : public Connectivity {
    Q_OBJECT
public:
    explicit SystemConnectivity(Scheduler *scheduler = nullptr,
                                std::chrono::milliseconds pollInterval = std::chrono::seconds(5),
                                QObject *parent = nullptr);
    ~SystemConnectivity() override;

    ConnectivityResults checkConnectivity() override;
    bool usesSystemBackend() const { return info_ != nullptr; }

    // The rules, apart for tests.
    static ConnectivityResults fromInterfaces(const QList<QNetworkInterface> &interfaces);
    static ConnectivityResults fromFlags(const QList<QNetworkInterface::InterfaceFlags> &flags);
    // None for a disconnected backend; the medium when it names one; else
    // no answer (the interface rule decides).
    static std::optional<ConnectivityResults> fromBackend(QNetworkInformation::Reachability reachability,
                                                          QNetworkInformation::TransportMedium medium);

private:
    void recheck();

    QNetworkInformation *info_ = nullptr;
    Scheduler *scheduler_;
    std::unique_ptr<ScheduledTask> poll_;
    ConnectivityResults last_;
};

}  // namespace korvella
