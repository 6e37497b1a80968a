#pragma once

// The running session's two outside mirrors: the workout Live Activity (a
// flat value map handed to the Live Activity layer) and the watch
// application context (the whole session, sent through the watch service,
// and edited workouts coming back). The session state holder owns one and
// calls it after each change; the feeds read the session through Host.
//
// The watch context is sent as its text, made from each workout item's text
// kept from the last send (WorkoutItemTexts): the holder reports which items
// changed, and only those are written again.
//
// Nothing here reaches the user: Live Activity errors are logged, watch
// failures stay in the watch service, and a context that cannot be applied
// is reported as a non-fatal error and dropped.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

namespace korvella {

class AppConfig;
class Clock;
class CrashReporterProtocol;
class KorvellaUser;
class LiveActivitiesProtocol;
class TimerServiceProtocol;
class UserServiceProtocol;
class WatchServiceProtocol;
class Workout;
class WorkoutItem;
class WorkoutSessionItem;

class WorkoutSessionFeeds {
public:
    // What the feeds read of the session state holder.
    class Host {
    public:
        virtual ~Host() = default;
        // True while a session runs; every feed does nothing otherwise.
        virtual bool isSessionActive() const = 0;
        // The running session's shared workout and record (null when none runs).
        virtual std::shared_ptr<Workout> sessionWorkout() const = 0;
        virtual std::shared_ptr<WorkoutSessionItem> sessionItem() const = 0;
        // The identifier of the running Live Activity, when one was started.
        virtual std::optional<QString> liveActivityId() const = 0;
        // A Live Activity was created (or re-created): the holder stores the
        // identifier in its state (none clears it).
        virtual void setLiveActivityId(std::optional<QString> id) = 0;
        virtual const TimerServiceProtocol &workoutClock() const = 0;
        virtual const TimerServiceProtocol &restCountdown() const = 0;
        // A watch context changed the workout's sets: the holder saves and
        // updates (snapshot, watch, Live Activity) as after any edit.
        virtual void workoutChangedFromWatch() = 0;
    };

    struct Services {
        UserServiceProtocol *userService = nullptr;
        WatchServiceProtocol *watchService = nullptr;
        // Null below the system version that has Live Activities: every Live
        // Activity call then does nothing.
        LiveActivitiesProtocol *liveActivities = nullptr;
        CrashReporterProtocol *crashReporter = nullptr;
        Clock *clock = nullptr;  // appClock() when null
    };

    WorkoutSessionFeeds(Host &host, Services services);
    ~WorkoutSessionFeeds();
    WorkoutSessionFeeds(const WorkoutSessionFeeds &) = delete;
    WorkoutSessionFeeds &operator=(const WorkoutSessionFeeds &) = delete;

    bool hasLiveActivities() const;

    // --- Live Activity ---
    // The flat value map; empty while no session runs.
    Json liveActivityObject() const;
    // Single-flight: while a create is in flight, further starts, updates and
    // ends wait for it and then act on that one activity.
    QCoro::Task<void> startLiveActivity();
    QCoro::Task<void> updateLiveActivity();
    // Ends the workout activities (onboarding activities are kept). Until the
    // next start, updates then do nothing, so an update still on its way
    // cannot bring an ended session's activity back.
    QCoro::Task<void> endLiveActivity();

    // --- Watch ---
    // The session as the watch's application context; empty while none runs.
    Json watchObject() const;
    // The text of watchObject(), made from the kept item texts; empty while
    // no session runs.
    std::string watchText();
    // The item changed (its text is written again at the next send), or
    // every item did.
    void itemChanged(const WorkoutItem &item);
    void allItemsChanged();
    // One send at a time; a send asked for during one in flight is sent once
    // after it, with the state of that moment.
    QCoro::Task<void> sendWatchObject();
    // Sends the empty context that tells the watch no session runs.
    QCoro::Task<void> sendEmptyWatchObject();
    // Applies a received context to the running session's workout.
    void updateFromWatchObject(const Json &context);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The Live Activity's "current_set": the entries of the next set's fields
// joined by " x ", with no separator after an empty entry ("100 kg", "", "8"
// gives "100 kg x 8"; "5 km", "", "" gives "5 km x ").
QString joinLiveActivitySetEntries(const QStringList &entries);

}  // namespace korvella
