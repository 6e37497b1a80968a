// Performed sessions and the exercise logs of their workout items: in the
// realtime database under "workout_sessions" / "advanced_exercise_logs",
// with a local copy of each record.

#include "core/korvella_logger.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "core/async.h"
#include "services/database/data_service.h"
#include "services/database/data_service_support.h"

namespace korvella {

using dataservice::lcStorage;
using dataservice::loadAll;
using dataservice::loadOwned;
using dataservice::LocalRead;
using dataservice::recordKey;
using dataservice::recordPath;
using dataservice::saveEach;

namespace {

const QString sessionsNode = QStringLiteral("workout_sessions");
const QString logsNode = QStringLiteral("advanced_exercise_logs");

}  // namespace

// --- Performed sessions ---

QCoro::Task<bool> DataService::saveWorkoutSessionToDatabase(QString uid, std::shared_ptr<WorkoutSessionItem> session) {
    if (!session) co_return false;
    std::vector<std::shared_ptr<WorkoutSessionItem>> one{std::move(session)};
    const SaveReport report = co_await saveSessionsToCloud(QStringLiteral("saveWorkoutSessionToDatabase"), uid, one);
    co_return report.ok();
}

QCoro::Task<SaveReport> DataService::saveWorkoutSessionsToDatabase(
    QString uid, std::vector<std::shared_ptr<WorkoutSessionItem>> sessions) {
    co_return co_await saveSessionsToCloud(QStringLiteral("saveWorkoutSessionsToDatabase"), uid, std::move(sessions));
}

// Each write is bounded: one that does not finish in time counts as failed,
// while the write itself goes on.
QCoro::Task<SaveReport> DataService::saveSessionsToCloud(QString operation, QString uid,
                                                         std::vector<std::shared_ptr<WorkoutSessionItem>> sessions) {
    QStringList attempted;
    for (const auto &session : sessions) {
        if (!session) continue;
        stampForCloud(*session, uid);
        if (auto key = recordKey(session->sessionId)) attempted.append(*key);
    }
    SaveReport report = co_await saveEach<WorkoutSessionItem>(
        std::move(operation), std::move(sessions),
        [](const WorkoutSessionItem &session) { return session.sessionId; },
        [this](WorkoutSessionItem &session) {
            return withTimeout(realTimeDB_.setText(recordPath(sessionsNode, *session.sessionId), session.cloudText()),
                               options_.sessionSaveTimeout, scheduler());
        });
    co_await trackUploads(sessionsNode, attempted, report.failedIds);
    co_return report;
}

QCoro::Task<SaveReport> DataService::saveWorkoutSessionsLocally(std::vector<std::shared_ptr<WorkoutSessionItem>> sessions) {
    // Sessions read from the health store live there, not here.
    std::erase_if(sessions, [](const auto &session) {
        return session && session->source == WorkoutSessionSource::apple_health;
    });
    co_return co_await saveEach<WorkoutSessionItem>(
        QStringLiteral("saveWorkoutSessionsLocally"), std::move(sessions),
        [](const WorkoutSessionItem &session) { return session.sessionId; },
        [this](const WorkoutSessionItem &session) {
            return localDB_.writeDocumentText(sessionsNode, *session.sessionId, session.storedText());
        });
}

QCoro::Task<SaveReport> DataService::saveWorkoutRecordsLocally(
    std::vector<std::shared_ptr<WorkoutSessionItem>> sessions,
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) {
    SaveReport report;
    std::vector<LocalDocumentStoreProtocol::DocumentText> documents;
    documents.reserve(sessions.size() + logs.size());
    const auto add = [&](const QString &collection, const std::optional<QString> &id, auto &&text) {
        const std::optional<QString> key = recordKey(id);
        if (!key) {
            ++report.withoutId;
            return;
        }
        documents.push_back({collection, *key, text()});
    };
    for (const auto &session : sessions) {
        // Sessions read from the health store live there, not here.
        if (!session || session->source == WorkoutSessionSource::apple_health) continue;
        add(sessionsNode, session->sessionId, [&] { return session->storedText(); });
    }
    for (const auto &log : logs) {
        if (log) add(logsNode, log->id, [&] { return log->storedText(); });
    }
    if (documents.empty()) co_return report;
    QStringList ids;
    for (const auto &document : documents) ids.append(document.id);
    try {
        co_await localDB_.writeDocumentTexts(std::move(documents));
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.saveWorkoutRecordsLocally] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
        report.failedIds = ids;
    }
    co_return report;
}

QCoro::Task<std::vector<std::shared_ptr<WorkoutSessionItem>>> DataService::loadWorkoutSessionsFromDatabase(QString uid) {
    co_return co_await loadOwned<WorkoutSessionItemPtr>(realTimeDB_, sessionsNode, uid,
                                                        [](const QString &id, const Json &map) {
                                                            return std::make_shared<WorkoutSessionItem>(map, id);
                                                        });
}

QCoro::Task<std::vector<std::shared_ptr<WorkoutSessionItem>>> DataService::loadWorkoutSessionsLocally() {
    try {
        // The history is long: read and made on the store's worker.
        co_return co_await loadAll<WorkoutSessionItemPtr>(
            localDB_, sessionsNode,
            [](const QString &id, const Json &map) { return std::make_shared<WorkoutSessionItem>(map, id); },
            LocalRead::onWorker);
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.loadWorkoutSessionsLocally] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    co_return {};
}

QCoro::Task<bool> DataService::deleteWorkoutSessionFromLocal(std::shared_ptr<WorkoutSessionItem> session) {
    if (!session || !dataservice::checkedKey(QStringLiteral("deleteWorkoutSessionFromLocal"), session->sessionId)) {
        co_return false;
    }
    try {
        co_await localDB_.deleteDocument(sessionsNode, *session->sessionId);
        co_return true;
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.deleteWorkoutSessionFromLocal] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    co_return false;
}

