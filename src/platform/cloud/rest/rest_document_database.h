#pragma once

// The document database of a cloud project, over the service's REST
// interface: reads, equality queries and atomic commits, each request with
// the signed-in account's ID token (the project's security rules decide on
// it). The service has no listen method over REST, so listeners poll.
//
// With a cache file, every write is first queued on disk for the signed-in
// account, in the same transaction as its effect on what that account reads;
// its task completes when the service acknowledges it and fails when the
// service refuses it (the effect is undone then). One sender commits the
// account's queue in order; while the service is out of reach it tries
// again after a back-off, and at once on retryPendingWrites() or a return to
// the foreground.

#include "core/clock.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/rest/rest_cloud_options.h"
#include "platform/cloud/rest/rest_http.h"

#include <chrono>
#include <memory>

namespace korvella {

struct RestDocumentDatabaseOptions {
    Scheduler *scheduler = nullptr;  // appScheduler() when null: polls and request time-outs
    std::chrono::milliseconds pollInterval{30000};
    std::chrono::milliseconds requestTimeout{30000};
    // The offline cache's SQLite file (one per project), which holds the
    // queue of writes made but not yet acknowledged too; empty: no cache,
    // every read goes to the service and every write is one awaited commit.
    QString cacheFile;
    // appClock() when null: the local view's server time stamps.
    const Clock *clock = nullptr;
    // A sender that cannot reach the service tries again after the first
    // delay, doubling up to the last.
    std::chrono::milliseconds firstRetryDelay{1000};
    std::chrono::milliseconds lastRetryDelay{60000};
};

class RestDocumentDatabase : public DocumentDatabase {
public:
    // `identity` outlives the database.
    RestDocumentDatabase(RestCloudOptions project, const CloudIdentity &identity,
                         RestDocumentDatabaseOptions options = {});
    ~RestDocumentDatabase() override;

    QCoro::Task<DocumentSnapshot> get(QString path, ReadSource source = ReadSource::serverOrCache) override;
    QCoro::Task<QuerySnapshot> query(DocumentQuery query, ReadSource source = ReadSource::serverOrCache) override;
    QCoro::Task<void> set(QString path, Json data, bool merge = false) override;
    QCoro::Task<void> update(QString path, Json fields) override;
    QCoro::Task<void> remove(QString path) override;
    QCoro::Task<void> commit(WriteBatch batch) override;
    // Done once the writes are queued (without a cache file: once the
    // service acknowledged them, as commit).
    QCoro::Task<void> commitLocally(WriteBatch batch) override;
    std::unique_ptr<ListenerRegistration> listen(QString path,
                                                 std::function<void(const DocumentSnapshot &)> onSnapshot,
                                                 std::function<void(const CloudError &)> onError = {}) override;
    std::unique_ptr<ListenerRegistration> listen(DocumentQuery query,
                                                 std::function<void(const QuerySnapshot &)> onSnapshot,
                                                 std::function<void(const CloudError &)> onError = {}) override;

    // While in the background no listener polls; coming back polls at once
    // and sends the queued writes.
    void setForeground(bool foreground);
    void clearCache() override;
    int pendingWriteCount(const QString &account) override;
    QCoro::Task<bool> waitForPendingWrites(std::chrono::milliseconds timeout) override;
    void discardPendingWrites(const QString &account) override;
    QCoro::Task<void> holdPendingWrites(const QString &account) override;
    void releasePendingWrites(const QString &account) override;
    // Sends the queued writes now instead of after the back-off: the network
    // came back, or an account signed in.
    void retryPendingWrites();

    // The service's JSON of a commit of `writes` (its "writes" list), as it
    // is sent; invalid-argument for a write the service would refuse.
    Json commitBody(const std::vector<DocumentWrite> &writes) const;
    // The service's JSON of a runQuery of `query`, and the address it goes to.
    Json queryBody(const DocumentQuery &query) const;
    QString queryUrl(const DocumentQuery &query) const;
    // The service's name of the document at `path`.
    QString documentName(const QString &path) const;

    struct Core;
    struct Target;

private:
    class Registration;
    QCoro::Task<void> send(std::vector<DocumentWrite> writes, bool untilQueued = false);
    std::unique_ptr<ListenerRegistration> addTarget(std::shared_ptr<Target> target);

    std::shared_ptr<Core> core_;
};

}  // namespace korvella
