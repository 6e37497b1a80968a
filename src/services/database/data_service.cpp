#include "services/database/data_service.h"

#include "platform/cloud/rest/rest_url.h"

#include "domain/workout_plan/protocols/shareable_item.h"
#include "core/async.h"
#include "core/constants.h"
#include "core/helper_functions.h"
#include "core/korvella_logger.h"
#include "platform/cloud/json_members.h"
#include "platform/device/shared_prefs.h"
#include "services/database/data_service_support.h"

#include <qcoro/qcoronetworkreply.h>

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace korvella {

namespace dataservice {

Q_LOGGING_CATEGORY(lcStorage, "korvella.storage")

std::optional<QString> checkedKey(const QString &operation, const std::optional<QString> &id) {
    auto key = recordKey(id);
    if (!key && id)
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.%1] %2").arg(operation, InvalidRecordId(*id).what()),
                            EKorvellaLoggerLevels::warning);
    return key;
}

void logSkippedDocument(const QString &collection, const QString &id, const QString &error) {
    KorvellaLogger::log(lcStorage(), QStringLiteral("Skipped unreadable document %1/%2: %3").arg(collection, id, error),
                        EKorvellaLoggerLevels::warning);
}

Json documentsByPath(const QuerySnapshot &snapshot) {
    Json documents = Json::object();
    for (const auto &document : snapshot.documents) appendNewMember(documents, document.path.toStdString(), document.data);
    return documents;
}

void readDocument(const QString &collection, const QString &id, const Json &map, const DocumentReader &each) {
    if (!map.is_object()) {
        logSkippedDocument(collection, id, QStringLiteral("not a map"));
        return;
    }
    try {
        each(id, map);
    } catch (...) {
        logSkippedDocument(collection, id, describeCurrentException());
    }
}

void forEachDocument(const QString &collection, const Json &documents, const DocumentReader &each) {
    if (!documents.is_object()) return;
    for (auto it = documents.begin(); it != documents.end(); ++it) {
        readDocument(collection, LocalDocumentStoreProtocol::idFromPath(QString::fromStdString(it.key())), it.value(),
                     each);
    }
}

QCoro::Task<void> streamLocal(LocalDocumentStoreProtocol &store, QString collection, DocumentReader each) {
    StreamedLoad load;
    co_await store.visitCollection(collection, [&](const QString &id, Json map) { load.read(collection, id, map, each); });
    load.end();
}

QCoro::Task<void> streamLocalOnWorker(LocalDocumentStoreProtocol &store, QString collection, DocumentReader each) {
    // The whole load dates its records with one reading, taken here: the
    // worker never reads the app clock.
    const QDateTime now = operationNow();
    SharedRecordTexts texts;  // the records of the load share their repeated texts
    co_await store.visitCollectionOnWorker(collection, [&](const QString &id, Json map) {
        const NowScope decoding(now);
        const SharedRecordTexts::Use sharing(texts);
        readDocument(collection, id, map, each);
    });
}

QCoro::Task<void> streamOwned(RealtimeDatabase &cloud, QString node, QString uid, DocumentReader each) {
    StreamedLoad load;
    co_await cloud.visitEqualTo(node, "user_id", Json(uid.toStdString()),
                                [&](const QString &key, Json map) { load.read(node, key, map, each); });
    load.end();
}

}  // namespace dataservice

using dataservice::lcStorage;

namespace {

const QString partialSessions = QStringLiteral("partial_workout_sessions");
// The key a snapshot had before snapshots were kept per session, and its
// finished mark's: such a snapshot is still brought back under it.
const QString legacyPartialSession = QStringLiteral("current");
const QString legacyFinishedMark = QStringLiteral("finished");
const QString finishedMarkPrefix = QStringLiteral("finished:");

QString finishedMarkKey(const QString &sessionId) {
    return sessionId == legacyPartialSession ? legacyFinishedMark : finishedMarkPrefix + sessionId;
}
bool isFinishedMarkKey(const QString &id) { return id == legacyFinishedMark || id.startsWith(finishedMarkPrefix); }
// A session id names one document of the collection: never a mark's, and
// never a path.
void checkSessionKey(const QString &sessionId) {
    if (sessionId.isEmpty() || isFinishedMarkKey(sessionId) || sessionId.contains(QLatin1Char('/')))
        throw FormatError("not a workout session id: \"" + sessionId.toStdString() + "\"");
}

// Collections of the signed-in (or local) user's data in the local store.
const QStringList userCollections = {
    QStringLiteral("workout_sessions"),   QStringLiteral("advanced_workout_plans"),
    QStringLiteral("advanced_exercise_logs"), QStringLiteral("users"),
    QStringLiteral("custom_exercises"),   QStringLiteral("equipment_profiles"),
    QStringLiteral("partial_workout_sessions"), QStringLiteral("nutrition_day_logs"),
    QStringLiteral("saved_workouts"),     QStringLiteral("custom_foods"),
    QStringLiteral("pending_uploads"),
    QStringLiteral("body_measurements"), QStringLiteral("progress_photos"),
    QStringLiteral("body_tracking_preferences"),
};
const QString favoriteIntentsPrefix = QStringLiteral("favorite_food_sync_intents_");
const QStringList perOwnerCollectionPrefixes = {QStringLiteral("favorite_foods_"), favoriteIntentsPrefix};

QCoro::Task<void> finished(QNetworkReply *reply) {
    if (!reply->isFinished()) co_await qCoro(reply).waitForFinished();
}

}  // namespace

