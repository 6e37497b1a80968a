#pragma once

// Shared by the gateway's source files: its log, record keys,
// the saving of several records and the reading of stored documents that
// skips what cannot be read.

#include "domain/shared_record_texts.h"
#include "core/json.h"
#include "core/korvella_logger.h"
#include "core/local_time.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/realtime_database.h"
#include "services/database/data_service_protocol.h"
#include "services/database/local_document_store_protocol.h"
#include "services/database/record_key.h"

#include <qcoro/qcorotask.h>

#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella::dataservice {

// The gateway's log: every line goes through KorvellaLogger under the
// category "korvella.storage".
Q_DECLARE_LOGGING_CATEGORY(lcStorage)

using korvella::recordKey;
using korvella::recordPath;
using korvella::requireRecordKey;

// Record families kept in the local store under these collection names; the
// favourites' local collections are per owner (DataService::favoriteFoodsLocalKey).
inline const QString customFoodsNode = QStringLiteral("custom_foods");
inline const QString customExercisesNode = QStringLiteral("custom_exercises");
inline const QString equipmentProfilesNode = QStringLiteral("equipment_profiles");
inline const QString favoriteFoodsFamily = QStringLiteral("favorite_foods");

// "users/<uid>/<collection>": a collection under the user's cloud document.
inline QString userCollection(const QString &uid, const QString &collection) {
    return QStringLiteral("users/") + uid + QLatin1Char('/') + collection;
}
// The user's cloud settings, where the favourite foods live.
inline QString settingsCollection(const QString &uid) { return userCollection(uid, QStringLiteral("settings")); }
// The cloud document id of the favourite stored locally under `storageId`.
inline QString favoriteFoodDocumentId(const QString &storageId) { return QStringLiteral("favorite_food_") + storageId; }
// recordKey(id); a present id that it refuses is logged under `operation`.
std::optional<QString> checkedKey(const QString &operation, const std::optional<QString> &id);

// Writes each record in turn with `write(record)`, going on past a
// record that fails or has no usable key; the report names the failed ones,
// which also go to the developer log under `operation`.
template <typename Record>
QCoro::Task<SaveReport> saveEach(QString operation, std::vector<std::shared_ptr<Record>> records,
                                 std::function<std::optional<QString>(const Record &)> idOf,
                                 std::function<QCoro::Task<void>(Record &)> write) {
    SaveReport report;
    for (const auto &record : records) {
        if (!record) continue;
        const std::optional<QString> key = recordKey(idOf(*record));
        if (!key) {
            ++report.withoutId;
            continue;
        }
        std::optional<QString> error;
        try {
            co_await write(*record);
        } catch (...) {
            error = describeCurrentException();
        }
        if (error) {
            report.failedIds.append(*key);
            KorvellaLogger::log(
                lcStorage(), QStringLiteral("[DataService.%1] %2").arg(operation, *key + QStringLiteral(": ") + *error),
                EKorvellaLoggerLevels::warning);
        }
    }
    co_return report;
}

// Logs that the document `id` of `collection` was skipped because it could
// not be read as its record.
void logSkippedDocument(const QString &collection, const QString &id, const QString &error);

// The documents of a query as one map from document path to data, the form
// forEachDocument reads.
Json documentsByPath(const QuerySnapshot &snapshot);

using DocumentReader = std::function<void(const QString &id, const Json &map)>;

// Calls `each(id, map)` for one stored document of `collection`. A document
// that is not a map, or whose `each` throws, is skipped and logged.
void readDocument(const QString &collection, const QString &id, const Json &map, const DocumentReader &each);

// Calls `each(id, map)` for every entry of `documents` (a map from key or
// path to document, or null), with the id taken after the last "/" of the
// key, as readDocument does.
void forEachDocument(const QString &collection, const Json &documents, const DocumentReader &each);

