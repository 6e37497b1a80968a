#include "utilities/services/database/local_document_store.h"

#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/json_members.h"
#include "utilities/services/database/record_key.h"

#include "core/serial_worker.h"

namespace korvella {

namespace {
const QString kWriteRow = QStringLiteral("INSERT OR REPLACE INTO documents (collection, id, data) VALUES (?, ?, ?)");

void logUnreadable(const QString &collection, const QString &id) {
    KorvellaLogger::log(QStringLiteral("Skipped the unreadable local document \"%1/%2\"").arg(collection, id),
                        EKorvellaLoggerLevels::warning);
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
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT NULL, "
                             "data TEXT NOT NULL, PRIMARY KEY (collection, id)) WITHOUT ROWID"));
}

LocalDocumentStore::~LocalDocumentStore() = default;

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
    const QString path = recordPath(collection, id);
    if (!map.is_object()) throw StorageError(QStringLiteral("A document must be a map: %1").arg(path));
    db_->transaction([&] { writeRow(collection, id, map); });
    // A document read earlier is kept current; a new one is not taken into
    // memory: the write is already in the file, where the next read finds it.
    if (auto c = memory_.find(collection); c != memory_.end()) {
        if (auto d = c->find(id); d != c->end()) *d = std::move(map);
    }
    co_return;
}

QCoro::Task<void> LocalDocumentStore::writeDocumentText(QString collection, QString id, std::string text) {
    const QString path = recordPath(collection, id);
    // The writers make the text of a map; anything else is refused before
    // it is stored, where no read would take it.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
        throw StorageError(QStringLiteral("A document must be a map: %1").arg(path));
    }
    db_->transaction([&] { writeRowText(collection, id, text); });
    // A copy read earlier is dropped: the next read takes the new text from the file.
    forget(collection, id);
    co_return;
}

QCoro::Task<void> LocalDocumentStore::writeDocumentTextFrom(QString collection, QString id, TextMaker makeText) {
    const QString path = recordPath(collection, id);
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
    recordPath(collection, id);  // refuses an id that would be read back as another document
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
    recordPath(collection, id);  // refuses an id that would be read back as another document
    db_->transaction([&] {
        db_->write(QStringLiteral("DELETE FROM documents WHERE collection = ? AND id = ?"), {collection, id});
    });
    forget(collection, id);
    co_return;
}

void LocalDocumentStore::visitRows(const QString &collection, const DocumentVisitor &visit) {
    db_->forEachRow(QStringLiteral("SELECT id, data FROM documents WHERE collection = ? ORDER BY id"), {collection},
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

QCoro::Task<void> LocalDocumentStore::deleteCollection(QString collection) {
    QStringList one{collection};
    co_await deleteCollections(std::move(one));
}

QCoro::Task<void> LocalDocumentStore::deleteCollections(QStringList collections) {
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
        if (!map.is_object()) {
            throw StorageError(QStringLiteral("A document must be a map: %1/%2").arg(collection, id));
        }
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
