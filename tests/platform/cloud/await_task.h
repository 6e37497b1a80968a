#pragma once

// Runs a task to its end from a test, turning the event loop while it waits,
// and passes on its result or its exception.

#include <qcoro/qcorotask.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace korvella::test {

namespace detail {
template <typename T>
struct Outcome {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
};

template <typename T>
QCoro::Task<void> capture(QCoro::Task<T> task, Outcome<T> &out) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            out.value.emplace(co_await std::move(task));
        }
    } catch (...) {
        out.error = std::current_exception();
    }
    out.done = true;
}
}  // namespace detail

// Gives up (throws) after `limitMs` of real time, so a hang fails the test.
template <typename T>
T awaitTask(QCoro::Task<T> task, int limitMs = 10000) {
    detail::Outcome<T> out;
    auto runner = detail::capture(std::move(task), out);
    QDeadlineTimer deadline(limitMs);
    while (!out.done) {
        if (deadline.hasExpired()) throw std::runtime_error("the task did not finish in time");
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    if (out.error) std::rethrow_exception(out.error);
    if constexpr (!std::is_void_v<T>) return std::move(*out.value);
}

}  // namespace korvella::test
