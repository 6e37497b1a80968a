#include "services/database/local_document_store.h"

#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/json_members.h"
#include "services/database/record_key.h"

#include "core/serial_worker.h"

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

// Updated in place: the row keeps its rowid, and so its place among its collection's rows.
const QString kWriteRow = QStringLiteral("INSERT INTO documents (collection, id, data) VALUES (?, ?, ?) "
                                         "ON CONFLICT (collection, id) DO UPDATE SET data = excluded.data");

void logUnreadable(const QString &collection, const QString &id) {
    KorvellaLogger::log(QStringLiteral("Skipped the unreadable local document \"%1/%2\"").arg(collection, id),
                        EKorvellaLoggerLevels::warning);
}

// The documents table: a rowid table, so that a document of up to about
// 4 kB lies whole on its page and is read in place, with the document's
// address as a unique key beside it. (Clustered on the address, a table keeps
// under a quarter of a page of each row on its page: a record of a few kB
// spilled onto overflow pages, and each read of it was copied out of them.)
QString createTableSql(const char *table) {
    return QLatin1String("CREATE TABLE ") + QLatin1String(table) +
           QLatin1String(" (collection TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL, UNIQUE (collection, id))");
}

// Whether the documents table is still clustered on its key, as files were
// written before the rowid table.
bool clusteredOnKey(SqliteConnection &db) {
    bool clustered = false;
    db.forEachRow(QStringLiteral("SELECT wr FROM pragma_table_list('documents') WHERE schema = 'main'"), {},
                  [&](const SqliteRow &row) { clustered = row.integer(0) != 0; });
    return clustered;
}

qint64 countRows(SqliteConnection &db, const QString &sql) {
    qint64 count = 0;
    db.forEachRow(sql, {}, [&](const SqliteRow &row) { count = row.integer(0); });
    return count;
}

// Moves a file's documents from the clustered table to the rowid table. One
// transaction builds the new table, copies every row, checks the count, drops
// the old table and gives the new one its name: a process killed at any point
// leaves the old table whole (and the move starts again at the next opening)
// or the new one whole.
void moveToRowidTable(SqliteConnection &db) {
    if (!clusteredOnKey(db)) return;
    qint64 moved = -1;
    db.transaction([&] {
        if (!clusteredOnKey(db)) return;  // another connection moved it meanwhile
        db.exec(QStringLiteral("DROP TABLE IF EXISTS documents_moving"));
        db.exec(createTableSql("documents_moving"));
        // In key order, so that a collection's rows lie together as before.
        db.exec(QStringLiteral("INSERT INTO documents_moving (collection, id, data) "
                               "SELECT collection, id, data FROM documents ORDER BY collection, id"));
        moved = countRows(db, QStringLiteral("SELECT count(*) FROM documents_moving"));
        const qint64 held = countRows(db, QStringLiteral("SELECT count(*) FROM documents"));
        if (moved != held) {
            throw StorageError(QStringLiteral("Database %1: moving the documents copied %2 of %3 rows")
                                   .arg(db.filePath())
                                   .arg(moved)
                                   .arg(held));
        }
        db.exec(QStringLiteral("DROP TABLE documents"));
        db.exec(QStringLiteral("ALTER TABLE documents_moving RENAME TO documents"));
    });
    if (moved < 0) return;
    KorvellaLogger::log(QStringLiteral("Moved %1 local documents to the rowid table").arg(moved),
                        EKorvellaLoggerLevels::info);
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
    db.releaseCache();
}
}  // namespace

// The writer thread and the connection that only its jobs touch.
struct LocalDocumentStore::WriterThread {
    QString filePath;
    std::unique_ptr<SqliteConnection> connection;
    SerialWorker worker;

    ~WriterThread() {
        worker.post([this] { connection.reset(); });
    }
};

LocalDocumentStore::LocalDocumentStore(const QString &filePath) : db_(std::make_unique<SqliteConnection>(filePath)) {
    moveToRowidTable(*db_);
    db_->exec(createTableSql("IF NOT EXISTS documents"));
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
    db_->write(kWriteRow, {collection, id, text});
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

QCoro::Task<void> LocalDocumentStore::writeDocumentTextFrom(QString collection, QString id, TextMaker makeText) {
    const QString path = documentPath(collection, id);
    if (!writer_) {
        writer_ = std::make_unique<WriterThread>();
        writer_->filePath = db_->filePath();
    }
    forget(collection, id);
    WriterThread *writer = writer_.get();
    std::function<void()> write = [writer, collection, id, path, makeText = std::move(makeText)] {
        const std::string text = makeText();
        if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
            throw StorageError(QStringLiteral("A document must be a map: %1").arg(path));
        }
        if (!writer->connection) writer->connection = std::make_unique<SqliteConnection>(writer->filePath);
        SqliteConnection &db = *writer->connection;
        db.transaction([&] { db.write(kWriteRow, {collection, id, std::string_view(text)}); });
    };
    co_await writer->worker.run(std::move(write));
    // A read while the write ran may have taken the old text into memory.
    forget(collection, id);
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
