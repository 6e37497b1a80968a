#include "utilities/services/database/local_document_store.h"

#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/json_members.h"
#include "utilities/services/database/record_key.h"

#include <qcoro/qcorofuture.h>

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace korvella {

namespace {
// The path of a document; refuses a collection or an id that would address
// another node.
QString documentPath(const QString &collection, const QString &id) {
    return recordPath(requireCollectionName(collection), id);
}

void logUnreadable(const QString &collection, const QString &id) {
    KorvellaLogger::log(QStringLiteral("Skipped the unreadable local document \"%1/%2\"").arg(collection, id),
                        EKorvellaLoggerLevels::warning);
}

// Hands each readable document of the collection, in identifier order, to `visit`.
void visitRowsOf(SqliteConnection &db, const QString &collection, const LocalDocumentStoreProtocol::DocumentVisitor &visit) {
    requireCollectionName(collection);
    db.forEachRow(QStringLiteral("SELECT id, data FROM documents WHERE collection = ? ORDER BY id"), {collection},
                  [&](const SqliteRow &row) {
                      const QString id = row.string(0);
                      auto document = parseJsonObject(row.text(1));
                      if (!document) {
                          logUnreadable(collection, id);
                          return;
                      }
                      visit(id, std::move(*document));
                  });
}
}  // namespace

LocalDocumentStore::LocalDocumentStore(const QString &filePath) : db_(std::make_unique<SqliteConnection>(filePath)) {
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT NULL, "
                             "data TEXT NOT NULL, PRIMARY KEY (collection, id)) WITHOUT ROWID"));
    // A store kept past the application object must not read on meanwhile:
    // what a worker's records use is gone once the process winds down.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QObject::connect(app, &QObject::destroyed, [workers = std::weak_ptr<Workers>(workers_)] {
            if (const auto w = workers.lock()) w->close();
        });
    }
}

void LocalDocumentStore::Workers::close() {
    closing.store(true);
    pool.waitForDone();
}

LocalDocumentStore::~LocalDocumentStore() { workers_->close(); }

void LocalDocumentStore::writeRow(const QString &collection, const QString &id, const Json &map) {
    writeRowText(collection, id, jsonText(map));
}

void LocalDocumentStore::writeRowText(const QString &collection, const QString &id, std::string_view text) {
    db_->write(QStringLiteral("INSERT OR REPLACE INTO documents (collection, id, data) VALUES (?, ?, ?)"),
               {collection, id, text});
}

void LocalDocumentStore::remember(const QString &collection, const QString &id, Json map) {
    const auto known = memory_.constFind(collection);
    if (known == memory_.constEnd() || !known->contains(id)) {
        // Full: start over rather than grow without bound. The database holds
        // every document, so a dropped one is only read again from there.
        if (inMemory_ >= memoryLimit) {
            memory_.clear();
            inMemory_ = 0;
        }
        ++inMemory_;
    }
    memory_[collection].insert(id, std::move(map));
}

void LocalDocumentStore::forget(const QString &collection, const QString &id) {
    if (auto c = memory_.find(collection); c != memory_.end() && c->remove(id)) --inMemory_;
}

QCoro::Task<void> LocalDocumentStore::writeDocument(QString collection, QString id, Json map) {
    const QString path = documentPath(collection, id);
    if (!map.is_object()) throw StorageError(QStringLiteral("A document must be a map: %1").arg(path));
    db_->transaction([&] { writeRow(collection, id, map); });
    // A document read earlier is kept current; a new one is not taken into
    // memory: the write is already in the file, where the next read finds it.
    if (auto c = memory_.find(collection); c != memory_.end()) {
        if (auto d = c->find(id); d != c->end()) *d = std::move(map);
    }
    co_return;
}

namespace {
// The writers make the text of a map; anything else is refused before it is
// stored, where no read would take it.
void checkMapText(const QString &collection, const QString &id, const std::string &text) {
    const QString path = documentPath(collection, id);
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
        throw StorageError(QStringLiteral("A document must be a map: %1").arg(path));
    }
}
}  // namespace

QCoro::Task<void> LocalDocumentStore::writeDocumentText(QString collection, QString id, std::string text) {
    checkMapText(collection, id, text);
    db_->transaction([&] { writeRowText(collection, id, text); });
    // A copy read earlier is dropped: the next read takes the new text from the file.
    forget(collection, id);
    co_return;
}

QCoro::Task<void> LocalDocumentStore::writeDocumentTexts(std::vector<DocumentText> documents) {
    for (const DocumentText &d : documents) checkMapText(d.collection, d.id, d.text);
    db_->transaction([&] {
        for (const DocumentText &d : documents) writeRowText(d.collection, d.id, d.text);
    });
    for (const DocumentText &d : documents) forget(d.collection, d.id);
    co_return;
}

