// Loading, merging, saving, building and deleting sessions and exercise logs.

#include "services/workout_plan/exercise_log_service.h"

#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/heap_release.h"
#include "core/id_generator.h"
#include "core/json_write.h"
#include "core/log_bounds.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"
#include "services/database/data_migration_service.h"
#include "services/database/data_service_protocol.h"
#include "services/health_kit/health_kit_service_protocol.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcExerciseLogs, "korvella.exerciselogs", QtDebugMsg)

void warningLine(const QString &text, const std::optional<QString> &exception = std::nullopt) {
    KorvellaLogger::log(lcExerciseLogs(), text, EKorvellaLoggerLevels::warning, exception);
}

qint64 updatedAt(const ShareableItem &record);

// Merges `loaded` into a copy of `held` by id: a new id is appended, a held
// id is replaced in its place only by a record updated later. Each loaded
// record that replaced a held one goes into `replaced`; `places` ends with
// the merged list's places by id.
template <typename Ptr, typename IdOf>
std::vector<Ptr> mergeById(const std::vector<Ptr> &held, std::vector<Ptr> loaded, IdOf idOf,
                           std::unordered_set<const void *> &replaced, IdPlaces &places) {
    std::vector<Ptr> merged = held;
    std::unordered_map<QString, std::size_t> &position = places.places;
    position.clear();
    position.reserve(merged.size() + loaded.size());
    for (std::size_t i = 0; i < merged.size(); ++i) {
        if (const auto id = idOf(*merged[i])) position.emplace(*id, i);
    }
    for (auto &record : loaded) {
        if (!record) continue;
        const auto id = idOf(*record);
        if (!id) {
            merged.push_back(std::move(record));
            continue;
        }
        const auto found = position.find(*id);
        if (found == position.end()) {
            position.emplace(*id, merged.size());
            merged.push_back(std::move(record));
        } else if (updatedAt(*record) > updatedAt(*merged[found->second])) {
            replaced.insert(record.get());
            merged[found->second] = std::move(record);
        }
    }
    return merged;
}

// Puts each record in the place of the held one with the same id, else
// appends it (a record without an id only when it is not held already). The
// places by id are kept from one call to the next while the held list stays
// the one they were made for (`version`): a place is checked before it is
// used, and they are made again from the list when one no longer holds its
// id (a reader reordered the list). Only the records taken in are looked up,
// so a record of an id taken in twice keeps one place.
template <typename Ptr, typename IdOf>
std::vector<Ptr> upsertById(const std::vector<Ptr> &held, const std::vector<Ptr> &records, IdOf idOf,
                            IdPlaces &places, quint64 version) {
    std::vector<Ptr> list = held;
    const auto rebuild = [&] {
        places.places.clear();
        places.places.reserve(list.size() + records.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            if (const auto id = idOf(*list[i])) places.places.emplace(*id, i);
        }
        places.version = version;
    };
    if (places.version != version) rebuild();
    for (const auto &record : records) {
        const auto id = idOf(*record);
        if (!id) {
            if (std::find(list.begin(), list.end(), record) == list.end()) list.push_back(record);
            continue;
        }
        const auto holds = [&](std::size_t place) {
            return place < list.size() && list[place] && idOf(*list[place]) == id;
        };
        auto found = places.places.find(*id);
        if (found != places.places.end() && !holds(found->second)) {
            rebuild();
            found = places.places.find(*id);
        }
        if (found != places.places.end()) {
            list[found->second] = record;
        } else {
            places.places.emplace(*id, list.size());
            list.push_back(record);
        }
    }
    return list;
}

// Waits for a cloud write at most `limit` (the write runs on) and logs how
// it ended when it did not succeed in time. The gateway bounds its own write
// by the same limit and then reports a failure rather than a time-out, so a
// failure at the limit counts as a time-out.
QCoro::Task<void> awaitCloudSync(QCoro::Task<bool> write, QString what, std::chrono::milliseconds limit, Clock *clock,
                                 Scheduler *scheduler) {
    const QDateTime started = clock->now();
    bool synced = false;
    bool timedOut = false;
    try {
        synced = co_await withTimeout(std::move(write), limit, *scheduler);
    } catch (const TimeoutError &) {
        timedOut = true;
    } catch (...) {
        warningLine(QStringLiteral("ExerciseLogService: syncing %1 failed").arg(what), describeCurrentException());
    }
    if (timedOut || (!synced && started.msecsTo(clock->now()) >= limit.count())) {
        ExerciseLogService::debugLine(QStringLiteral("Timed out syncing %1; local save completed.").arg(what));
    } else if (!synced) {
        warningLine(QStringLiteral("Syncing %1 failed; local save completed.").arg(what));
    }
}

