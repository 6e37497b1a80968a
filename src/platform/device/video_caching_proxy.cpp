#include "platform/device/video_caching_proxy.h"

#include "core/korvella_logger.h"

#include <qcoro/qcoronetworkreply.h>

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcVideoProxy, "korvella.video.proxy")

namespace korvella {

namespace {

constexpr qsizetype maxProxyRequestHead = 16 * 1024;

struct ProxyFetched {
    int status = 0;  // 0: no answer
    QByteArray body;
    QByteArray contentType;
    QString error;
    QByteArray contentRange;
    bool ok() const { return status >= 200 && status < 300 && error.isEmpty(); }
};

// One GET on the video host, with an optional byte range.
QCoro::Task<ProxyFetched> fetchOnce(QNetworkAccessManager *network, QUrl url, std::chrono::milliseconds timeout,
                                    qint64 maxBytes, QByteArray range) {
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (!range.isEmpty()) request.setRawHeader("Range", range);
    QPointer<QNetworkReply> reply = network->get(request);
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes, tooLarge](qint64 received, qint64) {
        if (received > maxBytes && reply) {
            *tooLarge = true;
            reply->abort();
        }
    });
    if (!reply->isFinished()) co_await qCoro(reply.data()).waitForFinished();
    ProxyFetched result;
    if (!reply) {
        result.error = QStringLiteral("request dropped");
        co_return result;
    }
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (*tooLarge) {
        result.error = QStringLiteral("answer too large");
    } else if (reply->error() != QNetworkReply::NoError && !(result.status >= 300)) {
        result.error = reply->errorString();
    }
    result.body = reply->readAll();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLatin1();
    result.contentRange = reply->rawHeader("Content-Range");
    reply->deleteLater();
    co_return result;
}

}  // namespace

std::optional<ContentRange> parseContentRange(const QByteArray &header) {
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*bytes\s+(\d+)-(\d+)/(\d+|\*)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(QString::fromLatin1(header));
    if (!match.hasMatch()) return std::nullopt;
    bool okFirst = false;
    bool okLast = false;
    ContentRange range;
    range.first = match.captured(1).toLongLong(&okFirst);
    range.last = match.captured(2).toLongLong(&okLast);
    if (!okFirst || !okLast || range.last < range.first) return std::nullopt;
    if (match.captured(3) != QStringLiteral("*")) {
        bool okTotal = false;
        range.total = match.captured(3).toLongLong(&okTotal);
        if (!okTotal || range.total <= range.last) return std::nullopt;
    }
    return range;
}

namespace {

// Downloads `url` in ranges of `segmentBytes`, so a long file arrives in
// bounded pieces. A host that ignores ranges answers the whole file to the
// first request, which is taken as it is.
QCoro::Task<ProxyFetched> fetchFromVideoHost(QNetworkAccessManager *network, QUrl url, std::chrono::milliseconds timeout,
                                             qint64 maxBytes, qint64 segmentBytes) {
    ProxyFetched whole;
    qint64 offset = 0;
    for (;;) {
        const qint64 last = offset + segmentBytes - 1;
        const QByteArray range = "bytes=" + QByteArray::number(offset) + '-' + QByteArray::number(last);
        ProxyFetched part = co_await fetchOnce(network, url, timeout, maxBytes - offset, range);
        if (offset > 0 && part.status == 416) break;  // the last range ended exactly at the end
        if (!part.ok()) co_return part;
        if (part.status != 206) {
            // The whole file in one answer; after a first range, a host that
            // changed its mind.
            if (offset > 0) part.error = QStringLiteral("the host stopped honouring ranges");
            co_return part;
        }
        const auto received = parseContentRange(part.contentRange);
        if (!received || received->first != offset || received->last - received->first + 1 != part.body.size()) {
            part.error = QStringLiteral("unexpected range answer \"%1\"").arg(QString::fromLatin1(part.contentRange));
            co_return part;
        }
        if (offset == 0) {
            whole.status = 200;
            whole.contentType = part.contentType;
        }
        whole.body += part.body;
        offset += part.body.size();
        if (offset > maxBytes) {
            whole.error = QStringLiteral("answer too large");
            co_return whole;
        }
        if (received->total >= 0 ? offset >= received->total : part.body.size() < segmentBytes) break;
    }
    co_return whole;
}

QByteArray proxyReasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 431: return "Request Header Fields Too Large";
    case 502: return "Bad Gateway";
    default: return "Status";
    }
}

