#pragma once

// The desktop's wake lock: while enabled, it holds off the screen saver
// through the session bus's org.freedesktop.ScreenSaver service (Inhibit,
// released with UnInhibit and the cookie it answered). Where there is no
// session bus or no such service, it logs that once and keeps only the wish.
// Calls made in quick succession are followed in order: the lock ends up
// held exactly when the last call asked for it. Destroying a held lock
// releases it.

#include "core/async.h"
#include "platform/device/wake_lock.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>
#include <optional>

namespace korvella {

template <typename T>
class Completer;

class DesktopWakeLock : public QObject, public WakeLock {
    Q_OBJECT
public:
    // `bus`: the session bus of the desktop (tests hand in a private one).
    explicit DesktopWakeLock(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~DesktopWakeLock() override;

    QCoro::Task<void> enable() override;
    QCoro::Task<void> disable() override;
    bool isEnabled() const override { return wanted_; }

    // Whether the screen saver holds our inhibition now.
    bool isHeld() const { return cookie_.has_value(); }

private:
    QCoro::Task<void> follow(bool wanted);
    GuardedTask reconcile();
    void logUnavailable(const QString &why);

    QDBusConnection bus_;
    bool wanted_ = false;
    std::optional<uint> cookie_;
    bool reconciling_ = false;
    std::shared_ptr<Completer<bool>> settled_;
    bool loggedUnavailable_ = false;
};

}  // namespace korvella