QCoro::Task<bool> allSaved(QCoro::Task<SaveReport> save) { co_return (co_await std::move(save)).ok(); }

const auto sessionIdOf = [](const WorkoutSessionItem &s) { return s.sessionId; };
const auto logIdOf = [](const AdvancedExerciseLogItem &l) { return l.id; };

std::vector<ExerciseStandardSetPtr> loggedOnly(const std::vector<ExerciseStandardSetPtr> &sets) {
    std::vector<ExerciseStandardSetPtr> kept;
    for (const auto &set : sets) {
        if (set && set->setLogged) kept.push_back(set);
    }
    return kept;
}

std::optional<StoredDateTime> firstLoggedStamp(const WorkoutExercise &exercise) {
    for (const auto *list : {&exercise.warmupSets(), &exercise.workingSets()}) {
        for (const auto &set : *list) {
            if (set && set->setLogged) return set->timeStamp;
        }
    }
    return std::nullopt;
}

bool hasLoggedSet(const WorkoutExercise &exercise) {
    for (const auto *list : {&exercise.warmupSets(), &exercise.workingSets()}) {
        for (const auto &set : *list) {
            if (set && set->setLogged) return true;
        }
    }
    return false;
}

void stampUnstampedSets(WorkoutItem &item, const QDateTime &start) {
    const auto stamp = [&](WorkoutExercise &exercise) {
        for (const auto &set : exercise.allSets()) {
            if (set && !set->timeStamp) set->timeStamp = StoredDateTime(start);
        }
    };
    if (auto *exercise = dynamic_cast<WorkoutExercise *>(&item)) {
        stamp(*exercise);
    } else if (auto *superSet = dynamic_cast<WorkoutSuperSet *>(&item)) {
        for (const auto &member : superSet->exercises) {
            if (member) stamp(*member);
        }
    }
}

qint64 updatedAt(const ShareableItem &record) {
    return ExerciseLogService::instantOf(record.lastDateUpdated).value_or(std::numeric_limits<qint64>::min());
}

// The id of a finished workout's log: the same for the same session and
// place on every finish.
QString finishedLogId(const QString &sessionId, std::size_t place) {
    static const QUuid space(QStringLiteral("6f0b1c52-3d4e-4a8f-9b21-5c7e0d9a1f36"));
    return QUuid::createUuidV5(space, sessionId + QLatin1Char('/') + QString::number(place))
        .toString(QUuid::WithoutBraces);
}

// After a merge: marks the id of each of `records` that `held` took in as
// unsaved (when `unsaved` says its stored copy differs) or as saved.
template <typename Ptr, typename IdOf>
void markTaken(const std::vector<Ptr> &records, const std::vector<Ptr> &held, IdOf idOf, const auto &unsaved,
               QHash<QString, quint64> &marks, quint64 &sequence) {
    std::unordered_set<const void *> kept;
    kept.reserve(held.size());
    for (const auto &record : held) kept.insert(record.get());
    for (const auto &record : records) {
        if (!record || !kept.count(record.get())) continue;
        const auto id = idOf(*record);
        if (!id) continue;
        if (unsaved(*record)) {
            marks.insert(*id, ++sequence);
        } else {
            marks.remove(*id);
        }
    }
}

// Runs a save nobody waits for; a failure is logged.
QCoro::Task<void> saveInBackground(QCoro::Task<void> save, QString what) {
    try {
        co_await std::move(save);
    } catch (...) {
        warningLine(QStringLiteral("ExerciseLogService: saving %1 failed").arg(what), describeCurrentException());
    }
}

}  // namespace

void ExerciseLogService::debugLine(const QString &text) {
    KorvellaLogger::log(lcExerciseLogs(), text, EKorvellaLoggerLevels::verbose);
}

std::optional<qint64> ExerciseLogService::instantOf(const std::optional<StoredDateTime> &date) {
    if (!date) return std::nullopt;
    // Read fields are a valid date; a held QDateTime is checked as it is.
    if (!date->holdsFields() && !date->dateTime().isValid()) return std::nullopt;
    return date->toMSecsSinceEpoch();
}

ExerciseLogService::ExerciseLogService(DataServiceProtocol &dataService, ExerciseServiceProtocol &exerciseService,
                                       HealthKitServiceProtocol &healthKitService, UserServiceProtocol &userService,
                                       Options options, QObject *parent)
    : ExerciseLogServiceProtocol(parent),
      dataService_(dataService),
      exerciseService_(exerciseService),
      healthKitService_(healthKitService),
      userService_(userService),
      options_(options),
      dataMigrationService_(std::make_unique<DataMigrationService>(userService.appVersion())) {
    userListener_ = connect(&userService_, &UserServiceProtocol::changed, this, [this] { userServiceListener(); },
                            Qt::DirectConnection);
}

