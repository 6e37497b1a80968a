#pragma once

#include "core/async.h"
#include "platform/device/video_cache_store.h"
#include "platform/device/video_caching_proxy_protocol.h"
#include "platform/device/video_proxy_exchange.h"
#include "platform/device/video_proxy_http.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <chrono>
#include <deque>
#include <list>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QTcpServer;
class QTcpSocket;
class QTimer;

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

    // A connection's whole request head must arrive within this time.
    std::chrono::milliseconds headTimeout{5000};
    // Longest a client may leave answer bytes untaken.
    std::chrono::milliseconds sendTimeout{20000};
    // Open connections. One more takes the place of the connection that has
    // waited longest for its head, which is answered 503 and closed; when
    // every connection has a request on its way, the new one is.
    int maxConnections = 32;
    // Requests being answered; one more is answered 503.
    int maxRequestsInFlight = 16;
    // Bytes one answer holds at most on its way: half waiting from the
    // host, half queued to the client. The proxy's answers together hold
    // at most this times (maxRequestsInFlight + 1, the pre-cache download).
    qint64 chunkBytes = 64 * 1024;
    // After a failed accept (no descriptors left), accepting pauses for
    // the first delay, doubling up to the second while it keeps failing.
    std::chrono::milliseconds acceptRetryFirst{100};
    std::chrono::milliseconds acceptRetryLongest{5000};
};

// A caching HTTP proxy for HLS streams on loopback (127.0.0.1 only). It serves
// one configured video host. The local address of a stream is a random
// access token of this run followed by the stream's path and query, on the
// proxy's port: requests without the token (other local processes, pages
// that guess the port) are refused, relative playlist entries resolve
// through the proxy with the token, and entries that name the video host
// absolutely or from the root are rewritten to it. Requests in absolute
// form, for other hosts, with another Host field or with dot segments are
// refused: it is not an open proxy.
//
// Answers come from the store when it has them, else stream from the video
// host (VideoProxyExchange) and a whole file is stored as it passes. Byte
// ranges are answered with 206. What one connection may take is bounded: a
// head of 16 KiB within headTimeout, one request, and answers that wait
// for the client; connections and requests in flight are capped, and
// connections without a request give way to new ones. A failed accept
// backs off. Pre-cache requests wait in a queue that downloads one stream
// at a time.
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

    // What the proxy holds now.
    int openConnections() const { return int(counted_.size()); }
    int requestsInFlight() const { return requestsInFlight_; }
    // Bytes of request heads and answers held on their way (see
    // VideoProxyBufferMeter), now and at most since the start or the last
    // reset.
    qint64 bufferedBytes() const { return meter_.current(); }
    qint64 peakBufferedBytes() const { return meter_.peak(); }
    void resetPeakBufferedBytes() { meter_.resetPeak(); }
    // Accepts that failed (no descriptors left) since the start.
    int acceptFailures() const { return acceptFailures_; }

Q_SIGNALS:
    // A queued pre-cache ended; `ok` is false when any part of it failed.
    void precacheFinished(const QUrl &remote, bool ok);

private:
    struct PrecacheJob {
        QUrl remote;
        int segmentCount = 1;
    };

    void onNewConnection();
    void onAcceptError(QAbstractSocket::SocketError error);
    struct WaitingConnection;
    void readHead(QTcpSocket *socket);
    void stopWaiting(WaitingConnection &connection);
    // Starts the answer to `head`; else the status it is refused with.
    int handleRequest(QTcpSocket *socket, const QByteArray &head);
    // Answers a waiting connection `status`. Then, as the client may still
    // be sending, what it sends is read and dropped until it closes (so the
    // answer is not lost to a reset), for the head's time at most.
    void refuseWaiting(WaitingConnection &connection, int status);
    void answerAndClose(QTcpSocket *socket, int status);
    void closeAfterAnswer(QTcpSocket *socket);
    bool isOwnHostField(const QByteArray &host) const;
    VideoProxyExchange *startExchange(VideoProxyRequest request, QTcpSocket *client);
    GuardedTask runPrecacheQueue();
    QUrl localUrlFor(const QUrl &remote) const;

    Options options_;
    QByteArray accessToken_;
    VideoCacheStore store_;
    VideoProxyBufferMeter meter_;
    QTcpServer *server_ = nullptr;
    QNetworkAccessManager *network_ = nullptr;
    QTimer *acceptRetry_ = nullptr;
    std::chrono::milliseconds acceptDelay_;
    int acceptFailures_ = 0;
    // The connections that count against the cap, and those of them with no
    // request on its way (reading their head, or refused and lingering),
    // oldest first: the first to make room for a new connection.
    QSet<QObject *> counted_;
    std::list<std::shared_ptr<WaitingConnection>> waiting_;
    int requestsInFlight_ = 0;
    std::deque<PrecacheJob> precacheQueue_;
    bool precacheRunning_ = false;
    bool stopping_ = false;
};

}  // namespace korvella
