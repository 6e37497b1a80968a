#pragma once

// Coroutine helpers on top of QCoro: fire-and-forget tasks whose escaping
// exceptions reach the crash reporter, tasks guarded by their owner, timer
// sleeps on the injectable Scheduler, and withTimeout.
//
// Lifetimes, the rules every coroutine here follows:
// - A coroutine takes its parameters by value. A reference parameter is kept
//   in the frame as a reference, and what it names is often gone by the time
//   the coroutine resumes.
// - A lambda coroutine is handed to runDetached as the callable, never called
//   first: `runDetached([&] -> QCoro::Task<void> {...})`. Called first, the
//   lambda object (and all it captured) dies at the end of the statement
//   while its coroutine still runs.
// - A task started for a QObject (a service, a state holder) is a member
//   coroutine returning GuardedTask, started with runGuarded. The owner is
//   reached only through that guard: each time the coroutine would resume,
//   the runner first checks that its owner still lives, and when it is gone
//   ends the coroutine there (its locals are destroyed, no more of its body
//   runs), so nothing it would emit or write reaches a freed object. Such a
//   coroutine awaits only work of other objects (or static helpers taking
//   what they need by value), never another coroutine of its own owner,
//   which would resume unguarded.
// - The one alternative, for a coroutine that runGuarded cannot start (one
//   that its callers await, so it returns QCoro::Task, or one whose owner is
//   not a QObject): the coroutine takes a watch of its owner into its frame
//   before its first co_await and checks it after every co_await, before it
//   touches the owner again; when the owner is gone it ends there
//   (`co_return`, with the empty result). The watch is a QPointer for a
//   QObject owner and Lifetime::watch() (below) for any other. A callback
//   that an owner hands out (a timer, a listener, a frame callback) reaches
//   the owner through the same watch, or is cancelled with the owner.
// - No conditional operator inside a co_await statement: the compiler
//   destroys a class-type temporary that `c ? a : b` makes among the
//   arguments of an awaited call once too often (awaiting
//   `f(whole ? nullptr : workout)` drops a reference of `workout` it never
//   took). The value is made in a local first and the local is passed;
//   tools/build/check_co_await_conditional.py holds the code to this.
// - What a coroutine returns that is not its own local or by-value
//   parameter is returned through copied(): `co_return copied(member_)`.
//   The installed QCoro's task takes a returned non-const lvalue through a
//   forwarding return_value and moves from it, so `co_return member_`
//   empties the member (the same for a global, an element, a field reached
//   through a pointer or what a reference names).

#include "core/clock.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace korvella {

// A copy of `value`, for `co_return` of anything the coroutine does not own
// (see the rules above).
template <typename T>
std::decay_t<T> copied(const T &value) {
    return value;
}

// The lifetime of an owner that is not a QObject, for the coroutines and
// callbacks it starts (see the rules above): a member of the owner, watched
// through `const auto alive = lifetime_.watch();` and checked with
// `if (!alive) co_return;` after each co_await.
class Lifetime {
public:
    class Watch {
    public:
        explicit operator bool() const { return !token_.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(std::weak_ptr<const int> token) : token_(std::move(token)) {}
        std::weak_ptr<const int> token_;
    };

    Lifetime() = default;
    // A copy is another owner's lifetime: it does not share the watches.
    Lifetime(const Lifetime &) : Lifetime() {}
    Lifetime &operator=(const Lifetime &) { return *this; }

