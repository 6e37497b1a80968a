#include "core/clock.h"

#include <QPointer>
#include <QTimer>

namespace korvella {

namespace {

class QtScheduledTask : public ScheduledTask {
public:
    QtScheduledTask(std::chrono::milliseconds delay, std::function<void()> callback, bool repeating)
        : timer_(new QTimer) {
        timer_->setSingleShot(!repeating);
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(callback));
        timer_->start(delay);
    }
    ~QtScheduledTask() override {
        // May run inside the timer's own timeout: let the event loop delete it.
        timer_->stop();
        QObject::disconnect(timer_, nullptr, nullptr, nullptr);
        timer_->deleteLater();
    }
    void cancel() override { timer_->stop(); }
    bool isActive() const override { return timer_->isActive(); }

private:
    QTimer *timer_;
};

SystemClock &systemClock() {
    static SystemClock clock;
    return clock;
}

QtScheduler &qtScheduler() {
    static QtScheduler scheduler;
    return scheduler;
}

Clock *currentClock = nullptr;
Scheduler *currentScheduler = nullptr;

}  // namespace

std::unique_ptr<ScheduledTask> QtScheduler::schedule(std::chrono::milliseconds delay,
                                                     std::function<void()> callback, bool repeating) {
    return std::make_unique<QtScheduledTask>(delay, std::move(callback), repeating);
}

void QtFrameScheduler::addPostFrameCallback(std::function<void()> callback) {
    QTimer::singleShot(0, std::move(callback));
}

Clock &appClock() { return currentClock ? *currentClock : systemClock(); }
Scheduler &appScheduler() { return currentScheduler ? *currentScheduler : qtScheduler(); }
void setAppClock(Clock *clock) { currentClock = clock; }
void setAppScheduler(Scheduler *scheduler) { currentScheduler = scheduler; }

}  // namespace korvella