ExerciseLogService::~ExerciseLogService() { dispose(); }

void ExerciseLogService::dispose() {
    disconnect(userListener_);
}

Clock &ExerciseLogService::clock() const { return options_.clock ? *options_.clock : appClock(); }
Scheduler &ExerciseLogService::scheduler() const { return options_.scheduler ? *options_.scheduler : appScheduler(); }
IdGenerator &ExerciseLogService::ids() const { return options_.ids ? *options_.ids : appIdGenerator(); }

void ExerciseLogService::notify(const QString &property) { Q_EMIT changed(property); }

void ExerciseLogService::replaceLogs(LogList logs) {
    advancedExerciseLogs_ = std::make_shared<LogList>(std::move(logs));
    ++logsVersion_;
    index_.reset();
    sessionIndex_ = {};
}

ExerciseLogService::LogList ExerciseLogService::logsOfSession(const QString &sessionId) const {
    const LogList &held = *advancedExerciseLogs_;
    const auto belongs = [&](std::size_t place) {
        return place < held.size() && held[place] && held[place]->workoutSessionId == sessionId;
    };
    auto found = sessionIndex_.places.find(sessionId);
    const bool current = sessionIndex_.list == &held &&
                         (found == sessionIndex_.places.end() || std::ranges::all_of(found->second, belongs));
    if (!current) {
        sessionIndex_.list = &held;
        sessionIndex_.places.clear();
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (held[i] && held[i]->workoutSessionId) sessionIndex_.places[*held[i]->workoutSessionId].push_back(i);
        }
        found = sessionIndex_.places.find(sessionId);
    }
    LogList logs;
    if (found == sessionIndex_.places.end()) return logs;
    logs.reserve(found->second.size());
    for (const std::size_t place : found->second) logs.push_back(held[place]);
    return logs;
}

void ExerciseLogService::replaceSessions(SessionList sessions) {
    workoutSessions_ = std::make_shared<SessionList>(std::move(sessions));
    ++sessionsVersion_;
}

void ExerciseLogService::reset() {
    replaceLogs({});
    replaceSessions({});
    unsavedSessionIds_.clear();
    unsavedLogIds_.clear();
    advancedExerciseLogsLoadedFromDatabase_ = false;
    advancedExerciseLogsLoadedLocally_ = false;
    workoutSessionsLoadedFromDatabase_ = false;
    workoutSessionsLoadedLocally_ = false;
    loadingLocalLogs_ = loadingCloudLogs_ = loadingLocalSessions_ = loadingCloudSessions_ = false;
    ++generation_;
    notify();
}

// --- Loading ---

bool ExerciseLogService::workoutSessionsLoading() const {
    return (loadingLocalSessions_ || loadingCloudSessions_) && !workoutSessionsLoadedLocally_ &&
           !workoutSessionsLoadedFromDatabase_;
}

void ExerciseLogService::userServiceListener() {
    // The loads read on the store's worker: readers learn at once that the
    // history is on its way.
    const bool wasLoading = workoutSessionsLoading();
    startLoads();
    if (workoutSessionsLoading() != wasLoading) notify();
}

void ExerciseLogService::startLoads() {
    if (userService_.isLocalUserDataLoaded()) {
        if (!advancedExerciseLogsLoadedLocally_ && !loadingLocalLogs_) {
            loadingLocalLogs_ = true;
            runGuarded(this, QStringLiteral("loadLocalAdvancedExerciseLogs"),
                       &ExerciseLogService::loadLocalAdvancedExerciseLogs);
        }
        if (!workoutSessionsLoadedLocally_ && !loadingLocalSessions_) {
            loadingLocalSessions_ = true;
            runGuarded(this, QStringLiteral("loadLocalWorkoutSessions"), &ExerciseLogService::loadLocalWorkoutSessions);
        }
    }
    if (!userService_.currentUserId()) return;
    if (userService_.isServerUserDataLoaded()) {
        if (!advancedExerciseLogsLoadedFromDatabase_ && !loadingCloudLogs_) {
            loadingCloudLogs_ = true;
            runGuarded(this, QStringLiteral("loadAdvancedExerciseLogsFromDatabase"),
                       &ExerciseLogService::loadAdvancedExerciseLogsFromDatabase);
        }
        if (!workoutSessionsLoadedFromDatabase_ && !loadingCloudSessions_) {
            loadingCloudSessions_ = true;
            runGuarded(this, QStringLiteral("loadWorkoutSessionsFromDatabase"),
                       &ExerciseLogService::loadWorkoutSessionsFromDatabase);
        }
    }
}

