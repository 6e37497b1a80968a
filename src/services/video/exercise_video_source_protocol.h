#pragma once

// What the exercise video player asks of the video service: the direct
// stream address of a quality, the caching proxy's address, and whether a
// stream's manifest exists.

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

namespace korvella {

class ExerciseVideoSourceProtocol {
public:
    virtual ~ExerciseVideoSourceProtocol() = default;
    // Empty when no video host is set.
    virtual QString getResolvedRemoteVideoUrl(const QString &exerciseKey, const QString &quality = QStringLiteral("720p")) = 0;
    // The proxy's address of the 720p stream, or the direct one when the
    // proxy cannot serve it; empty when no video host is set.
    virtual QString getCachedVideoUrl(const QString &exerciseKey) = 0;
    // True when the manifest answers, false when the host says it is missing
    // (403, 404), none when that is unknown.
    virtual QCoro::Task<std::optional<bool>> isRemoteVideoManifestAvailable(QString address) = 0;
};

}  // namespace korvella
