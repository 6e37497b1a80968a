// The uploads the cloud still owes: records whose cloud save failed or timed
// out, listed in the local store ("pending_uploads") until a later cloud save
// of them succeeds. Signing out checks this list before deleting the local
// collections, which would otherwise hold the only copy.
#include "utilities/services/database/data_service.h"

#include "app/models/record_reading.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "utilities/services/database/data_service_support.h"

namespace korvella {

namespace {

const QString userDocumentsFamily = QStringLiteral("users");

QString pendingId(const QString &family, const QString &id) { return family + QLatin1Char(':') + id; }

// The families whose records a retry writes again from their local copy:
// the user document (cloud document database) and the realtime database's
// record families, whose local and cloud maps are the same.
const QStringList retriedFamilies = {
    QStringLiteral("users"),           QStringLiteral("workout_sessions"), QStringLiteral("advanced_exercise_logs"),
    QStringLiteral("nutrition_day_logs"), QStringLiteral("advanced_workout_plans"), QStringLiteral("saved_workouts"),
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
        dataservice::developerLog(QStringLiteral("trackUploads"), describeCurrentException());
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
    const std::optional<QString> uid = verifiedCurrentUser(identity_);
    int remaining = 0;
    for (const PendingUpload &upload : pending) {
        if (!uid || !retriedFamilies.contains(upload.family) || !recordKey(upload.id)) {
            ++remaining;
            continue;
        }
        bool done = false;
        try {
            Json map = co_await localDB_.readDocument(upload.family, upload.id);
            if (!map.is_object()) {
                // No local copy left: there is nothing that could be lost.
                done = true;
            } else if (upload.family == userDocumentsFamily) {
                if (upload.id != *uid) throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("another user's document"));
                map["last_activity_date"] = timestampValue(clock().now());
                co_await withTimeout(fireStoreDB_.set(recordPath(userDocumentsFamily, upload.id), std::move(map), true),
                                     options_.sessionSaveTimeout, scheduler());
                done = true;
            } else {
                map["user_id"] = uid->toStdString();
                map["last_date_updated"] = record::dateValue(clock().now());
                co_await withTimeout(realTimeDB_.set(recordPath(upload.family, upload.id), std::move(map)),
                                     options_.sessionSaveTimeout, scheduler());
                done = true;
            }
        } catch (...) {
            dataservice::developerLog(QStringLiteral("retryPendingUploads"),
                                      upload.family + QLatin1Char('/') + upload.id + QStringLiteral(": ") +
                                          describeCurrentException());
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

QCoro::Task<int> DataService::localRecordCount() {
    int count = 0;
    for (const QString &collection : localUserCollections()) {
        if (collection == pendingUploadsCollection) continue;
        const Json documents = co_await localDB_.readCollection(collection);
        if (documents.is_object()) count += int(documents.size());
    }
    co_return count;
}

}  // namespace korvella
