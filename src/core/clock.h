#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

// Everything that reads "now" reads it here, so tests can run on virtual time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds since the epoch: now() as a number.
    virtual qint64 nowMs() const { return now().toMSecsSinceEpoch(); }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    // Read without the local time zone, which a local QDateTime looks up.
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

// A pending callback of a Scheduler; destroying or cancelling it stops it.
class ScheduledTask {
public:
    virtual ~ScheduledTask() = default;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

// Timers: one-shot or repeating callbacks on the UI thread.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual std::unique_ptr<ScheduledTask> schedule(std::chrono::milliseconds delay,
                                                    std::function<void()> callback,
                                                    bool repeating = false) = 0;
};

// QTimer-backed scheduler of the running app.
class QtScheduler : public Scheduler {
public:
    std::unique_ptr<ScheduledTask> schedule(std::chrono::milliseconds delay,
                                            std::function<void()> callback,
                                            bool repeating = false) override;
};

// Callbacks that run before the next frame is drawn.
class FrameScheduler {
public:
    virtual ~FrameScheduler() = default;
    virtual void addPostFrameCallback(std::function<void()> callback) = 0;
};

// Runs post-frame callbacks on the next turn of the event loop.
class QtFrameScheduler : public FrameScheduler {
public:
    void addPostFrameCallback(std::function<void()> callback) override;
};

// The process-wide defaults, replaceable by tests.
Clock &appClock();
Scheduler &appScheduler();
void setAppClock(Clock *clock);          // nullptr restores the system clock
void setAppScheduler(Scheduler *scheduler);  // nullptr restores the Qt scheduler

}  // namespace korvella
