#pragma once

// Runs a task that completes without suspending (the Live Activity layer's
// tasks do) and hands back its result or rethrows its exception.

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <utility>

namespace korvella::test {

template <typename T>
T finish(QCoro::Task<T> task) {
    std::optional<T> result;
    std::exception_ptr error;
    [](QCoro::Task<T> t, std::optional<T> &out, std::exception_ptr &err) -> QCoro::Task<void> {
        try {
            out = co_await std::move(t);
        } catch (...) {
            err = std::current_exception();
        }
    }(std::move(task), result, error);
    if (error) std::rethrow_exception(error);
    return std::move(*result);
}

inline void finish(QCoro::Task<void> task) {
    std::exception_ptr error;
    [](QCoro::Task<void> t, std::exception_ptr &err) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (...) {
            err = std::current_exception();
        }
    }(std::move(task), error);
    if (error) std::rethrow_exception(error);
}

}  // namespace korvella::test
