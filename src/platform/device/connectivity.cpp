#include "platform/device/connectivity.h"

#include <QStringList>

namespace korvella {

QString toString(ConnectivityResult result) {
    switch (result) {
    case ConnectivityResult::none: return QStringLiteral("ConnectivityResult.none");
    case ConnectivityResult::wifi: return QStringLiteral("ConnectivityResult.wifi");
    case ConnectivityResult::ethernet: return QStringLiteral("ConnectivityResult.ethernet");
    case ConnectivityResult::mobile: return QStringLiteral("ConnectivityResult.mobile");
    }
    return {};
}

QString describe(const ConnectivityResults &results) {
    QStringList names;
    for (ConnectivityResult r : results) names << toString(r);
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

SystemConnectivity::SystemConnectivity(Scheduler *scheduler, std::chrono::milliseconds pollInterval, QObject *parent)
    : Connectivity(parent), scheduler_(scheduler ? scheduler : &appScheduler()) {
    if (QNetworkInformation::loadDefaultBackend()) info_ = QNetworkInformation::instance();
    last_ = checkConnectivity();
    if (info_) {
        connect(info_, &QNetworkInformation::reachabilityChanged, this, &SystemConnectivity::recheck);
        connect(info_, &QNetworkInformation::transportMediumChanged, this, &SystemConnectivity::recheck);
    }
    // The interface rule has no change signal: it is polled. A backend that
    // cannot tell falls back to it, so it is polled then as well.
    poll_ = scheduler_->schedule(pollInterval, [this] { recheck(); }, true);
}

SystemConnectivity::~SystemConnectivity() = default;

ConnectivityResults SystemConnectivity::checkConnectivity() {
    if (info_) {
        if (auto fromSystem = fromBackend(info_->reachability(), info_->transportMedium())) return *fromSystem;
    }
    return fromInterfaces(QNetworkInterface::allInterfaces());
}

void SystemConnectivity::recheck() {
    const ConnectivityResults now = checkConnectivity();
    if (now == last_) return;
    last_ = now;
    Q_EMIT connectivityChanged(now);
}

ConnectivityResults SystemConnectivity::fromInterfaces(const QList<QNetworkInterface> &interfaces) {
    QList<QNetworkInterface::InterfaceFlags> flags;
    for (const QNetworkInterface &i : interfaces) flags << i.flags();
    return fromFlags(flags);
}

ConnectivityResults SystemConnectivity::fromFlags(const QList<QNetworkInterface::InterfaceFlags> &flags) {
    for (const auto &f : flags) {
        if (f.testFlag(QNetworkInterface::IsLoopBack)) continue;
        if (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning))
            return {ConnectivityResult::ethernet};
    }
    return {ConnectivityResult::none};
}

std::optional<ConnectivityResults> SystemConnectivity::fromBackend(QNetworkInformation::Reachability reachability,
                                                                   QNetworkInformation::TransportMedium medium) {
    using R = QNetworkInformation::Reachability;
    using M = QNetworkInformation::TransportMedium;
    if (reachability == R::Disconnected) return ConnectivityResults{ConnectivityResult::none};
    if (reachability == R::Unknown) return std::nullopt;
    switch (medium) {
    case M::WiFi: return ConnectivityResults{ConnectivityResult::wifi};
    case M::Ethernet: return ConnectivityResults{ConnectivityResult::ethernet};
    case M::Cellular: return ConnectivityResults{ConnectivityResult::mobile};
    case M::Bluetooth:
    case M::Unknown: break;
    }
    return std::nullopt;
}

}  // namespace korvella