void proxyRespond(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body, bool headOnly) {
    if (!socket) return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + proxyReasonPhrase(status) + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (!contentType.isEmpty()) head += "Content-Type: " + contentType + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (!headOnly) socket->write(body);
    socket->disconnectFromHost();  // after the pending bytes are written
}

bool isHlsManifest(const QByteArray &body) { return body.startsWith("#EXTM3U"); }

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
    : QObject(parent), options_(std::move(options)), store_(options_.cacheFolder, options_.limits),
      server_(new QTcpServer(this)), network_(new QNetworkAccessManager(this)) {
    connect(server_, &QTcpServer::newConnection, this, &VideoCachingProxy::onNewConnection);
}

VideoCachingProxy::~VideoCachingProxy() = default;

bool VideoCachingProxy::start() {
    if (server_->isListening()) return true;
    if (!server_->listen(QHostAddress::LocalHost, 0)) {
        KorvellaLogger::log(lcVideoProxy(), QStringLiteral("video proxy could not listen: ") + server_->errorString(),
                            EKorvellaLoggerLevels::warning);
        return false;
    }
    return true;
}

void VideoCachingProxy::stop() { server_->close(); }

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
    local.setPath(remote.path(QUrl::FullyEncoded), QUrl::StrictMode);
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

void VideoCachingProxy::onNewConnection() {
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        auto handled = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, handled] {
            if (*handled) {
                socket->readAll();  // one request per connection
                return;
            }
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) {
                if (buffer->size() > maxProxyRequestHead) {
                    *handled = true;
                    proxyRespond(socket, 431, {}, {}, false);
                }
                return;
            }
            *handled = true;
            handleRequest(socket, buffer->left(end));
        });
    }
}

void VideoCachingProxy::handleRequest(QTcpSocket *socket, const QByteArray &head) {
    const QByteArray requestLine = head.left(head.indexOf("\r\n") < 0 ? head.size() : head.indexOf("\r\n"));
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1.")) {
        proxyRespond(socket, 400, {}, {}, false);
        return;
    }
    const QByteArray &method = parts[0];
    const QByteArray &target = parts[1];
    const bool headOnly = method == "HEAD";
    if (method != "GET" && !headOnly) {
        proxyRespond(socket, 405, {}, {}, false);
        return;
    }
    // Only origin-form targets ("/path?query"): a request naming another
    // host ("GET http://elsewhere/ ...", "CONNECT") is refused.
    if (!target.startsWith('/') || target.startsWith("//")) {
        proxyRespond(socket, 400, {}, {}, headOnly);
        return;
    }
    QUrl remote = options_.videoOrigin.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    const qsizetype q = target.indexOf('?');
    remote.setPath(QString::fromLatin1(q < 0 ? target : target.left(q)), QUrl::StrictMode);
    if (q >= 0) remote.setQuery(QString::fromLatin1(target.mid(q + 1)), QUrl::StrictMode);
    if (!remote.isValid() || !isAllowed(remote)) {
        proxyRespond(socket, 400, {}, {}, headOnly);
        return;
    }
    runGuarded(this, QStringLiteral("VideoCachingProxy.serve"), &VideoCachingProxy::serve, QPointer<QTcpSocket>(socket),
               headOnly, remote);
}

GuardedTask VideoCachingProxy::serve(QPointer<QTcpSocket> socket, bool headOnly, QUrl remote) {
    std::optional<VideoCacheStore::Entry> entry = store_.read(remote);
    if (!entry) {
        const ProxyFetched fetched =
            co_await fetchFromVideoHost(network_, remote, options_.fetchTimeout, options_.maxResponseBytes,
                                     options_.downloadSegmentBytes);
        if (!fetched.ok()) {
            // The host's own refusal is passed on; no answer at all is a gateway error.
            const int status = fetched.status >= 400 && fetched.status < 500 ? fetched.status : 502;
            KorvellaLogger::log(lcVideoProxy(),
                                QStringLiteral("video fetch failed (%1): %2").arg(fetched.status).arg(fetched.error),
                                EKorvellaLoggerLevels::warning);
            proxyRespond(socket, status, {}, {}, headOnly);
            co_return;
        }
        store_.write(remote, fetched.body, fetched.contentType);
        entry = VideoCacheStore::Entry{fetched.body, fetched.contentType};
    }
    const QByteArray body = isHlsManifest(entry->body) ? rewriteManifest(entry->body, remote) : entry->body;
    proxyRespond(socket, 200, entry->contentType, body, headOnly);
}