DataService::DataService(DocumentDatabase &fireStoreDB, RealtimeDatabase &realTimeDB, LocalDocumentStoreProtocol &localDB,
                         const CloudIdentity &identity, SharedPrefs &prefs, Options options)
    : fireStoreDB_(fireStoreDB), realTimeDB_(realTimeDB), localDB_(localDB), identity_(identity), prefs_(prefs),
      options_(std::move(options)), network_(std::make_unique<QNetworkAccessManager>()) {
    if (!options_.baseApiUrl) options_.baseApiUrl = [] { return QString(); };
}

DataService::~DataService() = default;

Clock &DataService::clock() const { return options_.clock ? *options_.clock : appClock(); }
Scheduler &DataService::scheduler() const { return options_.scheduler ? *options_.scheduler : appScheduler(); }

void DataService::stampForCloud(ShareableItem &record, const QString &uid) const {
    record.userID = uid;
    record.lastDateUpdated = clock().now();
}

// --- Account data ---

QStringList DataService::localUserCollections(LocalWipe wipe) {
    QStringList collections = userCollections;
    for (const QString &name : localDB_.collectionNames()) {
        const bool perOwner = std::any_of(perOwnerCollectionPrefixes.begin(), perOwnerCollectionPrefixes.end(),
                                          [&](const QString &prefix) { return name.startsWith(prefix); });
        const bool kept = wipe == LocalWipe::keepQueuedFavoriteWrites && name.startsWith(favoriteIntentsPrefix);
        if (perOwner && !kept && !collections.contains(name)) collections.append(name);
    }
    return collections;
}

QCoro::Task<bool> DataService::deleteAllLocalData(LocalWipe wipe) {
    bool wiped = true;
    QStringList collections;
    try {
        collections = localUserCollections(wipe);
        // One transaction: either every collection is gone or none is.
        co_await localDB_.deleteCollections(collections);
    } catch (...) {
        wiped = false;
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.deleteAllLocalData] keys: ") +
                                collections.join(QStringLiteral(", ")) + QStringLiteral(" error: ") +
                                describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    // A failed wipe deletes nothing, the local user's id included.
    if (wiped) {
        prefs_.remove(QStringLiteral("UnauthenticatedUserId"));
        pendingKeys_.reset();  // the owed-upload list went with the rest
        // The document database's cached copies go too (its queued writes
        // are the sign-out's to keep or discard).
        try {
            fireStoreDB_.clearCache();
        } catch (...) {
            KorvellaLogger::log(lcStorage(),
                                QStringLiteral("[DataService.deleteAllLocalData] the document cache was not cleared: ") +
                                    describeCurrentException(),
                                EKorvellaLoggerLevels::warning);
        }
    }
    co_return wiped;
}