GuardedTask ExerciseLogService::loadLocalAdvancedExerciseLogs() {
    const quint64 generation = generation_;
    LogList loaded;
    bool ok = true;
    try {
        loaded = co_await dataService_.loadAdvancedExerciseLogsLocally(&exerciseService_);
    } catch (...) {
        ok = false;
        warningLine(QStringLiteral("ExerciseLogService.loadLocalAdvancedExerciseLogs failed"),
                    describeCurrentException());
    }
    if (generation != generation_) co_return;
    loadingLocalLogs_ = false;
    if (!ok) co_return;
    if (mergeLogs(std::move(loaded), true)) {
        runDetached(saveInBackground(writeUnsavedLocally(), QStringLiteral("the loaded records")));
    }
    advancedExerciseLogsLoadedLocally_ = true;
    releaseLoadMemory();
    notify();
}

GuardedTask ExerciseLogService::loadLocalWorkoutSessions() {
    const quint64 generation = generation_;
    SessionList loaded;
    try {
        loaded = co_await dataService_.loadWorkoutSessionsLocally();
    } catch (...) {
        warningLine(QStringLiteral("ExerciseLogService.loadLocalWorkoutSessions failed"), describeCurrentException());
        if (generation == generation_) loadingLocalSessions_ = false;
        co_return;
    }
    if (generation != generation_) co_return;
    if (mergeSessions(std::move(loaded), true)) {
        runDetached(saveInBackground(writeUnsavedLocally(), QStringLiteral("the loaded records")));
    }

    SessionList external;
    try {
        external = co_await healthKitService_.getOtherHealthKitWorkoutSessions();
    } catch (...) {
        warningLine(QStringLiteral("ExerciseLogService.getOtherHealthKitWorkoutSessions failed"),
                    describeCurrentException());
    }
    if (generation != generation_) co_return;
    // Appended as they are, but never a second time under a held id.
    SessionList sessions = *workoutSessions_;
    std::unordered_map<QString, bool> held;
    for (const auto &s : sessions) {
        if (s->sessionId) held.emplace(*s->sessionId, true);
    }
    for (auto &session : external) {
        if (!session || !session->startTime) continue;
        if (session->sessionId && !held.emplace(*session->sessionId, true).second) continue;
        sessions.push_back(std::move(session));
    }
    replaceSessions(std::move(sessions));
    workoutSessionsLoadedLocally_ = true;
    loadingLocalSessions_ = false;
    computeKorvellaCount(clock().now().addDays(-streakHorizonDays));
    releaseLoadMemory();
    notify();
}

GuardedTask ExerciseLogService::loadAdvancedExerciseLogsFromDatabase() {
    const quint64 generation = generation_;
    const auto uid = userService_.currentUserId();
    if (!uid) {
        loadingCloudLogs_ = false;
        co_return;
    }
    LogList loaded;
    bool ok = true;
    try {
        loaded = co_await dataService_.loadAdvancedExerciseLogsFromDatabase(&exerciseService_, *uid);
    } catch (...) {
        ok = false;
        warningLine(QStringLiteral("ExerciseLogService.loadAdvancedExerciseLogsFromDatabase failed"),
                    describeCurrentException());
    }
    if (generation != generation_) co_return;
    loadingCloudLogs_ = false;
    if (!ok) co_return;
    setAdvancedExerciseLogs(std::move(loaded));
    advancedExerciseLogsLoadedFromDatabase_ = true;
    runDetached(saveInBackground(writeUnsavedLocally(), QStringLiteral("the loaded records")));
    releaseLoadMemory();
    notify();
}

GuardedTask ExerciseLogService::loadWorkoutSessionsFromDatabase() {
    const quint64 generation = generation_;
    const auto uid = userService_.currentUserId();
    if (!uid) {
        loadingCloudSessions_ = false;
        co_return;
    }
    SessionList loaded;
    bool ok = true;
    try {
        loaded = co_await dataService_.loadWorkoutSessionsFromDatabase(*uid);
    } catch (...) {
        ok = false;
        warningLine(QStringLiteral("ExerciseLogService.loadWorkoutSessionsFromDatabase failed"),
                    describeCurrentException());
    }
    if (generation != generation_) co_return;
    loadingCloudSessions_ = false;
    if (!ok) co_return;
    setWorkoutSessions(std::move(loaded));
    workoutSessionsLoadedFromDatabase_ = true;
    runDetached(saveInBackground(writeUnsavedLocally(), QStringLiteral("the loaded records")));
    computeKorvellaCount(clock().now().addDays(-streakHorizonDays));
    releaseLoadMemory();
    notify();
}

