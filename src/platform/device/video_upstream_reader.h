#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace korvella {

struct VideoUpstreamOptions {
    // Longest wait for the host between two received bytes.
    std::chrono::milliseconds stallTimeout{20000};
    // Size of each range asked of the host.
    qint64 rangeBytes = 2'000'000;
    // Most bytes Qt holds received from the host and not yet read: the host
    // is not read further until the reader is.
    qint64 bufferBytes = 32 * 1024;
    // Most bytes of the body one read takes.
    qint64 maxBytes = 64'000'000;
};

// Reads bytes first..last of a file on the video host as a stream, asking
// for one range of `rangeBytes` after another, so a long file never arrives
// at once and what arrives waits in a bounded buffer until it is read.
//
// The host answers the first range with 206 and the file's total size, or
// with 200 and the whole file when it ignores ranges (the read then
// delivers that whole body from byte 0). Every later range must be the 206
// that was asked for; a short range, one that contradicts the first, a
// refusal, an error or a stall longer than `stallTimeout` ends the read as
// failed.
class VideoUpstreamReader : public QObject {
    Q_OBJECT
public:
    // `last` -1 reads to the end of the file.
    VideoUpstreamReader(QNetworkAccessManager *network, QUrl url, qint64 first, qint64 last,
                        VideoUpstreamOptions options, QObject *parent = nullptr);
    ~VideoUpstreamReader() override;

    void start();

    // Known from headReady() on.
    int status() const { return status_; }  // 206, or 200 when the host ignored ranges
    bool rangesHonoured() const { return status_ == 206; }
    qint64 first() const { return rangesHonoured() ? first_ : 0; }
    qint64 total() const { return total_; }  // -1 when the host does not say
    // The last byte the read delivers; -1 while unknown (no total, open end).
    qint64 last() const;
    QByteArray contentType() const { return contentType_; }
    // Ends the read at byte `last` (one the host already named), for an
    // open range whose total the host does not give.
    void endAt(qint64 last);
    // The last byte of the range the host answered first.
    qint64 firstRangeLast() const { return firstRangeLast_; }

    // Bytes received and not yet read.
    qint64 bytesAvailable() const;
    QByteArray read(qint64 maxBytes);
    qint64 delivered() const { return delivered_; }

    // Once finished(): complete (every byte was received) or failed.
    bool isComplete() const { return complete_; }
    bool hasFailed() const { return failed_; }
    QString error() const { return error_; }
    // The host's own status when it refused the first range (0: no answer).
    int refusedStatus() const { return refusedStatus_; }
    // The size a 416 named ("bytes */size"), -1 when it named none.
    qint64 unsatisfiableTotal() const { return unsatisfiableTotal_; }

Q_SIGNALS:
    void headReady();
    void readyRead();
    // Emitted once, from the event loop: the read is complete (every byte
    // was received and read) or failed.
    void finished();

private:
    void requestRange();
    void onReplyData();
    void onReplyFinished();
    bool checkReplyHead();
    void maybeEndPart();
    void partDone();
    void fail(const QString &why, int refusedStatus = 0);
    void finishSoon();
    void dropReply();

    QNetworkAccessManager *network_;
    QUrl url_;
    qint64 first_;
    qint64 last_;
    VideoUpstreamOptions options_;
    QPointer<QNetworkReply> reply_;
    bool replyHeadChecked_ = false;
    bool partEnding_ = false;
    qint64 offset_ = 0;          // first byte of the current range
    qint64 asked_ = 0;           // bytes asked for in the current range
    qint64 partExpected_ = -1;   // bytes the current answer announced (-1: unknown)
    qint64 partReceived_ = 0;
    qint64 delivered_ = 0;
    int status_ = 0;
    qint64 total_ = -1;
    qint64 firstRangeLast_ = -1;
    QByteArray contentType_;
    bool complete_ = false;
    bool failed_ = false;
    bool finishQueued_ = false;
    QString error_;
    int refusedStatus_ = 0;
    qint64 unsatisfiableTotal_ = -1;
};

}  // namespace korvella
