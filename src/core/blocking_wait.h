#pragma once

// Blocks until a task ends, running a nested event loop meanwhile, and hands
// back its result or rethrows its exception. QCoro::waitFor (0.8) drops the
// exception of the awaited task and never leaves its loop, so a task that
// throws would hang the caller: this is the one blocking wait of the app.

#include "core/async.h"

#include <qcoro/qcorotask.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace korvella {

namespace detail {

template <typename T>
struct BlockingWaitState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;
    std::exception_ptr error;
    bool done = false;
    QEventLoop *loop = nullptr;
};

}  // namespace detail

// Runs `task` to its end. Needs a QCoreApplication unless the task finishes
// without suspending. With a `limit`, gives up after that much real time and
// throws TimeoutError; the task then runs on, and its outcome is dropped.
template <typename T>
T blockingWait(QCoro::Task<T> task, std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    auto state = std::make_shared<detail::BlockingWaitState<T>>();
    [](QCoro::Task<T> t, std::shared_ptr<detail::BlockingWaitState<T>> s) -> Detached {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(t);
                s->value.emplace();
            } else {
                s->value.emplace(co_await std::move(t));
            }
        } catch (...) {
            s->error = std::current_exception();
        }
        s->done = true;
        if (s->loop) s->loop->quit();
    }(std::move(task), state);
    if (!state->done) {
        if (!QCoreApplication::instance()) {
            throw std::logic_error("blockingWait: the task suspended, and there is no event loop to run it");
        }
        QEventLoop loop;
        QTimer timer;
        const QDeadlineTimer deadline = limit ? QDeadlineTimer(*limit) : QDeadlineTimer(QDeadlineTimer::Forever);
        if (limit) {
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(*limit);
        }
        state->loop = &loop;
        // An application-wide exit() also ends nested loops, and after it
        // exec() returns at once: then wait for events directly, until the
        // task itself has ended.
        while (!state->done) {
            if (deadline.hasExpired()) {
                state->loop = nullptr;
                throw TimeoutError(*limit);
            }
            loop.exec();
            if (!state->done && !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
        }
        state->loop = nullptr;
    }
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) return std::move(*state->value);
}

}  // namespace korvella
