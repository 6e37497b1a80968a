#include "services/watch/watch_service.h"

#include "core/korvella_logger.h"
#include "platform/device/host_channel.h"

#include <QLoggingCategory>
#include <QPointer>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcWatch, "korvella.watch")

// A plain console line of the service.
void watchPrint(const QString &text) { KorvellaLogger::log(lcWatch(), text, EKorvellaLoggerLevels::verbose); }

}  // namespace

WatchService::WatchService(WatchConnectivity &connectivity, HostChannel &functions, Scheduler &scheduler,
                           QObject *parent)
    : WatchServiceProtocol(parent), connectivity_(connectivity), functions_(functions) {
    activate();
    pollTimer_ = scheduler.schedule(
        pollInterval, [this] { runGuarded(this, QStringLiteral("WatchService.poll"), &WatchService::pollPairing); },
        true);
}

WatchService::~WatchService() = default;

void WatchService::activate() {
    session_ = connectivity_.activate();
    if (!session_) return;
    QPointer<WatchService> self(this);
    session_->setContextHandler([self](const Json &context) {
        if (self) self->publishIncomingContext(context);
    });
}

GuardedTask WatchService::pollPairing() {
    const std::shared_ptr<WatchSession> session = session_;
    if (!session) co_return;
    try {
        const bool paired = co_await session->isPaired();
        const bool reachable = co_await session->isReachable();
        if (paired == watchPaired_ && reachable == watchReachable_) co_return;
        watchPaired_ = paired;
        watchReachable_ = reachable;
        Q_EMIT changed(QString());
    } catch (...) {
        watchPrint(QStringLiteral("Error checking the watch: ") + describeCurrentException());
    }
}

QCoro::Task<void> WatchService::sendWatchObject(Json context) {
    std::function<QCoro::Task<void>(WatchSession &)> update = [context = std::move(context)](WatchSession &session) mutable {
        return session.updateApplicationContext(std::move(context));
    };
    co_await send(std::move(update));
}

QCoro::Task<void> WatchService::sendWatchObjectText(std::string context) {
    std::function<QCoro::Task<void>(WatchSession &)> update = [context = std::move(context)](WatchSession &session) mutable {
        return session.updateApplicationContextText(std::move(context));
    };
    co_await send(std::move(update));
}

QCoro::Task<void> WatchService::send(std::function<QCoro::Task<void>(WatchSession &)> update) {
    if (!watchAppStarted_) {
        try {
            requestWatchAppStart();
        } catch (...) {
            watchPrint(QStringLiteral("error: ") + describeCurrentException());
        }
    }
    QPointer<WatchService> self(this);
    const std::shared_ptr<WatchSession> session = session_;
    bool failed = !session;
    if (session) {
        try {
            co_await update(*session);
        } catch (...) {
            watchPrint(QStringLiteral("The watch context update failed: ") + describeCurrentException());
            failed = true;
        }
    }
    // A failed update starts a fresh session; the context that failed is
    // not sent again (the next send carries a newer one).
    if (failed && self) self->activate();
}

QCoro::Task<void> WatchService::startWatchApp() {
    try {
        requestWatchAppStart();
    } catch (...) {
        watchPrint(QStringLiteral("Error starting watch app: ") + describeCurrentException());
    }
    co_return;
}

void WatchService::requestWatchAppStart() {
    watchPrint(QStringLiteral("Attempting to start the watch app..."));
    if (!watchPaired_) {
        watchPrint(QStringLiteral("Watch is not paired; the next context sent tries again."));
        return;
    }
    watchPrint(QStringLiteral("Try to start watch app on ios"));
    HostChannel &channel = functions_;
    runDetached(
        [&channel]() -> QCoro::Task<void> {
            try {
                co_await channel.invokeMethod(QStringLiteral("startWatchApp"));
            } catch (...) {
                watchPrint(QStringLiteral("Error starting watch app: ") + describeCurrentException());
            }
        },
        QStringLiteral("WatchService.startWatchApp"));
    watchPrint(QStringLiteral("Watch app started on iOS."));
    watchAppStarted_ = true;
}

void WatchService::dispose() { pollTimer_.reset(); }

}  // namespace korvella
