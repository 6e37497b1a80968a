#pragma once

// The app-wide state holder of the workout in progress. The root view creates
// it once with the services and two timers of its own (the workout clock and
// the rest countdown) and hands it to every screen.
//
// While a session runs it drives the clock and the rest timer, keeps the
// screen awake, plays the rest-over sound, keeps the rest-over notification in
// step with the app's foreground state, and after every change writes a
// snapshot of the session (so it survives the app being killed) and feeds the
// watch and the Live Activity. At start-up it tries once, as soon as the plan
// service has loaded the local plans, to bring back a session from its
// snapshot.
//
// The snapshot writes and deletes run one after another in call order: a
// newer write replaces one still waiting, a delete drops the waiting writes,
// and once the session has ended nothing is written until the next start.
//
// Each session's snapshot is stored under its session id, so no session's
// writes replace another's. A finish that could not store the session leaves
// its snapshot (the writer still open, nothing deleted): until that workout
// is brought back, a start is refused and brings it back instead. When the
// launch's recovery meets a session already running (started before the
// plans loaded), the earlier snapshots are offered before the next start. Recovery brings back only a snapshot of
// the signed-in user (or of nobody signed in); another account's is deleted.
//
// A save after a change costs the UI thread little: the snapshot's and the
// watch context's texts are kept item by item (WorkoutItemTexts), a change
// reported for one item writes only that item's texts again, and the
// snapshot's text is joined and stored on the local store's writer thread.

#include "core/change_notifier.h"
#include "core/cubit.h"
#include "core/json.h"
#include "features/workout/cubit/workout_session/workout_item_texts.h"
#include "features/workout/cubit/workout_session/workout_session_feeds.h"
#include "features/workout/cubit/workout_session/workout_session_state.h"
#include "features/workout/cubit/workout_session/workout_snapshot_writer.h"
#include "services/auth/sign_out_service.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class AdvancedExerciseLogItem;
class AnalyticsServiceProtocol;
class AppStateSource;
class Clock;
class CrashReporterProtocol;
class DataAnalysisServiceProtocol;
class DataServiceProtocol;
class ExerciseLogService;
class ExerciseServiceProtocol;
class GamificationServiceProtocol;
class HealthKitServiceProtocol;
class IdGenerator;
class LiveActivitiesProtocol;
class NotificationServiceProtocol;
class Scheduler;
class SharedPrefs;
class SoundPlayer;
class UserServiceProtocol;
class WakeLock;
class WatchServiceProtocol;
class WorkoutPlan;
class WorkoutPlanGeneratorServiceProtocol;
class WorkoutPlanServiceProtocol;

// The navigation the holder asks for: the train hub after a recovery.
class WorkoutSessionNavigatorProtocol {
public:
    virtual ~WorkoutSessionNavigatorProtocol() = default;
    // Pushes the train hub on the root router: at once while the root
    // navigator is mounted, else as soon as it is (a recovery may end before
    // the root view has mounted it).
    virtual void pushTrainHub() = 0;
};

// What a finished (not cancelled) session gives back: a copy of the
// performed workout with its logged values and a copy of the completed
// session record.
struct FinishedWorkoutSession {
    std::shared_ptr<Workout> workout;
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
};

class WorkoutSessionCubit : public Cubit<WorkoutSessionState>, public SignOutWorkoutSessionProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the root view")
    KORVELLA_STATE_PROPERTY(bool, isActive, activeSession(s) != nullptr)
    KORVELLA_STATE_PROPERTY(QString, workoutDurationString, activeSession(s) ? activeSession(s)->workoutDurationString
                                                                             : QString())
    KORVELLA_STATE_PROPERTY(bool, workoutSessionPaused,
                            activeSession(s) ? activeSession(s)->workoutSessionPaused : false)
    KORVELLA_STATE_PROPERTY(QString, restTimerDurationString,
                            activeSession(s) ? activeSession(s)->restTimerDurationString : QString())
    // The rest timer's phase as its value name ("inactive", "activeStandard").
    KORVELLA_STATE_PROPERTY(QString, restTimerState, restTimerStateName(s))
    KORVELLA_STATE_PROPERTY(double, currentRestTimerPercentage,
                            activeSession(s) ? activeSession(s)->currentRestTimerPercentage : 0.0)
    KORVELLA_STATE_PROPERTY(bool, hasLoggedAnySet, activeSession(s) ? activeSession(s)->hasLoggedAnySet : false)
    KORVELLA_STATE_PROPERTY(QString, liveActivityId,
                            activeSession(s) ? activeSession(s)->liveActivityId.value_or(QString()) : QString())

