#pragma once

#include "core/async.h"
#include "platform/device/video_cache_store.h"
#include "platform/device/video_caching_proxy_protocol.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QTcpServer;
class QTcpSocket;

namespace korvella {

struct VideoCachingProxyOptions {
    // Scheme, host and port of the one video host the proxy serves.
    QUrl videoOrigin;
    // Where the disk cache lives (created 0700 when missing).
    QString cacheFolder;
    VideoCacheLimits limits;
    // Longest wait for the video host between two received bytes.
    std::chrono::milliseconds fetchTimeout{20000};
    // Largest body taken from the video host.
    qint64 maxResponseBytes = 64'000'000;
    // Files are downloaded from the video host in ranges of this size.
    qint64 downloadSegmentBytes = 2'000'000;
};

// A "Content-Range: bytes first-last/total" header; total -1 when the host
// gives "*".
struct ContentRange {
    qint64 first = 0;
    qint64 last = 0;
    qint64 total = -1;
};
// nullopt for a malformed header or one whose numbers contradict each other.
std::optional<ContentRange> parseContentRange(const QByteArray &header);

// A caching HTTP proxy for HLS streams on loopback (127.0.0.1 only). It serves
// one configured video host: the local address of a stream is the stream's
// path and query on the proxy's port, so relative playlist entries resolve
// through the proxy as well, and absolute ones on the video host are
// rewritten to it. Requests in absolute form and addresses on other hosts
// are refused: it is not an open proxy.
//
// Answers come from the store when it has them, else from the video host,
// and a successful answer is stored. Pre-cache requests wait in a queue that
// downloads one stream at a time.
class VideoCachingProxy : public QObject, public VideoCachingProxyProtocol {
    Q_OBJECT
public:
    using Options = VideoCachingProxyOptions;

    explicit VideoCachingProxy(Options options, QObject *parent = nullptr);
    ~VideoCachingProxy() override;

    // Listens on 127.0.0.1 on a free port. False when that fails.
    bool start();
    void stop();
    bool isRunning() const;
    quint16 port() const;

    // True for an address on the configured video host (same scheme, host
    // and port, no user information).
    bool isAllowed(const QUrl &address) const;

    // --- VideoCachingProxyProtocol ---
    QUrl localUrl(const QUrl &remote) override;
    void precache(const QUrl &remote, int segmentCount) override;
    void clearCache() override;
    qint64 cacheSize() override;
    int removeCorruptedEntries() override;

    int pendingPrecaches() const { return int(precacheQueue_.size()) + (precacheRunning_ ? 1 : 0); }
    VideoCacheStore &store() { return store_; }

Q_SIGNALS:
    // A queued pre-cache ended; `ok` is false when any part of it failed.
    void precacheFinished(const QUrl &remote, bool ok);

private:
    struct PrecacheJob {
        QUrl remote;
        int segmentCount = 1;
    };

    void onNewConnection();
    void handleRequest(QTcpSocket *socket, const QByteArray &head);
    GuardedTask serve(QPointer<QTcpSocket> socket, bool headOnly, QUrl remote);
    GuardedTask runPrecacheQueue();
    QByteArray rewriteManifest(const QByteArray &manifest, const QUrl &base) const;
    QUrl localUrlFor(const QUrl &remote) const;

    Options options_;
    VideoCacheStore store_;
    QTcpServer *server_ = nullptr;
    QNetworkAccessManager *network_ = nullptr;
    std::deque<PrecacheJob> precacheQueue_;
    bool precacheRunning_ = false;
};

}  // namespace korvella
