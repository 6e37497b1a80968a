// Performed sessions and the exercise logs of their workout items: in the
// realtime database under "workout_sessions" / "advanced_exercise_logs",
// with a local copy of each record.

#include "app/korvella_logger.h"
#include "app/models/workout_plan/logs/advanced_exercise_log_item.h"
#include "app/models/workout_plan/logs/workout_session_item.h"
#include "core/async.h"
#include "utilities/services/database/data_service.h"
#include "utilities/services/database/data_service_support.h"

namespace korvella {

using dataservice::consoleLine;
using dataservice::developerLog;
using dataservice::forEachDocument;

namespace {

const QString sessionsNode = QStringLiteral("workout_sessions");
const QString logsNode = QStringLiteral("advanced_exercise_logs");

// An identifier that names exactly one node: a "/" would address another one.
bool isUsableId(const std::optional<QString> &id) {
    return id && !id->isEmpty() && !id->contains(QLatin1Char('/'));
}

QString nodePath(const QString &node, const QString &id) { return node + QLatin1Char('/') + id; }

// Writes one record, giving up waiting after `limit` (the write itself goes
// on). The error's text, or none when the write finished.
QCoro::Task<std::optional<QString>> boundedWrite(RealtimeDatabase &db, QString path, Json map,
                                                 std::chrono::milliseconds limit, Scheduler &scheduler) {
    try {
        co_await withTimeout(db.set(std::move(path), std::move(map)), limit, scheduler);
    } catch (...) {
        co_return describeCurrentException();
    }
    co_return std::nullopt;
}

}  // namespace

// --- Performed sessions ---

QCoro::Task<bool> DataService::saveWorkoutSessionToDatabase(QString uid, std::shared_ptr<WorkoutSessionItem> session) {
    if (!session) co_return false;
    stampForCloud(*session, uid);
    Json map = session->dictionaryObject();
    if (!isUsableId(session->sessionId)) co_return false;
    const auto error = co_await boundedWrite(realTimeDB_, nodePath(sessionsNode, *session->sessionId), std::move(map),
                                             options_.sessionSaveTimeout, scheduler());
    if (error) developerLog(QStringLiteral("saveWorkoutSessionToDatabase"), *error);
    co_return !error;
}

QCoro::Task<SaveReport> DataService::saveWorkoutSessionsToDatabase(
    QString uid, std::vector<std::shared_ptr<WorkoutSessionItem>> sessions) {
    SaveReport report;
    for (const auto &session : sessions) {
        if (!session) continue;
        stampForCloud(*session, uid);
        Json map = session->dictionaryObject();
        if (!isUsableId(session->sessionId)) {
            ++report.withoutId;
            continue;
        }
        const auto error = co_await boundedWrite(realTimeDB_, nodePath(sessionsNode, *session->sessionId),
                                                 std::move(map), options_.sessionSaveTimeout, scheduler());
        if (error) {
            report.failedIds.append(*session->sessionId);
            developerLog(QStringLiteral("saveWorkoutSessionsToDatabase"), *error);
        }
    }
    co_return report;
}

QCoro::Task<SaveReport> DataService::saveWorkoutSessionsLocally(std::vector<std::shared_ptr<WorkoutSessionItem>> sessions) {
    SaveReport report;
    for (const auto &session : sessions) {
        if (!session || session->source == WorkoutSessionSource::apple_health) continue;
        if (!session->sessionId || session->sessionId->isEmpty()) {
            ++report.withoutId;
            continue;
        }
        try {
            co_await localDB_.writeDocument(sessionsNode, *session->sessionId, session->dictionaryObject());
        } catch (...) {
            report.failedIds.append(*session->sessionId);
            developerLog(QStringLiteral("saveWorkoutSessionsLocally"), describeCurrentException());
        }
    }
    co_return report;
}

QCoro::Task<std::vector<std::shared_ptr<WorkoutSessionItem>>> DataService::loadWorkoutSessionsFromDatabase(QString uid) {
    const Json records = co_await ownedRecords(sessionsNode, uid);
    std::vector<std::shared_ptr<WorkoutSessionItem>> sessions;
    sessions.reserve(records.size());
    forEachDocument(sessionsNode, records, [&](const QString &id, const Json &map) {
        sessions.push_back(std::make_shared<WorkoutSessionItem>(map, id));
    });
    co_return sessions;
}

QCoro::Task<std::vector<std::shared_ptr<WorkoutSessionItem>>> DataService::loadWorkoutSessionsLocally() {
    std::vector<std::shared_ptr<WorkoutSessionItem>> sessions;
    try {
        const Json documents = co_await localDB_.readCollection(sessionsNode);
        sessions.reserve(documents.size());
        forEachDocument(sessionsNode, documents, [&](const QString &id, const Json &map) {
            sessions.push_back(std::make_shared<WorkoutSessionItem>(map, id));
        });
    } catch (...) {
        developerLog(QStringLiteral("loadWorkoutSessionsLocally"), describeCurrentException());
    }
    co_return sessions;
}

QCoro::Task<void> DataService::deleteWorkoutSessionFromLocal(std::shared_ptr<WorkoutSessionItem> session) {
    if (!session || !session->sessionId) co_return;
    try {
        co_await localDB_.deleteDocument(sessionsNode, *session->sessionId);
    } catch (...) {
        developerLog(QStringLiteral("deleteWorkoutSessionFromLocal"), describeCurrentException());
    }
}

QCoro::Task<void> DataService::deleteWorkoutSessionFromDatabase(std::shared_ptr<WorkoutSessionItem> session) {
    if (!session || !isUsableId(session->sessionId)) co_return;
    try {
        co_await realTimeDB_.remove(nodePath(sessionsNode, *session->sessionId));
    } catch (...) {
        developerLog(QStringLiteral("deleteWorkoutSessionFromDatabase"), describeCurrentException());
    }
}

// --- Exercise logs ---

QCoro::Task<SaveReport> DataService::saveAdvancedExerciseLogsToDatabase(
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs, QString uid) {
    SaveReport report;
    for (const auto &log : logs) {
        if (!log) continue;
        stampForCloud(*log, uid);
        Json map = log->dictionaryObject();
        if (!isUsableId(log->id)) {
            ++report.withoutId;
            continue;
        }
        const auto error = co_await boundedWrite(realTimeDB_, nodePath(logsNode, *log->id), std::move(map),
                                                 options_.sessionSaveTimeout, scheduler());
        if (error) {
            report.failedIds.append(*log->id);
            developerLog(QStringLiteral("saveAdvancedExerciseLogsToDatabase"), *error);
        }
    }
    co_return report;
}

QCoro::Task<SaveReport> DataService::saveAdvancedExerciseLogsLocally(
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) {
    SaveReport report;
    for (const auto &log : logs) {
        if (!log) continue;
        if (!log->id || log->id->isEmpty()) {
            ++report.withoutId;
            continue;
        }
        try {
            co_await localDB_.writeDocument(logsNode, *log->id, log->dictionaryObject());
        } catch (...) {
            report.failedIds.append(*log->id);
            consoleLine(QStringLiteral("saveAdvancedExerciseLogsLocally error: ") + describeCurrentException());
        }
    }
    co_return report;
}

QCoro::Task<std::vector<std::shared_ptr<AdvancedExerciseLogItem>>> DataService::loadAdvancedExerciseLogsFromDatabase(
    ExerciseServiceProtocol *exerciseService, QString uid) {
    const Json records = co_await ownedRecords(logsNode, uid);
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs;
    logs.reserve(records.size());
    forEachDocument(logsNode, records, [&](const QString &id, const Json &map) {
        logs.push_back(std::make_shared<AdvancedExerciseLogItem>(exerciseService, map, id));
    });
    co_return logs;
}

QCoro::Task<std::vector<std::shared_ptr<AdvancedExerciseLogItem>>> DataService::loadAdvancedExerciseLogsLocally(
    ExerciseServiceProtocol *exerciseService) {
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs;
    try {
        const Json documents = co_await localDB_.readCollection(logsNode);
        logs.reserve(documents.size());
        forEachDocument(logsNode, documents, [&](const QString &id, const Json &map) {
            // A deleted log leaves an empty document behind.
            const auto item = map.find("workout_item");
            if (item == map.end() || item->is_null() || (item->is_object() && item->empty())) return;
            logs.push_back(std::make_shared<AdvancedExerciseLogItem>(exerciseService, map, id));
        });
    } catch (...) {
        developerLog(QStringLiteral("loadAdvancedExerciseLogsLocally"), describeCurrentException());
    }
    co_return logs;
}

QCoro::Task<void> DataService::deleteAdvancedExerciseLogsFromDatabase(
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) {
    consoleLine(QStringLiteral("deleteAdvancedExerciseLogsFromDatabase"));
    try {
        for (const auto &log : logs) {
            if (!log || !isUsableId(log->id)) continue;
            co_await realTimeDB_.set(nodePath(logsNode, *log->id), Json());
        }
        consoleLine(QStringLiteral("deleteAdvancedExerciseLogsFromDatabase 2"));
    } catch (...) {
        consoleLine(QStringLiteral("deleteAdvancedExerciseLogsFromDatabase error: ") + describeCurrentException());
    }
    co_await deleteAdvancedExerciseLogsFromLocal(std::move(logs));
}

QCoro::Task<void> DataService::deleteAdvancedExerciseLogsFromLocal(
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) {
    consoleLine(QStringLiteral("deleteAdvancedExerciseLogsFromLocal %1").arg(logs.size()));
    try {
        for (const auto &log : logs) {
            if (!log || !log->id) continue;
            co_await localDB_.deleteDocument(logsNode, *log->id);
            co_await localDB_.writeDocument(logsNode, *log->id, Json::object());
        }
    } catch (...) {
        consoleLine(QStringLiteral("deleteAdvancedExerciseLogsFromLocal error: ") + describeCurrentException());
    }
}

}  // namespace korvella
