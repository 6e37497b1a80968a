#pragma once

// Coroutine helpers on top of QCoro: fire-and-forget tasks whose escaping
// exceptions reach the crash reporter, timer sleeps on the injectable
// Scheduler, and withTimeout.

#include "core/clock.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace korvella {

// Thrown by withTimeout when the limit passes first.
class TimeoutError : public std::runtime_error {
public:
    explicit TimeoutError(std::chrono::milliseconds limit);
    std::chrono::milliseconds limit() const { return limit_; }

private:
    std::chrono::milliseconds limit_;
};

// Receives exceptions that escape detached work. The crash reporter installs
// itself here; by default the exception is written to the debug log.
using UncaughtHandler = std::function<void(std::exception_ptr)>;
void setUncaughtHandler(UncaughtHandler handler);
void reportUncaught(std::exception_ptr error);

// Errors of the UI layer (a state holder asked to emit after close, a view
// that failed to load). The crash reporter installs itself here; by default
// the text is written to the debug log.
using FrameworkErrorHandler = std::function<void(const QString &error, const QString &stack)>;
void setFrameworkErrorHandler(FrameworkErrorHandler handler);
void reportFrameworkError(const QString &error, const QString &stack = {});

// Fire-and-forget coroutine: starts at once, frees itself when done.
struct Detached {
    struct promise_type {
        Detached get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { reportUncaught(std::current_exception()); }
    };
};

// Runs `task` to its end without anyone awaiting it.
template <typename T>
void runDetached(QCoro::Task<T> task) {
    [](QCoro::Task<T> t) -> Detached { co_await std::move(t); }(std::move(task));
}

// Awaitable that resumes after `delay` on the given scheduler.
class SleepAwaiter {
public:
    SleepAwaiter(Scheduler &scheduler, std::chrono::milliseconds delay)
        : scheduler_(scheduler), delay_(delay) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        task_ = scheduler_.schedule(delay_, [handle] { handle.resume(); });
    }
    void await_resume() noexcept {}

private:
    Scheduler &scheduler_;
    std::chrono::milliseconds delay_;
    std::unique_ptr<ScheduledTask> task_;  // destroyed with the frame: cancels
};

inline SleepAwaiter sleepFor(std::chrono::milliseconds delay, Scheduler &scheduler = appScheduler()) {
    return SleepAwaiter(scheduler, delay);
}

namespace detail {

template <typename T>
struct Race {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;
    std::exception_ptr error;
    bool done = false;
    std::coroutine_handle<> waiter;
    std::unique_ptr<ScheduledTask> timer;

    void finish() {
        done = true;
        timer.reset();
        if (auto w = std::exchange(waiter, nullptr)) w.resume();
    }
};

template <typename T>
struct RaceAwaiter {
    std::shared_ptr<Race<T>> race;
    bool await_ready() const noexcept { return race->done; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { race->waiter = handle; }
    typename Race<T>::Value await_resume() {
        if (race->error) std::rethrow_exception(race->error);
        return std::move(*race->value);
    }
    RaceAwaiter(std::shared_ptr<Race<T>> r) : race(std::move(r)) {}
    RaceAwaiter(RaceAwaiter &&) = default;
    ~RaceAwaiter() {
        if (race) race->waiter = nullptr;  // the awaiting frame is gone
    }
};

}  // namespace detail

// Waits for `operation` at most `limit`. When the limit passes first, throws
// TimeoutError; the operation itself runs on to its end, and its result or
// error is then dropped.
template <typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> operation, std::chrono::milliseconds limit,
                           Scheduler &scheduler = appScheduler()) {
    auto race = std::make_shared<detail::Race<T>>();
    [](QCoro::Task<T> op, std::shared_ptr<detail::Race<T>> r) -> Detached {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(op);
                if (!r->done) r->value.emplace();
            } else {
                auto v = co_await std::move(op);
                if (!r->done) r->value.emplace(std::move(v));
            }
        } catch (...) {
            if (!r->done) r->error = std::current_exception();
        }
        if (!r->done) r->finish();
    }(std::move(operation), race);
    if (!race->done) {
        std::weak_ptr<detail::Race<T>> weak = race;
        race->timer = scheduler.schedule(limit, [weak, limit] {
            auto r = weak.lock();
            if (!r || r->done) return;
            r->error = std::make_exception_ptr(TimeoutError(limit));
            r->finish();
        });
    }
    if constexpr (std::is_void_v<T>) {
        co_await detail::RaceAwaiter<T>(race);
    } else {
        co_return co_await detail::RaceAwaiter<T>(race);
    }
}

}  // namespace korvella
