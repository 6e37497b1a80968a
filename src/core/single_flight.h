#pragma once

// One run of an operation at a time, shared by everyone who asks while it
// runs: the first call starts the operation, calls made before it ends wait
// for the same result, and the first call after it ended starts a new run.
//
// A SingleFlight is a handle over shared state: copies share the run. The
// waiting coroutine is static over that state, so the owner of the handle may
// be destroyed while a run is under way; the run goes on to its end and every
// waiter gets its result.

#include "core/async.h"
#include "core/completer.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace korvella {

template <typename T>
class SingleFlight {
public:
    using Operation = std::function<QCoro::Task<T>()>;

    // The running operation's result, or the result of `operation` started now.
    // The operation reports its failures through its result: it must not throw.
    QCoro::Task<T> run(Operation operation) const { return join(state_, std::move(operation)); }

    bool isRunning() const { return state_->pending != nullptr; }

private:
    struct State {
        std::shared_ptr<Completer<T>> pending;
    };

    static QCoro::Task<T> join(std::shared_ptr<State> state, Operation operation) {
        std::shared_ptr<Completer<T>> answer = state->pending;
        if (!answer) {
            answer = std::make_shared<Completer<T>>();
            state->pending = answer;
            runDetached(complete(std::move(operation), answer));
        }
        T result = co_await answer->future();
        if (state->pending == answer) state->pending.reset();
        co_return result;
    }

    static QCoro::Task<void> complete(Operation operation, std::shared_ptr<Completer<T>> answer) {
        T result = co_await operation();
        answer->complete(std::move(result));
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace korvella