GuardedTask VideoCachingProxy::runPrecacheQueue() {
    precacheRunning_ = true;
    while (!precacheQueue_.empty()) {
        const PrecacheJob job = precacheQueue_.front();
        precacheQueue_.pop_front();
        bool ok = true;
        QString failure;
        QUrl manifestUrl = job.remote;
        std::vector<QUrl> wanted;
        // A master playlist leads to its first variant; a media playlist to
        // its first segments.
        for (int depth = 0; depth < 3 && ok; ++depth) {
            QByteArray manifest;
            if (auto stored = store_.read(manifestUrl)) {
                manifest = stored->body;
            } else {
                const ProxyFetched f =
                    co_await fetchFromVideoHost(network_, manifestUrl, options_.fetchTimeout, options_.maxResponseBytes,
                                     options_.downloadSegmentBytes);
                if (!f.ok()) {
                    ok = false;
                    failure = QStringLiteral("manifest answer %1 %2").arg(f.status).arg(f.error);
                    break;
                }
                store_.write(manifestUrl, f.body, f.contentType);
                manifest = f.body;
            }
            const HlsPlaylist playlist = parseHlsPlaylist(manifest, manifestUrl);
            if (!playlist.variants.empty()) {
                manifestUrl = playlist.variants.front();
                if (!isAllowed(manifestUrl)) {
                    ok = false;
                    failure = QStringLiteral("variant on another host");
                }
                continue;
            }
            if (playlist.initialisation) wanted.push_back(*playlist.initialisation);
            for (size_t i = 0; i < playlist.segments.size() && int(i) < job.segmentCount; ++i)
                wanted.push_back(playlist.segments[i]);
            break;
        }
        for (const QUrl &segment : wanted) {
            if (!ok) break;
            if (!isAllowed(segment)) continue;  // never fetched through the proxy
            if (store_.contains(segment)) continue;
            const ProxyFetched f = co_await fetchFromVideoHost(network_, segment, options_.fetchTimeout, options_.maxResponseBytes,
                                     options_.downloadSegmentBytes);
            if (!f.ok()) {
                ok = false;
                failure = QStringLiteral("segment answer %1 %2").arg(f.status).arg(f.error);
                break;
            }
            store_.write(segment, f.body, f.contentType);
        }
        if (!ok) {
            KorvellaLogger::log(lcVideoProxy(), QStringLiteral("pre-cache failed: ") + failure,
                                EKorvellaLoggerLevels::warning);
        }
        Q_EMIT precacheFinished(job.remote, ok);
    }
    precacheRunning_ = false;
}

QByteArray VideoCachingProxy::rewriteManifest(const QByteArray &manifest, const QUrl &base) const {
    static const QRegularExpression uriAttribute(QStringLiteral("URI=\"([^\"]*)\""));
    // Absolute entries on the video host would bypass the proxy: they are
    // pointed at it. Relative entries already resolve through it.
    auto mapped = [&](const QString &entry) -> std::optional<QString> {
        const QUrl url(entry);
        if (url.isRelative() && !entry.startsWith(QLatin1String("//"))) return std::nullopt;
        const QUrl resolved = base.resolved(url);
        if (!isAllowed(resolved)) return std::nullopt;
        return QString::fromLatin1(localUrlFor(resolved).toEncoded());
    };
    QList<QByteArray> lines = manifest.split('\n');
    bool changed = false;
    for (QByteArray &raw : lines) {
        QString line = QString::fromUtf8(raw);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) continue;
        if (trimmed.startsWith(QLatin1Char('#'))) {
            const auto m = uriAttribute.match(line);
            if (!m.hasMatch()) continue;
            if (auto local = mapped(m.captured(1))) {
                line.replace(m.capturedStart(1), m.capturedLength(1), *local);
                raw = line.toUtf8();
                changed = true;
            }
            continue;
        }
        if (auto local = mapped(trimmed)) {
            raw = local->toUtf8() + (raw.endsWith('\r') ? "\r" : "");
            changed = true;
        }
    }
    return changed ? lines.join('\n') : manifest;
}

}  // namespace korvella
