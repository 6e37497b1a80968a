#pragma once

// A one-shot animation value from 0 to 1 over a duration, ticking on the
// injectable scheduler (about one tick per frame) and read from the
// injectable clock, so that tests drive it on virtual time.

#include "core/clock.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

class TimedProgress {
public:
    static constexpr std::chrono::milliseconds kTick{16};

    // `onTick` gets each new value (the last is exactly 1).
    TimedProgress(Clock &clock, Scheduler &scheduler, std::chrono::milliseconds duration,
                  std::function<void(double)> onTick)
        : clock_(clock), scheduler_(scheduler), duration_(duration), onTick_(std::move(onTick)) {}

    void start() {
        if (started_) return;
        started_ = true;
        startedAt_ = clock_.now();
        ticker_ = scheduler_.schedule(kTick, [this] { tick(); }, true);
    }
    void stop() { ticker_.reset(); }
    bool started() const { return started_; }
    bool running() const { return bool(ticker_); }
    double value() const { return value_; }
    std::chrono::milliseconds duration() const { return duration_; }

private:
    void tick() {
        const double elapsed = double(startedAt_.msecsTo(clock_.now()));
        const double ms = double(duration_.count());
        value_ = ms <= 0 ? 1.0 : std::min(1.0, std::max(0.0, elapsed / ms));
        if (value_ >= 1.0) ticker_.reset();
        onTick_(value_);
    }

    Clock &clock_;
    Scheduler &scheduler_;
    std::chrono::milliseconds duration_;
    std::function<void(double)> onTick_;
    std::unique_ptr<ScheduledTask> ticker_;
    QDateTime startedAt_;
    double value_ = 0;
    bool started_ = false;
};

}  // namespace korvella
