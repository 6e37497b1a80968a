#pragma once

// The realtime database of a cloud project, over the service's REST
// interface: `<database_url>/<path>.json` with the signed-in account's ID
// token in the `auth` parameter (the project's rules decide on it). Writes
// ask for no answer body; equality queries go through the service's index
// on the child, and their answer, a map in no order, is put in key order.
// Nobody signed in: every call is refused here and nothing is sent.

#include "core/clock.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/realtime_database.h"
#include "platform/cloud/rest/rest_cloud_options.h"
#include "platform/cloud/rest/rest_http.h"

#include <QUrl>

#include <chrono>
#include <memory>
#include <string_view>

namespace korvella {

struct RestRealtimeDatabaseOptions {
    Scheduler *scheduler = nullptr;  // appScheduler() when null: request time-outs
    std::chrono::milliseconds requestTimeout{30000};
};

class RestRealtimeDatabase : public RealtimeDatabase {
public:
    // `identity` outlives the database.
    RestRealtimeDatabase(RestCloudOptions project, const CloudIdentity &identity,
                         RestRealtimeDatabaseOptions options = {});
    ~RestRealtimeDatabase() override;

    QCoro::Task<Json> get(QString path) override;
    QCoro::Task<void> set(QString path, Json value) override;
    // The text goes to the service as it is.
    QCoro::Task<void> setText(QString path, std::string text) override;
    QCoro::Task<void> update(QString path, Json children) override;
    QCoro::Task<void> remove(QString path) override;
    QCoro::Task<Json> queryEqualTo(QString path, std::string child, Json value) override;
    QCoro::Task<void> visitEqualTo(QString path, std::string child, Json value, ChildVisitor visit) override;

    // The address of `path` (its segments checked: invalid-argument for a bad
    // key) with the query parameters `query`, already encoded, and `token`.
    QUrl nodeUrl(const QString &path, const QString &query, const QString &token) const;
    // The encoded parameters of an equality query: `orderBy` and `equalTo`,
    // each value JSON-encoded, then percent-encoded.
    static QString equalToQuery(const std::string &child, const Json &value);
    // Visits the members of a query answer's body in key order (the bytes
    // of the keys); null or {} visits nothing. Throws CloudError (internal)
    // for a body that is not JSON or whose top level is neither a map nor
    // null, and for a service error in it.
    static void visitAnswer(std::string_view body, const QString &path, const ChildVisitor &visit);

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace korvella
