#pragma once

// State holders: an immutable state, replaced through emit. Equal states are
// dropped, nothing is emitted after close, listeners see new states only.

#include <QObject>

#include <functional>
#include <utility>

namespace korvella {

// The text the UI error hook recognises as the non-fatal emit-after-close case.
inline constexpr const char *kEmitAfterCloseError = "Bad state: Cannot emit new states after calling close";

class CubitBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)
public:
    explicit CubitBase(QObject *parent = nullptr) : QObject(parent) {}
    bool isClosed() const { return closed_; }
    // Stops all further emits; subclasses cancel their timers and subscriptions in onClose.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void stateUpdated();
    void closedChanged();

protected:
    virtual void onClose() {}
    // Reports an emit after close to the UI error hook (recorded as non-fatal).
    void reportEmitAfterClose() const;

    // Emits `signal` when the two values differ.
    template <typename V, typename Sender>
    void notifyIf(const V &before, const V &after, void (Sender::*signal)()) {
        if (!(before == after)) Q_EMIT(static_cast<Sender *>(this)->*signal)();
    }

private:
    bool closed_ = false;
};

template <typename State>
class Cubit : public CubitBase {
public:
    explicit Cubit(State initial, QObject *parent = nullptr) : CubitBase(parent), state_(std::move(initial)) {}

    const State &state() const { return state_; }

    // Replaces the state when it differs. After close, nothing changes and the
    // attempt is reported as the non-fatal emit-after-close error.
    void emit(State next) {
        if (isClosed()) {
            reportEmitAfterClose();
            return;
        }
        applyState(std::move(next));
    }

    // Like emit, but silent after close.
    void safeEmit(State next) {
        if (isClosed()) return;
        applyState(std::move(next));
    }

    // Calls `listener` with every new state until `context` is destroyed.
    QMetaObject::Connection listen(QObject *context, std::function<void(const State &)> listener) {
        return QObject::connect(this, &CubitBase::stateUpdated, context,
                                [this, l = std::move(listener)] { l(state_); });
    }

protected:
    // Called after each change with the previous and the new state.
    virtual void stateChanged(const State &before, const State &after) {}

private:
    void applyState(State next) {
        if (next == state_) return;
        State before = std::exchange(state_, std::move(next));
        stateChanged(before, state_);
        Q_EMIT stateUpdated();
    }

    State state_;
};

}  // namespace korvella
