#pragma once

// What the rest-timer overlay needs of the workout session: the rest as the
// session's states show it, a listener for every state, and the two rest
// operations. WorkoutSessionRestTimer answers it over the app-wide session.

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

namespace korvella {

struct RestTimerSnapshot {
    bool sessionActive = false;
    // The rest timer runs (its state is the standard countdown).
    bool restTimerActive = false;
    QString restTimerDurationString;
    double currentRestTimerPercentage = 0.0;
};

class RestTimerSessionProtocol {
public:
    virtual ~RestTimerSessionProtocol() = default;
    virtual RestTimerSnapshot restTimer() const = 0;
    // Calls `listener` after every state the session emits until `context`
    // is destroyed or the connection is broken.
    virtual QMetaObject::Connection listenToRestTimer(QObject *context,
                                                      std::function<void(const RestTimerSnapshot &)> listener) = 0;
    virtual void adjustRestTimerDuration(int seconds) = 0;
    virtual void endRestTimer() = 0;
};

}  // namespace korvella
