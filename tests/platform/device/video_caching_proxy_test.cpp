// The caching proxy end to end, against a small HLS stream served on
// loopback by the test.

#include "platform/device/video_caching_proxy.h"

#include "support/await_task.h"

#include <qcoro/qcoronetworkreply.h>

#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace korvella::video_caching_proxy_test {
namespace {

using test::awaitTask;

QByteArray segmentBytes(char fill, int size = 1000) {
    QByteArray b(size, fill);
    b[0] = 'G';  // never starts like a playlist
    return b;
}

// The video host: a few files by path, each request counted.
class StreamHost {
public:
    StreamHost() {
        files["/Push_Up/out_720p/index.m3u8"] = {
            "application/vnd.apple.mpegurl",
            "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nseg0.ts\n#EXTINF:2.0,\nseg1.ts\n"
            "#EXTINF:2.0,\nseg2.ts\n#EXT-X-ENDLIST\n"};
        files["/Push_Up/out_720p/seg0.ts"] = {"video/mp2t", segmentBytes('a')};
        files["/Push_Up/out_720p/seg1.ts"] = {"video/mp2t", segmentBytes('b')};
        files["/Push_Up/out_720p/seg2.ts"] = {"video/mp2t", segmentBytes('c')};
        files["/Squat/index.m3u8"] = {"application/vnd.apple.mpegurl",
                                      "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000\nout_720p/index.m3u8\n"};
        files["/Squat/out_720p/index.m3u8"] = {"application/vnd.apple.mpegurl",
                                               "#EXTM3U\n#EXTINF:2.0,\nsq0.ts\n#EXTINF:2.0,\nsq1.ts\n"};
        files["/Squat/out_720p/sq0.ts"] = {"video/mp2t", segmentBytes('s')};
        files["/Squat/out_720p/sq1.ts"] = {"video/mp2t", segmentBytes('t')};
        server = std::make_unique<QHttpServer>();
        server->setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            const QString path = request.url().path();
            ++hits[path];
            auto it = files.find(path);
            if (it == files.end()) {
                responder.write(QHttpServerResponder::StatusCode::NotFound);
                return;
            }
            const QByteArray range = request.value("Range");
            ranges[path].push_back(range);
            static const QRegularExpression bytes(QStringLiteral(R"(^bytes=(\d+)-(\d+)$)"));
            const auto match = bytes.match(QString::fromLatin1(range));
            if (honourRanges && match.hasMatch()) {
                const QByteArray &body = it->second.second;
                const qint64 first = match.captured(1).toLongLong();
                const qint64 last = std::min<qint64>(match.captured(2).toLongLong(), body.size() - 1);
                if (first >= body.size()) {
                    responder.write(QHttpServerResponder::StatusCode::RequestRangeNotSatisfiable);
                    return;
                }
                const QByteArray contentRange = "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) +
                                                '/' + (hideTotal ? QByteArray("*") : QByteArray::number(body.size()));
                responder.write(body.mid(first, last - first + 1),
                                {{"Content-Type", it->second.first}, {"Content-Range", contentRange}},
                                QHttpServerResponder::StatusCode::PartialContent);
                return;
            }
            responder.write(it->second.second, it->second.first);
        });
        port = server->listen(QHostAddress::LocalHost);
    }
    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)); }
    QByteArray body(const QString &path) const { return files.at(path).second; }
    void stop() { server.reset(); }

    std::map<QString, std::pair<QByteArray, QByteArray>> files;  // path -> (type, body)
    std::map<QString, int> hits;
    std::map<QString, std::vector<QByteArray>> ranges;  // the Range header of each request
    bool honourRanges = false;
    bool hideTotal = false;  // answer "bytes a-b/*"
    std::unique_ptr<QHttpServer> server;
    int port = 0;
};

struct Answer {
    int status = 0;
    QByteArray body;
};

Answer get(const QUrl &url) {
    return awaitTask([url]() -> QCoro::Task<Answer> {
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        co_await qCoro(reply.get()).waitForFinished();
        co_return Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    });
}

// Sends `request` as it is and returns the whole answer.
QByteArray rawExchange(quint16 port, const QByteArray &request) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    QSignalSpy connected(&socket, &QTcpSocket::connected);
    if (!connected.wait(3000)) return {};
    socket.write(request);
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    closed.wait(3000);
    return socket.readAll();
}

class VideoCachingProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_GT(host.port, 0);
    }

    std::unique_ptr<VideoCachingProxy> makeProxy(VideoCacheLimits limits = {}, qint64 segmentBytes = 2'000'000) {
        VideoCachingProxy::Options options;
        options.downloadSegmentBytes = segmentBytes;
        options.videoOrigin = host.url(QStringLiteral("/"));
        options.cacheFolder = dir.filePath(QStringLiteral("video_cache"));
        options.limits = limits;
        auto proxy = std::make_unique<VideoCachingProxy>(options);
        EXPECT_TRUE(proxy->start());
        return proxy;
    }

    void precacheAndWait(VideoCachingProxy &proxy, const QUrl &remote, int segments, bool expectOk = true) {
        QSignalSpy done(&proxy, &VideoCachingProxy::precacheFinished);
        proxy.precache(remote, segments);
        ASSERT_TRUE(done.wait(5000));
        EXPECT_EQ(done.at(0).at(1).toBool(), expectOk);
    }

    QStringList storedFiles() const {
        return QDir(dir.filePath(QStringLiteral("video_cache"))).entryList(QDir::Files);
    }

    QTemporaryDir dir;
    StreamHost host;
    const QString manifest = QStringLiteral("/Push_Up/out_720p/index.m3u8");
    const QString seg0 = QStringLiteral("/Push_Up/out_720p/seg0.ts");
    const QString seg1 = QStringLiteral("/Push_Up/out_720p/seg1.ts");
    const QString seg2 = QStringLiteral("/Push_Up/out_720p/seg2.ts");
};

TEST_F(VideoCachingProxyTest, LocalAddressServesTheSameBytesOnLoopbackAndAsksTheHostOnce) {
    auto proxy = makeProxy();
    const QUrl local = proxy->localUrl(host.url(manifest));
    EXPECT_EQ(local.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(local.path(), manifest);

    const Answer first = get(local);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, host.body(manifest));  // relative entries: not rewritten
    // The player resolves the segments against the local address.
    const Answer segment = get(local.resolved(QUrl(QStringLiteral("seg0.ts"))));
    EXPECT_EQ(segment.status, 200);
    EXPECT_EQ(segment.body, host.body(seg0));

    EXPECT_EQ(get(local).body, host.body(manifest));
    EXPECT_EQ(host.hits[manifest], 1);
    EXPECT_EQ(host.hits[seg0], 1);
    // Unknown on the host: its 404 is passed on and nothing is stored.
    EXPECT_EQ(get(proxy->localUrl(host.url(QStringLiteral("/Nope/index.m3u8")))).status, 404);
    EXPECT_EQ(proxy->store().entryCount(), 2);
}

