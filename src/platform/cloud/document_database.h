#pragma once

// The cloud document database: collections of JSON documents addressed by
// slash-separated paths ("users/u1/custom_foods/f1"), merge writes, equality
// queries, batched writes and snapshot listeners. Backends: the embedded one
// on SQLite, or a client of a hosted service.

#include "core/json.h"
#include "core/random_source.h"
#include "platform/cloud/cloud_error.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvella {

// Where a read may be answered from.
enum class ReadSource {
    serverOrCache,  // the server, or the offline cache when it cannot be reached
    server,         // the server only: fails while offline
    cache,          // the offline cache only
};

struct DocumentSnapshot {
    QString path;
    bool exists = false;
    Json data;  // an object when it exists, null otherwise
    bool fromCache = false;
    // Local writes not yet acknowledged by the service are part of `data`.
    bool hasPendingWrites = false;

    QString id() const { return path.section(QLatin1Char('/'), -1); }
};

struct QuerySnapshot {
    std::vector<DocumentSnapshot> documents;
    bool fromCache = false;
    bool hasPendingWrites = false;  // any of the documents has
};

struct FieldFilter {
    std::string field;
    Json value;
};

// Documents of one collection whose fields equal the given values, in the
// order of one field (by document id when none), at most `limit`.
struct DocumentQuery {
    QString collectionPath;
    std::vector<FieldFilter> equalTo;
    std::optional<std::string> orderBy;
    bool descending = false;
    std::optional<int> limit;

    explicit DocumentQuery(QString collection) : collectionPath(std::move(collection)) {}
    DocumentQuery &where(std::string field, Json value) {
        equalTo.push_back({std::move(field), std::move(value)});
        return *this;
    }
    DocumentQuery &order(std::string field, bool desc = false) {
        orderBy = std::move(field);
        descending = desc;
        return *this;
    }
    DocumentQuery &take(int count) {
        limit = count;
        return *this;
    }
};

struct DocumentWrite {
    enum class Kind { set, update, remove };
    Kind kind = Kind::set;
    QString path;
    Json data;
    bool merge = false;
};

// Writes committed together: all of them happen, or none.
class WriteBatch {
public:
    void set(QString path, Json data, bool merge = false) {
        writes_.push_back({DocumentWrite::Kind::set, std::move(path), std::move(data), merge});
    }
    void update(QString path, Json fields) {
        writes_.push_back({DocumentWrite::Kind::update, std::move(path), std::move(fields), false});
    }
    void remove(QString path) { writes_.push_back({DocumentWrite::Kind::remove, std::move(path), nullptr, false}); }
    const std::vector<DocumentWrite> &writes() const { return writes_; }
    // The writes, moved out: the batch is empty afterwards.
    std::vector<DocumentWrite> takeWrites() { return std::exchange(writes_, {}); }
    bool empty() const { return writes_.empty(); }

private:
    std::vector<DocumentWrite> writes_;
};

// A live listener; destroying it stops the callbacks.
class ListenerRegistration {
public:
    virtual ~ListenerRegistration() = default;
};

class DocumentDatabase {
public:
    virtual ~DocumentDatabase() = default;

    // The document, or a snapshot with exists == false. Throws CloudError
    // (unavailable for a server read while offline, permission-denied for a
    // document of another user).
    virtual QCoro::Task<DocumentSnapshot> get(QString path, ReadSource source = ReadSource::serverOrCache) = 0;
    virtual QCoro::Task<QuerySnapshot> query(DocumentQuery query, ReadSource source = ReadSource::serverOrCache) = 0;

    // Replaces the document, or with `merge` merges maps key by key (keys
    // not in `data` keep their stored values).
    virtual QCoro::Task<void> set(QString path, Json data, bool merge = false) = 0;
    // Changes the given fields ("a.b" reaches into maps); not-found when the
    // document does not exist.
    virtual QCoro::Task<void> update(QString path, Json fields) = 0;
    // Deletes the document (its sub-collections stay); a missing one is fine.
    virtual QCoro::Task<void> remove(QString path) = 0;
    virtual QCoro::Task<void> commit(WriteBatch batch) = 0;
    // Commits `batch` as commit() does, but completes once its writes are
    // part of what this device reads: on a backend that writes in place when
    // they are written, on one that queues writes once they are queued on
    // disk, the service's acknowledgement then left to the queue (a later
    // refusal is logged and undone in what this device reads). What would be
    // refused before queueing (a bad path or document, nobody signed in)
    // fails it at once. For callers that must not wait for the network.
    virtual QCoro::Task<void> commitLocally(WriteBatch batch);
    // The same for one set.
    QCoro::Task<void> setLocally(QString path, Json data, bool merge = false);