QCoro::Task<bool> DataService::deleteAllLocalDataInKey(QString key) {
    bool deleted = true;
    try {
        co_await localDB_.deleteCollection(key);
    } catch (...) {
        deleted = false;
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.deleteAllLocalDataInKey] key: ") + key +
                                QStringLiteral(" error: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    co_return deleted;
}

QCoro::Task<bool> DataService::deleteAllEmbeddedUserData(QString uid) {
    const auto log = [](const QString &message, EKorvellaLoggerLevels level) {
        KorvellaLogger::log(lcStorage(), QStringLiteral("[DataService.deleteAllEmbeddedUserData] ") + message, level);
    };
    if (options_.embeddedAccountDeletions.empty()) {
        log(QStringLiteral("no backend URL and no embedded cloud stores"), EKorvellaLoggerLevels::warning);
        co_return false;
    }
    try {
        // The account is the one the token proves; an id that differs deletes nothing.
        const auto token = co_await identity_.freshIdToken(false);
        const std::optional<QString> verified =
            token && !token->isEmpty() ? identity_.verifiedUserId(*token) : std::nullopt;
        if (!verified || *verified != uid) {
            log(QStringLiteral("refused: the id is not the signed-in account's"), EKorvellaLoggerLevels::warning);
            co_return false;
        }
        int deleted = 0;
        for (const auto &deletion : options_.embeddedAccountDeletions) deleted += co_await deletion();
        log(QStringLiteral("deleted %1 records").arg(deleted), EKorvellaLoggerLevels::info);
    } catch (...) {
        log(QStringLiteral("error: ") + describeCurrentException(), EKorvellaLoggerLevels::warning);
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> DataService::deleteAllUserDataFromServer(QString uid) {
    // Writes the account still had queued would bring back what was deleted:
    // none is sent from here on, and one already on its way lands before the
    // deletion, which then removes it too.
    co_await fireStoreDB_.holdPendingWrites(uid);
    struct Release {
        DocumentDatabase &documents;
        QString uid;
        ~Release() { documents.releasePendingWrites(uid); }
    } release{fireStoreDB_, uid};
    const bool deleted = co_await deleteUserDataOnServer(uid);
    if (deleted) {
        const int unsent = fireStoreDB_.pendingWriteCount(uid);
        if (unsent > 0) {
            fireStoreDB_.discardPendingWrites(uid);
            KorvellaLogger::log(lcStorage(),
                                QStringLiteral("[DataService.deleteAllUserDataFromServer] dropped %1 unsent document "
                                               "write(s) of the deleted account")
                                    .arg(unsent),
                                EKorvellaLoggerLevels::info);
        }
    }
    co_return deleted;
}

QCoro::Task<bool> DataService::deleteUserDataOnServer(QString uid) {
    const QString base = options_.baseApiUrl ? options_.baseApiUrl() : QString();
    if (base.isEmpty()) co_return co_await deleteAllEmbeddedUserData(uid);
    QPointer<QNetworkReply> reply;
    bool timedOut = false;
    int status = 0;
    try {
        KorvellaLogger::log(lcStorage(), QStringLiteral("[DataService.deleteAllUserDataFromServer] base URL: ") + base);
        const QUrl url(base + QStringLiteral("/deleteAllDataForUser"));
        const auto token = co_await identity_.freshIdToken(false);
        if (!url.isValid() || url.host().isEmpty() ||
            (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
            KorvellaLogger::log(
                lcStorage(), QStringLiteral("[DataService.deleteAllUserDataFromServer] the backend URL is not usable"),
                EKorvellaLoggerLevels::warning);
            co_return false;
        }
        // The request carries the user's token: plain http only to this machine.
        if (url.scheme() == QLatin1String("http") && !isLoopbackHost(url.host())) {
            KorvellaLogger::log(
                lcStorage(),
                QStringLiteral("[DataService.deleteAllUserDataFromServer] plain http is refused for a remote host"));
            co_return false;
        }
        if (!token || token->isEmpty()) {
            KorvellaLogger::log(lcStorage(),
                                QStringLiteral("[DataService.deleteAllUserDataFromServer] no user is signed in"),
                                EKorvellaLoggerLevels::warning);
            co_return false;
        }
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // The backend takes the user from the token, never from the body.
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
        Json body = Json::object();
        body["userId"] = uid.toStdString();
        reply = network_->post(request, QByteArray::fromStdString(body.dump()));
        co_await withTimeout(finished(reply), options_.serverDeleteTimeout, scheduler());
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    } catch (const TimeoutError &) {
        timedOut = true;
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(),
            QStringLiteral("[DataService.deleteAllUserDataFromServer] error: ") + describeCurrentException(),
            EKorvellaLoggerLevels::warning);
    }
    if (timedOut)
        KorvellaLogger::log(lcStorage(), QStringLiteral("[DataService.deleteAllUserDataFromServer] no answer in time"),
                            EKorvellaLoggerLevels::warning);
    if (reply) {
        if (!reply->isFinished()) reply->abort();
        reply->deleteLater();
    }
    co_return status == 200;
}

// --- Running-session snapshot ---

QCoro::Task<void> DataService::savePartialActiveWorkoutSession(QString sessionId, Json session) {
    try {
        checkSessionKey(sessionId);
        co_await localDB_.writeDocument(partialSessions, sessionId, std::move(session));
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(),
            QStringLiteral("[DataService.savePartialActiveWorkoutSession] Error saving partial workout session: ") +
                describeCurrentException(),
            EKorvellaLoggerLevels::warning);
        throw;
    }
    KorvellaLogger::log(
        lcStorage(),
        QStringLiteral("[DataService.savePartialActiveWorkoutSession] Partial workout session saved to local DB"));
}

QCoro::Task<void> DataService::savePartialActiveWorkoutSessionText(QString sessionId,
                                                                   std::function<std::string()> makeText) {
    try {
        checkSessionKey(sessionId);
        co_await localDB_.writeDocumentTextFrom(partialSessions, sessionId, std::move(makeText));
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(),
            QStringLiteral("[DataService.savePartialActiveWorkoutSessionText] Error saving partial workout session: ") +
                describeCurrentException(),
            EKorvellaLoggerLevels::warning);
        throw;
    }
    KorvellaLogger::log(
        lcStorage(),
        QStringLiteral("[DataService.savePartialActiveWorkoutSessionText] Partial workout session saved to local DB"));
}

QCoro::Task<std::optional<PartialWorkoutSession>> DataService::loadPartialActiveWorkoutSession() {
    std::optional<PartialWorkoutSession> newest;
    qint64 newestSaved = 0;
    std::vector<std::pair<QString, qint64>> expired;  // session id, hours
    int passedOver = 0;
    const qint64 now = clock().nowMs();
    try {
        // One snapshot held at a time: the newest so far.
        co_await localDB_.visitCollection(partialSessions, [&](const QString &id, Json document) {
            if (isFinishedMarkKey(id)) return;
            if (!document.is_object() || document.empty() || !document.contains("workout_session_item") ||
                !document.contains("current_workout")) {
                ++passedOver;
                return;
            }
            const Json &saved = jsonAt(document, "time_saved");
            qint64 savedAt = 0;  // a snapshot without a save time counts as the oldest
            if (!saved.is_null()) {
                if (!saved.is_number_integer()) {
                    ++passedOver;
                    return;
                }
                savedAt = saved.get<qint64>();
                const qint64 hours = (now - savedAt) / (60 * 60 * 1000);
                if (hours > 24) {
                    expired.emplace_back(id, hours);
                    return;
                }
            }
            if (!newest || savedAt > newestSaved) {
                newest = PartialWorkoutSession{id, std::move(document)};
                newestSaved = savedAt;
            }
        });
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(),
            QStringLiteral("[DataService.loadPartialActiveWorkoutSession] Error loading partial workout session: ") +
                describeCurrentException(),
            EKorvellaLoggerLevels::warning);
        co_return std::nullopt;
    }
    if (passedOver > 0) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.loadPartialActiveWorkoutSession] %1 partial workout session(s) "
                                           "empty, missing required keys or unreadable")
                                .arg(passedOver));
    }
    for (const auto &[id, hours] : expired) {
        KorvellaLogger::log(lcStorage(), QStringLiteral("[DataService.loadPartialActiveWorkoutSession] Partial workout "
                                                        "session is too old (%1 hours), clearing it")
                                             .arg(hours));
        co_await deletePartialWorkoutSession(id);
    }
    co_return newest;
}

