#pragma once

// The tests' one task runner: runs a task to its end, turning the event loop
// while it waits, and passes on its result or its exception.
//
// Safe when the task suspends (the loop turns until it ends) and when it does
// not end in time: core's blocking wait keeps what the task writes in shared
// state, never in the caller's stack frame, so a task that ends after the
// runner gave up writes nowhere harmful.

#include "core/blocking_wait.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <concepts>
#include <type_traits>
#include <utility>

namespace korvella::test {

namespace detail {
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

// Gives up (throws TimeoutError) after `limitMs` of real time, so a hang
// fails the test.
template <typename T>
T awaitTask(QCoro::Task<T> task, int limitMs = 10000) {
    return blockingWait(std::move(task), std::chrono::milliseconds(limitMs));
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
