#pragma once

#include "core/json.h"
#include "core/json_parse.h"
#include "platform/cloud/cloud_error.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvella {

// What the storage gateway needs of the app's local JSON document store:
// collections of map documents keyed by identifier.
class LocalDocumentStoreProtocol {
public:
    virtual ~LocalDocumentStoreProtocol() = default;

    // Every call with a document id throws InvalidRecordId for an id that
    // recordKey refuses: it would be read back as another document.

    // Replaces the whole document. `map` must be a map.
    virtual QCoro::Task<void> writeDocument(QString collection, QString id, Json map) = 0;
    // The same with the document given as the text jsonText writes for its
    // map (see domain/record_writer.h). A store that keeps documents as
    // text keeps this one as it is; by default the map is read back from it
    // and written. A text that is plainly no map's (by default: one that does
    // not parse as a map) throws StorageError.
    virtual QCoro::Task<void> writeDocumentText(QString collection, QString id, std::string text) {
        std::optional<Json> map = parseJsonObject(text);
        if (!map) throw StorageError(QStringLiteral("A document must be a map: %1/%2").arg(collection, id));
        co_await writeDocument(std::move(collection), std::move(id), std::move(*map));
    }
    // One document of a batch write: its place and the text writeDocumentText
    // would take for it.
    struct DocumentText {
        QString collection;
        QString id;
        std::string text;
    };
    // Writes every document of the batch (of any collections) in one
    // transaction: afterwards, and after a crash or a failure, either all of
    // them are stored or none. A later document replaces an earlier one of
    // the same place. Refuses the whole batch (StorageError, InvalidRecordId)
    // when one of them would be refused alone.
    virtual QCoro::Task<void> writeDocumentTexts(std::vector<DocumentText> documents) = 0;
    // The same with the text made by `makeText`. A store that can writes it
    // off the calling thread: `makeText` then runs on the store's writer
    // thread, so it reads only what no other thread changes. Such writes land
    // in call order, and each is either wholly stored or not at all, whatever
    // stops the process. By default the text is made and written here.
    using TextMaker = std::function<std::string()>;
    virtual QCoro::Task<void> writeDocumentTextFrom(QString collection, QString id, TextMaker makeText) {
        co_await writeDocumentText(std::move(collection), std::move(id), makeText());
    }
    // The document's map, or null when there is none (or it is unreadable,
    // which is logged).
    virtual QCoro::Task<Json> readDocument(QString collection, QString id) = 0;
    // Deleting a missing document does nothing.
    virtual QCoro::Task<void> deleteDocument(QString collection, QString id) = 0;
    // Every readable document of the collection, as one map from its path
    // ("/" + collection + "/" + id) to its map, in identifier order; null when
    // the collection holds none. Unreadable documents are skipped and logged.
    virtual QCoro::Task<Json> readCollection(QString collection) = 0;
    // Streams the collection: hands each readable document to `visit(id,
    // map)` as it is read, in identifier order, and drops it once `visit`
    // returns, so a load holds one document at a time, never the whole
    // collection's text or maps. Unreadable documents are skipped and logged.
    // The visits of one call follow each other without the task suspending
    // between them. A failed read throws after the documents before it were
    // visited: what was visited is then not the whole collection.
    using DocumentVisitor = std::function<void(const QString &id, Json map)>;
    virtual QCoro::Task<void> visitCollection(QString collection, DocumentVisitor visit) = 0;
    // The same, but a store that can read on a worker thread does so, over a
    // connection of its own, so the calling thread goes on meanwhile: `visit`
    // then runs on the worker and may only build plain data (no QObject,
    // nothing another thread touches while the read runs); the task completes
    // on the calling thread after the last visit. The store waits for a
    // running read when it is destroyed, ending it early: such a read throws
    // StorageError. By default the read runs as visitCollection's does.
    virtual QCoro::Task<void> visitCollectionOnWorker(QString collection, DocumentVisitor visit) {
        co_await visitCollection(std::move(collection), std::move(visit));
    }
    virtual QCoro::Task<void> deleteCollection(QString collection) = 0;
    // Deletes several collections in one transaction: all of them or none.
    virtual QCoro::Task<void> deleteCollections(QStringList collections) = 0;
    // Replaces the whole collection by `documents` (identifier and map), in
    // one transaction: afterwards it holds exactly these, and after a crash
    // or a failure either these or what it held before. Every map must be a
    // map; a later identifier replaces an earlier equal one.
    virtual QCoro::Task<void> replaceCollection(QString collection,
                                                std::vector<std::pair<QString, Json>> documents) = 0;
    // The names of the collections that hold at least one document.
    virtual QStringList collectionNames() = 0;

    // The identifier in a path of readCollection: the text after the last "/".
    static QString idFromPath(const QString &path) { return path.section(QLatin1Char('/'), -1); }
};

}  // namespace korvella
