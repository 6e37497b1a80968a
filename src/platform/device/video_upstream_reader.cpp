#include "platform/device/video_upstream_reader.h"

#include "platform/device/video_proxy_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace korvella {

VideoUpstreamReader::VideoUpstreamReader(QNetworkAccessManager *network, QUrl url, qint64 first, qint64 last,
                                         VideoUpstreamOptions options, QObject *parent)
    : QObject(parent), network_(network), url_(std::move(url)), first_(first), last_(last), options_(options),
      offset_(first) {}

VideoUpstreamReader::~VideoUpstreamReader() { dropReply(); }

void VideoUpstreamReader::start() { requestRange(); }

qint64 VideoUpstreamReader::last() const {
    if (status_ == 200) return total_ >= 0 ? total_ - 1 : -1;
    if (total_ < 0) return last_;
    return last_ < 0 ? total_ - 1 : std::min(last_, total_ - 1);
}

void VideoUpstreamReader::endAt(qint64 last) { last_ = last; }

qint64 VideoUpstreamReader::bytesAvailable() const { return reply_ ? reply_->bytesAvailable() : 0; }

void VideoUpstreamReader::requestRange() {
    qint64 rangeLast = offset_ + options_.rangeBytes - 1;
    if (last() >= 0) rangeLast = std::min(rangeLast, last());
    asked_ = rangeLast - offset_ + 1;
    replyHeadChecked_ = false;
    partEnding_ = false;
    partExpected_ = -1;
    partReceived_ = 0;

    QNetworkRequest request(url_);
    request.setTransferTimeout(int(options_.stallTimeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader("Range", "bytes=" + QByteArray::number(offset_) + '-' + QByteArray::number(rangeLast));
    // Ranges count the bytes as stored: nothing is decompressed on the way.
    request.setRawHeader("Accept-Encoding", "identity");
    // HTTP/1.1, whose reading Qt holds back while the read buffer is full.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    reply_ = network_->get(request);
    reply_->setReadBufferSize(options_.bufferBytes);
    connect(reply_, &QNetworkReply::readyRead, this, &VideoUpstreamReader::onReplyData);
    connect(reply_, &QNetworkReply::finished, this, &VideoUpstreamReader::onReplyFinished);
}

// Reads the status and range of the current answer once it has them. True
// when the answer carries body bytes to read.
bool VideoUpstreamReader::checkReplyHead() {
    if (!reply_) return false;
    if (replyHeadChecked_) return true;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
        if (reply_->isFinished()) fail(reply_->errorString());
        return false;
    }
    replyHeadChecked_ = true;
    const bool firstAnswer = status_ == 0;
    const QByteArray contentRange = reply_->rawHeader("Content-Range");
    if (status == 206) {
        const auto range = parseContentRange(contentRange);
        if (!range || range->first != offset_ || range->last - range->first + 1 > asked_ ||
            (!firstAnswer && range->total != total_)) {
            fail(QStringLiteral("unexpected range answer \"%1\"").arg(QString::fromLatin1(contentRange)));
            return false;
        }
        partExpected_ = range->last - range->first + 1;
        if (firstAnswer) {
            status_ = 206;
            total_ = range->total;
            firstRangeLast_ = range->last;
            contentType_ = reply_->header(QNetworkRequest::ContentTypeHeader).toString().toLatin1();
            if (last() >= 0 && last() - first_ + 1 > options_.maxBytes) {
                fail(QStringLiteral("answer too large"));
                return false;
            }
            Q_EMIT headReady();
        }
        return !failed_;
    }
    if (status == 200 && firstAnswer) {
        status_ = 200;
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        total_ = length.isValid() ? length.toLongLong() : -1;
        partExpected_ = total_;
        contentType_ = reply_->header(QNetworkRequest::ContentTypeHeader).toString().toLatin1();
        if (total_ > options_.maxBytes) {
            fail(QStringLiteral("answer too large"));
            return false;
        }
        Q_EMIT headReady();
        return !failed_;
    }
    if (status == 416 && !firstAnswer && total_ < 0) {
        // Without a total, the range after one that ended exactly at the end
        // of the file is refused: the file is complete.
        dropReply();
        complete_ = true;
        finishSoon();
        return false;
    }
    if (status == 416 && firstAnswer && contentRange.startsWith("bytes */")) {
        bool ok = false;
        const qint64 size = contentRange.mid(8).trimmed().toLongLong(&ok);
        if (ok && size >= 0) unsatisfiableTotal_ = size;
    }
    if (firstAnswer)
        fail(QStringLiteral("the host answered %1").arg(status), status);
    else
        fail(QStringLiteral("the host stopped honouring ranges (answer %1)").arg(status));
    return false;
}

void VideoUpstreamReader::onReplyData() {
    if (checkReplyHead()) Q_EMIT readyRead();
}

void VideoUpstreamReader::onReplyFinished() {
    if (!checkReplyHead()) return;
    if (reply_->error() != QNetworkReply::NoError) {
        fail(reply_->errorString());
        return;
    }
    if (reply_->bytesAvailable() > 0)
        Q_EMIT readyRead();
    else
        maybeEndPart();
}

QByteArray VideoUpstreamReader::read(qint64 maxBytes) {
    if (!reply_ || failed_ || !replyHeadChecked_) return {};
    const QByteArray data = reply_->read(maxBytes);
    partReceived_ += data.size();
    delivered_ += data.size();
    if (partExpected_ >= 0 && partReceived_ > partExpected_) {
        fail(QStringLiteral("the host sent more than it announced"));
        return {};
    }
    if (delivered_ > options_.maxBytes) {
        fail(QStringLiteral("answer too large"));
        return {};
    }
    maybeEndPart();
    return data;
}

// Once the current answer has ended and every byte of it was read, the next
// range is asked for (from the event loop, never inside read()).
void VideoUpstreamReader::maybeEndPart() {
    if (!reply_ || partEnding_ || !reply_->isFinished() || reply_->bytesAvailable() > 0) return;
    if (reply_->error() != QNetworkReply::NoError) return;  // onReplyFinished fails the read
    partEnding_ = true;
    QMetaObject::invokeMethod(this, &VideoUpstreamReader::partDone, Qt::QueuedConnection);
}

void VideoUpstreamReader::partDone() {
    if (failed_ || complete_ || !reply_) return;
    if (partExpected_ >= 0 && partReceived_ != partExpected_) {
        fail(QStringLiteral("the host sent fewer bytes than it announced"));
        return;
    }
    const qint64 received = partReceived_;
    dropReply();
    if (status_ == 200) {
        complete_ = true;
        finishSoon();
        return;
    }
    offset_ += received;
    const qint64 end = last();
    if ((end >= 0 && offset_ > end) || (total_ < 0 && received < asked_)) {
        complete_ = true;
        finishSoon();
        return;
    }
    requestRange();
}

void VideoUpstreamReader::fail(const QString &why, int refusedStatus) {
    if (failed_ || complete_) return;
    failed_ = true;
    error_ = why;
    refusedStatus_ = refusedStatus;
    dropReply();
    finishSoon();
}

void VideoUpstreamReader::finishSoon() {
    if (finishQueued_) return;
    finishQueued_ = true;
    QMetaObject::invokeMethod(this, &VideoUpstreamReader::finished, Qt::QueuedConnection);
}

void VideoUpstreamReader::dropReply() {
    if (!reply_) return;
    QNetworkReply *reply = reply_;
    reply_ = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    if (!reply->isFinished()) reply->abort();
    reply->deleteLater();
}

}  // namespace korvella
