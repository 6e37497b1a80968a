#include "platform/device/desktop_wake_lock.h"

#include "core/completer.h"
#include "core/korvella_logger.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>

namespace korvella {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// A screen saver answers at once; one that does not is treated as absent.
constexpr int kCallLimitMs = 5000;

QDBusMessage screenSaverCall(const QString &method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

// Sends `message` and answers the reply, an error reply included.
QCoro::Task<QDBusMessage> callOnBus(QDBusConnection bus, QDBusMessage message) {
    auto reply = std::make_shared<Completer<QDBusMessage>>();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, kCallLimitMs));
    if (watcher->isFinished()) {
        reply->complete(watcher->reply());
        delete watcher;
    } else {
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [reply](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            reply->complete(w->reply());
        });
    }
    co_return co_await reply->future();
}

}  // namespace

DesktopWakeLock::DesktopWakeLock(QDBusConnection bus, QObject *parent) : QObject(parent), bus_(std::move(bus)) {}

DesktopWakeLock::~DesktopWakeLock() {
    if (cookie_ && bus_.isConnected()) {
        // Sent without waiting; the screen saver also drops it when our
        // connection closes.
        QDBusMessage release = screenSaverCall(QStringLiteral("UnInhibit"));
        release << *cookie_;
        bus_.call(release, QDBus::NoBlock);
    }
    // Whoever still waits for the lock to settle is let go.
    if (const std::shared_ptr<Completer<bool>> settled = settled_) settled->complete(false);
}

QCoro::Task<void> DesktopWakeLock::enable() { return follow(true); }
QCoro::Task<void> DesktopWakeLock::disable() { return follow(false); }

QCoro::Task<void> DesktopWakeLock::follow(bool wanted) {
    wanted_ = wanted;
    if (!reconciling_) {
        reconciling_ = true;
        settled_ = std::make_shared<Completer<bool>>();
        runGuarded(this, QStringLiteral("DesktopWakeLock.reconcile"), &DesktopWakeLock::reconcile);
    }
    // Held by value: the lock may be destroyed while this waits.
    const std::shared_ptr<Completer<bool>> settled = settled_;
    if (!settled->isCompleted()) co_await settled->future();
}

GuardedTask DesktopWakeLock::reconcile() {
    // Runs until the screen saver's side matches the last wish; a wish that
    // changes during a call is followed by the next turn.
    while (true) {
        if (wanted_ && !cookie_) {
            if (!bus_.isConnected()) {
                logUnavailable(QStringLiteral("there is no session bus"));
                break;
            }
            QDBusMessage inhibit = screenSaverCall(QStringLiteral("Inhibit"));
            const QString app = QCoreApplication::applicationName();
            inhibit << (app.isEmpty() ? QStringLiteral("Korvella") : app) << QStringLiteral("Keeping the screen on");
            const QDBusMessage reply = co_await callOnBus(bus_, inhibit);
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                logUnavailable(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
                break;
            }
            cookie_ = reply.arguments().constFirst().toUInt();
        } else if (!wanted_ && cookie_) {
            QDBusMessage release = screenSaverCall(QStringLiteral("UnInhibit"));
            release << *cookie_;
            // Whatever the answer, the cookie is spent.
            cookie_.reset();
            const QDBusMessage reply = co_await callOnBus(bus_, release);
            if (reply.type() != QDBusMessage::ReplyMessage) {
                KorvellaLogger::log(QStringLiteral("[DesktopWakeLock] - the screen saver did not take back the "
                                                   "inhibition: %1")
                                        .arg(reply.errorMessage()));
            }
        } else {
            break;
        }
    }
    reconciling_ = false;
    // A waiter resumed here may start the next turn, which replaces settled_.
    const std::shared_ptr<Completer<bool>> settled = settled_;
    settled->complete(true);
}

void DesktopWakeLock::logUnavailable(const QString &why) {
    if (std::exchange(loggedUnavailable_, true)) return;
    KorvellaLogger::log(QStringLiteral("[DesktopWakeLock] - the screen cannot be kept on (%1); the wake lock is kept "
                                       "as a wish only")
                            .arg(why));
}

}  // namespace korvella
