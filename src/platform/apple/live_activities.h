#pragma once

// The app's side of Live Activities: starts, updates and ends activities by the
// app's own identifiers and leaves every value where the Live Activity program
// reads it. Each activity gets attributes with a new random UUID; its values
// are stored in the app group's suite under "<UUID>_<name>" (the UUID in
// upper-case canonical form). The list of running activities lives in the same
// suite, so that an activity started by an earlier run can still be ended.
//
// Starting, updating and ending write the suite on a thread of the layer's
// own, in call order, and complete once the change is committed; the
// caller's thread never waits for the disk.

#include "core/clock.h"
#include "core/json.h"
#include "platform/apple/app_group_suite.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace korvella {

// A failed Live Activity call, with the platform's error code.
class LiveActivityError : public std::runtime_error {
public:
    LiveActivityError(QString code, const QString &message)
        : std::runtime_error(message.toStdString()), code_(std::move(code)) {}
    const QString &code() const { return code_; }

    static inline const QString activityError = QStringLiteral("ACTIVITY_ERROR");      // unknown activity
    static inline const QString invalidValues = QStringLiteral("INVALID_VALUES");      // a value of no suite type
    static inline const QString notInitialized = QStringLiteral("NOT_INITIALIZED");    // init() not called
    static inline const QString storageError = QStringLiteral("STORAGE_ERROR");        // the suite failed

private:
    QString code_;
};

struct RunningLiveActivity {
    QString activityId;     // the app's identifier
    QString attributesId;   // upper-case canonical UUID: the prefix of its keys
    bool operator==(const RunningLiveActivity &) const = default;
};

class LiveActivitiesProtocol {
public:
    virtual ~LiveActivitiesProtocol() = default;

    // Opens the suite of the app group `appGroupId`. Throws LiveActivityError.
    virtual void init(const QString &appGroupId) = 0;

    // Starts an activity with `values` (a map of integers, reals, flags and
    // texts; null entries and reals that are not a number are left out) and returns the identifier to update
    // and end it by: `activityId`. An activity already running under the same
    // identifier is ended first.
    virtual QCoro::Task<std::optional<QString>> createActivity(const QString &activityId, const Json &values,
                                                               bool removeWhenKilled) = 0;
    // Replaces the values of a running activity; an unknown identifier fails
    // with the code "ACTIVITY_ERROR".
    virtual QCoro::Task<void> updateActivity(const QString &activityId, const Json &values) = 0;
    // Ends that activity alone and removes its values; an unknown one is ignored.
    virtual QCoro::Task<void> endActivity(const QString &activityId) = 0;
    // Ends every activity of the app.
    virtual QCoro::Task<void> endAllActivities() = 0;

    // The running activities, oldest first.
    virtual std::vector<RunningLiveActivity> runningActivities() = 0;
};

class LiveActivities : public LiveActivitiesProtocol {
public:
    explicit LiveActivities(QString groupsDirectory = appGroupsDirectory(), Clock &clock = appClock(),
                            std::function<QUuid()> newUuid = &QUuid::createUuid);
    ~LiveActivities() override;

    // Also ends the activities started with remove-when-killed set by a
    // process that is gone, or by a layer object that no longer exists;
    // those of a process (or object) still running stay.
    void init(const QString &appGroupId) override;
    QCoro::Task<std::optional<QString>> createActivity(const QString &activityId, const Json &values,
                                                       bool removeWhenKilled) override;
    QCoro::Task<void> updateActivity(const QString &activityId, const Json &values) override;
    QCoro::Task<void> endActivity(const QString &activityId) override;
    QCoro::Task<void> endAllActivities() override;
    std::vector<RunningLiveActivity> runningActivities() override;

    // The suite, once init() has opened it.
    AppGroupSuite *suite() const { return suite_.get(); }

private:
    struct Writer;
    using Changes = std::function<void(AppGroupSuite::Transaction &)>;

    AppGroupSuite &openSuite() const;
    // The changes in one transaction here, or on the writer thread.
    void writeHere(const Changes &changes);
    QCoro::Task<void> write(Changes changes);

    QString groupsDirectory_;
    Clock &clock_;
    std::function<QUuid()> newUuid_;
    std::unique_ptr<AppGroupSuite> suite_;
    std::unique_ptr<Writer> writer_;  // made by init()
    QString instance_;  // tells this object's activities from others' in the process
};

// The suite entries that `values` become: name -> typed value, nulls and
// reals that are not a number left out.
// Throws LiveActivityError(INVALID_VALUES) for a list, a map, an unsigned
// integer past the signed range or an empty name.
std::vector<std::pair<QString, SuiteValue>> liveActivitySuiteValues(const Json &values);

}  // namespace korvella