QCoro::Task<void> DataService::deletePartialWorkoutSession(QString sessionId) {
    std::optional<QString> error;
    try {
        checkSessionKey(sessionId);
        co_await localDB_.deleteDocument(partialSessions, sessionId);
        KorvellaLogger::log(
            lcStorage(),
            QStringLiteral("[DataService.deletePartialWorkoutSession] Successfully deleted partial workout session"));
        // After the snapshot: a mark left alone names no snapshot and is ignored.
        co_await localDB_.deleteDocument(partialSessions, finishedMarkKey(sessionId));
    } catch (...) {
        error = describeCurrentException();
    }
    if (!error) co_return;
    KorvellaLogger::log(
        lcStorage(),
        QStringLiteral("[DataService.deletePartialWorkoutSession] Error deleting partial workout session: ") + *error,
        EKorvellaLoggerLevels::warning);
    try {
        checkSessionKey(sessionId);
        co_await localDB_.writeDocument(partialSessions, sessionId, Json::object());
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(),
            QStringLiteral("[DataService.deletePartialWorkoutSession] Fallback deletion also failed: ") +
                describeCurrentException(),
            EKorvellaLoggerLevels::warning);
    }
}

QCoro::Task<void> DataService::savePartialWorkoutSessionFinishedMark(QString sessionId, Json mark) {
    checkSessionKey(sessionId);
    co_await localDB_.writeDocument(partialSessions, finishedMarkKey(sessionId), std::move(mark));
}

QCoro::Task<std::optional<Json>> DataService::loadPartialWorkoutSessionFinishedMark(QString sessionId) {
    try {
        checkSessionKey(sessionId);
        Json mark = co_await localDB_.readDocument(partialSessions, finishedMarkKey(sessionId));
        if (mark.is_object() && !mark.empty()) co_return mark;
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.loadPartialWorkoutSessionFinishedMark] Error loading the "
                                           "finished mark of the partial workout session: ") +
                                describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    co_return std::nullopt;
}

}  // namespace korvella