    // Calls `onSnapshot` now and after every change of the document or query
    // result; `onError` when a read fails.
    virtual std::unique_ptr<ListenerRegistration> listen(QString path,
                                                         std::function<void(const DocumentSnapshot &)> onSnapshot,
                                                         std::function<void(const CloudError &)> onError = {}) = 0;
    virtual std::unique_ptr<ListenerRegistration> listen(DocumentQuery query,
                                                         std::function<void(const QuerySnapshot &)> onSnapshot,
                                                         std::function<void(const CloudError &)> onError = {}) = 0;

    // The writes of `account` made but not yet acknowledged by the service
    // (a backend that writes in place has none).
    virtual int pendingWriteCount(const QString &account) {
        (void)account;
        return 0;
    }
    // Whether the signed-in account's writes made so far were all
    // acknowledged within `timeout`; they stay queued when not.
    virtual QCoro::Task<bool> waitForPendingWrites(std::chrono::milliseconds timeout);
    // Drops the unsent writes of `account` and their effect on what it reads.
    virtual void discardPendingWrites(const QString &account) { (void)account; }
    // Keeps the writes of `account` from being sent (they stay queued) and
    // completes once none of them is on its way to the service: a write
    // already sent cannot be called back, so a caller after which nothing
    // of the account may land (an account deletion) holds the queue first.
    // Every hold is ended by releasePendingWrites().
    virtual QCoro::Task<void> holdPendingWrites(const QString &account);
    virtual void releasePendingWrites(const QString &account) { (void)account; }
    // Drops every cached document (a sign-out or an account deletion).
    virtual void clearCache() {}
};

// A timestamp field value. JSON has no date kind, so a timestamp travels as
// {"__timestamp__": "<ISO 8601 UTC, milliseconds>"}.
Json timestampValue(const QDateTime &time);
std::optional<QDateTime> readTimestamp(const Json &value);

// Field values that a write computes from the stored document inside its
// transaction, in set (merge or not), update and batches. A field value that
// is one of these maps is never stored as it is.
namespace FieldValue {
// Appends each element unless an equal one is there already.
Json arrayUnion(Json elements);
// Adds `by` to the stored number (none or not a number counts as 0): an
// integer stays an integer (saturating), a real or a real operand gives a real.
Json increment(Json by);
// The backend's clock at the write, as timestampValue.
Json serverTimestamp();
}  // namespace FieldValue

// A new automatic document id: 20 letters and digits.
QString automaticDocumentId(RandomSource &random);
// Sets `data` under a new automatic id in `collectionPath` (setLocally); the
// new document's path. Throws invalid-argument for a non-collection path.
QCoro::Task<QString> addDocument(DocumentDatabase &database, const QString &collectionPath, Json data,
                                 RandomSource &random);

namespace cloudpath {
// The segments of a path; throws invalid-argument for an empty path or an
// empty segment.
QStringList segments(const QString &path);
// Checks that `path` names a document (an even number of segments) or a
// collection (an odd number); throws invalid-argument otherwise.
QStringList documentSegments(const QString &path);
QStringList collectionSegments(const QString &path);
}  // namespace cloudpath

// The checks every backend applies before a write, as the hosted service
// would refuse such a document: no list directly in a list, no field name
// that is empty, over 1,500 bytes or of the form __name__, and at most
// maxDocumentBytes in the service's size measure (the path counts toward it).
// Each is invalid-argument.
namespace documentcheck {
inline constexpr qint64 maxDocumentBytes = 1024 * 1024 - 4;
inline constexpr qsizetype maxFieldNameBytes = 1500;
void checkDocument(const QString &path, const Json &data);
qint64 documentSize(const QString &path, const Json &data);
// Numbers equal by value across kinds (3 and 3.0); NaN equals NaN. Any other
// value as JSON equality, lists and maps element by element.
bool sameValue(const Json &a, const Json &b);
}  // namespace documentcheck

namespace jsonmerge {
// `base` with `patch` merged in: maps key by key, any other value replaced.
Json deepMerge(Json base, const Json &patch);
// Sets each field of `fields`; a key "a.b" reaches into the map "a".
Json applyFieldUpdates(Json base, const Json &fields);
// `data` with its field transforms (FieldValue) replaced by their values
// over `stored` (null: none), at `now`. With `dottedKeys`, the top-level keys
// of `data` are field paths ("a.b"), as in an update.
Json resolveTransforms(Json data, const Json &stored, const QDateTime &now, bool dottedKeys);
}  // namespace jsonmerge

}  // namespace korvella
