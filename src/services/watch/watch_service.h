#pragma once

// The watch link of one owner: each instance has its own session, flags and
// one-second pairing poll.

#include "core/async.h"
#include "core/clock.h"
#include "services/watch/watch_service_protocol.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

class HostChannel;

class WatchService : public WatchServiceProtocol {
    Q_OBJECT
public:
    // Activates a session and starts the poll. `functions` is the host's
    // "iOSKorvellaFunctions" channel, which starts the watch app. The link
    // and the channel outlive the service.
    WatchService(WatchConnectivity &connectivity, HostChannel &functions, Scheduler &scheduler = appScheduler(),
                 QObject *parent = nullptr);
    ~WatchService() override;

    void activate() override;
    QCoro::Task<void> sendWatchObject(Json context) override;
    QCoro::Task<void> sendWatchObjectText(std::string context) override;
    QCoro::Task<void> startWatchApp() override;
    void dispose() override;

    static constexpr std::chrono::milliseconds pollInterval{1000};

private:
    GuardedTask pollPairing();
    // Starts the watch app when that is due, then hands the context to the
    // session with `update`; a failed update activates a new session.
    QCoro::Task<void> send(std::function<QCoro::Task<void>(WatchSession &)> update);
    // Asks the host to start the watch app when a watch is paired; returns
    // without waiting for the host's answer.
    void requestWatchAppStart();

    WatchConnectivity &connectivity_;
    HostChannel &functions_;
    std::unique_ptr<ScheduledTask> pollTimer_;
};

}  // namespace korvella