public:
    // The registry's shared services. Those of later subsystems (gamification,
    // data analysis, the generator) may be null: the finish then skips their
    // step as failed.
    struct Services {
        UserServiceProtocol *userService = nullptr;
        AnalyticsServiceProtocol *analyticsService = nullptr;
        DataServiceProtocol *dataService = nullptr;
        NotificationServiceProtocol *notificationService = nullptr;
        WatchServiceProtocol *watchService = nullptr;
        ExerciseServiceProtocol *exerciseService = nullptr;
        ExerciseLogService *exerciseLogService = nullptr;
        WorkoutPlanServiceProtocol *workoutPlanService = nullptr;
        WorkoutPlanGeneratorServiceProtocol *workoutPlanGeneratorService = nullptr;
        HealthKitServiceProtocol *healthKitService = nullptr;
        DataAnalysisServiceProtocol *dataAnalysisService = nullptr;
        GamificationServiceProtocol *gamificationService = nullptr;
        // Null below the system version that has Live Activities.
        LiveActivitiesProtocol *liveActivities = nullptr;
        CrashReporterProtocol *crashReporter = nullptr;
        WorkoutSessionNavigatorProtocol *navigator = nullptr;
        // Device layers.
        WakeLock *wakeLock = nullptr;
        AppStateSource *appStateSource = nullptr;
        // Makes the rest-over sound's player (once, at construction).
        std::function<std::unique_ptr<SoundPlayer>()> makeSoundPlayer;
        SharedPrefs *prefs = nullptr;
        // The app's documents folder: the sound file is written there.
        QString dataDir;
        // The app's version, stamped on every new session record.
        QString appVersion;
        Clock *clock = nullptr;          // appClock() when null
        Scheduler *scheduler = nullptr;  // appScheduler() when null
        IdGenerator *idGenerator = nullptr;  // random UUIDs when null
    };

    WorkoutSessionCubit(Services services, std::shared_ptr<TimerServiceProtocol> restCountdown,
                        std::shared_ptr<TimerServiceProtocol> workoutClock, QObject *parent = nullptr);
    ~WorkoutSessionCubit() override;

    const WorkoutSessionActive *active() const { return activeSession(state()); }
    TimerServiceProtocol &workoutClockTimer() { return *workoutClock_; }
    TimerServiceProtocol &restCountdownTimer() { return *restCountdown_; }
    bool hasTriedPartialSessionRecovery() const { return hasTriedPartialSessionRecovery_; }
    bool isAppInForeground() const { return isAppInForeground_; }
    bool shouldPlayRestOverSound() const { return shouldPlayRestOverSound_; }

    // --- The session ---
    // Refused (logged, false) while a session runs or a finish is under way:
    // a start never replaces a session, nor is it ended by another's finish.
    // Refused too while a session is being brought back, and while a failed
    // finish's snapshot is kept: that session is then brought back (as at
    // the next launch) and the train hub asked for. When the launch's
    // recovery was passed over because a session ran, the start runs it
    // first and follows only when it brought nothing back (false then too).
    bool startWorkoutSession(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutPlan> workoutPlan);
    // After every change of the running workout: snapshot, watch, Live
    // Activity (none waited for), then hasLoggedAnySet. Every item counts as
    // changed.
    Q_INVOKABLE void saveAndUpdate();
    // The same after a change within one item (a set of an exercise, or of a
    // superset's member, logged or edited; the item's own fields): only that
    // item's texts are written again. A change of the item list (an item
    // added, removed or moved) is seen without being reported.
    void saveAndUpdate(const WorkoutItem &changedItem);
    Q_INVOKABLE void startRestTimer(int seconds);
    Q_INVOKABLE void adjustRestTimerDuration(int seconds);
    // Skips the rest: silent, its notification cancelled.
    Q_INVOKABLE void endRestTimer();
    // Plays the rest-over sound once; never throws.
    QCoro::Task<void> playRestOverSound();
    void setGlobalRestTime(int seconds);

    // --- Finishing (true finishes and stores, false cancels) ---
    // The finished workout and record; none when cancelled or when no session
    // ran. Not re-entrant: a call while one runs logs a warning and gives none.
    QCoro::Task<std::optional<FinishedWorkoutSession>> finishWorkoutSession(bool finishAndSave,
                                                                           bool sendToHealthKit = false);
    // Stores the session record and the logs of `workout` (a copy of the
    // performed workout), and writes Apple Health when asked. Throws when the
    // local store fails; a failed cloud write is logged and owed.
    QCoro::Task<void> saveSessionAndLogs(bool sendToHealthKit, std::shared_ptr<Workout> workout);

    // --- The snapshot ---
    // The snapshot map of the running session; empty when none runs.
    Json dictionaryObject() const;
    // Writes the snapshot with every item's text made anew.
    QCoro::Task<void> savePartialWorkoutSessionToFile();
    // Completes once the session as it stands is stored: after the write in
    // flight and the one waiting; when the last write failed, the snapshot is
    // written once more. False when it could not be stored (the error was
    // logged); true at once when no session runs.
    QCoro::Task<bool> flushSnapshot();
    // True while a snapshot write or delete runs or waits.
    bool isSavingSnapshot() const;
    QCoro::Task<void> loadWorkoutSessionFromPartialWorkoutSessionFile();
    bool shouldRecoverPartialWorkoutSession(const Json &map) const;
    // True when the session was rebuilt and is running again; its snapshot
    // is then written under its session id.
    QCoro::Task<bool> loadFromConfig(Json map);
    QCoro::Task<void> deletePartialWorkoutSessionFile();

    // --- The feeds (WorkoutSessionFeeds) ---
    Json liveActivityObject() const;
    QCoro::Task<void> startLiveActivity();
    QCoro::Task<void> updateLiveActivity();
    QCoro::Task<void> endLiveActivity();
    Json watchObject() const;
    QCoro::Task<void> sendWatchObject();
    void updateFromWatchObject(const Json &map);

    // --- Sign-out (SignOutWorkoutSessionProtocol) ---
    bool hasUnfinishedWorkout() const override;
    // Cancels the running session (its snapshot deleted) or deletes the
    // snapshot a failed finish kept, then waits until the writer is idle.
    QCoro::Task<bool> discardUnfinishedWorkout() override;
    // True while a recovery of the snapshot runs.
    bool isRecoveringSession() const { return isRecovering_; }

    static QString restTimerStateName(const WorkoutSessionState &s);

