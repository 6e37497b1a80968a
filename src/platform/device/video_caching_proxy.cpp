#include "platform/device/video_caching_proxy.h"

#include "core/korvella_logger.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

#include <algorithm>
#include <array>
#include <coroutine>
#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcVideoProxy, "korvella.video.proxy")

namespace korvella {

namespace {

constexpr qsizetype maxProxyRequestHead = 16 * 1024;
// A playlist the pre-cache queue reads whole to find its entries.
constexpr qint64 maxPrecachePlaylistBytes = 1'000'000;

// 128 random bits from the system's generator, as hex.
QByteArray newProxyAccessToken() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char *>(words.data()), int(sizeof(words))).toHex();
}

// Compares a secret without an early exit, so the time taken does not tell
// how much of a guess was right.
bool sameProxySecret(QByteArrayView given, QByteArrayView secret) {
    if (given.size() != secret.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ secret[i]);
    return difference == 0;
}

// Ends the sending half of the connection (the client reads the end of the
// answer) while it may still send. False where the system cannot.
bool shutDownSending(QTcpSocket *socket) {
#ifdef Q_OS_UNIX
    return ::shutdown(int(socket->socketDescriptor()), SHUT_WR) == 0;
#else
    Q_UNUSED(socket);
    return false;
#endif
}

// "." and ".." segments, also percent-encoded: a player never sends them,
// and they could walk out of the token's prefix.
bool hasDotSegment(QByteArrayView path) {
    for (const QByteArray &segment : path.toByteArray().split('/')) {
        const QByteArray decoded = QByteArray::fromPercentEncoding(segment);
        if (decoded == "." || decoded == "..") return true;
    }
    return false;
}

// Waits for an exchange to end. It resumes from the exchange's finished(),
// which comes at the latest while the exchange is destroyed, so a pre-cache
// that waits when the proxy goes is ended rather than left suspended.
class VideoExchangeEnd {
public:
    explicit VideoExchangeEnd(VideoProxyExchange *exchange) : exchange_(exchange) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) {
        connection_ = QObject::connect(exchange_, &VideoProxyExchange::finished, exchange_, [this, waiting] {
            QObject::disconnect(connection_);  // before the frame that holds it may go
            waiting.resume();
        });
    }
    void await_resume() const noexcept {}

private:
    VideoProxyExchange *exchange_;
    QMetaObject::Connection connection_;
};

// A media or master playlist, with its entries resolved against its address.
struct HlsPlaylist {
    std::vector<QUrl> variants;  // of a master playlist
    std::optional<QUrl> initialisation;  // the map of fragmented MP4 streams
    std::vector<QUrl> segments;
};

HlsPlaylist parseHlsPlaylist(const QByteArray &text, const QUrl &base) {
    static const QRegularExpression uriAttribute(QStringLiteral("URI=\"([^\"]*)\""));
    HlsPlaylist playlist;
    bool nextIsVariant = false;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty()) continue;
        if (line.startsWith(QLatin1Char('#'))) {
            if (line.startsWith(QLatin1String("#EXT-X-STREAM-INF"))) nextIsVariant = true;
            if (line.startsWith(QLatin1String("#EXT-X-MAP"))) {
                const auto m = uriAttribute.match(line);
                if (m.hasMatch() && !playlist.initialisation)
                    playlist.initialisation = base.resolved(QUrl(m.captured(1)));
            }
            continue;
        }
        const QUrl entry = base.resolved(QUrl(line));
        (nextIsVariant ? playlist.variants : playlist.segments).push_back(entry);
        nextIsVariant = false;
    }
    return playlist;
}

}  // namespace

