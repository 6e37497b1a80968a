#pragma once

// Virtual time for tests: a clock that only moves when told, and a scheduler
// whose callbacks fire as the clock passes their due time.

#include "core/clock.h"
#include "core/id_generator.h"
#include "support/qt_printers.h"

#include <QDateTime>

#include <atomic>

#include <map>
#include <vector>
#include <memory>

namespace korvella::test {

class VirtualTime : public Clock, public Scheduler {
public:
    explicit VirtualTime(QDateTime start = QDateTime(QDate(2024, 1, 15), QTime(9, 0), Qt::UTC));
    ~VirtualTime() override;

    QDateTime now() const override { return now_; }
    void setNow(const QDateTime &now) { now_ = now; }

    std::unique_ptr<ScheduledTask> schedule(std::chrono::milliseconds delay, std::function<void()> callback,
                                            bool repeating = false) override;

    // Moves the clock forward, firing due callbacks in due order.
    void advance(std::chrono::milliseconds by);
    int pendingCount() const;

    // Makes this the app's clock and scheduler until destroyed.
    void install();

private:
    struct Entry;
    class Task;
    QDateTime now_;
    std::multimap<qint64, std::shared_ptr<Entry>> queue_;
    bool installed_ = false;
};

// Post-frame callbacks that run only when the test draws a frame.
class ManualFrames : public FrameScheduler {
public:
    void addPostFrameCallback(std::function<void()> callback) override { pending_.push_back(std::move(callback)); }
    // Runs the callbacks queued so far; ones they queue wait for the next frame.
    void drawFrame() {
        auto due = std::move(pending_);
        pending_.clear();
        for (auto &c : due) c();
    }
    size_t pendingCount() const { return pending_.size(); }

private:
    std::vector<std::function<void()>> pending_;
};

// Ids "id-1", "id-2", ... in order; safe to call from the store's worker
// thread too.
class SequentialIds : public IdGenerator {
public:
    explicit SequentialIds(QString prefix = QStringLiteral("id-")) : prefix_(std::move(prefix)) {}
    // Copied or replaced only while no other thread makes ids.
    SequentialIds(const SequentialIds &other) : prefix_(other.prefix_), count_(other.count_.load()) {}
    SequentialIds &operator=(const SequentialIds &other) {
        prefix_ = other.prefix_;
        count_.store(other.count_.load());
        return *this;
    }
    QString newId() override { return prefix_ + QString::number(++count_); }

private:
    QString prefix_;
    std::atomic<int> count_{0};
};

}  // namespace korvella::test