QCoro::Task<Json> LocalDocumentStore::readDocument(QString collection, QString id) {
    documentPath(collection, id);  // refuses what would be read back as another document
    if (auto c = memory_.constFind(collection); c != memory_.constEnd()) {
        if (auto d = c->constFind(id); d != c->constEnd()) co_return *d;
    }
    bool found = false;
    std::optional<Json> document;
    db_->forEachRow(QStringLiteral("SELECT data FROM documents WHERE collection = ? AND id = ?"), {collection, id},
                    [&](const SqliteRow &row) {
                        found = true;
                        document = parseJsonObject(row.text(0));
                    });
    if (!found) co_return Json();
    if (!document) {
        logUnreadable(collection, id);
        co_return Json();
    }
    remember(collection, id, *document);
    co_return *document;
}

QCoro::Task<void> LocalDocumentStore::deleteDocument(QString collection, QString id) {
    documentPath(collection, id);  // refuses what would be read back as another document
    db_->transaction([&] {
        db_->write(QStringLiteral("DELETE FROM documents WHERE collection = ? AND id = ?"), {collection, id});
    });
    forget(collection, id);
    co_return;
}

void LocalDocumentStore::visitRows(const QString &collection, const DocumentVisitor &visit) {
    visitRowsOf(*db_, collection, visit);
}

QCoro::Task<Json> LocalDocumentStore::readCollection(QString collection) {
    Json documents = Json::object();
    visitRows(collection, [&](const QString &id, Json map) {
        appendNewMember(documents, (QLatin1Char('/') + collection + QLatin1Char('/') + id).toStdString(),
                        std::move(map));
    });
    co_return documents.empty() ? Json() : documents;
}

QCoro::Task<void> LocalDocumentStore::visitCollection(QString collection, DocumentVisitor visit) {
    visitRows(collection, visit);
    co_return;
}

QCoro::Task<void> LocalDocumentStore::visitCollectionOnWorker(QString collection, DocumentVisitor visit) {
    requireCollectionName(collection);
    // Everything the worker uses is its own copy; `visit` stays valid because
    // this task (and what it captured) waits until the worker has finished.
    QFuture<std::exception_ptr> reading = QtConcurrent::run(
        &workers_->pool,
        // The flag outlives the job: whoever ends the workers waits for it.
        [path = filePath(), collection, visit = std::move(visit), closing = &workers_->closing]() -> std::exception_ptr {
            try {
                // A connection is used only on the thread that opened it.
                SqliteConnection db(path);
                visitRowsOf(db, collection, [&](const QString &id, Json map) {
                    if (closing->load()) throw StorageError(QStringLiteral("The store closed during a read of %1").arg(collection));
                    visit(id, std::move(map));
                });
                return nullptr;
            } catch (...) {
                return std::current_exception();
            }
        });
    const std::exception_ptr error = co_await reading;
    if (error) std::rethrow_exception(error);
}

QCoro::Task<void> LocalDocumentStore::deleteCollection(QString collection) {
    QStringList one{collection};
    co_await deleteCollections(std::move(one));
}

QCoro::Task<void> LocalDocumentStore::deleteCollections(QStringList collections) {
    // All refused before any is deleted.
    for (const QString &collection : collections) requireCollectionName(collection);
    db_->transaction([&] {
        for (const QString &collection : collections) {
            db_->exec(QStringLiteral("DELETE FROM documents WHERE collection = ?"), {collection});
        }
    });
    for (const QString &collection : collections) {
        if (auto c = memory_.find(collection); c != memory_.end()) {
            inMemory_ -= int(c->size());
            memory_.erase(c);
        }
    }
    co_return;
}

QCoro::Task<void> LocalDocumentStore::replaceCollection(QString collection,
                                                       std::vector<std::pair<QString, Json>> documents) {
    for (const auto &[id, map] : documents) {
        const QString path = documentPath(collection, id);
        if (!map.is_object()) throw StorageError(QStringLiteral("A document must be a map: %1").arg(path));
    }
    db_->transaction([&] {
        db_->exec(QStringLiteral("DELETE FROM documents WHERE collection = ?"), {collection});
        for (const auto &[id, map] : documents) writeRow(collection, id, map);
    });
    if (auto c = memory_.find(collection); c != memory_.end()) {
        inMemory_ -= int(c->size());
        memory_.erase(c);
    }
    co_return;
}

QStringList LocalDocumentStore::collectionNames() {
    QStringList names;
    for (const auto &row : db_->select(QStringLiteral("SELECT DISTINCT collection FROM documents ORDER BY collection"))) {
        names.append(row[0].toString());
    }
    return names;
}

}  // namespace korvella
