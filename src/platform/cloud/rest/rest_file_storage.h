#pragma once

// The file storage of a cloud project, over the endpoint its own client
// libraries use (`{storage}/v0/b/<bucket>/o`), which applies the project's
// storage rules to the signed-in account's ID token (`Authorization:
// Firebase <token>`). An upload is one multipart request: the object's JSON
// first, then the file's bytes, streamed from disk. The download address
// carries the object's download token.

#include "core/clock.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/file_storage.h"
#include "platform/cloud/rest/rest_cloud_options.h"
#include "platform/cloud/rest/rest_http.h"

#include <map>
#include <memory>

namespace korvella {

struct RestFileStorageOptions {
    Scheduler *scheduler = nullptr;  // appScheduler() when null: request time-outs
    std::chrono::milliseconds requestTimeout{30000};
};

class RestFileStorage : public FileStorage {
public:
    // `identity` outlives the storage.
    RestFileStorage(RestCloudOptions project, const CloudIdentity &identity, RestFileStorageOptions options = {});
    ~RestFileStorage() override;

    QCoro::Task<void> putFile(QString objectPath, QString localFile,
                              std::map<QString, QString> customMetadata = {}) override;
    // From this run's upload of the path; else from the object's resource,
    // as far as the rules let the account read it.
    QCoro::Task<QUrl> downloadUrl(QString objectPath) override;
    QCoro::Task<void> remove(QString objectPath) override;

    // The address of the object (its path's "/" as %2F), with `query`.
    QUrl objectUrl(const QString &objectPath, const QString &query = {}) const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace korvella