namespace detail {
template <typename Item>
void keep(std::vector<Item> &items, Item item) {
    if constexpr (requires { static_cast<bool>(item); }) {
        if (!item) return;
    }
    items.push_back(std::move(item));
}
template <typename Item>
void keep(std::vector<Item> &items, std::optional<Item> item) {
    if (item) items.push_back(std::move(*item));
}
}  // namespace detail

// The records of `documents` (as forEachDocument reads them), in the map's
// order, each made by `make(id, map)`, which returns an Item or an optional
// one. A document that is not a map or that `make` cannot read (it throws)
// is skipped and logged under `collection`; a null or empty result is left
// out.
template <typename Item, typename Make>
std::vector<Item> readAll(const QString &collection, const Json &documents, const Make &make) {
    std::vector<Item> items;
    if (documents.is_object()) items.reserve(documents.size());
    const NowScope decoding;  // one reading of the clock for the whole load
    forEachDocument(collection, documents,
                    [&](const QString &id, const Json &map) { detail::keep<Item>(items, make(id, map)); });
    return items;
}

// The state of a streamed load: each document is read as the store hands it
// over (see readDocument) and dropped, so the load never holds more than the
// records it made and one document. One reading of the clock serves the
// whole load: the scope opens at the first document (a store hands over the
// documents of one call without suspending in between) and closes when the
// load ends, so no other task sees it.
class StreamedLoad {
public:
    void read(const QString &collection, const QString &id, const Json &map, const DocumentReader &each) {
        if (!decoding_) decoding_.emplace();
        const SharedRecordTexts::Use sharing(texts_);
        readDocument(collection, id, map, each);
    }
    void end() { decoding_.reset(); }

private:
    std::optional<NowScope> decoding_;
    SharedRecordTexts texts_;  // the records of one load share their repeated texts
};

// Streams the local `collection` through `each(id, map)` (see StreamedLoad).
// A failed read of the collection throws: whether a family swallows that is
// the caller's rule (see DataServiceProtocol), and the records made so far
// are not the whole collection.
QCoro::Task<void> streamLocal(LocalDocumentStoreProtocol &store, QString collection, DocumentReader each);

// The same on the store's worker (see visitCollectionOnWorker): `each` runs
// there and may only build records, which the caller takes over once the
// task has completed on its own thread.
QCoro::Task<void> streamLocalOnWorker(LocalDocumentStoreProtocol &store, QString collection, DocumentReader each);

// Streams the records of the cloud `node` whose "user_id" is `uid` through
// `each(key, map)` (see StreamedLoad). A failed read throws CloudError.
QCoro::Task<void> streamOwned(RealtimeDatabase &cloud, QString node, QString uid, DocumentReader each);

// Where a local load reads: on the calling thread, or on the store's worker
// (streamLocalOnWorker), where every record graph is made whole before the
// caller receives the list.
enum class LocalRead { here, onWorker };

// Reads the whole local `collection` into records, made as readAll makes
// them, one stored document at a time.
template <typename Item, typename Make>
QCoro::Task<std::vector<Item>> loadAll(LocalDocumentStoreProtocol &store, QString collection, Make make,
                                       LocalRead where = LocalRead::here) {
    std::vector<Item> items;
    DocumentReader each = [&](const QString &id, const Json &map) { detail::keep<Item>(items, make(id, map)); };
    // Named: GCC 12 mishandles temporaries inside co_await.
    QCoro::Task<void> reading = where == LocalRead::onWorker
                                    ? streamLocalOnWorker(store, std::move(collection), std::move(each))
                                    : streamLocal(store, std::move(collection), std::move(each));
    co_await std::move(reading);
    co_return items;
}

// Reads the cloud records of `node` owned by `uid` into records, made as
// readAll makes them, one stored record at a time.
template <typename Item, typename Make>
QCoro::Task<std::vector<Item>> loadOwned(RealtimeDatabase &cloud, QString node, QString uid, Make make) {
    std::vector<Item> items;
    co_await streamOwned(cloud, std::move(node), std::move(uid),
                         [&](const QString &id, const Json &map) { detail::keep<Item>(items, make(id, map)); });
    co_return items;
}

}  // namespace korvella::dataservice
