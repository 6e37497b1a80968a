#pragma once

// The REST document client's offline cache: one SQLite file per project,
// every row keyed by the account it was read for, so that one account never
// reads another's cached documents. It keeps the last server version of each
// document read or written and a tombstone for each document the service
// said was absent.

#include "platform/cloud/document_database.h"
#include "platform/cloud/sqlite_connection.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class DocumentCache {
public:
    // What the cache knows of a document.
    enum class Known { never, absent, present };
    struct Entry {
        Known known = Known::never;
        Json data;  // the fields when present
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
    // Every account's rows.
    void clear();

private:
    std::unique_ptr<SqliteConnection> db_;
};

}  // namespace korvella
