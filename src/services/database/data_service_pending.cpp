// The uploads the cloud still owes: records whose cloud save failed or timed
// out (or, for the writes listed ahead, has not yet succeeded), listed in the
// local store ("pending_uploads") until a later cloud save of them succeeds.
// Signing out checks this list before deleting the local collections, which
// would otherwise hold the only copy.
#include "services/database/data_service.h"

#include "domain/record_reading.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "services/database/data_service_support.h"

namespace korvella {

using dataservice::lcStorage;

namespace {

using dataservice::customExercisesNode;
using dataservice::customFoodsNode;
using dataservice::equipmentProfilesNode;
using dataservice::favoriteFoodsFamily;

const QString userDocumentsFamily = QStringLiteral("users");

QString pendingId(const QString &family, const QString &id) { return family + QLatin1Char(':') + id; }

// The realtime database's record families, whose local and cloud maps are
// the same.
const QStringList realtimeFamilies = {
    QStringLiteral("workout_sessions"), QStringLiteral("advanced_exercise_logs"), QStringLiteral("nutrition_day_logs"),
    QStringLiteral("advanced_workout_plans"), QStringLiteral("saved_workouts"),
};

}  // namespace

QCoro::Task<void> DataService::trackUploads(QString family, QStringList attempted, QStringList failed) {
    // The list is bookkeeping beside the save: its own failure is logged and
    // never turns a save into a failure.
    try {
        if (!pendingKeys_) {
            const Json documents = co_await localDB_.readCollection(pendingUploadsCollection);
            QSet<QString> keys;
            if (documents.is_object()) {
                for (const auto &item : documents.items()) {
                    keys.insert(QString::fromStdString(item.key()).section(QLatin1Char('/'), -1));
                }
            }
            pendingKeys_ = std::move(keys);
        }
        for (const QString &id : attempted) {
            const QString key = pendingId(family, id);
            if (failed.contains(id)) {
                Json entry = Json::object();
                entry["family"] = family.toStdString();
                entry["path"] = (family + QLatin1Char('/') + id).toStdString();
                entry["id"] = id.toStdString();
                co_await localDB_.writeDocument(pendingUploadsCollection, key, std::move(entry));
                pendingKeys_->insert(key);
            } else if (pendingKeys_->contains(key)) {
                co_await localDB_.deleteDocument(pendingUploadsCollection, key);
                pendingKeys_->remove(key);
            }
        }
    } catch (...) {
        pendingKeys_.reset();  // read again next time
        KorvellaLogger::log(lcStorage(), QStringLiteral("[DataService.trackUploads] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
}

QCoro::Task<std::vector<PendingUpload>> DataService::pendingUploads() {
    std::vector<PendingUpload> found;
    const Json documents = co_await localDB_.readCollection(pendingUploadsCollection);
    if (!documents.is_object()) co_return found;
    for (const auto &[key, entry] : documents.items()) {
        if (!entry.is_object() || !entry.contains("family") || !entry.contains("id") || !entry.at("family").is_string() ||
            !entry.at("id").is_string()) {
            continue;
        }
        found.push_back({QString::fromStdString(entry.at("family").get<std::string>()),
                         QString::fromStdString(entry.at("id").get<std::string>())});
    }
    co_return found;
}

QCoro::Task<int> DataService::retryPendingUploads() {
    const std::vector<PendingUpload> pending = co_await pendingUploads();
    // A token about to expire is renewed first: an expired one would count
    // every owed record as unsendable.
    co_await identity_.freshIdToken(false);
    const std::optional<QString> uid = verifiedCurrentUser(identity_);
    int remaining = 0;
    for (const PendingUpload &upload : pending) {
        const std::optional<QString> collection = uid ? localCollectionOf(upload.family, *uid) : std::nullopt;
        if (!collection || !recordKey(upload.id)) {
            ++remaining;
            continue;
        }
        bool done = false;
        try {
            Json map = co_await localDB_.readDocument(*collection, upload.id);
            // No local copy left: there is nothing that could be lost.
            if (map.is_object()) {
                co_await withTimeout(cloudWriteOf(upload.family, upload.id, *uid, std::move(map)),
                                     options_.sessionSaveTimeout, scheduler());
            }
            done = true;
        } catch (...) {
            KorvellaLogger::log(lcStorage(),
                                QStringLiteral("[DataService.retryPendingUploads] ") + upload.family +
                                    QLatin1Char('/') + upload.id + QStringLiteral(": ") + describeCurrentException(),
                                EKorvellaLoggerLevels::warning);
        }
        if (done) {
            const QStringList uploaded(upload.id);
            co_await trackUploads(upload.family, uploaded, QStringList());
        } else {
            ++remaining;
        }
    }
    co_return remaining;
}

QCoro::Task<void> DataService::writeOwed(QString family, QString id, QString uid, Json map) {
    const auto alive = lifetime_.watch();
    const QStringList owed(id);
    co_await trackUploads(family, owed, owed);
    if (!alive) co_return;
    const QString key = pendingId(family, id);
    ++owedWritesInFlight_[key];
    std::exception_ptr failure;
    try {
        co_await cloudWriteOf(family, id, uid, std::move(map));
    } catch (...) {
        failure = std::current_exception();
    }
    // The write may end after this gateway: then the list is left as it is.
    if (alive) {
        const bool last = --owedWritesInFlight_[key] == 0;
        if (last) owedWritesInFlight_.remove(key);
        if (failure) {
            co_await trackUploads(family, owed, owed);  // listed again, should the first listing have failed
        } else if (last) {
            const QStringList none;
            co_await trackUploads(family, owed, none);
        }
    }
    if (failure) std::rethrow_exception(failure);
}

QCoro::Task<void> DataService::cloudWriteOf(const QString &family, const QString &id, const QString &uid, Json map) {
    if (family == userDocumentsFamily) {
        if (id != uid) throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("another user's document"));
        map["last_activity_date"] = timestampValue(clock().now());
        return fireStoreDB_.setLocally(recordPath(userDocumentsFamily, id), std::move(map), true);
    }
    if (family == favoriteFoodsFamily) {
        return fireStoreDB_.setLocally(dataservice::settingsCollection(uid) + QLatin1Char('/') +
                                           dataservice::favoriteFoodDocumentId(requireRecordKey(id)),
                                       std::move(map));
    }
    map["user_id"] = uid.toStdString();
    if (family == customFoodsNode || family == customExercisesNode) {
        WriteBatch batch;
        batch.set(recordPath(dataservice::userCollection(uid, family), id), std::move(map));
        return fireStoreDB_.commitLocally(std::move(batch));
    }
    if (family == equipmentProfilesNode) {
        return fireStoreDB_.setLocally(recordPath(equipmentProfilesNode, id), std::move(map));
    }
    if (realtimeFamilies.contains(family)) {
        map["last_date_updated"] = record::dateValue(clock().now());
        return realTimeDB_.set(recordPath(family, id), std::move(map));
    }
    throw std::invalid_argument("no cloud write for the record family " + family.toStdString());
}

std::optional<QString> DataService::localCollectionOf(const QString &family, const QString &uid) {
    if (family == favoriteFoodsFamily) return favoriteFoodsLocalKey(uid);
    if (family == userDocumentsFamily || family == customFoodsNode || family == customExercisesNode ||
        family == equipmentProfilesNode || realtimeFamilies.contains(family)) {
        return family;
    }
    return std::nullopt;
}

QCoro::Task<int> DataService::owedUploadsLostBy(LocalWipe wipe) {
    const std::vector<PendingUpload> pending = co_await pendingUploads();
    QSet<QString> keptFavorites;
    const std::optional<QString> uid = verifiedCurrentUser(identity_);
    if (wipe == LocalWipe::keepQueuedFavoriteWrites && uid) {
        const Json intents = co_await localDB_.readCollection(favoriteFoodSyncIntentsLocalKey(*uid));
        if (intents.is_object()) {
            for (auto it = intents.begin(); it != intents.end(); ++it) {
                keptFavorites.insert(LocalDocumentStoreProtocol::idFromPath(QString::fromStdString(it.key())));
            }
        }
    }
    int lost = 0;
    for (const PendingUpload &upload : pending) {
        if (upload.family == favoriteFoodsFamily && keptFavorites.contains(upload.id)) continue;
        ++lost;
    }
    co_return lost;
}

QCoro::Task<int> DataService::localRecordCount(LocalWipe wipe) {
    int count = 0;
    for (const QString &collection : localUserCollections(wipe)) {
        if (collection == pendingUploadsCollection) continue;
        const Json documents = co_await localDB_.readCollection(collection);
        if (documents.is_object()) count += int(documents.size());
    }
    co_return count;
}

int DataService::unsentDocumentWrites() const {
    // The queue is the account's whether or not its token is still valid.
    const std::optional<QString> uid = identity_.currentUserId();
    return uid ? fireStoreDB_.pendingWriteCount(*uid) : 0;
}

QCoro::Task<bool> DataService::waitForDocumentWrites(std::chrono::milliseconds timeout) {
    co_return co_await fireStoreDB_.waitForPendingWrites(timeout);
}

int DataService::discardUnsentDocumentWrites() {
    const std::optional<QString> uid = identity_.currentUserId();
    if (!uid) return 0;
    const int unsent = fireStoreDB_.pendingWriteCount(*uid);
    if (unsent > 0) fireStoreDB_.discardPendingWrites(*uid);
    return unsent;
}

}  // namespace korvella