VideoCachingProxy::VideoCachingProxy(Options options, QObject *parent)
    : QObject(parent), options_(std::move(options)), accessToken_(newProxyAccessToken()),
      store_(options_.cacheFolder, options_.limits), server_(new QTcpServer(this)),
      network_(new QNetworkAccessManager(this)), acceptRetry_(new QTimer(this)),
      acceptDelay_(options_.acceptRetryFirst) {
    connect(server_, &QTcpServer::newConnection, this, &VideoCachingProxy::onNewConnection);
    connect(server_, &QTcpServer::acceptError, this, &VideoCachingProxy::onAcceptError);
    acceptRetry_->setSingleShot(true);
    connect(acceptRetry_, &QTimer::timeout, this, [this] {
        if (server_->isListening()) server_->resumeAccepting();
    });
}

VideoCachingProxy::~VideoCachingProxy() {
    // The answers on their way go first, while the store and the meter they
    // use still exist; the pre-cache queue, woken by their end, stops.
    stopping_ = true;
    server_->close();
    for (VideoProxyExchange *exchange : findChildren<VideoProxyExchange *>(Qt::FindDirectChildrenOnly)) {
        exchange->disconnect(this);
        delete exchange;
    }
}

bool VideoCachingProxy::start() {
    if (server_->isListening()) return true;
    if (!server_->listen(QHostAddress::LocalHost, 0)) {
        KorvellaLogger::log(lcVideoProxy(), QStringLiteral("video proxy could not listen: ") + server_->errorString(),
                            EKorvellaLoggerLevels::warning);
        return false;
    }
    return true;
}

void VideoCachingProxy::stop() {
    acceptRetry_->stop();
    server_->close();
}

bool VideoCachingProxy::isRunning() const { return server_->isListening(); }

quint16 VideoCachingProxy::port() const { return server_->serverPort(); }

bool VideoCachingProxy::isAllowed(const QUrl &address) const {
    const QUrl &origin = options_.videoOrigin;
    if (!address.isValid() || !origin.isValid() || !address.userInfo().isEmpty()) return false;
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
    if (scheme != origin.scheme().toLower()) return false;
    if (address.host().compare(origin.host(), Qt::CaseInsensitive) != 0 || address.host().isEmpty()) return false;
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return address.port(defaultPort) == origin.port(defaultPort);
}

QUrl VideoCachingProxy::localUrlFor(const QUrl &remote) const {
    QUrl local;
    local.setScheme(QStringLiteral("http"));
    local.setHost(QStringLiteral("127.0.0.1"));
    local.setPort(port());
    QString path = remote.path(QUrl::FullyEncoded);
    if (path.isEmpty()) path = QStringLiteral("/");
    local.setPath(QLatin1Char('/') + QString::fromLatin1(accessToken_) + path, QUrl::StrictMode);
    if (remote.hasQuery()) local.setQuery(remote.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return local;
}

QUrl VideoCachingProxy::localUrl(const QUrl &remote) {
    if (!isAllowed(remote)) throw VideoProxyError("the video proxy serves only the configured video host");
    if (!isRunning()) throw VideoProxyError("the video proxy is not running");
    return localUrlFor(remote);
}

void VideoCachingProxy::precache(const QUrl &remote, int segmentCount) {
    if (!isAllowed(remote)) throw VideoProxyError("the video proxy serves only the configured video host");
    precacheQueue_.push_back({remote, qMax(0, segmentCount)});
    if (!precacheRunning_) runGuarded(this, QStringLiteral("VideoCachingProxy.precache"), &VideoCachingProxy::runPrecacheQueue);
}

void VideoCachingProxy::clearCache() { store_.clear(); }

qint64 VideoCachingProxy::cacheSize() { return store_.diskUsage(); }

int VideoCachingProxy::removeCorruptedEntries() { return store_.removeCorrupted(); }

// A counted connection without a request on its way: still reading its
// head, or refused and lingering until its client closes.
struct VideoCachingProxy::WaitingConnection {
    QTcpSocket *socket = nullptr;
    QByteArray buffer;
    QTimer *deadline = nullptr;  // for the head, then for the lingering
    bool lingering = false;
};

void VideoCachingProxy::onNewConnection() {
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        acceptDelay_ = options_.acceptRetryFirst;  // accepting works again
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (int(counted_.size()) >= options_.maxConnections) {
            if (waiting_.empty()) {  // every connection has a request on its way
                answerAndClose(socket, 503);
                continue;
            }
            // The connection that has waited longest makes room: idle and
            // refused connections cannot keep a player out.
            const std::shared_ptr<WaitingConnection> oldest = waiting_.front();
            stopWaiting(*oldest);
            counted_.remove(oldest->socket);
            if (oldest->lingering) {
                oldest->socket->abort();
                oldest->socket->deleteLater();
            } else {
                answerAndClose(oldest->socket, 503);
            }
        }
        counted_.insert(socket);
        connect(socket, &QObject::destroyed, this, [this](QObject *gone) { counted_.remove(gone); });
        readHead(socket);
    }
}

