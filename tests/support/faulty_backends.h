#pragma once

// Decorators over the storage backends' interfaces that consult a
// FaultInjector before each operation (failing it or holding it back) and then
// hand it to the real backend. Tests wrap a backend in one of these to reach
// the failure and time-out paths of the backend's callers.

#include "core/clock.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/realtime_database.h"
#include "platform/cloud/remote_config.h"
#include "support/fault_injector.h"
#include "services/database/local_document_store_protocol.h"

#include <memory>

namespace korvella::test {

// Operations: "get", "query" (the collection path), "set", "update", "delete"
// (one per write, a batch's included), and "commit" once more for a batch of
// any size but one.
class FaultyDocumentDatabase : public DocumentDatabase {
public:
    explicit FaultyDocumentDatabase(DocumentDatabase &backend) : backend_(backend) {}
    FaultInjector &faults() { return faults_; }

    QCoro::Task<DocumentSnapshot> get(QString path, ReadSource source = ReadSource::serverOrCache) override;
    QCoro::Task<QuerySnapshot> query(DocumentQuery query, ReadSource source = ReadSource::serverOrCache) override;
    QCoro::Task<void> set(QString path, Json data, bool merge = false) override;
    QCoro::Task<void> update(QString path, Json fields) override;
    QCoro::Task<void> remove(QString path) override;
    QCoro::Task<void> commit(WriteBatch batch) override;
    QCoro::Task<void> commitLocally(WriteBatch batch) override;
    // The queue's bookkeeping goes to the backend as it is.
    int pendingWriteCount(const QString &account) override { return backend_.pendingWriteCount(account); }
    QCoro::Task<bool> waitForPendingWrites(std::chrono::milliseconds timeout) override {
        return backend_.waitForPendingWrites(timeout);
    }
    void discardPendingWrites(const QString &account) override { backend_.discardPendingWrites(account); }
    QCoro::Task<void> holdPendingWrites(const QString &account) override { return backend_.holdPendingWrites(account); }
    void releasePendingWrites(const QString &account) override { backend_.releasePendingWrites(account); }
    void clearCache() override { backend_.clearCache(); }
    std::unique_ptr<ListenerRegistration> listen(QString path,
                                                 std::function<void(const DocumentSnapshot &)> onSnapshot,
                                                 std::function<void(const CloudError &)> onError = {}) override;
    std::unique_ptr<ListenerRegistration> listen(DocumentQuery query,
                                                 std::function<void(const QuerySnapshot &)> onSnapshot,
                                                 std::function<void(const CloudError &)> onError = {}) override;

private:
    QCoro::Task<void> admitBatch(const WriteBatch &batch);

    DocumentDatabase &backend_;
    FaultInjector faults_;
};

// Operations: "get", "query" (queryEqualTo and visitEqualTo), "set" (setText too; "delete" when the value is null or "{}"),
// "update", and "delete" for remove().
class FaultyRealtimeDatabase : public RealtimeDatabase {
public:
    explicit FaultyRealtimeDatabase(RealtimeDatabase &backend) : backend_(backend) {}
    FaultInjector &faults() { return faults_; }

    QCoro::Task<Json> get(QString path) override;
    QCoro::Task<void> set(QString path, Json value) override;
    QCoro::Task<void> setText(QString path, std::string text) override;
    QCoro::Task<void> update(QString path, Json children) override;
    QCoro::Task<void> remove(QString path) override;
    QCoro::Task<Json> queryEqualTo(QString path, std::string child, Json value) override;
    QCoro::Task<void> visitEqualTo(QString path, std::string child, Json value, ChildVisitor visit) override;

private:
    RealtimeDatabase &backend_;
    FaultInjector faults_;
};

// Operation: "fetch". A held-back fetch is a cloud that does not answer: it
// ends with deadline-exceeded once the fetch time-out set through this
// decorator passes on `scheduler`, as a real client's would.
class FaultyRemoteConfig : public RemoteConfig {
public:
    FaultyRemoteConfig(RemoteConfig &backend, Scheduler &scheduler) : backend_(backend), scheduler_(scheduler) {}
    FaultInjector &faults() { return faults_; }

    QCoro::Task<void> setDefaults(Json defaults) override;
    QCoro::Task<void> setConfigSettings(RemoteConfigSettings settings) override;
    QCoro::Task<bool> fetchAndActivate() override;
    Json value(const std::string &key) const override { return backend_.value(key); }

private:
    RemoteConfig &backend_;
    Scheduler &scheduler_;
    RemoteConfigSettings settings_;
    FaultInjector faults_;
};

// Operations: "get", "set" (writeDocumentText too, and one for each document
// of writeDocumentTexts, which fails as a whole before it reaches the store
// when one of them does), "delete" on "collection/id"; "query" (readCollection and visitCollection), "replace"
// and "delete" (once per collection) on a collection; "deliver" on a collection once a read on the worker has
// read it, before the caller resumes.
class FaultyLocalDocumentStore : public LocalDocumentStoreProtocol {
public:
    explicit FaultyLocalDocumentStore(LocalDocumentStoreProtocol &backend) : backend_(backend) {}
    ~FaultyLocalDocumentStore() override { *alive_ = false; }
    FaultInjector &faults() { return faults_; }

    QCoro::Task<void> writeDocument(QString collection, QString id, Json map) override;
    QCoro::Task<void> writeDocumentText(QString collection, QString id, std::string text) override;
    QCoro::Task<void> writeDocumentTexts(std::vector<DocumentText> documents) override;
    QCoro::Task<void> writeDocumentTextFrom(QString collection, QString id, TextMaker makeText) override;
    QCoro::Task<Json> readDocument(QString collection, QString id) override;
    QCoro::Task<void> deleteDocument(QString collection, QString id) override;
    QCoro::Task<Json> readCollection(QString collection) override;
    QCoro::Task<void> visitCollection(QString collection, DocumentVisitor visit) override;
    QCoro::Task<void> visitCollectionOnWorker(QString collection, DocumentVisitor visit) override;
    QCoro::Task<void> deleteCollection(QString collection) override;
    QCoro::Task<void> deleteCollections(QStringList collections) override;
    QCoro::Task<void> replaceCollection(QString collection, std::vector<std::pair<QString, Json>> documents) override;
    QStringList collectionNames() override { return backend_.collectionNames(); }

private:
    LocalDocumentStoreProtocol &backend_;
    FaultInjector faults_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvella::test
