#pragma once

// A one-shot result that any number of coroutines can await.

#include <qcoro/qcorotask.h>

#include <QCoreApplication>

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

template <typename T>
class Completer {
public:
    Completer() : state_(std::make_shared<State>()) {}

    bool isCompleted() const { return state_->value.has_value(); }

    // Gives the result; later calls are ignored. Waiters resume at once.
    void complete(T value) {
        if (state_->value) return;
        state_->value = std::move(value);
        auto waiters = std::move(state_->waiters);
        for (auto handle : waiters) handle.resume();
    }

    // Gives the result on the event loop's next turn, so that the waiters
    // resume outside the caller: a view's signal handler that answers a
    // question returns before the asker closes and destroys the view. The
    // result is given even when this completer is gone by then.
    void completeLater(T value) {
        auto *app = QCoreApplication::instance();
        if (!app) {
            complete(std::move(value));
            return;
        }
        Completer later(*this);
        QMetaObject::invokeMethod(
            app, [later, value = std::move(value)]() mutable { later.complete(std::move(value)); },
            Qt::QueuedConnection);
    }

    // Resolves with the result once it is given.
    QCoro::Task<T> future() const {
        // A named awaiter: GCC 12 can destroy an aggregate temporary inside a
        // co_await expression twice, which here released the shared state
        // one time too many.
        Awaiter awaiter{state_};
        co_return co_await awaiter;
    }

private:
    struct State {
        std::optional<T> value;
        std::vector<std::coroutine_handle<>> waiters;
    };
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->value.has_value(); }
        void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
        T await_resume() { return *state->value; }
    };
    std::shared_ptr<State> state_;
};

}  // namespace korvella
