#pragma once

#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/sqlite_connection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvella {

// The document database embedded on one SQLite file. Every request needs a
// signed-in user and reaches only that user's documents: a document under
// "users/{uid}/..." belongs to {uid}, any other document to the text in its
// "user_id" field. Reading another user's document, or writing one that would
// not belong to the writer, is permission-denied; queries return only the
// reader's documents. "Offline" (setOnline(false)) is simulated: server-only
// reads fail, other reads are answered as if from the cache.
class EmbeddedDocumentDatabase : public DocumentDatabase {
public:
    // Throws StorageError when the file cannot be opened.
    // `clock` (appClock() when null) tells when the owner's token expires and
    // gives server time stamps.
    EmbeddedDocumentDatabase(const QString &filePath, const CloudIdentity &identity, Clock *clock = nullptr);
    ~EmbeddedDocumentDatabase() override;

    QCoro::Task<DocumentSnapshot> get(QString path, ReadSource source = ReadSource::serverOrCache) override;
    QCoro::Task<QuerySnapshot> query(DocumentQuery query, ReadSource source = ReadSource::serverOrCache) override;
    QCoro::Task<void> set(QString path, Json data, bool merge = false) override;
    QCoro::Task<void> update(QString path, Json fields) override;
    QCoro::Task<void> remove(QString path) override;
    QCoro::Task<void> commit(WriteBatch batch) override;
    std::unique_ptr<ListenerRegistration> listen(QString path,
                                                 std::function<void(const DocumentSnapshot &)> onSnapshot,
                                                 std::function<void(const CloudError &)> onError = {}) override;
    std::unique_ptr<ListenerRegistration> listen(DocumentQuery query,
                                                 std::function<void(const QuerySnapshot &)> onSnapshot,
                                                 std::function<void(const CloudError &)> onError = {}) override;

    // Deletes every document of the signed-in account (the one its token
    // proves) and tells their listeners; how many. Permission-denied while
    // nobody is signed in.
    QCoro::Task<int> removeAllOfSignedInUser();

    void setOnline(bool online) { online_ = online; }
    bool isOnline() const { return online_; }

private:
    struct Listener;
    class Registration;
    using ListenerList = std::vector<std::shared_ptr<Listener>>;

    struct StoredDocument {
        QString owner;
        std::string text;
    };

    QString requireUser() const;
    std::optional<StoredDocument> readStored(const QString &path);
    void checkSource(ReadSource source) const;
    bool answeredFromCache(ReadSource source) const { return source == ReadSource::cache || !online_; }
    DocumentSnapshot readDocument(const QString &path, const QString &uid, bool fromCache);
    QuerySnapshot runQuery(const DocumentQuery &query, const QString &uid, bool fromCache);
    // The writes' data is moved into the stored documents.
    void applyWrites(std::vector<DocumentWrite> &writes);
    void applyWrite(DocumentWrite &write, const QString &uid);
    void write(std::vector<DocumentWrite> writes);
    void notify(const QStringList &changedPaths);
    void deliver(Listener &listener);

    std::unique_ptr<SqliteConnection> db_;
    // The signed-in user, verified once for a sign-in and token.
    VerifiedOwner owner_;
    Clock &clock_;  // the server's time of field transforms
    bool online_ = true;
    std::shared_ptr<ListenerList> listeners_;
};

}  // namespace korvella