void VideoCachingProxy::onAcceptError(QAbstractSocket::SocketError) {
    // Qt pauses accepting after such a failure and never resumes by itself;
    // the connection waits in the system's queue until a retry takes it.
    ++acceptFailures_;
    server_->pauseAccepting();
    KorvellaLogger::log(lcVideoProxy(),
                        QStringLiteral("video proxy could not accept a connection (%1); retrying in %2 ms")
                            .arg(server_->errorString())
                            .arg(acceptDelay_.count()),
                        EKorvellaLoggerLevels::warning);
    acceptRetry_->start(acceptDelay_);
    acceptDelay_ = std::min(acceptDelay_ * 2, options_.acceptRetryLongest);
}

void VideoCachingProxy::stopWaiting(WaitingConnection &connection) {
    auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto &w) { return w.get() == &connection; });
    if (it == waiting_.end()) return;
    meter_.change(-connection.buffer.size());
    connection.buffer.clear();
    connection.deadline->stop();
    waiting_.erase(it);
}

void VideoCachingProxy::readHead(QTcpSocket *socket) {
    auto waiting = std::make_shared<WaitingConnection>();
    waiting->socket = socket;
    waiting->deadline = new QTimer(socket);
    waiting->deadline->setSingleShot(true);
    waiting_.push_back(waiting);
    socket->setReadBufferSize(maxProxyRequestHead);
    connect(waiting->deadline, &QTimer::timeout, this, [this, waiting] {
        if (!waiting->lingering) {
            refuseWaiting(*waiting, 408);
            return;
        }
        stopWaiting(*waiting);
        waiting->socket->abort();
        waiting->socket->deleteLater();
    });
    waiting->deadline->start(options_.headTimeout);
    // What is still counted goes with the socket.
    connect(socket, &QObject::destroyed, this, [this, waiting] { stopWaiting(*waiting); });
    connect(socket, &QTcpSocket::readyRead, this, [this, waiting] {
        QTcpSocket *socket = waiting->socket;
        const bool reading = !waiting->lingering &&
                             std::any_of(waiting_.begin(), waiting_.end(), [&](const auto &w) { return w == waiting; });
        if (!reading) {
            socket->readAll();  // one request per connection: the rest is dropped
            return;
        }
        const QByteArray more = socket->read(maxProxyRequestHead + 4 - waiting->buffer.size());
        meter_.change(more.size());
        waiting->buffer += more;
        const qsizetype end = waiting->buffer.indexOf("\r\n\r\n");
        if (end < 0 || end > maxProxyRequestHead) {
            if (waiting->buffer.size() > maxProxyRequestHead) refuseWaiting(*waiting, 431);
            return;
        }
        const QByteArray head = waiting->buffer.left(end);
        meter_.change(-waiting->buffer.size());
        waiting->buffer.clear();
        if (const int refusal = handleRequest(socket, head)) {
            refuseWaiting(*waiting, refusal);
        } else {
            stopWaiting(*waiting);
        }
    });
}