void ExerciseLogService::releaseLoadMemory() {
    if (loadingLocalLogs_ || loadingCloudLogs_ || loadingLocalSessions_ || loadingCloudSessions_) return;
    releaseFreedHeapInBackground();
}

void ExerciseLogService::setAdvancedExerciseLogs(LogList logs) { mergeLogs(std::move(logs), false); }

void ExerciseLogService::setWorkoutSessions(SessionList sessions) { mergeSessions(std::move(sessions), false); }

// A stored record that replaces a held one differs from what the store holds
// now: the held copy came from elsewhere and may have been written since the
// read began. Such records are written back at once.
bool ExerciseLogService::mergeLogs(LogList logs, bool stored) {
    // The migration stamps every log it reads with the running version: a
    // stored log whose stamp it changed differs from its stored copy.
    std::unordered_set<const AdvancedExerciseLogItem *> migrated;
    for (const auto &log : logs) {
        if (!log) continue;
        const std::optional<QString> version = log->createdByAppVersion;
        dataMigrationService_->convertAdvancedExerciseLog(*log);
        if (log->createdByAppVersion != version) migrated.insert(log.get());
    }
    const LogList loaded = logs;
    std::unordered_set<const void *> replaced;
    replaceLogs(mergeById(*advancedExerciseLogs_, std::move(logs), logIdOf, replaced, logPlaces_));
    logPlaces_.version = logsVersion_;
    markTaken(loaded, *advancedExerciseLogs_, logIdOf,
              [&](const AdvancedExerciseLogItem &log) {
                  return !stored || migrated.count(&log) > 0 || replaced.count(&log) > 0;
              },
              unsavedLogIds_, unsavedSequence_);
    return stored && !replaced.empty();
}

bool ExerciseLogService::mergeSessions(SessionList sessions, bool stored) {
    std::erase_if(sessions, [](const WorkoutSessionItemPtr &s) { return !s || !s->startTime; });
    const SessionList loaded = sessions;
    std::unordered_set<const void *> replaced;
    replaceSessions(mergeById(*workoutSessions_, std::move(sessions), sessionIdOf, replaced, sessionPlaces_));
    sessionPlaces_.version = sessionsVersion_;
    markTaken(loaded, *workoutSessions_, sessionIdOf,
              [&](const WorkoutSessionItem &session) { return !stored || replaced.count(&session) > 0; },
              unsavedSessionIds_, unsavedSequence_);
    return stored && !replaced.empty();
}

void ExerciseLogService::takeIn(const SessionList &sessions, const LogList &logs) {
    // The places by id were made for the list just replaced, and hold for
    // the new one.
    if (!sessions.empty()) {
        replaceSessions(upsertById(*workoutSessions_, sessions, sessionIdOf, sessionPlaces_, sessionsVersion_));
        sessionPlaces_.version = sessionsVersion_;
    }
    if (!logs.empty()) {
        replaceLogs(upsertById(*advancedExerciseLogs_, logs, logIdOf, logPlaces_, logsVersion_));
        logPlaces_.version = logsVersion_;
    }
    markUnsaved(sessions, logs);
}

void ExerciseLogService::markUnsaved(const SessionList &sessions, const LogList &logs) {
    // By id: the next write takes the held record of each id, if any.
    for (const auto &session : sessions) {
        if (session && session->sessionId) unsavedSessionIds_.insert(*session->sessionId, ++unsavedSequence_);
    }
    for (const auto &log : logs) {
        if (log && log->id) unsavedLogIds_.insert(*log->id, ++unsavedSequence_);
    }
}

