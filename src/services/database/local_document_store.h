#pragma once

#include "core/json.h"
#include "platform/cloud/sqlite_connection.h"
#include "services/database/local_document_store_protocol.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QThreadPool>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace korvella {

// The app's local JSON document store: collections of map documents keyed by
// identifier, in one SQLite file. Every write is its own transaction and is
// on disk when the call returns, so a crash loses no finished write, and a
// read after a write sees it at once. Recently read documents are kept in
// memory (a bounded number of them), so reading one again is answered at once.
//
// writeDocumentTextFrom makes the text and writes it on a thread of the
// store's own, over a second connection to the file, and completes on the
// calling thread once the write is committed. Destroying the store waits for
// the write that thread has started; a write whose completion has not been
// delivered by then never completes.
class LocalDocumentStore : public LocalDocumentStoreProtocol {
public:
    // Throws StorageError naming the file when it cannot be opened.
    explicit LocalDocumentStore(const QString &filePath);
    ~LocalDocumentStore() override;

    QCoro::Task<void> writeDocument(QString collection, QString id, Json map) override;
    QCoro::Task<void> writeDocumentText(QString collection, QString id, std::string text) override;
    QCoro::Task<void> writeDocumentTexts(std::vector<DocumentText> documents) override;
    QCoro::Task<void> writeDocumentTextFrom(QString collection, QString id, TextMaker makeText) override;
    QCoro::Task<Json> readDocument(QString collection, QString id) override;
    QCoro::Task<void> deleteDocument(QString collection, QString id) override;
    QCoro::Task<Json> readCollection(QString collection) override;
    QCoro::Task<void> visitCollection(QString collection, DocumentVisitor visit) override;
    // Reads on a worker of the store's own, over a connection opened (and
    // closed) on that worker.
    QCoro::Task<void> visitCollectionOnWorker(QString collection, DocumentVisitor visit) override;
    QCoro::Task<void> deleteCollection(QString collection) override;
    QCoro::Task<void> deleteCollections(QStringList collections) override;
    QCoro::Task<void> replaceCollection(QString collection, std::vector<std::pair<QString, Json>> documents) override;
    QStringList collectionNames() override;

    const QString &filePath() const { return db_->filePath(); }
    // The open connection, for tests that bring the file into a failing
    // state (full, read-only, overwritten).
    SqliteConnection &connection() { return *db_; }

    // How many documents are kept in memory at most.
    static constexpr int memoryLimit = 256;
    int documentsInMemory() const { return inMemory_; }

private:
    struct WriterThread;

    void remember(const QString &collection, const QString &id, Json map);
    void forget(const QString &collection, const QString &id);
    void visitRows(const QString &collection, const DocumentVisitor &visit);
    void writeRow(const QString &collection, const QString &id, const Json &map);
    void writeRowText(const QString &collection, const QString &id, std::string_view text);

    std::unique_ptr<SqliteConnection> db_;
    std::unique_ptr<WriterThread> writer_;  // made on the first write that asks for it
    // The worker reads. Closing them (when the store goes, or the
    // application object if it goes first) ends a running read at its next
    // document and waits for it.
    struct Workers {
        QThreadPool pool;
        std::atomic<bool> closing{false};
        void close();
    };
    std::shared_ptr<Workers> workers_ = std::make_shared<Workers>();
    QHash<QString, QHash<QString, Json>> memory_;
    int inMemory_ = 0;
};

}  // namespace korvella
