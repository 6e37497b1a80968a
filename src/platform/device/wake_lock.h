#pragma once

// Keeping the screen on while the app needs it (a running workout). enable
// and disable record the wish at once, so isEnabled answers it right away,
// and complete when the platform has followed it. Where the platform cannot
// keep the screen on, the wish is still kept and nothing fails: the calls
// never throw.

#include <qcoro/qcorotask.h>

#include <QStringList>

namespace korvella {

class WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual QCoro::Task<void> enable() = 0;
    virtual QCoro::Task<void> disable() = 0;
    virtual bool isEnabled() const = 0;

    QCoro::Task<void> toggle(bool enabled) { return enabled ? enable() : disable(); }
};

// Keeps the wish and every call, in order ("enable", "disable"), for tests.
class RecordingWakeLock : public WakeLock {
public:
    QCoro::Task<void> enable() override {
        calls_ << QStringLiteral("enable");
        enabled_ = true;
        co_return;
    }
    QCoro::Task<void> disable() override {
        calls_ << QStringLiteral("disable");
        enabled_ = false;
        co_return;
    }
    bool isEnabled() const override { return enabled_; }

    const QStringList &calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    bool enabled_ = false;
    QStringList calls_;
};

}  // namespace korvella
