#include "platform/device/video_proxy_exchange.h"

#include "core/korvella_logger.h"

#include <QLoggingCategory>
#include <QTcpSocket>

#include <algorithm>

Q_LOGGING_CATEGORY(lcVideoExchange, "korvella.video.proxy")

namespace korvella {

namespace {

QByteArray exchangeContentTypeField(const QByteArray &contentType) {
    // A type is passed on only when it cannot end the field early.
    if (contentType.isEmpty() || contentType.contains('\r') || contentType.contains('\n')) return {};
    return "Content-Type: " + contentType + "\r\n";
}

}  // namespace

VideoProxyExchange::VideoProxyExchange(VideoProxyExchangeContext context, VideoProxyRequest request,
                                       QTcpSocket *client, QObject *parent)
    : QObject(parent), context_(std::move(context)), request_(std::move(request)), client_(client),
      hasClient_(client != nullptr) {
    sendTimer_.setSingleShot(true);
    sendTimer_.setInterval(context_.sendTimeout);
    connect(&sendTimer_, &QTimer::timeout, this, [this] {
        if (client_ && client_->bytesToWrite() > 0) abortExchange(QStringLiteral("the client stopped reading"));
    });
    if (!client) return;
    connect(client, &QTcpSocket::bytesWritten, this, [this] {
        if (done_) return;
        sendTimer_.start();
        if (bodyEnded_)
            tryComplete();
        else
            pump();
    });
    auto gone = [this] {
        if (done_) return;
        if (contentLength_ < 0 || bodyBytes_ != contentLength_) {
            abortExchange(QStringLiteral("the client went away"));
            return;
        }
        // Every announced byte was handed over before the client closed,
        // ahead of the host's answer formally ending: a file on its way into
        // the store still gets there.
        client_ = nullptr;
        hasClient_ = false;
        if (writer_) {
            pump();
        } else {
            finish(true);
        }
    };
    connect(client, &QTcpSocket::disconnected, this, gone);
    connect(client, &QTcpSocket::errorOccurred, this, gone);
    connect(client, &QObject::destroyed, this, gone);
}

VideoProxyExchange::~VideoProxyExchange() {
    // The store and the meter may be gone (the proxy ends its exchanges
    // before them, but be safe): nothing of theirs is touched here.
    if (!finishedEmitted_) {
        finishedEmitted_ = true;
        Q_EMIT finished();
    }
}

bool VideoProxyExchange::isPlaylist(const QByteArray &contentType) const {
    const QString path = request_.remote.path();
    return path.endsWith(QLatin1String(".m3u8"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".m3u"), Qt::CaseInsensitive) ||
           contentType.toLower().contains("mpegurl");
}

void VideoProxyExchange::start() {
    if (std::optional<VideoCacheStore::Opened> stored = context_.store->open(request_.remote)) {
        if (!hasClient_) {
            finish(true);  // already stored
            return;
        }
        serveStored(std::move(*stored));
        return;
    }
    startUpstream();
}

void VideoProxyExchange::serveStored(VideoCacheStore::Opened opened) {
    const qint64 size = opened.size;
    if (opened.memory) {
        source_ = Source::memory;
        memory_ = *opened.memory;
    } else {
        source_ = Source::file;
        file_ = std::move(opened.file);
    }
    QByteArray fields = exchangeContentTypeField(opened.contentType);
    remaining_ = size;
    if (isPlaylist(opened.contentType)) {
        rewriter_ = std::make_unique<HlsManifestRewriter>(request_.remote, context_.localAddress,
                                                          context_.maxPlaylistLineBytes);
        sendHead(200, fields);
    } else if (request_.range) {
        const std::optional<ByteSpan> span = resolveByteRange(*request_.range, size);
        if (!span) {
            respondStatus(416, "Content-Range: bytes */" + QByteArray::number(size) + "\r\n");
            return;
        }
        position_ = span->first;
        remaining_ = span->length();
        if (file_ && !file_->seek(span->first)) {
            respondStatus(502);
            return;
        }
        contentLength_ = span->length();
        fields += "Accept-Ranges: bytes\r\nContent-Range: bytes " + QByteArray::number(span->first) + '-' +
                  QByteArray::number(span->last) + '/' + QByteArray::number(size) + "\r\nContent-Length: " +
                  QByteArray::number(contentLength_) + "\r\n";
        sendHead(206, fields);
    } else {
        contentLength_ = size;
        fields += "Accept-Ranges: bytes\r\nContent-Length: " + QByteArray::number(size) + "\r\n";
        sendHead(200, fields);
    }
    if (request_.headOnly) {
        bodyEnded_ = true;
        tryComplete();
        return;
    }
    pump();
}

void VideoProxyExchange::startUpstream() {
    source_ = Source::upstream;
    // A suffix range needs the size first, and a playlist is rewritten
    // whole: both are asked of the host whole.
    if (request_.range && (request_.range->isSuffix() || isPlaylist({}))) request_.range.reset();
    const qint64 first = request_.range ? request_.range->first : 0;
    const qint64 last = request_.range ? request_.range->last : -1;
    reader_ = new VideoUpstreamReader(context_.network, request_.remote, first, last, context_.upstream, this);
    connect(reader_, &VideoUpstreamReader::headReady, this, &VideoProxyExchange::onUpstreamHead);
    connect(reader_, &VideoUpstreamReader::readyRead, this, &VideoProxyExchange::pump);
    connect(reader_, &VideoUpstreamReader::finished, this, &VideoProxyExchange::onUpstreamFinished);
    reader_->start();
}

void VideoProxyExchange::onUpstreamHead() {
    if (done_) return;
    const QByteArray type = reader_->contentType();
    // The body is the whole file unless a range was asked and honoured.
    const bool whole = !request_.range || !reader_->rangesHonoured();
    if (!hasClient_) {
        if (whole) writer_ = context_.store->beginWrite(request_.remote, type);
        headSent_ = true;
        return;
    }
    QByteArray fields = exchangeContentTypeField(type);
    if (whole) {
        if (isPlaylist(type)) {
            rewriter_ = std::make_unique<HlsManifestRewriter>(request_.remote, context_.localAddress,
                                                              context_.maxPlaylistLineBytes);
        } else {
            fields += "Accept-Ranges: bytes\r\n";
            if (reader_->total() >= 0) {
                contentLength_ = reader_->total();
                fields += "Content-Length: " + QByteArray::number(contentLength_) + "\r\n";
            }
        }
        if (!request_.headOnly) writer_ = context_.store->beginWrite(request_.remote, type);
        sendHead(200, fields);
    } else {
        qint64 last = reader_->last();
        if (last < 0) {
            // No total and an open range: the answer is the range the host
            // named first, which a player continues from where it ends.
            last = reader_->firstRangeLast();
            reader_->endAt(last);
        }
        const qint64 first = reader_->first();
        contentLength_ = last - first + 1;
        fields += "Accept-Ranges: bytes\r\nContent-Range: bytes " + QByteArray::number(first) + '-' +
                  QByteArray::number(last) + '/' +
                  (reader_->total() >= 0 ? QByteArray::number(reader_->total()) : QByteArray("*")) +
                  "\r\nContent-Length: " + QByteArray::number(contentLength_) + "\r\n";
        sendHead(206, fields);
    }
    if (request_.headOnly) {
        reader_->disconnect(this);
        reader_->deleteLater();
        reader_ = nullptr;
        bodyEnded_ = true;
        tryComplete();
    }
}

void VideoProxyExchange::onUpstreamFinished() {
    if (done_ || !reader_) return;
    if (!reader_->hasFailed()) {
        pump();
        return;
    }
    KorvellaLogger::log(lcVideoExchange(), QStringLiteral("video fetch failed: ") + reader_->error(),
                        EKorvellaLoggerLevels::warning);
    if (!hasClient_) {
        finish(false);
    } else if (!headSent_) {
        // The host's own refusal is passed on; no answer at all is a gateway error.
        const int refused = reader_->refusedStatus();
        if (refused == 416) {
            const qint64 size = reader_->unsatisfiableTotal();
            respondStatus(416,
                          size >= 0 ? "Content-Range: bytes */" + QByteArray::number(size) + "\r\n" : QByteArray());
        } else {
            respondStatus(refused >= 400 && refused < 500 ? refused : 502);
        }
    } else {
        abortExchange(QStringLiteral("the video host's answer broke off"));
    }
}

void VideoProxyExchange::sendHead(int status, const QByteArray &fields) {
    if (!client_) {
        abortExchange(QStringLiteral("the client went away"));
        return;
    }
    headSent_ = true;
    succeeded_ = status < 400;  // until something breaks
    client_->write(proxyStatusLine(status) + fields + "Connection: close\r\n\r\n");
    sendTimer_.start();
}

void VideoProxyExchange::respondStatus(int status, const QByteArray &fields) {
    if (!hasClient_) {
        finish(false);
        return;
    }
    sendHead(status, fields + "Content-Length: 0\r\n");
    bodyEnded_ = true;
    tryComplete();
}

void VideoProxyExchange::pump() {
    if (done_ || !headSent_ || bodyEnded_) return;
    updateMeter();
    while (!done_) {
        qint64 room = context_.sendBufferBytes;
        if (hasClient_) {
            if (!client_) return abortExchange(QStringLiteral("the client went away"));
            room -= client_->bytesToWrite();
            if (room <= 0) break;
        }
        const QByteArray data = readSource(room);
        if (done_) return;
        if (data.isEmpty()) {
            if (sourceAtEnd()) endOfBody();
            break;
        }
        bodyBytes_ += data.size();
        if (writer_ && !writer_->append(data)) writer_.reset();  // the answer goes on, uncached
        if (!hasClient_) continue;
        if (rewriter_) {
            QByteArray out;
            if (!rewriter_->feed(data, out)) return abortExchange(QStringLiteral("a playlist line is too long"));
            client_->write(out);
        } else {
            client_->write(data);
        }
        sendTimer_.start();
    }
    updateMeter();
}

QByteArray VideoProxyExchange::readSource(qint64 maxBytes) {
    switch (source_) {
    case Source::memory: {
        const qint64 n = std::min(maxBytes, remaining_);
        const QByteArray data = memory_.mid(position_, n);
        position_ += n;
        remaining_ -= n;
        return data;
    }
    case Source::file: {
        if (remaining_ == 0) return {};
        const QByteArray data = file_->read(std::min(maxBytes, remaining_));
        if (data.isEmpty()) {
            abortExchange(QStringLiteral("a stored video file ended early"));
            return {};
        }
        remaining_ -= data.size();
        return data;
    }
    case Source::upstream:
        return reader_ ? reader_->read(maxBytes) : QByteArray();
    case Source::none:
        break;
    }
    return {};
}

bool VideoProxyExchange::sourceAtEnd() const {
    if (source_ == Source::upstream) return reader_ && reader_->isComplete() && reader_->bytesAvailable() == 0;
    return remaining_ == 0;
}

void VideoProxyExchange::endOfBody() {
    bodyEnded_ = true;
    if (contentLength_ >= 0 && bodyBytes_ != contentLength_) {
        abortExchange(QStringLiteral("the body does not have its announced length"));
        return;
    }
    if (rewriter_ && client_) client_->write(rewriter_->finish());
    if (writer_) {
        // Stored only when it is the whole file the host announced.
        if (reader_ && (reader_->total() < 0 || writer_->size() == reader_->total()))
            stored_ = context_.store->commit(*writer_);
        writer_.reset();
    }
    tryComplete();
}

void VideoProxyExchange::tryComplete() {
    if (done_ || !bodyEnded_) return;
    if (hasClient_) {
        if (!client_) return abortExchange(QStringLiteral("the client went away"));
        updateMeter();
        if (client_->bytesToWrite() > 0) return;  // bytesWritten comes back here
    }
    // Without a client (a pre-cache download, or a client that took every
    // byte and left) the exchange is there to store the file.
    finish(hasClient_ ? succeeded_ : stored_);
}

void VideoProxyExchange::abortExchange(const QString &why) {
    if (done_) return;
    KorvellaLogger::log(lcVideoExchange(), QStringLiteral("video answer cut: ") + why, EKorvellaLoggerLevels::info);
    writer_.reset();  // nothing half-written is stored
    finish(false, true);
}

void VideoProxyExchange::finish(bool ok, bool cut) {
    if (done_) return;
    done_ = true;
    succeeded_ = ok;
    sendTimer_.stop();
    writer_.reset();
    if (reader_) {
        reader_->disconnect(this);
        reader_->deleteLater();
        reader_ = nullptr;
    }
    file_.reset();
    memory_.clear();
    updateMeter();
    if (client_) {
        client_->disconnect(this);
        if (cut)
            client_->abort();
        else if (client_->state() != QAbstractSocket::UnconnectedState)
            client_->disconnectFromHost();
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (finishedEmitted_) return;
            finishedEmitted_ = true;
            Q_EMIT finished();
        },
        Qt::QueuedConnection);
}

void VideoProxyExchange::updateMeter() {
    qint64 held = 0;
    if (!done_) {
        if (reader_) held += reader_->bytesAvailable();
        if (client_) held += client_->bytesToWrite();
        if (rewriter_) held += rewriter_->pendingBytes();
    }
    context_.meter->change(held - reported_);
    reported_ = held;
}

}  // namespace korvella
