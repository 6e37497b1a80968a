#pragma once

#include <QString>

#include <stdexcept>

namespace korvella {

enum class CloudErrorCode {
    unavailable,        // the service cannot be reached (offline, server-only read)
    permissionDenied,   // not signed in, or the record belongs to someone else
    notFound,           // an update of a document that does not exist
    invalidArgument,    // a malformed path or value
    deadlineExceeded,   // the service did not answer in time
    internal,           // the stored data is unreadable
    unauthenticated,    // the service refused the credential
    failedPrecondition, // the service is not set up for the request (a missing index)
    alreadyExists,
    resourceExhausted,  // a quota or rate limit
    aborted,
    unknown,
};
QString toString(CloudErrorCode code);

// A failure reported by a cloud service (document database, realtime
// database, remote config), whatever the backend behind it.
class CloudError : public std::runtime_error {
public:
    CloudError(CloudErrorCode code, const QString &message);
    CloudErrorCode code() const { return code_; }

private:
    CloudErrorCode code_;
};

// A local database file that cannot be opened, read or written.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const QString &message);
};

}  // namespace korvella
