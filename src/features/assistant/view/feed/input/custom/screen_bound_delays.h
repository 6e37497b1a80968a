#pragma once

// Delays that belong to one screen. A screen's model owns one of these; its
// one-shot delays, repeating delays and awaits run only while the owner
// lives: destroying it cancels every timer and drops every suspended await,
// so a step scheduled for a screen that has gone away never runs. The model's
// parent is the host of its view, so the model lives exactly as long as the
// view, and no delayed step needs a "still shown?" check of its own.
//
// An await suspends a `ScreenTask`, a fire-and-forget coroutine started by
// the owner. Such a task may await only these delays: when the owner goes
// while the task waits, its frame is destroyed without resuming it.

#include "core/clock.h"

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace korvella {

// A coroutine that starts at once and frees itself when it ends.
struct ScreenTask {
    struct promise_type {
        ScreenTask get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
};

class ScreenBoundDelays {
public:
    explicit ScreenBoundDelays(Scheduler &scheduler);
    ~ScreenBoundDelays();
    ScreenBoundDelays(const ScreenBoundDelays &) = delete;
    ScreenBoundDelays &operator=(const ScreenBoundDelays &) = delete;

    // Runs `callback` once, after `delay`.
    void after(std::chrono::milliseconds delay, std::function<void()> callback);
    // Runs `callback` every `period` until cancelled or the owner goes.
    void every(std::chrono::milliseconds period, std::function<void()> callback);
    // Cancels every pending delay and drops every suspended await.
    void cancelAll();
    // Timers still pending (awaits included).
    int pendingCount() const;

    class Wait {
    public:
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}

    private:
        friend class ScreenBoundDelays;
        Wait(ScreenBoundDelays &owner, std::chrono::milliseconds delay) : owner_(owner), delay_(delay) {}
        ScreenBoundDelays &owner_;
        std::chrono::milliseconds delay_;
    };
    // `co_await delays.wait(ms)` inside a ScreenTask: resumes after `delay`
    // while the owner lives, never otherwise.
    Wait wait(std::chrono::milliseconds delay) { return Wait(*this, delay); }

private:
    struct Pending {
        std::unique_ptr<ScheduledTask> task;
        std::coroutine_handle<> awaiting{};  // a suspended await, destroyed with the owner
        bool repeating = false;
        int id = 0;
    };
    int add(std::chrono::milliseconds delay, std::function<void()> callback, bool repeating,
            std::coroutine_handle<> awaiting = {});
    // Takes the entry out of the list; the caller finishes with it.
    std::unique_ptr<Pending> take(int id);

    Scheduler &scheduler_;
    std::vector<std::unique_ptr<Pending>> pending_;
    int nextId_ = 0;
    // Cleared when the owner goes, so a callback running then stops short.
    std::shared_ptr<bool> alive_;
};

}  // namespace korvella
