#pragma once

// What the navigation chrome reads of the running workout and asks of it.

#include <QtCore/QObject>
#include <QtCore/QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace korvella {

class Workout;
class WorkoutSessionItem;

class WorkoutSessionProtocol : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~WorkoutSessionProtocol() override = default;

    // A workout is running.
    virtual bool isActive() const = 0;
    // At least one set of the running session has been logged.
    virtual bool hasLoggedAnySet() const = 0;
    // The elapsed-time text of the running session; empty when none runs.
    virtual QString workoutDurationString() const = 0;
    // The running workout and its session item; null when none runs.
    virtual std::shared_ptr<Workout> workout() const = 0;
    virtual std::shared_ptr<WorkoutSessionItem> sessionItem() const = 0;

    // Ends the running session: with `save`, stamps and stores it (and sends
    // it to the health store when `sendToHealthKit`); without, cancels it.
    // Completes when the session has ended; a failure is rethrown after the
    // session has returned to inactive.
    virtual QCoro::Task<void> finishWorkoutSession(bool save, bool sendToHealthKit) = 0;

Q_SIGNALS:
    // Any of the values above changed.
    void changed();
};

}  // namespace korvella
