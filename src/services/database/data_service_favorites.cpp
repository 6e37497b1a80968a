// Favourite foods of each owner and the queue of their pending cloud writes.
#include "services/database/data_service.h"

#include "core/helper_functions.h"
#include "services/database/data_service_support.h"

#include <QSet>

namespace korvella {

using dataservice::documentsByPath;
using dataservice::forEachDocument;
using dataservice::loadAll;
using dataservice::settingsCollection;

namespace {

const QString intentsPrefix = QStringLiteral("favorite_food_sync_intents");

// The owner key with every character other than an ASCII letter, a digit,
// "_" or "-" replaced by "_", so that it is safe inside a collection name.
QString sanitisedOwnerKey(const QString &ownerKey) {
    QString sanitised;
    for (const char32_t c : ownerKey.toUcs4()) {
        const bool kept = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
                          c == U'_' || c == U'-';
        sanitised.append(kept ? QChar(static_cast<char16_t>(c)) : QLatin1Char('_'));
    }
    return sanitised;
}

QString storageId(const QString &signature) { return FavoriteFoodSnapshot::storageIdentifierForSignature(signature); }

}  // namespace

QString DataService::favoriteFoodsLocalKey(const QString &ownerKey) {
    return dataservice::favoriteFoodsFamily + QLatin1Char('_') + sanitisedOwnerKey(ownerKey);
}

QString DataService::favoriteFoodSyncIntentsLocalKey(const QString &ownerKey) {
    return intentsPrefix + QLatin1Char('_') + sanitisedOwnerKey(ownerKey);
}

QString DataService::favoriteFoodDocumentIdForSignature(const QString &signature) {
    return dataservice::favoriteFoodDocumentId(storageId(signature));
}

// --- Local favourites ---

QCoro::Task<void> DataService::saveFavoriteFoodLocally(FavoriteFoodSnapshot snapshot, QString ownerKey) {
    co_await localDB_.writeDocument(favoriteFoodsLocalKey(ownerKey), storageId(snapshot.signature),
                                    snapshot.dictionaryObject());
}

QCoro::Task<void> DataService::replaceFavoriteFoodsLocally(std::vector<FavoriteFoodSnapshot> snapshots,
                                                           QString ownerKey) {
    // One transaction: a crash or a failed write leaves the old set whole.
    std::vector<std::pair<QString, Json>> documents;
    documents.reserve(snapshots.size());
    for (const auto &snapshot : snapshots) documents.emplace_back(storageId(snapshot.signature), snapshot.dictionaryObject());
    co_await localDB_.replaceCollection(favoriteFoodsLocalKey(ownerKey), std::move(documents));
}

QCoro::Task<void> DataService::deleteFavoriteFoodsLocally(QString ownerKey, QString signature) {
    const QString collection = favoriteFoodsLocalKey(ownerKey);
    const Json documents = co_await localDB_.readCollection(collection);
    QStringList matching;
    if (documents.is_object()) {
        for (auto it = documents.begin(); it != documents.end(); ++it) {
            if (tryCastAt<QString>(it.value(), "signature") == signature) {
                matching.append(LocalDocumentStoreProtocol::idFromPath(QString::fromStdString(it.key())));
            }
        }
    }
    for (const QString &id : matching) co_await localDB_.deleteDocument(collection, id);
    co_await localDB_.deleteDocument(collection, storageId(signature));
}

QCoro::Task<std::vector<FavoriteFoodSnapshot>> DataService::loadFavoriteFoodsLocally(QString ownerKey) {
    co_return co_await loadAll<FavoriteFoodSnapshot>(
        localDB_, favoriteFoodsLocalKey(ownerKey),
        [](const QString &, const Json &map) { return FavoriteFoodSnapshot::fromDictionary(map); });
}

// --- Queued cloud writes ---

QCoro::Task<void> DataService::saveFavoriteFoodSyncIntentLocally(FavoriteFoodSyncIntent intent, QString ownerKey) {
    co_await localDB_.writeDocument(favoriteFoodSyncIntentsLocalKey(ownerKey), storageId(intent.signature),
                                    intent.dictionaryObject());
}

QCoro::Task<std::vector<FavoriteFoodSyncIntent>> DataService::loadFavoriteFoodSyncIntentsLocally(QString ownerKey) {
    co_return co_await loadAll<FavoriteFoodSyncIntent>(
        localDB_, favoriteFoodSyncIntentsLocalKey(ownerKey),
        [](const QString &, const Json &map) -> std::optional<FavoriteFoodSyncIntent> {
            FavoriteFoodSyncIntent intent = FavoriteFoodSyncIntent::fromDictionary(map);
            if (!intent.isValid()) return std::nullopt;
            return intent;
        });
}

QCoro::Task<void> DataService::clearFavoriteFoodSyncIntentLocally(QString operationId, QString ownerKey,
                                                                  QString signature) {
    const QString collection = favoriteFoodSyncIntentsLocalKey(ownerKey);
    const QString id = storageId(signature);
    const Json stored = co_await localDB_.readDocument(collection, id);
    // A newer intent queued for the same signature has another operation id
    // and stays queued.
    if (tryCastAt<QString>(stored, "operation_id") != operationId) co_return;
    co_await localDB_.deleteDocument(collection, id);
}

// --- Cloud favourites ---

QCoro::Task<void> DataService::saveFavoriteFoodToDatabase(FavoriteFoodSnapshot snapshot, QString uid) {
    // Owed until written; the local favourite is what a retry writes again.
    co_await writeOwed(dataservice::favoriteFoodsFamily, storageId(snapshot.signature), std::move(uid),
                       snapshot.dictionaryObject());
}

QCoro::Task<void> DataService::deleteFavoriteFoodFromDatabase(QString signature, QString uid) {
    const QString collection = settingsCollection(uid);
    DocumentQuery query(collection);
    query.where("signature", Json(signature.toStdString()));
    const QuerySnapshot found = co_await fireStoreDB_.query(std::move(query));

    WriteBatch batch;
    QSet<QString> deleted;
    for (const auto &document : found.documents) {
        if (deleted.contains(document.path)) continue;
        deleted.insert(document.path);
        batch.remove(document.path);
    }
    const QString canonical = collection + QLatin1Char('/') + favoriteFoodDocumentIdForSignature(signature);
    if (!deleted.contains(canonical)) batch.remove(canonical);
    co_await fireStoreDB_.commitLocally(std::move(batch));
}

QCoro::Task<std::vector<FavoriteFoodSnapshot>> DataService::loadFavoriteFoodsFromDatabase(QString uid) {
    const QString collection = settingsCollection(uid);
    DocumentQuery query(collection);
    query.where("record_type", Json("favorite_food"));
    const QuerySnapshot snapshot = co_await fireStoreDB_.query(std::move(query), ReadSource::server);
    std::vector<FavoriteFoodSnapshot> favorites;
    forEachDocument(collection, documentsByPath(snapshot), [&](const QString &, const Json &map) {
        favorites.push_back(FavoriteFoodSnapshot::fromDictionary(map));
    });
    co_return favorites;
}

}  // namespace korvella
