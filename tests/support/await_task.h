#pragma once

// The tests' one task runner: runs a task to its end, turning the event loop
// while it waits, and passes on its result or its exception.
//
// Safe when the task suspends (the loop turns until it ends) and when it does
// not end in time: the runner's own coroutine keeps what it writes in shared
// state, never in the caller's stack frame, so a task that ends after the
// runner gave up writes nowhere harmful.

#include <qcoro/qcorotask.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace korvella::test {

namespace detail {
template <typename T>
struct Outcome {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
};

template <typename T>
QCoro::Task<void> capture(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> out) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            out->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        out->error = std::current_exception();
    }
    out->done = true;
}

// Keeps the callable in the frame for as long as the task it made runs.
template <typename T, typename F>
QCoro::Task<T> callInFrame(F fn) {
    if constexpr (std::is_void_v<T>) {
        co_await fn();
    } else {
        co_return co_await fn();
    }
}

template <typename Task>
struct TaskResult;
template <typename T>
struct TaskResult<QCoro::Task<T>> {
    using type = T;
};
}  // namespace detail

// Gives up (throws) after `limitMs` of real time, so a hang fails the test.
template <typename T>
T awaitTask(QCoro::Task<T> task, int limitMs = 10000) {
    auto out = std::make_shared<detail::Outcome<T>>();
    detail::capture(std::move(task), out);  // runs on by itself
    QDeadlineTimer deadline(limitMs);
    while (!out->done) {
        if (deadline.hasExpired()) throw std::runtime_error("the task did not finish in time");
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    if (out->error) std::rethrow_exception(out->error);
    if constexpr (!std::is_void_v<T>) return std::move(*out->value);
}

// The same for a callable that makes the task (a lambda coroutine): the
// callable is moved into the running frame first, so what it captured lives
// as long as its coroutine.
template <typename F>
    requires std::invocable<F &>
auto awaitTask(F work, int limitMs = 10000) {
    using T = typename detail::TaskResult<std::invoke_result_t<F &>>::type;
    return awaitTask<T>(detail::callInFrame<T>(std::move(work)), limitMs);
}

}  // namespace korvella::test