bool VideoCachingProxy::isOwnHostField(const QByteArray &host) const {
    const QByteArray port = ':' + QByteArray::number(this->port());
    const QByteArray name = host.toLower();
    return name == "127.0.0.1" + port || name == "localhost" + port;
}

int VideoCachingProxy::handleRequest(QTcpSocket *socket, const QByteArray &head) {
    const std::optional<ProxyRequestHead> request = parseProxyRequestHead(head);
    if (!request) return 400;
    const bool headOnly = request->method == "HEAD";
    if (request->method != "GET" && !headOnly) return 405;
    // Only origin-form targets ("/token/path?query"): a request naming another
    // host ("GET http://elsewhere/ ...", "CONNECT") is refused.
    const QByteArray &target = request->target;
    if (!target.startsWith('/') || target.startsWith("//")) return 400;
    // A request that names another host (a page whose name was pointed at
    // 127.0.0.1) is not the player's.
    const std::optional<QByteArray> host = request->field("host");
    if (!host && request->version == "HTTP/1.1") return 400;
    if (host && !isOwnHostField(*host)) return 403;
    const qsizetype tokenEnd = target.indexOf('/', 1);
    if (tokenEnd < 0 || !sameProxySecret(QByteArrayView(target).sliced(1, tokenEnd - 1), accessToken_)) return 403;
    const QByteArray rest = target.mid(tokenEnd);
    const qsizetype q = rest.indexOf('?');
    const QByteArray path = q < 0 ? rest : rest.left(q);
    if (path.startsWith("//") || hasDotSegment(path)) return 400;
    QUrl remote = options_.videoOrigin.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    remote.setPath(QString::fromLatin1(path), QUrl::StrictMode);
    if (q >= 0) remote.setQuery(QString::fromLatin1(rest.mid(q + 1)), QUrl::StrictMode);
    if (!remote.isValid() || !isAllowed(remote)) return 400;
    if (requestsInFlight_ >= options_.maxRequestsInFlight) return 503;

    std::optional<ByteRangeRequest> range;
    if (const auto field = request->field("range")) range = parseRangeHeader(*field);
    startExchange(VideoProxyRequest{remote, headOnly, range}, socket);
    return 0;
}

namespace {

void writeProxyRefusal(QTcpSocket *socket, int status) {
    QByteArray answer = proxyStatusLine(status) + "Content-Length: 0\r\n";
    if (status == 503) answer += "Retry-After: 1\r\n";
    socket->write(answer + "Connection: close\r\n\r\n");
    socket->flush();
}

}  // namespace

void VideoCachingProxy::refuseWaiting(WaitingConnection &connection, int status) {
    meter_.change(-connection.buffer.size());
    connection.buffer.clear();
    QTcpSocket *socket = connection.socket;
    writeProxyRefusal(socket, status);
    if (socket->bytesToWrite() == 0 && shutDownSending(socket)) {
        // The client may still be sending (a head too long): closing now
        // would reset the connection and lose the answer. What it sends is
        // dropped until it closes, for a while at most; meanwhile a new
        // connection may take its place.
        connection.lingering = true;
        connection.deadline->start(options_.headTimeout);
        return;
    }
    stopWaiting(connection);
    closeAfterAnswer(socket);
}

void VideoCachingProxy::answerAndClose(QTcpSocket *socket, int status) {
    writeProxyRefusal(socket, status);
    closeAfterAnswer(socket);
}

