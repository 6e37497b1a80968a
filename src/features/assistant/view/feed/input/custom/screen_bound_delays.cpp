#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"

#include "core/korvella_logger.h"

#include <algorithm>

namespace korvella {

void ScreenTask::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("[ScreenTask] a screen's delayed step failed: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::error);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[ScreenTask] a screen's delayed step failed"), EKorvellaLoggerLevels::error);
    }
}

ScreenBoundDelays::ScreenBoundDelays(Scheduler &scheduler)
    : scheduler_(scheduler), alive_(std::make_shared<bool>(true)) {}

ScreenBoundDelays::~ScreenBoundDelays() {
    *alive_ = false;
    cancelAll();
}

void ScreenBoundDelays::after(std::chrono::milliseconds delay, std::function<void()> callback) {
    add(delay, std::move(callback), false);
}

void ScreenBoundDelays::every(std::chrono::milliseconds period, std::function<void()> callback) {
    add(period, std::move(callback), true);
}

void ScreenBoundDelays::Wait::await_suspend(std::coroutine_handle<> handle) {
    owner_.add(delay_, [handle] { handle.resume(); }, false, handle);
}

int ScreenBoundDelays::pendingCount() const { return int(pending_.size()); }

int ScreenBoundDelays::add(std::chrono::milliseconds delay, std::function<void()> callback, bool repeating,
                           std::coroutine_handle<> awaiting) {
    const int id = ++nextId_;
    auto entry = std::make_unique<Pending>();
    entry->awaiting = awaiting;
    entry->repeating = repeating;
    entry->id = id;
    Pending *raw = entry.get();
    pending_.push_back(std::move(entry));
    raw->task = scheduler_.schedule(
        delay,
        [this, id, repeating, alive = std::weak_ptr<bool>(alive_), callback = std::move(callback)] {
            const auto living = alive.lock();
            if (!living || !*living) return;
            if (repeating) {
                callback();
                return;
            }
            // A one-shot leaves the list before it runs: the callback may
            // schedule more, or end the owner. Its timer is released after.
            std::unique_ptr<Pending> done = take(id);
            if (!done) return;
            done->awaiting = {};
            const auto run = callback;
            run();
            // `this` may be gone now; `done` is ours alone.
        },
        repeating);
    return id;
}

std::unique_ptr<ScreenBoundDelays::Pending> ScreenBoundDelays::take(int id) {
    const auto it = std::ranges::find_if(pending_, [id](const auto &p) { return p->id == id; });
    if (it == pending_.end()) return nullptr;
    std::unique_ptr<Pending> out = std::move(*it);
    pending_.erase(it);
    return out;
}

void ScreenBoundDelays::cancelAll() {
    auto all = std::move(pending_);
    pending_.clear();
    for (auto &p : all) {
        if (p->task) p->task->cancel();
        // A suspended await never resumes: its frame goes with its locals.
        if (p->awaiting) p->awaiting.destroy();
    }
}

}  // namespace korvella
