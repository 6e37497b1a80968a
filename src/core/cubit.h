#pragma once

// State holders: an immutable state, replaced through emit. Equal states are
// dropped, nothing is emitted after close, listeners see new states only:
// every state, in the order emitted, once, also when a listener or a
// stateChanged override emits again while a change is being delivered.

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvella {

// The text the UI error hook recognises as the non-fatal emit-after-close case.
inline constexpr const char *kEmitAfterCloseError = "Bad state: Cannot emit new states after calling close";

class CubitBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)
public:
    explicit CubitBase(QObject *parent = nullptr) : QObject(parent) {}
    bool isClosed() const { return closed_; }
    // Stops all further emits; subclasses cancel their timers and
    // subscriptions in onClose. The owner closes a holder, never its view.
    void close();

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

    // Following the language. Texts read from the catalogue change also when
    // the language does; a holder follows it through one connection of its
    // own, made with its first follower and dropped with the holder. Each
    // follower is called while the former catalogue is still current and
    // returns the work to do once the new one is; a closed holder does none.
    using LanguageFollower = std::function<std::function<void()>()>;
    void followLanguage(LanguageFollower follower);

    // A hand-written property whose value reads the catalogue: `signal` is
    // emitted after a language change when `read` then gives another value.
    template <typename Holder, typename V>
    void followLanguage(V (Holder::*read)() const, void (Holder::*signal)()) {
        auto *holder = static_cast<Holder *>(this);
        followLanguage([this, holder, read, signal] {
            return std::function<void()>(
                [this, holder, read, signal, before = (holder->*read)()] { notifyIf(before, (holder->*read)(), signal); });
        });
    }

    // Work redone after every language change, such as a list model reading
    // its rows' texts again.
    void onLanguageChange(std::function<void()> redo) {
        followLanguage([redo = std::move(redo)] { return redo; });
    }

    // One per language-following state property (KORVELLA_STATE_TEXT_PROPERTY).
    class LanguageProperty {
    public:
        LanguageProperty(CubitBase *holder, LanguageFollower follower) { holder->followLanguage(std::move(follower)); }
    };

private:
    bool closed_ = false;
    std::vector<LanguageFollower> languageFollowers_;
    std::vector<std::function<void()>> languageChecks_;
};

template <typename State>
class Cubit : public CubitBase {
public:
    using StateType = State;

    explicit Cubit(State initial, QObject *parent = nullptr) : CubitBase(parent), state_(std::move(initial)) {}

    // The latest state emitted.
    const State &state() const { return state_; }

    // Calls `listener` with every new state until `context` is destroyed.
    // Each call gets its own state, in the order emitted.
    QMetaObject::Connection listen(QObject *context, std::function<void(const State &)> listener) {
        return QObject::connect(this, &CubitBase::stateUpdated, context, [this, l = std::move(listener)] {
            if (delivering_) l(*delivering_);
        });
    }

protected:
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

    // Called after each change with the previous and the new state.
    virtual void stateChanged(const State & /*before*/, const State & /*after*/) {}

    // One per state-backed property (see KORVELLA_STATE_PROPERTY): registers
    // the check that signals the property when its value differs between
    // two states.
    class StateProperty {
    public:
        StateProperty(Cubit *holder, std::function<void(const State &, const State &)> check) {
            holder->propertyChecks_.push_back(std::move(check));
        }
    };

private:
    struct Change {
        State before;
        State after;
    };

    // The state is replaced at once; its delivery waits until the changes
    // emitted before it have been delivered.
    void applyState(State next) {
        if (next == state_) return;
        State before = std::exchange(state_, next);
        pending_.push_back(Change{std::move(before), std::move(next)});
        if (delivering_) return;
        const QPointer<CubitBase> alive(this);
        while (alive && !pending_.empty()) {
            const Change change = std::move(pending_.front());
            pending_.pop_front();
            delivering_ = &change.after;
            struct Reset {
                const QPointer<CubitBase> &alive;
                const State *&delivering;
                ~Reset() {
                    if (alive) delivering = nullptr;
                }
            } reset{alive, delivering_};
            for (const auto &check : propertyChecks_) {
                check(change.before, change.after);
                if (!alive) return;
            }
            stateChanged(change.before, change.after);
            if (!alive) return;
            Q_EMIT stateUpdated();
        }
    }

    State state_;
    std::deque<Change> pending_;
    const State *delivering_ = nullptr;
    std::vector<std::function<void(const State &, const State &)>> propertyChecks_;
};

}  // namespace korvella

// Declares a QML property backed by the holder's state, in one line inside
// the class body of a Cubit<State> subclass with Q_OBJECT:
//
//     KORVELLA_STATE_PROPERTY(QString, title, s.title)
//
// gives the Q_PROPERTY `title` (read-only) with its getter `title()` and its
// signal `titleChanged()`, which is emitted exactly when the value computed
// from the state (the expression over `s`, a const State&) differs between
// the previous and the new state. moc expands the macro and sees the
// Q_PROPERTY. The declaration leaves the class in its private section.
#define KORVELLA_STATE_PROPERTY(Type, name, ...)                                                                  \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                          \
public:                                                                                                           \
    Type name() const { return name##In(state()); }                                                               \
    Q_SIGNAL void name##Changed();                                                                                \
                                                                                                                  \
private:                                                                                                          \
    Type name##In(const StateType &s) const { return __VA_ARGS__; }                                               \
    StateProperty name##Property_{this, [this](const StateType &b, const StateType &a) {                          \
                                      this->notifyIf(name##In(b), name##In(a),                                    \
                                                     &std::remove_pointer_t<decltype(this)>::name##Changed);      \
                                  }};

// The same as KORVELLA_STATE_PROPERTY, for a value that also reads the
// catalogue:
//
//     KORVELLA_STATE_TEXT_PROPERTY(QString, weekText, weekTextIn(s))
//
// `weekTextChanged()` is emitted when the value differs between two states,
// and after a change of language when the value computed under the new
// catalogue differs from the one under the former. The holder's language
// connection is shared by all its properties (CubitBase::followLanguage).
#define KORVELLA_STATE_TEXT_PROPERTY(Type, name, ...)                                                             \
    KORVELLA_STATE_PROPERTY(Type, name, __VA_ARGS__)                                                              \
    LanguageProperty name##Language_{this, [this] {                                                               \
                                         return std::function<void()>([this, before = name()] {                   \
                                             this->notifyIf(before, name(),                                       \
                                                            &std::remove_pointer_t<decltype(this)>::name##Changed); \
                                         });                                                                      \
                                     }};