QCoro::Task<void> ExerciseLogService::writeUnsavedLocally() {
    // What each id's mark was when its record was taken for this write: a
    // record marked again meanwhile stays unsaved.
    std::vector<std::pair<QString, quint64>> sessionMarks;
    std::vector<std::pair<QString, quint64>> logMarks;
    SessionList sessions;
    LogList logs;
    for (const auto &session : *workoutSessions_) {
        const auto mark = session->sessionId ? unsavedSessionIds_.constFind(*session->sessionId)
                                             : unsavedSessionIds_.constEnd();
        if (mark == unsavedSessionIds_.constEnd()) continue;
        sessions.push_back(session);
        sessionMarks.emplace_back(mark.key(), mark.value());
    }
    for (const auto &log : *advancedExerciseLogs_) {
        const auto mark = log->id ? unsavedLogIds_.constFind(*log->id) : unsavedLogIds_.constEnd();
        if (mark == unsavedLogIds_.constEnd()) continue;
        logs.push_back(log);
        logMarks.emplace_back(mark.key(), mark.value());
    }
    if (sessions.empty() && logs.empty()) co_return;

    QPointer<ExerciseLogService> self(this);
    const quint64 generation = generation_;
    DataServiceProtocol &data = dataService_;
    const SaveReport report = co_await data.saveWorkoutRecordsLocally(std::move(sessions), std::move(logs));
    if (self && generation == generation_) {
        const auto clear = [&](QHash<QString, quint64> &marks, const std::vector<std::pair<QString, quint64>> &taken) {
            for (const auto &[id, mark] : taken) {
                if (!report.failedIds.contains(id) && marks.value(id) == mark) marks.remove(id);
            }
        };
        clear(unsavedSessionIds_, sessionMarks);
        clear(unsavedLogIds_, logMarks);
    }
    if (report.ok()) co_return;
    // The lists changed all the same: listeners hear of it.
    if (self) notify();
    throw StorageError(QStringLiteral("The local save of %1 workout records failed")
                           .arg(report.failedIds.size() + report.withoutId));
}

// --- Saving ---

QCoro::Task<void> ExerciseLogService::saveWorkoutSession(WorkoutSessionItemPtr session) {
    if (!session || !session->startTime) {
        warningLine(QStringLiteral("ExerciseLogService.saveWorkoutSession: a session without a start date is not kept"));
        co_return;
    }
    QPointer<ExerciseLogService> self(this);
    takeIn({session}, {});
    co_await writeUnsavedLocally();
    if (!self) co_return;
    co_await uploadWorkoutSessionAndLogs(std::move(session), {});
}

QCoro::Task<void> ExerciseLogService::saveAdvancedExerciseLogs(LogList logs) {
    std::erase_if(logs, [](const AdvancedExerciseLogItemPtr &l) { return !l; });
    QPointer<ExerciseLogService> self(this);
    takeIn({}, logs);
    co_await writeUnsavedLocally();
    if (!self) co_return;
    co_await uploadWorkoutSessionAndLogs(nullptr, std::move(logs));
}

QCoro::Task<void> ExerciseLogService::storeWorkoutSessionAndLogs(WorkoutSessionItemPtr session, LogList logs) {
    if (!session || !session->startTime) {
        throw StorageError(QStringLiteral("A workout session without a start date cannot be stored"));
    }
    std::erase_if(logs, [](const AdvancedExerciseLogItemPtr &l) { return !l; });
    QPointer<ExerciseLogService> self(this);
    takeIn({session}, logs);
    co_await writeUnsavedLocally();
    if (self) notify();
}

QCoro::Task<void> ExerciseLogService::uploadWorkoutSessionAndLogs(WorkoutSessionItemPtr session, LogList logs) {
    QPointer<ExerciseLogService> self(this);
    DataServiceProtocol &data = dataService_;
    if (const auto uid = userService_.currentUserId()) {
        if (!logs.empty()) {
            co_await awaitCloudSync(allSaved(data.saveAdvancedExerciseLogsToDatabase(logs, *uid)),
                                    QStringLiteral("advanced exercise logs"), options_.cloudSaveTimeout, &clock(),
                                    &scheduler());
            if (!self) co_return;
        }
        if (session) {
            co_await awaitCloudSync(data.saveWorkoutSessionToDatabase(*uid, session),
                                    QStringLiteral("workout session"), options_.cloudSaveTimeout, &clock(),
                                    &scheduler());
            if (!self) co_return;
        }
        // The cloud writes stamped the records with their owner and update
        // time: the local copies follow (a failure leaves that to the next save).
        markUnsaved(session ? SessionList{session} : SessionList{}, logs);
        try {
            co_await writeUnsavedLocally();
        } catch (...) {
            warningLine(QStringLiteral("ExerciseLogService: writing the stamped records locally failed"),
                        describeCurrentException());
        }
        if (!self) co_return;
    }
    if (session) computeKorvellaCount(session->startTime);
    notify();
}

void ExerciseLogService::saveAllDataToDatabase() {
    const auto uid = userService_.currentUserId();
    if (!uid) return;
    // The uploads stamp every record: the next save writes them locally.
    markUnsaved(*workoutSessions_, *advancedExerciseLogs_);
    runDetached(dataService_.saveAdvancedExerciseLogsToDatabase(*advancedExerciseLogs_, *uid));
    runDetached(dataService_.saveWorkoutSessionsToDatabase(*uid, *workoutSessions_));
}

// --- Building logs ---

