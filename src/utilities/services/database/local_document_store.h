#pragma once

#include "core/json.h"
#include "platform/cloud/fault_injector.h"
#include "platform/cloud/sqlite_connection.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace korvella {

// The app's local JSON document store: collections of map documents keyed by
// identifier, in one SQLite file. Every write is its own transaction and is
// on disk when the call returns, so a crash loses no finished write, and a
// read after a write sees it at once. Recently read documents are kept in
// memory (a bounded number of them), so reading one again is answered at once.
class LocalDocumentStore {
public:
    // Throws StorageError naming the file when it cannot be opened.
    explicit LocalDocumentStore(const QString &filePath);
    ~LocalDocumentStore();

    // Every call with a document id throws InvalidRecordId for an id that
    // recordKey refuses: it would be read back as another document.

    // Replaces the whole document. `map` must be a map.
    QCoro::Task<void> writeDocument(QString collection, QString id, Json map);
    // The document's map, or null when there is none (or it is unreadable,
    // which is logged).
    QCoro::Task<Json> readDocument(QString collection, QString id);
    // Deleting a missing document does nothing.
    QCoro::Task<void> deleteDocument(QString collection, QString id);
    // Every readable document of the collection, as one map from its path
    // ("/" + collection + "/" + id) to its map, in identifier order; null when
    // the collection holds none. Unreadable documents are skipped and logged.
    QCoro::Task<Json> readCollection(QString collection);
    QCoro::Task<void> deleteCollection(QString collection);
    // Deletes several collections in one transaction: all of them or none.
    QCoro::Task<void> deleteCollections(QStringList collections);
    // Replaces the whole collection by `documents` (identifier and map), in
    // one transaction: afterwards it holds exactly these, and after a crash
    // or a failure either these or what it held before. Every map must be a
    // map; a later identifier replaces an earlier equal one.
    QCoro::Task<void> replaceCollection(QString collection, std::vector<std::pair<QString, Json>> documents);
    // The names of the collections that hold at least one document.
    QStringList collectionNames();

    const QString &filePath() const { return db_->filePath(); }
    FaultInjector &faults() { return faults_; }

    // The identifier in a path of readCollection: the text after the last "/".
    static QString idFromPath(const QString &path) { return path.section(QLatin1Char('/'), -1); }

    // How many documents are kept in memory at most.
    static constexpr int memoryLimit = 256;
    int documentsInMemory() const { return inMemory_; }

private:
    void remember(const QString &collection, const QString &id, Json map);
    void forget(const QString &collection, const QString &id);

    std::unique_ptr<SqliteConnection> db_;
    QHash<QString, QHash<QString, Json>> memory_;
    int inMemory_ = 0;
    FaultInjector faults_;
};

}  // namespace korvella