TEST_F(VideoCachingProxyTest, CacheFilesAreNamedByHashNeverByAddress) {
    auto proxy = makeProxy();
    get(proxy->localUrl(host.url(manifest)));
    const QStringList files = storedFiles();
    ASSERT_EQ(files.size(), 2);  // the body and the index
    for (const QString &name : files) {
        EXPECT_FALSE(name.contains(QStringLiteral("Push"))) << name.toStdString();
        if (name != QStringLiteral("index.json")) {
            EXPECT_EQ(name, VideoCacheStore::keyFor(host.url(manifest)));
            EXPECT_EQ(name.size(), 64);
        }
    }
    QFile index(dir.filePath(QStringLiteral("video_cache/index.json")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_FALSE(index.readAll().contains("Push_Up"));
}

TEST_F(VideoCachingProxyTest, PrecachedStreamPlaysFromDiskWithTheHostStopped) {
    {
        auto proxy = makeProxy();
        precacheAndWait(*proxy, host.url(manifest), 1);
        EXPECT_EQ(proxy->pendingPrecaches(), 0);
    }
    EXPECT_EQ(host.hits[manifest], 1);
    EXPECT_EQ(host.hits[seg0], 1);
    EXPECT_EQ(host.hits.count(seg1), 0u);  // one segment only
    const QByteArray manifestBody = host.body(manifest);
    const QByteArray seg0Body = host.body(seg0);
    host.stop();

    auto proxy = makeProxy();  // a new process: nothing in memory
    EXPECT_EQ(get(proxy->localUrl(host.url(manifest))).body, manifestBody);
    EXPECT_EQ(get(proxy->localUrl(host.url(seg0))).body, seg0Body);
    EXPECT_EQ(get(proxy->localUrl(host.url(seg1))).status, 502);  // not stored, host gone
}

TEST_F(VideoCachingProxyTest, PrecacheFollowsAMasterPlaylistToItsFirstVariant) {
    auto proxy = makeProxy();
    precacheAndWait(*proxy, host.url(QStringLiteral("/Squat/index.m3u8")), 1);
    EXPECT_EQ(host.hits[QStringLiteral("/Squat/out_720p/index.m3u8")], 1);
    EXPECT_EQ(host.hits[QStringLiteral("/Squat/out_720p/sq0.ts")], 1);
    EXPECT_EQ(host.hits.count(QStringLiteral("/Squat/out_720p/sq1.ts")), 0u);
    // A stream the host does not have ends as a failed pre-cache.
    precacheAndWait(*proxy, host.url(QStringLiteral("/Nope/index.m3u8")), 1, false);
}

TEST_F(VideoCachingProxyTest, ForeignHostsAreRefused) {
    auto proxy = makeProxy();
    const QUrl foreign(QStringLiteral("http://example.org/Push_Up/out_720p/index.m3u8"));
    EXPECT_THROW(proxy->localUrl(foreign), VideoProxyError);
    EXPECT_THROW(proxy->precache(foreign, 1), VideoProxyError);
    // Same host, other port or scheme, or user information: refused too.
    QUrl otherPort = host.url(manifest);
    otherPort.setPort(host.port == 65535 ? 1 : host.port + 1);
    EXPECT_THROW(proxy->localUrl(otherPort), VideoProxyError);
    QUrl otherScheme = host.url(manifest);
    otherScheme.setScheme(QStringLiteral("https"));
    EXPECT_THROW(proxy->localUrl(otherScheme), VideoProxyError);
    QUrl withUser = host.url(manifest);
    withUser.setUserName(QStringLiteral("someone"));
    EXPECT_THROW(proxy->localUrl(withUser), VideoProxyError);

    // Asked as a forward proxy, it answers with an error and fetches nothing.
    const QByteArray absolute =
        rawExchange(proxy->port(), "GET http://example.org/index.m3u8 HTTP/1.1\r\nHost: example.org\r\n\r\n");
    EXPECT_TRUE(absolute.startsWith("HTTP/1.1 400")) << absolute.toStdString();
    const QByteArray connectTunnel =
        rawExchange(proxy->port(), "CONNECT example.org:443 HTTP/1.1\r\nHost: example.org:443\r\n\r\n");
    EXPECT_TRUE(connectTunnel.startsWith("HTTP/1.1 405")) << connectTunnel.toStdString();
    const QByteArray schemeRelative = rawExchange(proxy->port(), "GET //example.org/x HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(schemeRelative.startsWith("HTTP/1.1 400")) << schemeRelative.toStdString();
    EXPECT_TRUE(host.hits.empty());
    EXPECT_EQ(proxy->store().entryCount(), 0);
}

TEST_F(VideoCachingProxyTest, AbsoluteEntriesOnTheVideoHostAreRewrittenToTheProxy) {
    host.files[QStringLiteral("/Abs/index.m3u8")] = {
        "application/vnd.apple.mpegurl",
        "#EXTM3U\n#EXT-X-MAP:URI=\"" + host.url(QStringLiteral("/Abs/init.mp4")).toEncoded() + "\"\n#EXTINF:2.0,\n" +
            host.url(seg0).toEncoded() + "\n#EXTINF:2.0,\nhttp://example.org/elsewhere.ts\n"};
    auto proxy = makeProxy();
    const QByteArray served = get(proxy->localUrl(host.url(QStringLiteral("/Abs/index.m3u8")))).body;
    const QByteArray local = "http://127.0.0.1:" + QByteArray::number(proxy->port());
    EXPECT_TRUE(served.contains("URI=\"" + local + "/Abs/init.mp4\"")) << served.toStdString();
    EXPECT_TRUE(served.contains("\n" + local + seg0.toLatin1() + "\n")) << served.toStdString();
    EXPECT_TRUE(served.contains("\nhttp://example.org/elsewhere.ts\n"));  // not the proxy's to serve
}

TEST_F(VideoCachingProxyTest, ClearingEmptiesTheStoreAndTheSizeIsMeasured) {
    auto proxy = makeProxy();
    EXPECT_EQ(proxy->cacheSize(), 0);
    get(proxy->localUrl(host.url(seg0)));
    get(proxy->localUrl(host.url(seg1)));
    qint64 onDisk = 0;
    for (const QString &name : storedFiles())
        onDisk += QFileInfo(dir.filePath(QStringLiteral("video_cache/") + name)).size();
    EXPECT_EQ(proxy->cacheSize(), onDisk);
    EXPECT_GT(proxy->cacheSize(), 2000);  // both bodies and the index

    proxy->clearCache();
    EXPECT_EQ(proxy->cacheSize(), 0);
    EXPECT_TRUE(storedFiles().isEmpty());
    EXPECT_EQ(proxy->store().memoryUsage(), 0);
    // Served again, it is fetched again.
    EXPECT_EQ(get(proxy->localUrl(host.url(seg0))).body, host.body(seg0));
    EXPECT_EQ(host.hits[seg0], 2);
}

TEST_F(VideoCachingProxyTest, TruncatedFilesAreRemovedByTheCheckAndNeverServed) {
    {
        auto proxy = makeProxy();
        get(proxy->localUrl(host.url(seg0)));
        get(proxy->localUrl(host.url(seg1)));
        get(proxy->localUrl(host.url(seg2)));
    }
    auto truncate = [&](const QString &path) {
        QFile file(dir.filePath(QStringLiteral("video_cache/") + VideoCacheStore::keyFor(host.url(path))));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(400));
    };
    truncate(seg0);
    truncate(seg2);

    auto proxy = makeProxy();
    // A request for a truncated entry goes to the host instead.
    EXPECT_EQ(get(proxy->localUrl(host.url(seg2))).body, host.body(seg2));
    EXPECT_EQ(host.hits[seg2], 2);
    // The check removes the one left; the sound ones stay.
    EXPECT_EQ(proxy->removeCorruptedEntries(), 1);
    EXPECT_FALSE(proxy->store().contains(host.url(seg0)));
    EXPECT_TRUE(proxy->store().contains(host.url(seg1)));
    EXPECT_TRUE(proxy->store().contains(host.url(seg2)));
    EXPECT_EQ(proxy->removeCorruptedEntries(), 0);
    EXPECT_EQ(get(proxy->localUrl(host.url(seg1))).body, host.body(seg1));
    EXPECT_EQ(host.hits[seg1], 1);
}

TEST_F(VideoCachingProxyTest, SmallBudgetsEvictTheLeastRecentlyUsed) {
    auto proxy = makeProxy(VideoCacheLimits{1500, 2500});  // one body in memory, two on disk
    get(proxy->localUrl(host.url(seg0)));
    get(proxy->localUrl(host.url(seg1)));
    EXPECT_LE(proxy->store().memoryUsage(), 1500);
    get(proxy->localUrl(host.url(seg0)));  // seg0 is now the more recent
    get(proxy->localUrl(host.url(seg2)));
    EXPECT_TRUE(proxy->store().contains(host.url(seg0)));
    EXPECT_FALSE(proxy->store().contains(host.url(seg1)));
    EXPECT_TRUE(proxy->store().contains(host.url(seg2)));
    EXPECT_LE(proxy->store().memoryUsage(), 1500);
    EXPECT_EQ(storedFiles().size(), 3);  // two bodies and the index
    EXPECT_EQ(host.hits[seg0], 1);
    // The evicted one is fetched again.
    get(proxy->localUrl(host.url(seg1)));
    EXPECT_EQ(host.hits[seg1], 2);
}

TEST_F(VideoCachingProxyTest, LongFilesAreDownloadedInRangesOfTheSegmentSize) {
    struct Case {
        const char *name;
        bool honourRanges;
        bool hideTotal;
        int size;
        std::vector<QByteArray> expectedRanges;
    };
    const std::vector<Case> cases = {
        {"three ranges, the last one short", true, false, 2500,
         {"bytes=0-999", "bytes=1000-1999", "bytes=2000-2999"}},
        {"an exact multiple with a known total stops at the total", true, false, 2000,
         {"bytes=0-999", "bytes=1000-1999"}},
        {"an exact multiple without a total ends on the refused range", true, true, 2000,
         {"bytes=0-999", "bytes=1000-1999", "bytes=2000-2999"}},
        {"a host without ranges answers whole at once", false, false, 2500, {"bytes=0-999"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("/Long/%1.ts").arg(QString::fromLatin1(c.name).replace(u' ', u'_'));
        QByteArray body = segmentBytes('x', c.size);
        for (int i = 1; i < c.size; ++i) body[i] = char('a' + i % 26);
        host.files[path] = {"video/mp2t", body};
        host.honourRanges = c.honourRanges;
        host.hideTotal = c.hideTotal;
        auto proxy = makeProxy({}, 1000);
        const Answer answer = get(proxy->localUrl(host.url(path)));
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, body);
        EXPECT_EQ(host.ranges[path], c.expectedRanges);
    }
}

TEST(ContentRangeHeader, ReadsWellFormedHeadersAndRejectsContradictions) {
    const auto full = parseContentRange("bytes 0-999/2500");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->first, 0);
    EXPECT_EQ(full->last, 999);
    EXPECT_EQ(full->total, 2500);
    const auto open = parseContentRange("bytes 1000-1999/*");
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(open->total, -1);
    for (const char *bad : {"", "bytes 10-5/100", "bytes 0-99/99", "items 0-1/2", "bytes 0-/10", "bytes */100"})
        EXPECT_FALSE(parseContentRange(bad).has_value()) << bad;
}

}  // namespace
}  // namespace korvella::video_caching_proxy_test