    Watch watch() const { return Watch(token_); }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// Thrown by withTimeout when the limit passes first.
class TimeoutError : public std::runtime_error {
public:
    explicit TimeoutError(std::chrono::milliseconds limit);
    std::chrono::milliseconds limit() const { return limit_; }

private:
    std::chrono::milliseconds limit_;
};

// Receives exceptions that escape detached work, with the name of the task
// they escaped from (empty when it has none). The crash reporter installs
// itself here; by default the exception is written to the debug log.
using UncaughtHandler = std::function<void(std::exception_ptr, const QString &task)>;
void setUncaughtHandler(UncaughtHandler handler);
void reportUncaught(std::exception_ptr error, const QString &task = {});
// The dynamic type of the exception, demangled ("std::runtime_error").
QString exceptionTypeName(std::exception_ptr error);

// Errors of the UI layer (a state holder asked to emit after close, a view
// that failed to load), with the toolkit's context and information lines.
// The crash reporter installs itself here; by default the text is written to
// the debug log.
using FrameworkErrorHandler =
    std::function<void(const QString &error, const QString &stack, const QStringList &information)>;
void setFrameworkErrorHandler(FrameworkErrorHandler handler);
void reportFrameworkError(const QString &error, const QString &stack = {}, const QStringList &information = {});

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

// Calls `work` and runs the task it gives to its end. The callable is moved
// into the coroutine frame first, so a capturing lambda lives as long as its
// coroutine. An exception that escapes is reported with `name`.
template <typename F>
    requires std::invocable<F &>
void runDetached(F work, QString name = {}) {
    [](F fn, QString taskName) -> Detached {
        try {
            co_await fn();
        } catch (...) {
            reportUncaught(std::current_exception(), taskName);
        }
    }(std::move(work), std::move(name));
}

namespace detail {

// Obtains the awaiter of whatever a coroutine co_awaits.
template <typename A>
decltype(auto) awaiterOf(A &&a) {
    if constexpr (requires { std::forward<A>(a).operator co_await(); }) {
        return std::forward<A>(a).operator co_await();
    } else if constexpr (requires { operator co_await(std::forward<A>(a)); }) {
        return operator co_await(std::forward<A>(a));
    } else {
        return std::forward<A>(a);
    }
}

// A coroutine of its own that resumes the guarded frame when its owner is
// alive and destroys it otherwise. The awaited operation resumes this one.
struct GuardedResumer {
    struct promise_type {
        GuardedResumer get_return_object() noexcept {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

}  // namespace detail

// The result type of a member coroutine started with runGuarded.
class [[nodiscard]] GuardedTask {
public:
    struct promise_type {
        QPointer<QObject> owner;
        QString name;

        GuardedTask get_return_object() noexcept {
            return GuardedTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Started by runGuarded once the owner is known.
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { reportUncaught(std::current_exception(), name); }

        template <typename A>
        auto await_transform(A &&awaitable);
    };

    GuardedTask(GuardedTask &&other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GuardedTask &operator=(GuardedTask &&) = delete;
    ~GuardedTask() {
        if (handle_) handle_.destroy();  // never started
    }

private:
    template <typename Owner, typename... P, typename... A>
    friend void runGuarded(Owner *owner, QString name, GuardedTask (Owner::*member)(P...), A &&...args);

    explicit GuardedTask(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void start(QObject *owner, QString name) {
        auto h = std::exchange(handle_, nullptr);
        h.promise().owner = owner;
        h.promise().name = std::move(name);
        h.resume();
    }

    std::coroutine_handle<promise_type> handle_;
};

namespace detail {

template <typename Inner>
class GuardedAwaiter {
public:
    GuardedAwaiter(Inner inner, std::coroutine_handle<GuardedTask::promise_type> frame)
        : inner_(std::forward<Inner>(inner)), frame_(frame) {}

    bool await_ready() { return inner_.await_ready(); }

    auto await_suspend(std::coroutine_handle<> /*frame*/) {
        GuardedResumer resumer = resumeIfOwnerAlive(frame_);
        using R = decltype(inner_.await_suspend(std::coroutine_handle<>(resumer.handle)));
        try {
            if constexpr (std::is_same_v<R, bool>) {
                const bool suspended = inner_.await_suspend(resumer.handle);
                if (!suspended) resumer.handle.destroy();  // resumes at once, owner checked by the caller
                return suspended;
            } else {
                return inner_.await_suspend(resumer.handle);
            }
        } catch (...) {
            resumer.handle.destroy();
            throw;
        }
    }

    decltype(auto) await_resume() { return inner_.await_resume(); }

private:
    static GuardedResumer resumeIfOwnerAlive(std::coroutine_handle<GuardedTask::promise_type> frame) {
        if (frame.promise().owner) {
            frame.resume();
        } else {
            frame.destroy();  // the owner is gone: the coroutine ends here
        }
        co_return;
    }

    Inner inner_;
    std::coroutine_handle<GuardedTask::promise_type> frame_;
};

}  // namespace detail

template <typename A>
auto GuardedTask::promise_type::await_transform(A &&awaitable) {
    using Inner = decltype(detail::awaiterOf(std::forward<A>(awaitable)));
    return detail::GuardedAwaiter<Inner>(detail::awaiterOf(std::forward<A>(awaitable)),
                                         std::coroutine_handle<promise_type>::from_promise(*this));
}

// Starts the member coroutine `member` of `owner` with `args` (taken by
// value). It runs until its first suspension at once; after that it resumes
// only while `owner` lives. An exception that escapes is reported with
// `name`.
template <typename Owner, typename... P, typename... A>
void runGuarded(Owner *owner, QString name, GuardedTask (Owner::*member)(P...), A &&...args) {
    static_assert(std::is_base_of_v<QObject, Owner>, "a guarded task belongs to a QObject");
    static_assert((!std::is_reference_v<P> && ...), "a guarded coroutine takes its parameters by value");
    (owner->*member)(std::forward<A>(args)...).start(owner, std::move(name));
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
