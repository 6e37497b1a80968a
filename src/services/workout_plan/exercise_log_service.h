#pragma once

// The one in-memory store of the user's performed sessions and exercise logs:
// loaded once from the local store and once from the cloud, merged by id,
// saved local-first, rewritten for edited past workouts, deleted, uploaded
// after sign-in and forgotten at sign-out. Its read side (prefill, time series
// of a set field, an exercise's history, split order; exercise_log_history.cpp)
// and the weekly streak and personal records (exercise_log_records.cpp) work
// on the lists kept here.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "core/async.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QObject>
#include <QHash>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace korvella {

class Clock;
class DataMigrationService;
class DataServiceProtocol;
class ExerciseServiceProtocol;
class HealthKitServiceProtocol;
class IdGenerator;
class Scheduler;
class UserServiceProtocol;
class WorkoutExercise;
class WorkoutItem;
using WorkoutExercisePtr = std::shared_ptr<WorkoutExercise>;

struct ExerciseLogServiceOptions {
    Clock *clock = nullptr;          // appClock() when null
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    IdGenerator *ids = nullptr;      // appIdGenerator() when null
    // How long a save waits for its cloud write (which runs on afterwards).
    std::chrono::milliseconds cloudSaveTimeout{std::chrono::seconds(12)};
};

// Held records' places by id, for the upserts of taken-in records: valid
// for the held list of `version` (see upsertById in the service).
struct IdPlaces {
    quint64 version = ~quint64(0);
    std::unordered_map<QString, std::size_t> places;
};

// Points of a time series: a date and its value, in walk order.
using RawTimePoints = std::vector<std::pair<QDateTime, QString>>;
using TimePoints = std::vector<std::pair<QDateTime, double>>;
using ExerciseTimePoints = std::vector<std::pair<QDateTime, WorkoutExercisePtr>>;

class ExerciseLogService : public ExerciseLogServiceProtocol {
    Q_OBJECT
public:
    using Options = ExerciseLogServiceOptions;

    // Starts following the user service's announcements at once.
    ExerciseLogService(DataServiceProtocol &dataService, ExerciseServiceProtocol &exerciseService,
                       HealthKitServiceProtocol &healthKitService, UserServiceProtocol &userService,
                       Options options = {}, QObject *parent = nullptr);
    ~ExerciseLogService() override;

    // Stops following the user service.
    void dispose();
    // Empties both lists, clears the load flags and guards and forgets the
    // results of loads still running; the streak numbers stay. Notifies.
    void reset() override;

    // --- Merging loaded records (what the loads do with their results) ---
    // A loaded record whose id is held replaces the held one (in its place)
    // only when its "last_date_updated" is later. Sessions without a start
    // date are dropped; loaded logs go through the data migration.
    void setAdvancedExerciseLogs(LogList logs);
    void setWorkoutSessions(SessionList sessions);

    // --- Saving ---
    // Every save writes locally, in one transaction, the records it is given
    // and the held records whose stored copy is missing or out of date (new
    // or changed by a load, or left over from a write that failed): the local
    // store then holds what writing every held record would leave there. A
    // local write that fails throws StorageError: the records stay held and
    // the next save writes them again; nothing goes to the cloud.
    //
    // Replaces the held session of the same id in place, or appends it;
    // writes it locally, then (signed in) to the cloud, waiting at most the
    // cloud save time-out; recomputes the streak from the session's start and
    // notifies. A session without a start date is refused (logged).
    QCoro::Task<void> saveWorkoutSession(WorkoutSessionItemPtr session);
    // The same for logs (no streak): only the given ones go to the cloud.
    QCoro::Task<void> saveAdvancedExerciseLogs(LogList logs);
    // A finished workout's session and logs, taken in as the two saves above
    // do and written locally in one transaction (throws as they do); notifies.
    QCoro::Task<void> storeWorkoutSessionAndLogs(WorkoutSessionItemPtr session, LogList logs);
    // Signed in: sends the logs and then the session to the cloud, each
    // waiting at most the cloud save time-out (a failure is logged and the
    // records stay owed on the pending list). Then recomputes the streak from
    // the session's start and notifies.
    QCoro::Task<void> uploadWorkoutSessionAndLogs(WorkoutSessionItemPtr session, LogList logs);
    // Signed in: starts the cloud upload of every held log and session.
    void saveAllDataToDatabase();