QCoro::Task<bool> DataService::deleteWorkoutSessionFromDatabase(std::shared_ptr<WorkoutSessionItem> session) {
    if (!session || !dataservice::checkedKey(QStringLiteral("deleteWorkoutSessionFromDatabase"), session->sessionId)) {
        co_return false;
    }
    try {
        co_await realTimeDB_.remove(recordPath(sessionsNode, *session->sessionId));
        co_return true;
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(), QStringLiteral("[DataService.deleteWorkoutSessionFromDatabase] ") + describeCurrentException(),
            EKorvellaLoggerLevels::warning);
    }
    co_return false;
}

// --- Exercise logs ---

QCoro::Task<SaveReport> DataService::saveAdvancedExerciseLogsToDatabase(
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs, QString uid) {
    QStringList attempted;
    for (const auto &log : logs) {
        if (!log) continue;
        stampForCloud(*log, uid);
        if (auto key = recordKey(log->id)) attempted.append(*key);
    }
    SaveReport report = co_await saveEach<AdvancedExerciseLogItem>(
        QStringLiteral("saveAdvancedExerciseLogsToDatabase"), std::move(logs),
        [](const AdvancedExerciseLogItem &log) { return log.id; },
        [this](AdvancedExerciseLogItem &log) {
            return withTimeout(realTimeDB_.setText(recordPath(logsNode, *log.id), log.cloudText()),
                               options_.sessionSaveTimeout, scheduler());
        });
    co_await trackUploads(logsNode, attempted, report.failedIds);
    co_return report;
}

QCoro::Task<SaveReport> DataService::saveAdvancedExerciseLogsLocally(
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) {
    co_return co_await saveEach<AdvancedExerciseLogItem>(
        QStringLiteral("saveAdvancedExerciseLogsLocally"), std::move(logs),
        [](const AdvancedExerciseLogItem &log) { return log.id; },
        [this](const AdvancedExerciseLogItem &log) {
            return localDB_.writeDocumentText(logsNode, *log.id, log.storedText());
        });
}

QCoro::Task<std::vector<std::shared_ptr<AdvancedExerciseLogItem>>> DataService::loadAdvancedExerciseLogsFromDatabase(
    ExerciseServiceProtocol *exerciseService, QString uid) {
    co_return co_await loadOwned<AdvancedExerciseLogItemPtr>(
        realTimeDB_, logsNode, uid, [exerciseService](const QString &id, const Json &map) {
            return std::make_shared<AdvancedExerciseLogItem>(exerciseService, map, id);
        });
}

QCoro::Task<std::vector<std::shared_ptr<AdvancedExerciseLogItem>>> DataService::loadAdvancedExerciseLogsLocally(
    ExerciseServiceProtocol *exerciseService) {
    try {
        // Read and made on the store's worker; the records keep the service
        // only as a pointer for later look-ups, made on this thread.
        co_return co_await loadAll<AdvancedExerciseLogItemPtr>(
            localDB_, logsNode, [exerciseService](const QString &id, const Json &map) -> AdvancedExerciseLogItemPtr {
                // A deleted log leaves an empty document behind.
                const auto item = map.find("workout_item");
                if (item == map.end() || item->is_null() || (item->is_object() && item->empty())) return nullptr;
                return std::make_shared<AdvancedExerciseLogItem>(exerciseService, map, id);
            },
            LocalRead::onWorker);
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(), QStringLiteral("[DataService.loadAdvancedExerciseLogsLocally] ") + describeCurrentException(),
            EKorvellaLoggerLevels::warning);
    }
    co_return {};
}

QCoro::Task<bool> DataService::deleteAdvancedExerciseLogsFromDatabase(
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) {
    KorvellaLogger::log(lcStorage(), QStringLiteral("[DataService.deleteAdvancedExerciseLogsFromDatabase]"));
    bool cloudDone = true;
    for (const auto &log : logs) {
        if (!log || !dataservice::checkedKey(QStringLiteral("deleteAdvancedExerciseLogsFromDatabase"), log->id)) {
            cloudDone = false;
            continue;
        }
        try {
            co_await realTimeDB_.set(recordPath(logsNode, *log->id), Json());
        } catch (...) {
            cloudDone = false;
            KorvellaLogger::log(lcStorage(),
                                QStringLiteral("[DataService.deleteAdvancedExerciseLogsFromDatabase] error: ") +
                                    describeCurrentException(),
                                EKorvellaLoggerLevels::warning);
        }
    }
    const bool localDone = co_await deleteAdvancedExerciseLogsFromLocal(std::move(logs));
    co_return cloudDone && localDone;
}

QCoro::Task<bool> DataService::deleteAdvancedExerciseLogsFromLocal(
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) {
    KorvellaLogger::log(lcStorage(),
                        QStringLiteral("[DataService.deleteAdvancedExerciseLogsFromLocal] %1").arg(logs.size()));
    bool done = true;
    for (const auto &log : logs) {
        if (!log || !dataservice::checkedKey(QStringLiteral("deleteAdvancedExerciseLogsFromLocal"), log->id)) {
            done = false;
            continue;
        }
        try {
            co_await localDB_.deleteDocument(logsNode, *log->id);
            co_await localDB_.writeDocument(logsNode, *log->id, Json::object());
        } catch (...) {
            done = false;
            KorvellaLogger::log(lcStorage(),
                                QStringLiteral("[DataService.deleteAdvancedExerciseLogsFromLocal] error: ") +
                                    describeCurrentException(),
                                EKorvellaLoggerLevels::warning);
        }
    }
    co_return done;
}

}  // namespace korvella