protected:
    void onClose() override;

private:
    // What the feeds read of the session (WorkoutSessionFeeds::Host).
    class FeedsHost;
    friend class FeedsHost;
    void setLiveActivityIdInState(std::optional<QString> id);

    void timerServiceListener();
    void restTimerServiceListener();
    void workoutPlanServiceListener();
    // The recovery, then the start when nothing was brought back.
    QCoro::Task<void> recoverThenStart(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutPlan> workoutPlan);
    // The rebuild of a snapshot stored under `storedUnder`, where its later
    // writes go.
    QCoro::Task<bool> loadFromConfig(Json map, QString storedUnder);
    void appForegroundChanged(bool foreground);
    void syncRestTimerNotificationForAppState(std::optional<int> restTime = std::nullopt);
    void emitActive(const WorkoutSessionActive::Changes &changes);
    // Snapshot, watch, Live Activity and hasLoggedAnySet, once the changed
    // items were reported.
    void saveAndUpdateReported();
    // The snapshot map around `currentWorkout`.
    Json snapshotMap(const WorkoutSessionActive &a, Json currentWorkout) const;
    ItemListText snapshotParts();
    // Stores snapshotParts(); the outcome is logged, nothing is raised.
    QCoro::Task<void> writeSnapshot();
    // A new workout runs: no kept item text is of it.
    void forgetItemTexts();
    // Deletes the snapshot; with `endSession` no write lands until the next
    // start or recovery.
    QCoro::Task<void> deleteSnapshot(bool endSession);
    void attachRecoveredWorkout(const std::shared_ptr<Workout> &workout,
                                const std::shared_ptr<WorkoutSessionItem> &record);
    // Ends all workout Live Activities without waiting.
    void endAllLiveActivities();
    // Starts `task` without waiting for it.
    void startDetached(QCoro::Task<void> task, const char *name);

    // No session runs or ends, yet the writer is open: a finish failed
    // before it could store the session, and its snapshot was kept.
    bool keepsUnfinishedSnapshot() const;
    // Whether the snapshot may be brought back for the signed-in user: its
    // session record names that user, or nobody.
    bool isCurrentUsersSnapshot(const Json &map) const;

    static std::optional<QDateTime> partialWorkoutSavedAt(const Json &map);
    static std::optional<QDateTime> parsePartialWorkoutDate(const Json &value);
    static bool isRecoverablePartialWorkoutTimestamp(const QDateTime &time, const QDateTime &now);

    // Finishing (defined in workout_session_cubit_finish.cpp).
    using StoredLogs = std::vector<std::shared_ptr<AdvancedExerciseLogItem>>;
    // Stores the session and the logs of `workout` locally (throws when that
    // fails), then marks the snapshot finished.
    QCoro::Task<StoredLogs> storeSessionAndLogs(std::shared_ptr<Workout> workout);
    QCoro::Task<void> markSnapshotFinished(std::shared_ptr<WorkoutSessionItem> record);
    // The cloud copies, the streak and Apple Health of a stored session.
    QCoro::Task<void> uploadSessionAndLogs(bool sendToHealthKit, std::shared_ptr<Workout> workout, StoredLogs logs);
    // Raises the cycle indexes, asks for the progression and moves the plan
    // to its next workout; `copy` (when given) takes the progression outcomes.
    QCoro::Task<void> movePlanOn(std::shared_ptr<WorkoutPlan> plan, std::shared_ptr<Workout> workout,
                                 std::shared_ptr<Workout> copy);
    void endFinishedSession(const std::shared_ptr<WorkoutSessionItem> &record);
    // Whether the finished mark names the snapshot's session.
    static bool marksSnapshot(const Json &mark, const Json &snapshot);
    // Completes the finish of a snapshot whose session was stored already.
    QCoro::Task<void> completeStoredFinish(Json snapshot, Json mark);
    void updateDynamicWorkoutInBackground();

    Clock &clock() const;

    Services services_;
    std::shared_ptr<TimerServiceProtocol> workoutClock_;
    std::shared_ptr<TimerServiceProtocol> restCountdown_;
    std::unique_ptr<SoundPlayer> soundPlayer_;
    std::unique_ptr<FeedsHost> feedsHost_;
    std::unique_ptr<WorkoutSessionFeeds> feeds_;
    // Outlives the holder while a write or delete of it still runs or waits.
    WorkoutSnapshotWriter::Owned snapshotWriter_;
    WorkoutItemTexts snapshotItems_;
    QMetaObject::Connection clockListener_;
    QMetaObject::Connection restListener_;
    QMetaObject::Connection planListener_;
    std::optional<std::uint64_t> watchContextListener_;
    QMetaObject::Connection appStateSubscription_;

    bool hasTriedPartialSessionRecovery_ = false;
    // The launch's recovery was passed over while a session ran.
    bool recoveryOwed_ = false;
    bool isAppInForeground_ = true;
    bool shouldPlayRestOverSound_ = false;
    bool isFinishing_ = false;
    bool isRecovering_ = false;
    quint64 soundGeneration_ = 0;
};

}  // namespace korvella