    // --- Building logs ---
    // A new log of the item's logged warm-up and working sets within
    // `session`, whose id the item now carries as its "source_log_id"; null
    // (and the item untouched) when the item has no logged set. Not stored.
    AdvancedExerciseLogItemPtr createAdvancedExerciseLog(WorkoutItem &item, const WorkoutSessionItem &session);
    // One log per item with a logged set, each against a new empty session.
    LogList createAdvancedExerciseLogsFromWorkout(const Workout &workout);
    // The logs of a finished workout: one per item with a logged set, as
    // createAdvancedExerciseLog makes them, but each with an id derived from
    // the session's id and the item's place in the workout, so the logs of a
    // second finish of the same session replace those of the first.
    LogList createFinishedWorkoutLogs(Workout &workout, const WorkoutSessionItem &session);
    // Rewrites the logs and the session of an edited past workout and starts
    // saving them: an item's held log takes the item itself; an item without
    // one gets a new log when it has a logged set; a held log whose item has
    // no logged set left is deleted. A workout with no stored log and no
    // logged set stores nothing.
    void updateAdvancedExerciseLogsFromWorkout(Workout &workout, WorkoutSessionItem &session) override;

    // --- Deleting ---
    // Each removes the records from memory and notifies at once; the task
    // then reports whether every store delete succeeded (the cloud is asked
    // only with a signed-in user).
    QCoro::Task<bool> deleteWorkoutSessionFromDatabase(WorkoutSessionItemPtr session);
    QCoro::Task<bool> deleteAdvancedExerciseLogsFromDatabase(LogList logs);
    // The one log with that id; an id not held deletes nothing (true).
    QCoro::Task<bool> deleteAdvancedExerciseLogFromDatabase(QString sourceLogId);

    // --- Reading ---
    // A load of the sessions is running and none has been merged yet: the
    // list is not yet the user's history (screens show their loading state).
    bool workoutSessionsLoading() const;

    // --- Prefill and exercise history (exercise_log_history.cpp) ---
    // Fills each exercise (and superset member) with the values last logged
    // for it, in the unit system's units.
    void updateWorkoutWithMostRecentValues(UnitSystem unitSystem, Workout &workout);
    void updateWorkoutExerciseWithMostRecentValues(UnitSystem unitSystem, WorkoutExercise &exercise) override;
    // From an index by session id (SessionIndex), in list order.
    LogList logsOfSession(const QString &sessionId) const override;
    // The field's value of every stamped set of the exercise over the held
    // logs and then `extraLogs`; with `bestOnly` each occurrence gives only
    // its best set.
    TimePoints findTimeSeriedLogsForExercise(const QString &exerciseId, const LogList &extraLogs, bool bestOnly,
                                             SetFieldType field, UnitSystem unitSystem) const;
    RawTimePoints findRawTimeSeriedLogsForExercise(const QString &exerciseId, const LogList &extraLogs,
                                                   bool bestOnly, SetFieldType field, UnitSystem unitSystem) const;
    static RawTimePoints getLogMapArrayFromWorkoutExercise(bool bestOnly, SetFieldType field, UnitSystem unitSystem,
                                                           const WorkoutExercise &exercise);
    // The number of an entry text: an empty or unreadable text is 0. Plain
    // decimal texts ("100.0") read the same in every device locale; other
    // texts are read in the device locale.
    static double convertRawStringToValue(const QString &entryText);
    // Every occurrence of the exercise in a log stamped in or after 2000,
    // newest first.
    ExerciseTimePoints getTimeSeriedLogsForExercise(const QString &exerciseId) const;
    LogList getExerciseLogsForExercise(const QString &exerciseId) const;
    // Never-trained categories first (in reverse of the given order), then
    // the trained ones from least to most recently trained.
    std::vector<SplitCategory> returnOrderedListOfSplitCategoriesInRecentLogs(
        const std::vector<SplitCategory> &categories) const override;

