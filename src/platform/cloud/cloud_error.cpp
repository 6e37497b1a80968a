#include "platform/cloud/cloud_error.h"

namespace korvella {

QString toString(CloudErrorCode code) {
    switch (code) {
    case CloudErrorCode::unavailable: return QStringLiteral("unavailable");
    case CloudErrorCode::permissionDenied: return QStringLiteral("permission-denied");
    case CloudErrorCode::notFound: return QStringLiteral("not-found");
    case CloudErrorCode::invalidArgument: return QStringLiteral("invalid-argument");
    case CloudErrorCode::deadlineExceeded: return QStringLiteral("deadline-exceeded");
    case CloudErrorCode::internal: return QStringLiteral("internal");
    case CloudErrorCode::unauthenticated: return QStringLiteral("unauthenticated");
    case CloudErrorCode::failedPrecondition: return QStringLiteral("failed-precondition");
    case CloudErrorCode::alreadyExists: return QStringLiteral("already-exists");
    case CloudErrorCode::resourceExhausted: return QStringLiteral("resource-exhausted");
    case CloudErrorCode::aborted: return QStringLiteral("aborted");
    case CloudErrorCode::unknown: return QStringLiteral("unknown");
    }
    return QStringLiteral("unknown");
}

CloudError::CloudError(CloudErrorCode code, const QString &message)
    : std::runtime_error(QStringLiteral("[%1] %2").arg(toString(code), message).toStdString()), code_(code) {}

StorageError::StorageError(const QString &message) : std::runtime_error(message.toStdString()) {}

}  // namespace korvella