AdvancedExerciseLogItemPtr ExerciseLogService::buildLog(WorkoutItem &item, const WorkoutSessionItem &session,
                                                        bool stampItem, std::optional<QString> id) {
    if (item.returnNumberOfLoggedTotalSets() <= 0) return nullptr;
    auto log = std::make_shared<AdvancedExerciseLogItem>(&exerciseService_);
    log->id = id ? std::move(id) : ids().newId();
    log->workoutSessionId = session.sessionId;
    log->workoutPlanId = session.workoutPlanId;
    log->userID = userService_.currentUserId();
    log->createdByAppVersion = session.createdByAppVersion;
    log->timeStamp = StoredDateTime(clock().now());

    if (auto *exercise = dynamic_cast<WorkoutExercise *>(&item)) {
        if (stampItem) item.sourceLogId = log->id;
        auto copy = exercise->copyExercise();
        copy->setWarmupSets(loggedOnly(copy->warmupSets()));
        copy->setWorkingSets(loggedOnly(copy->workingSets()));
        if (auto stamp = firstLoggedStamp(*exercise)) log->timeStamp = *stamp;
        log->workoutItem = copy;
    } else if (auto *superSet = dynamic_cast<WorkoutSuperSet *>(&item)) {
        if (stampItem) item.sourceLogId = log->id;
        auto copy = std::dynamic_pointer_cast<WorkoutSuperSet>(superSet->copyObject());
        if (!copy) return nullptr;
        for (const auto &member : copy->exercises) {
            if (!member) continue;
            member->setWarmupSets(loggedOnly(member->warmupSets()));
            member->setWorkingSets(loggedOnly(member->workingSets()));
            // The last member with a logged set decides.
            if (hasLoggedSet(*member)) {
                if (auto stamp = firstLoggedStamp(*member)) log->timeStamp = *stamp;
            }
        }
        log->workoutItem = copy;
    } else {
        return nullptr;
    }
    return log;
}

AdvancedExerciseLogItemPtr ExerciseLogService::createAdvancedExerciseLog(WorkoutItem &item,
                                                                         const WorkoutSessionItem &session) {
    return buildLog(item, session, true);
}

ExerciseLogServiceProtocol::LogList ExerciseLogService::createFinishedWorkoutLogs(Workout &workout,
                                                                                 const WorkoutSessionItem &session) {
    LogList logs;
    const auto &items = workout.workoutItems();
    for (std::size_t place = 0; place < items.size(); ++place) {
        if (!items[place]) continue;
        std::optional<QString> id;
        if (session.sessionId) id = finishedLogId(*session.sessionId, place);
        if (auto log = buildLog(*items[place], session, true, std::move(id))) logs.push_back(std::move(log));
    }
    return logs;
}

ExerciseLogServiceProtocol::LogList ExerciseLogService::createAdvancedExerciseLogsFromWorkout(const Workout &workout) {
    LogList logs;
    const WorkoutSessionItem empty;
    for (const auto &item : workout.workoutItems()) {
        if (!item) continue;
        if (auto log = buildLog(*item, empty, true)) logs.push_back(std::move(log));
    }
    return logs;
}

void ExerciseLogService::updateAdvancedExerciseLogsFromWorkout(Workout &workout, WorkoutSessionItem &session) {
    const auto &items = workout.workoutItems();
    debugLine(QStringLiteral("updateAdvancedExerciseLogsFromWorkout  workout.workoutItems.length: %1").arg(items.size()));
    if (items.empty()) return;

    LogList held = *advancedExerciseLogs_;
    LogList emptied;
    bool changedAny = false;
    const QDateTime start = session.startTime.value_or(QDateTime());
    for (const auto &item : items) {
        if (!item) continue;
        if (session.startTime) stampUnstampedSets(*item, start);
        const bool logged = item->returnNumberOfLoggedTotalSets() > 0;
        const auto found = item->sourceLogId ? std::find_if(held.begin(), held.end(),
                                                            [&](const AdvancedExerciseLogItemPtr &log) {
                                                                return log->id == item->sourceLogId;
                                                            })
                                             : held.end();
        if (found == held.end()) {
            auto log = createAdvancedExerciseLog(*item, session);
            debugLine(QStringLiteral("updateAdvancedExerciseLogsFromWorkout returnNumberOfLoggedTotalSets: %1")
                          .arg(logged ? QStringLiteral("true") : QStringLiteral("false")));
            if (log) {
                held.push_back(std::move(log));
                changedAny = true;
            }
        } else if (logged) {
            // The log keeps a copy: later edits of the past workout reach it
            // only through the next save.
            WorkoutItemPtr copy = item->copyKeepingIdentity();
            copy->workout = nullptr;  // a log's item belongs to no workout
            (*found)->workoutItem = std::move(copy);
            changedAny = true;
        } else {
            // Every set of the item was removed: its log goes as a deleted log does.
            emptied.push_back(*found);
            const QString id = *item->sourceLogId;
            std::erase_if(held, [&](const AdvancedExerciseLogItemPtr &log) { return log->id == id; });
            item->sourceLogId.reset();
            changedAny = true;
        }
    }
    if (!changedAny) return;  // nothing stored yet and nothing logged: the session stays unsaved
    replaceLogs(held);
    if (!emptied.empty()) runDetached(deleteLogsFromStores(emptied));
    runDetached(saveInBackground(saveAdvancedExerciseLogs(*advancedExerciseLogs_), QStringLiteral("the edited logs")));

    session.workoutName = workout.name;
    session.targetMuscles = workout.returnTargetMuscleString();
    WorkoutSessionItemPtr shared;
    for (const auto &s : *workoutSessions_) {
        if (s.get() == &session) shared = s;
    }
    if (!shared) {
        // A session not held yet (a past workout added by hand) is stored
        // under its own id, which its new logs carry.
        shared = session.copyObject();
        shared->sessionId = session.sessionId;
    }
    runDetached(saveInBackground(saveWorkoutSession(shared), QStringLiteral("the edited session")));
    notify();
}

