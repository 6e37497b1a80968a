#pragma once

#include <QUrl>

#include <stdexcept>

namespace korvella {

// The proxy refused an address (another host) or is not running.
class VideoProxyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the app needs of the local video caching proxy.
class VideoCachingProxyProtocol {
public:
    virtual ~VideoCachingProxyProtocol() = default;
    // The loopback address that serves `remote` through the cache. Throws
    // VideoProxyError for an address the proxy does not serve.
    virtual QUrl localUrl(const QUrl &remote) = 0;
    // Queues `remote`'s manifest and its first `segmentCount` segments for
    // download into the cache; returns at once. Throws VideoProxyError for an
    // address the proxy does not serve.
    virtual void precache(const QUrl &remote, int segmentCount) = 0;
    // Removes everything stored.
    virtual void clearCache() = 0;
    // Bytes the store takes on disk.
    virtual qint64 cacheSize() = 0;
    // Removes the stored entries that fail their integrity check; returns
    // how many went.
    virtual int removeCorruptedEntries() = 0;
};

}  // namespace korvella
