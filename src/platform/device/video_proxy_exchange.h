#pragma once

#include "platform/device/hls_manifest_rewriter.h"
#include "platform/device/video_cache_store.h"
#include "platform/device/video_proxy_http.h"
#include "platform/device/video_upstream_reader.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QTcpSocket;

namespace korvella {

// The bytes a video proxy holds on their way: received from the host or
// read from the store and not yet handed to the client's socket, or queued
// in that socket. Every part that holds some reports its own share.
class VideoProxyBufferMeter {
public:
    void change(qint64 delta) {
        current_ += delta;
        if (current_ > peak_) peak_ = current_;
    }
    qint64 current() const { return current_; }
    qint64 peak() const { return peak_; }
    void resetPeak() { peak_ = current_; }

private:
    qint64 current_ = 0;
    qint64 peak_ = 0;
};

// What every exchange of one proxy shares. The store, network and meter
// belong to the proxy, which ends its exchanges before they go.
struct VideoProxyExchangeContext {
    VideoCacheStore *store = nullptr;
    QNetworkAccessManager *network = nullptr;
    VideoProxyBufferMeter *meter = nullptr;
    VideoUpstreamOptions upstream;
    // Most bytes queued to the client at once.
    qint64 sendBufferBytes = 32 * 1024;
    // Longest wait for the client to take queued bytes.
    std::chrono::milliseconds sendTimeout{20000};
    // Local addresses for the entries of a playlist.
    HlsManifestRewriter::Mapper localAddress;
    // Longest playlist line held while rewriting.
    qsizetype maxPlaylistLineBytes = 16 * 1024;
};

struct VideoProxyRequest {
    QUrl remote;
    bool headOnly = false;
    std::optional<ByteRangeRequest> range;
};

// One answer of the video caching proxy: the body comes from the store (in
// memory or its file) or streams from the video host, and goes to the
// client and, when it is a whole file from the host, into the store at the
// same time; it is never held whole. Reading follows the client: no more
// is read while the client's queue is full, and the host's answer waits in
// the reader's bounded buffer.
//
// A stored body answers a byte range with 206 (416 when it lies past the
// end). On a miss, a range is asked of the host as it is and not stored; a
// suffix range ("bytes=-n") is answered whole. Playlists are rewritten on
// the way (HlsManifestRewriter) and always answered whole, ending with the
// connection. Without a client, the exchange only stores the body (a
// pre-cache download).
//
// A failure before the answer's head passes on the host's refusal (4xx) or
// answers 502; after it, the client's connection is cut, so the client
// never takes a short body for a whole one, and nothing is stored.
class VideoProxyExchange : public QObject {
    Q_OBJECT
public:
    VideoProxyExchange(VideoProxyExchangeContext context, VideoProxyRequest request, QTcpSocket *client,
                       QObject *parent = nullptr);
    // Emits finished() when it was not yet.
    ~VideoProxyExchange() override;

    void start();
    // The whole answer reached the client; without a client, the body is
    // in the store.
    bool succeeded() const { return succeeded_; }

Q_SIGNALS:
    // Emitted once, from the event loop (or at the latest while the
    // exchange is destroyed).
    void finished();

private:
    enum class Source { none, memory, file, upstream };

    void serveStored(VideoCacheStore::Opened opened);
    void startUpstream();
    void onUpstreamHead();
    void onUpstreamFinished();
    void sendHead(int status, const QByteArray &fields);
    void respondStatus(int status, const QByteArray &fields = {});
    void pump();
    QByteArray readSource(qint64 maxBytes);
    bool sourceAtEnd() const;
    void endOfBody();
    void tryComplete();
    void abortExchange(const QString &why);
    // Ends the exchange; `cut` closes the client's connection at once.
    void finish(bool ok, bool cut = false);
    void updateMeter();
    bool isPlaylist(const QByteArray &contentType) const;

    VideoProxyExchangeContext context_;
    VideoProxyRequest request_;
    QPointer<QTcpSocket> client_;
    bool hasClient_;
    QTimer sendTimer_;

    Source source_ = Source::none;
    QByteArray memory_;
    std::unique_ptr<QFile> file_;
    qint64 position_ = 0;   // in memory_
    qint64 remaining_ = 0;  // of a stored body
    QPointer<VideoUpstreamReader> reader_;

    std::unique_ptr<VideoCacheStore::Writer> writer_;
    std::unique_ptr<HlsManifestRewriter> rewriter_;
    qint64 contentLength_ = -1;  // announced to the client, -1 when the body ends with the connection
    qint64 bodyBytes_ = 0;       // taken from the source
    bool headSent_ = false;
    bool bodyEnded_ = false;
    bool done_ = false;
    bool succeeded_ = false;
    bool stored_ = false;  // the body was committed to the store
    bool finishedEmitted_ = false;
    qint64 reported_ = 0;  // this exchange's share of the meter
};

}  // namespace korvella