// --- Deleting ---

QCoro::Task<bool> ExerciseLogService::deleteLogsFromStores(LogList logs) {
    if (logs.empty()) co_return true;
    DataServiceProtocol &data = dataService_;
    if (userService_.currentUserId()) co_return co_await data.deleteAdvancedExerciseLogsFromDatabase(std::move(logs));
    co_return co_await data.deleteAdvancedExerciseLogsFromLocal(std::move(logs));
}

QCoro::Task<bool> ExerciseLogService::deleteWorkoutSessionFromDatabase(WorkoutSessionItemPtr session) {
    if (!session) co_return false;
    SessionList sessions = *workoutSessions_;
    std::erase_if(sessions, [&](const WorkoutSessionItemPtr &s) {
        return s == session || (session->sessionId && s->sessionId == session->sessionId);
    });
    replaceSessions(std::move(sessions));
    LogList kept;
    LogList toDelete;
    for (const auto &log : *advancedExerciseLogs_) {
        (session->sessionId && log->workoutSessionId == session->sessionId ? toDelete : kept).push_back(log);
    }
    replaceLogs(std::move(kept));
    debugLine(QStringLiteral("logsToDelete: %1").arg(toDelete.size()));
    debugLine(QStringLiteral("workout session to delete: ") + recordForLog(session->sessionId, session->localDictionaryObject()));
    computeKorvellaCount(clock().now().addDays(-streakHorizonDays));
    notify();

    DataServiceProtocol &data = dataService_;
    const bool signedIn = userService_.currentUserId().has_value();
    bool ok = co_await deleteLogsFromStores(std::move(toDelete));
    ok = co_await data.deleteWorkoutSessionFromLocal(session) && ok;
    if (signedIn) ok = co_await data.deleteWorkoutSessionFromDatabase(session) && ok;
    co_return ok;
}

QCoro::Task<bool> ExerciseLogService::deleteAdvancedExerciseLogsFromDatabase(LogList logs) {
    std::erase_if(logs, [](const AdvancedExerciseLogItemPtr &l) { return !l; });
    std::unordered_map<QString, bool> ids;
    for (const auto &log : logs) {
        if (log->id) ids.emplace(*log->id, true);
    }
    LogList kept = *advancedExerciseLogs_;
    std::erase_if(kept, [&](const AdvancedExerciseLogItemPtr &log) {
        return std::find(logs.begin(), logs.end(), log) != logs.end() || (log->id && ids.count(*log->id));
    });
    replaceLogs(std::move(kept));
    notify();
    co_return co_await deleteLogsFromStores(std::move(logs));
}

QCoro::Task<bool> ExerciseLogService::deleteAdvancedExerciseLogFromDatabase(QString sourceLogId) {
    LogList held = *advancedExerciseLogs_;
    const auto found = std::find_if(held.begin(), held.end(),
                                    [&](const AdvancedExerciseLogItemPtr &log) { return log->id == sourceLogId; });
    AdvancedExerciseLogItemPtr target = found == held.end() ? nullptr : *found;
    if (target) {
        std::erase_if(held, [&](const AdvancedExerciseLogItemPtr &log) { return log->id == sourceLogId; });
        replaceLogs(std::move(held));
    }
    notify();
    if (!target) co_return true;
    LogList one{std::move(target)};
    co_return co_await deleteLogsFromStores(std::move(one));
}

}  // namespace korvella
