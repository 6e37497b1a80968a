#pragma once

// Asynchronous actions run one after another: each starts only after every
// action queued before it has finished, successfully or not, and gives its
// own result or failure to its caller. A failure never holds up the chain.
//
// The chain is a handle over shared state, and the waiting coroutines are
// static over that state: destroying the owner of the chain while actions
// wait leaves them to run on in order. An action that touches its owner
// checks its own watch of the owner, as every coroutine of an owner does.

#include "core/completer.h"

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace korvella {

class SerialChain {
public:
    template <typename T>
    using Action = std::function<QCoro::Task<T>()>;

    // Queues `action`; the task resolves with its result once it has run.
    template <typename T>
    QCoro::Task<T> run(Action<T> action) {
        auto previous = std::exchange(tail_, std::make_shared<Completer<bool>>());
        ++state_->queued;
        return runAfter<T>(std::move(previous), tail_, state_, std::move(action));
    }

    // How many actions are queued or running.
    int queued() const { return state_->queued; }

    // A new, empty chain: what is queued on the old one still runs in its
    // order, and new actions no longer wait for it.
    void reset() {
        tail_.reset();
        state_ = std::make_shared<State>();
    }

private:
    struct State {
        int queued = 0;
    };

    template <typename T>
    static QCoro::Task<T> runAfter(std::shared_ptr<Completer<bool>> previous, std::shared_ptr<Completer<bool>> mine,
                                   std::shared_ptr<State> state, Action<T> action) {
        if (previous) co_await previous->future();
        // Ends the turn however the action ends: the next one may start.
        struct Done {
            std::shared_ptr<Completer<bool>> turn;
            std::shared_ptr<State> state;
            ~Done() {
                --state->queued;
                turn->complete(true);
            }
        } done{std::move(mine), std::move(state)};
        if constexpr (std::is_void_v<T>) {
            co_await action();
        } else {
            co_return co_await action();
        }
    }

    std::shared_ptr<Completer<bool>> tail_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace korvella
