#pragma once

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <optional>

namespace korvella {

// What a save of several records achieved: the identifiers whose write
// failed, and how many records were skipped for lacking an identifier.
struct SaveReport {
    QStringList failedIds;
    int withoutId = 0;
    bool ok() const { return failedIds.isEmpty() && withoutId == 0; }
};

// The storage gateway: the one place that knows in which store (cloud
// document database, realtime database, local document store) each kind of
// record lives, under which path, and how failures are treated. It keeps no
// domain state of its own and never notifies listeners.
class DataServiceProtocol {
public:
    virtual ~DataServiceProtocol() = default;

    // --- Account data ---
    // Wipes every local collection of the user's data (favourites, saved
    // workouts and custom foods included) and forgets the local user
    // identifier. Finished when it returns; false when the wipe failed, in
    // which case nothing was deleted.
    virtual QCoro::Task<bool> deleteAllLocalData() = 0;
    // Deletes one local collection; false (and a console line) on failure.
    virtual QCoro::Task<bool> deleteAllLocalDataInKey(QString key) = 0;
    // Asks the app's backend to delete every record of the signed-in user.
    // True only for an answer with status 200 within the time-out.
    virtual QCoro::Task<bool> deleteAllUserDataFromServer(QString uid) = 0;

    // --- Running-session snapshot ---
    // Passes a failure on to the caller.
    virtual QCoro::Task<void> savePartialActiveWorkoutSession(Json session) = 0;
    // The snapshot, or none when there is none, it lacks its required keys,
    // it is older than 24 whole hours (then it is deleted) or it cannot be read.
    virtual QCoro::Task<std::optional<Json>> loadPartialActiveWorkoutSession() = 0;
    // Never fails.
    virtual QCoro::Task<void> deletePartialWorkoutSession() = 0;
};

}  // namespace korvella