void VideoCachingProxy::closeAfterAnswer(QTcpSocket *socket) {
    socket->disconnectFromHost();  // after the answer is written
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    // A client that never takes the answer does not keep the connection.
    QTimer::singleShot(options_.sendTimeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

VideoProxyExchange *VideoCachingProxy::startExchange(VideoProxyRequest request, QTcpSocket *client) {
    VideoProxyExchangeContext context;
    context.store = &store_;
    context.network = network_;
    context.meter = &meter_;
    // Half the chunk for the host's bytes: Qt stops reading from the host
    // once what waits unread passes the read buffer's size, and one read
    // takes at most that size, so it holds up to twice the size it is given.
    context.upstream = VideoUpstreamOptions{options_.fetchTimeout, options_.downloadSegmentBytes,
                                            std::max<qint64>(options_.chunkBytes / 4, 1), options_.maxResponseBytes};
    context.sendBufferBytes = std::max<qint64>(options_.chunkBytes / 2, 1);
    context.sendTimeout = options_.sendTimeout;
    context.maxPlaylistLineBytes = std::max<qint64>(options_.chunkBytes / 4, 1024);
    context.localAddress = [this](const QUrl &resolved) -> std::optional<QByteArray> {
        if (!isAllowed(resolved)) return std::nullopt;  // not the proxy's to serve
        return localUrlFor(resolved).toEncoded();
    };
    auto *exchange = new VideoProxyExchange(std::move(context), std::move(request), client, this);
    if (client) {
        ++requestsInFlight_;
        connect(exchange, &VideoProxyExchange::finished, this, [this, exchange] {
            --requestsInFlight_;
            exchange->deleteLater();
        });
    }
    exchange->start();
    return exchange;
}

GuardedTask VideoCachingProxy::runPrecacheQueue() {
    precacheRunning_ = true;
    while (!precacheQueue_.empty()) {
        const PrecacheJob job = precacheQueue_.front();
        precacheQueue_.pop_front();
        QString failure;
        // The playlist first (a master playlist leads to its first variant,
        // up to three deep), then the first segments of the media playlist,
        // each downloaded unless stored.
        QUrl playlistUrl = job.remote;
        int depth = 0;
        std::optional<std::deque<QUrl>> segments;  // known once the media playlist is read
        for (;;) {
            if (segments && segments->empty()) break;
            const QUrl next = segments ? segments->front() : playlistUrl;
            if (segments) segments->pop_front();
            if (!store_.contains(next)) {
                VideoProxyExchange *download = startExchange(VideoProxyRequest{next, false, std::nullopt}, nullptr);
                VideoExchangeEnd end(download);
                co_await end;
                if (stopping_) co_return;
                const bool fetched = download->succeeded();
                download->deleteLater();
                if (!fetched) {
                    failure = segments ? QStringLiteral("a segment could not be downloaded")
                                       : QStringLiteral("the playlist could not be downloaded");
                    break;
                }
            }
            if (segments) continue;
            std::optional<VideoCacheStore::Opened> stored = store_.open(playlistUrl);
            if (!stored || stored->size > maxPrecachePlaylistBytes) {
                failure = QStringLiteral("the playlist is missing or too long");
                break;
            }
            const QByteArray text = stored->memory ? *stored->memory : stored->file->readAll();
            const HlsPlaylist playlist = parseHlsPlaylist(text, playlistUrl);
            if (!playlist.variants.empty()) {
                playlistUrl = playlist.variants.front();
                if (!isAllowed(playlistUrl)) failure = QStringLiteral("variant on another host");
                if (!failure.isEmpty() || ++depth == 3) break;
                continue;
            }
            segments.emplace();
            if (playlist.initialisation) segments->push_back(*playlist.initialisation);
            for (size_t i = 0; i < playlist.segments.size() && int(i) < job.segmentCount; ++i)
                segments->push_back(playlist.segments[i]);
            // Entries on other hosts are never fetched through the proxy.
            std::erase_if(*segments, [this](const QUrl &segment) { return !isAllowed(segment); });
        }
        if (!failure.isEmpty()) {
            KorvellaLogger::log(lcVideoProxy(), QStringLiteral("pre-cache failed: ") + failure,
                                EKorvellaLoggerLevels::warning);
        }
        Q_EMIT precacheFinished(job.remote, failure.isEmpty());
    }
    precacheRunning_ = false;
}

}  // namespace korvella