    // --- Weekly streak and personal records (exercise_log_records.cpp) ---
    // Recomputes the three streak numbers and, with a weekly target, replaces
    // and saves the streak history; complete when it returns. Notifies.
    QCoro::Task<void> calculateKorvellaCount(std::optional<QDateTime> recalculateStartDate = std::nullopt);
    void setRecordKorvellaCount();
    // Field by field: whether the just-logged `set` of `exercise` beats every
    // earlier value of that field for the exercise. Changes nothing.
    QCoro::Task<RecordsMap> checkForPersonalRecord(const Workout &workout, const ExerciseStandardSet &set,
                                                   UnitSystem unitSystem, const WorkoutExercise &exercise);
    RecordsMap returnPersonalRecords(const Workout &workout, const ExerciseStandardSet &set, UnitSystem unitSystem,
                                     const WorkoutExercise &exercise);

    // The instant of a record's date, none when it has none or an invalid
    // one; read from the cached zone offsets (LocalZone).
    static std::optional<qint64> instantOf(const std::optional<StoredDateTime> &date);
    // The store's console lines: at debug level, as they may hold session maps.
    static void debugLine(const QString &text);

private:
    // One exercise within a held log: the log's own item or a superset member.
    struct Occurrence {
        AdvancedExerciseLogItemPtr log;
        WorkoutExercise *exercise;  // held by the item the index keeps for the log
        std::optional<qint64> logTime;  // the log's time stamp, when it has one
        std::size_t position = 0;       // the log's place in the held list
    };
    // What the held logs say of one field of one exercise: the newest
    // stamped point and the largest value of the other points.
    struct FieldSummary {
        int points = 0;
        qint64 newestTime = 0;
        double newestValue = 0;
        double othersMax = 0;
        // Folds in one point; of equal stamps the later point is the newer.
        void add(qint64 time, double value);
    };
    // What the prefill copies from the most recent log of an exercise, for
    // one field sequence: per set of its warm-up and working lists (none for
    // a missing set), per field, the entry as the set reads it (none when it
    // is not copied).
    struct RecentEntries {
        using Row = std::optional<std::vector<std::optional<SetEntryValue>>>;
        std::vector<SetFieldType> fields;
        std::vector<Row> warmups;
        std::vector<Row> working;
    };
    struct ExerciseEntry {
        std::vector<Occurrence> occurrences;  // in held-list order
        std::optional<std::size_t> mostRecent;  // the latest log time stamp
        mutable std::map<std::pair<int, int>, FieldSummary> summaries;  // by (field, unit system)
        mutable std::map<int, RecentEntries> recentEntries;             // by unit system
    };
    // The held logs by exercise id; serves the prefill, the time series and
    // the record check. A change of the held list marks it (reset()); the
    // next read brings it up to date: when the new list keeps the old one's
    // logs in their places (some replaced in place, new ones at its end),
    // only the exercises of the changed logs are indexed again, so the first
    // set logged after a finish does not wait for the whole history.
    struct ExerciseIndex {
        // A log of the held list as it was indexed.
        struct Indexed {
            const AdvancedExerciseLogItem *log = nullptr;
            std::shared_ptr<WorkoutItem> item;  // kept: the occurrences point into it
            std::optional<StoredDateTime> timeStamp;
        };
        std::unordered_map<QString, ExerciseEntry> entries;
        std::vector<Indexed> indexed;  // by place in the held list
        bool built = false;
        bool listChanged = false;

        // The held list was replaced.
        void reset() { listChanged = true; }
    };

    // How far back a streak computation walks from its start date.
    static constexpr int streakHorizonDays = 156 * 7;

