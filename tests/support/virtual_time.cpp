#include "support/virtual_time.h"

namespace korvella::test {

struct VirtualTime::Entry {
    std::function<void()> callback;
    std::chrono::milliseconds interval;
    bool repeating;
    bool active = true;
};

class VirtualTime::Task : public ScheduledTask {
public:
    explicit Task(std::shared_ptr<Entry> e) : entry_(std::move(e)) {}
    ~Task() override { entry_->active = false; }
    void cancel() override { entry_->active = false; }
    bool isActive() const override { return entry_->active; }

private:
    std::shared_ptr<Entry> entry_;
};

VirtualTime::VirtualTime(QDateTime start) : now_(std::move(start)) {}

VirtualTime::~VirtualTime() {
    if (installed_) {
        setAppClock(nullptr);
        setAppScheduler(nullptr);
    }
}

void VirtualTime::install() {
    setAppClock(this);
    setAppScheduler(this);
    installed_ = true;
}

std::unique_ptr<ScheduledTask> VirtualTime::schedule(std::chrono::milliseconds delay, std::function<void()> callback,
                                                     bool repeating) {
    auto entry = std::make_shared<Entry>(Entry{std::move(callback), delay, repeating});
    queue_.emplace(now_.toMSecsSinceEpoch() + delay.count(), entry);
    return std::make_unique<Task>(entry);
}

void VirtualTime::advance(std::chrono::milliseconds by) {
    const qint64 target = now_.toMSecsSinceEpoch() + by.count();
    while (!queue_.empty() && queue_.begin()->first <= target) {
        auto it = queue_.begin();
        const qint64 due = it->first;
        auto entry = it->second;
        queue_.erase(it);
        if (!entry->active) continue;
        now_ = QDateTime::fromMSecsSinceEpoch(due, now_.timeSpec());
        if (entry->repeating) {
            queue_.emplace(due + std::max<qint64>(1, entry->interval.count()), entry);
        } else {
            entry->active = false;
        }
        entry->callback();
    }
    now_ = QDateTime::fromMSecsSinceEpoch(target, now_.timeSpec());
}

int VirtualTime::pendingCount() const {
    int n = 0;
    for (const auto &[due, e] : queue_) n += e->active ? 1 : 0;
    return n;
}

}  // namespace korvella::test
