#pragma once

// The REST document client's offline cache: one SQLite file per project,
// every row keyed by the account it was read for, so that one account never
// reads another's cached documents. It keeps the last server version of each
// document read or written and a tombstone for each document the service
// said was absent, and the account's durable queue of writes the service has
// not acknowledged yet. A document's local view is its server version with
// the account's queued writes for it applied in queue order.

#include "platform/cloud/document_database.h"
#include "platform/cloud/sqlite_connection.h"

#include <QString>

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvella {

class DocumentCache {
public:
    // What the cache knows of a document.
    enum class Known { never, absent, present };
    struct Entry {
        Known known = Known::never;
        Json data;  // the fields when present
        bool pending = false;  // a queued write made it what it is
    };
    // One write, or a whole batch, waiting for the service.
    struct Queued {
        qint64 sequence = 0;
        std::vector<DocumentWrite> writes;
        QDateTime at;  // when it was made: the local view's server time stamps
        // The server versions it was first sent against (a map of path to
        // fields or null); null when it was never sent.
        Json sentAgainst;
    };

    // Throws StorageError when the file cannot be opened.
    explicit DocumentCache(const QString &filePath);
    ~DocumentCache();

    Entry read(const QString &account, const QString &path);
    // Stores the server's version (none: a tombstone).
    void store(const QString &account, const QString &path, const std::optional<Json> &data);
    void forget(const QString &account, const QString &path);
    // The cached documents of the query's collection that match it, ordered
    // and limited as it asks.
    std::vector<DocumentSnapshot> query(const QString &account, const DocumentQuery &query);
    // A query's answer from the service: its documents stored; for a query
    // without a limit, the cached documents of the collection that match it
    // and are missing from the answer dropped.
    void storeAnswer(const QString &account, const DocumentQuery &query, const std::vector<DocumentSnapshot> &documents);
    // Every account's cached rows (the queue stays).
    void clear();

    // Appends `writes` to the account's queue; its sequence number.
    qint64 enqueue(const QString &account, const std::vector<DocumentWrite> &writes, const QDateTime &at);
    // The account's oldest queued entry. An entry that cannot be read is
    // logged, dropped and its sequence added to `dropped`.
    std::optional<Queued> nextQueued(const QString &account, std::vector<qint64> &dropped);
    void markSent(qint64 sequence, const Json &sentAgainst);
    void dequeue(qint64 sequence);
    int queuedCount(const QString &account);
    // The highest sequence queued for the account (0: none).
    qint64 lastQueued(const QString &account);
    // Whether anything of the account up to `sequence` is still queued.
    bool queuedUpTo(const QString &account, qint64 sequence);
    std::vector<qint64> queuedSequences(const QString &account);
    void discardQueue(const QString &account);

    // The document as the account sees it: the server version with the
    // queued writes on top.
    Entry localView(const QString &account, const QString &path);
    // The local views of `paths` and of every document of the query's
    // collection that a queued write touches, that match the query, ordered
    // and limited.
    std::vector<DocumentSnapshot> localQuery(const QString &account, const DocumentQuery &query,
                                             const std::vector<QString> &paths);
    // The paths of the collection's documents the cache holds.
    std::vector<QString> cachedPaths(const QString &account, const QString &collection);

    // A queue entry's stored text, and its reading (none for a text this
    // cache never wrote).
    static std::string queuedText(const std::vector<DocumentWrite> &writes, const QDateTime &at);
    static std::optional<Queued> readQueued(std::string_view text);

    // Runs `work` in one transaction on the file.
    void transaction(const std::function<void()> &work);

    // `entry` with `write` applied, made at `at`; `results` (field path in
    // the service's form → value) give transforms the service's values.
    static Entry applied(Entry entry, const DocumentWrite &write, const QDateTime &at, const Json &results = Json());

private:
    std::vector<Queued> queuedFor(const QString &account, const QString &path);
    std::unique_ptr<SqliteConnection> db_;
};

}  // namespace korvella