    void notify(const QString &property = {});
    // Once no load is in flight: the freed memory of the loads goes back to
    // the system (releaseFreedHeapInBackground).
    void releaseLoadMemory();
    void userServiceListener();
    void startLoads();
    GuardedTask loadLocalAdvancedExerciseLogs();
    GuardedTask loadLocalWorkoutSessions();
    GuardedTask loadAdvancedExerciseLogsFromDatabase();
    GuardedTask loadWorkoutSessionsFromDatabase();
    void replaceLogs(LogList logs);
    void replaceSessions(SessionList sessions);
    // Merges loaded records; `stored` tells that they come from the local
    // store, so only those the migration changed need writing.
    // Both return whether a stored record replaced a held one, which must
    // then be written back.
    bool mergeLogs(LogList logs, bool stored);
    bool mergeSessions(SessionList sessions, bool stored);
    // Takes the given records into the held lists (replacing those of the
    // same id in place), to be written by the next local write.
    void takeIn(const SessionList &sessions, const LogList &logs);
    // Marks the held ones among these records to be written by the next
    // local write (their stored copies are out of date).
    void markUnsaved(const SessionList &sessions, const LogList &logs);
    // Writes the held records whose stored copy is missing or out of date in
    // one transaction; throws StorageError when that fails.
    QCoro::Task<void> writeUnsavedLocally();
    // The gateway deletes of `logs` (local, and the cloud when signed in).
    QCoro::Task<bool> deleteLogsFromStores(LogList logs);
    // With no `id`, the log gets a new one.
    AdvancedExerciseLogItemPtr buildLog(WorkoutItem &item, const WorkoutSessionItem &session, bool stampItem,
                                        std::optional<QString> id = std::nullopt);
    void computeKorvellaCount(const std::optional<QDateTime> &recalculateStartDate);
    // The held logs' places by session id, for logsOfSession. Made for one
    // list object at the first ask after a change of the held list; a place
    // that no longer holds a log of its session (a reader reordered the
    // list) has it made again.
    struct SessionIndex {
        const LogList *list = nullptr;
        std::unordered_map<QString, std::vector<std::size_t>> places;
    };

    const ExerciseEntry *indexEntry(const QString &exerciseId) const;
    // Brings the index up to date with the held list (see ExerciseIndex).
    void refreshIndex() const;
    const FieldSummary &fieldSummary(const ExerciseEntry &entry, SetFieldType field, UnitSystem unitSystem) const;
    // Folds the exercise's stamped sets into `summary`, in their order.
    static void foldOccurrence(FieldSummary &summary, const WorkoutExercise &exercise, SetFieldType field,
                               UnitSystem unitSystem);
    const RecentEntries &recentEntries(const ExerciseEntry &entry, const std::vector<SetFieldType> &fields,
                                       UnitSystem unitSystem) const;
    Clock &clock() const;
    Scheduler &scheduler() const;
    IdGenerator &ids() const;

    DataServiceProtocol &dataService_;
    ExerciseServiceProtocol &exerciseService_;
    HealthKitServiceProtocol &healthKitService_;
    UserServiceProtocol &userService_;
    Options options_;
    std::unique_ptr<DataMigrationService> dataMigrationService_;
    QMetaObject::Connection userListener_;
    bool loadingLocalLogs_ = false;
    bool loadingCloudLogs_ = false;
    bool loadingLocalSessions_ = false;
    bool loadingCloudSessions_ = false;
    // Raised by reset(): a load started before it merges nothing.
    quint64 generation_ = 0;
    // The ids of held records whose local copy is missing or out of date.
    // Each id maps to the number of its latest mark, so a write that took an
    // older mark leaves a newer one in place.
    QHash<QString, quint64> unsavedSessionIds_;
    QHash<QString, quint64> unsavedLogIds_;
    quint64 unsavedSequence_ = 0;
    mutable ExerciseIndex index_;
    mutable SessionIndex sessionIndex_;
    // Raised at every change of the held lists.
    quint64 logsVersion_ = 0;
    quint64 sessionsVersion_ = 0;
    IdPlaces logPlaces_;
    IdPlaces sessionPlaces_;
};

}  // namespace korvella
