// The caching proxy end to end, against a small HLS stream served on
// loopback by the test.

#include "platform/device/video_caching_proxy.h"

#include "support/await_task.h"
#include "support/event_loop.h"

#include <qcoro/qcoronetworkreply.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace korvella::video_caching_proxy_test {
namespace {

using test::awaitTask;
using test::settleEventLoop;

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
    QByteArray contentRange;
};

Answer get(const QUrl &url, const QByteArray &range = {}) {
    return awaitTask([url, range]() -> QCoro::Task<Answer> {
        QNetworkAccessManager network;
        QNetworkRequest request(url);
        if (!range.isEmpty()) request.setRawHeader("Range", range);
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        co_await qCoro(reply.get()).waitForFinished();
        co_return Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                         reply->rawHeader("Content-Range")};
    });
}

// get(), then waits for the proxy to have stored the file: the proxy stores a
// body once its host's answer has ended, which on a busy machine can come a
// turn after the client has read the last byte.
Answer getStored(VideoCachingProxy &proxy, const QUrl &remote) {
    Answer answer = get(proxy.localUrl(remote));
    QDeadlineTimer deadline(5000);
    while (!proxy.store().contains(remote) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return answer;
}

// An answer as it came off the wire.
struct RawAnswer {
    QByteArray bytes;
    bool closed = false;  // the proxy ended the connection

    int status() const {
        return bytes.startsWith("HTTP/1.1 ") ? bytes.mid(9, 3).toInt() : 0;
    }
    QByteArray body() const {
        const qsizetype end = bytes.indexOf("\r\n\r\n");
        return end < 0 ? QByteArray() : bytes.mid(end + 4);
    }
    QByteArray field(const QByteArray &name) const {
        for (const QByteArray &line : bytes.left(bytes.indexOf("\r\n\r\n")).split('\n')) {
            if (line.toLower().startsWith(name.toLower() + ':')) return line.mid(name.size() + 1).trimmed();
        }
        return {};
    }
};

// A client on a raw connection: it sends what it is told and keeps what
// comes back.
class RawClient {
public:
    explicit RawClient(quint16 port) {
        socket_.connectToHost(QHostAddress::LocalHost, port);
        socket_.waitForConnected(3000);  // the system completes it; the proxy accepts later
    }
    bool isConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray &bytes) {
        socket_.write(bytes);
        socket_.flush();
    }
    // Turns the event loop until the proxy closes the connection or
    // `limitMs` pass.
    RawAnswer waitForClose(int limitMs = 3000) {
        settleEventLoop(
            [this] {
                answer_.bytes += socket_.readAll();
                return socket_.state() != QAbstractSocket::ConnectedState;
            },
            limitMs);
        answer_.bytes += socket_.readAll();
        answer_.closed = socket_.state() != QAbstractSocket::ConnectedState;
        return answer_;
    }
    // Reads what arrived so far.
    const RawAnswer &poll() {
        answer_.bytes += socket_.readAll();
        return answer_;
    }
    void close() { socket_.abort(); }
    QTcpSocket &socket() { return socket_; }

private:
    QTcpSocket socket_;
    RawAnswer answer_;
};

// Sends `request` as it is and returns the whole answer.
RawAnswer rawExchange(quint16 port, const QByteArray &request) {
    RawClient client(port);
    if (!client.isConnected()) return {};
    client.send(request);
    return client.waitForClose();
}

// "GET <target> HTTP/1.1" with the Host field a local player sends.
QByteArray playerRequest(const VideoCachingProxy &proxy, const QUrl &local, const QByteArray &method = "GET",
                         const QByteArray &fields = {}) {
    return method + ' ' + local.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
           " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(proxy.port()) + "\r\n" + fields + "\r\n";
}

// A video host that misbehaves on purpose, by path: "/ok.ts" answers 1,000
// bytes; "/stall.ts" announces 1,000,000 bytes, sends 100,000 and goes
// silent; "/hang.ts" never answers. Ranges are ignored.
class ScriptedHost {
public:
    ScriptedHost() {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                auto head = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
                    *head += socket->readAll();
                    const qsizetype end = head->indexOf("\r\n\r\n");
                    if (end < 0) return;
                    const QByteArray path = head->split(' ').value(1);
                    head->remove(0, end + 4);
                    ++hits[path];
                    answer(socket, path);
                });
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }
    QUrl url(const QString &path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    std::map<QByteArray, int> hits;

private:
    static void answer(QTcpSocket *socket, const QByteArray &path) {
        if (path == "/ok.ts") {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nContent-Length: 1000\r\n\r\n" +
                          QByteArray(1000, 'k'));
        } else if (path == "/stall.ts") {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nContent-Length: 1000000\r\n\r\n" +
                          QByteArray(100'000, 's'));
        } else if (path != "/hang.ts") {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        }
    }

    QTcpServer server_;
};

class VideoCachingProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_GT(host.port, 0);
    }

    std::unique_ptr<VideoCachingProxy> makeProxy(VideoCacheLimits limits = {}, qint64 segmentBytes = 2'000'000,
                                                 const std::function<void(VideoCachingProxy::Options &)> &adjust = {}) {
        VideoCachingProxy::Options options;
        options.downloadSegmentBytes = segmentBytes;
        options.videoOrigin = host.url(QStringLiteral("/"));
        options.cacheFolder = dir.filePath(QStringLiteral("video_cache"));
        options.limits = limits;
        if (adjust) adjust(options);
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
    // The stream's path behind this run's access token.
    static const QRegularExpression tokenAndPath(QStringLiteral("^/[0-9a-f]{32}/Push_Up/out_720p/index\\.m3u8$"));
    EXPECT_TRUE(tokenAndPath.match(local.path()).hasMatch()) << local.path().toStdString();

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
    const RawAnswer absolute =
        rawExchange(proxy->port(), "GET http://example.org/index.m3u8 HTTP/1.1\r\nHost: example.org\r\n\r\n");
    EXPECT_EQ(absolute.status(), 400) << absolute.bytes.toStdString();
    const RawAnswer connectTunnel =
        rawExchange(proxy->port(), "CONNECT example.org:443 HTTP/1.1\r\nHost: example.org:443\r\n\r\n");
    EXPECT_EQ(connectTunnel.status(), 405) << connectTunnel.bytes.toStdString();
    const RawAnswer schemeRelative = rawExchange(proxy->port(), "GET //example.org/x HTTP/1.1\r\n\r\n");
    EXPECT_EQ(schemeRelative.status(), 400) << schemeRelative.bytes.toStdString();
    EXPECT_TRUE(host.hits.empty());
    EXPECT_EQ(proxy->store().entryCount(), 0);
}

TEST_F(VideoCachingProxyTest, AbsoluteEntriesOnTheVideoHostAreRewrittenToTheProxy) {
    host.files[QStringLiteral("/Abs/index.m3u8")] = {
        "application/vnd.apple.mpegurl",
        "#EXTM3U\n#EXT-X-MAP:URI=\"" + host.url(QStringLiteral("/Abs/init.mp4")).toEncoded() + "\"\n#EXTINF:2.0,\n" +
            host.url(seg0).toEncoded() + "\n#EXTINF:2.0,\nhttp://example.org/elsewhere.ts\n#EXTINF:2.0,\n" +
            seg1.toLatin1() + "\r\n#EXTINF:2.0,\nseg2.ts"};
    auto proxy = makeProxy();
    const QByteArray served = get(proxy->localUrl(host.url(QStringLiteral("/Abs/index.m3u8")))).body;
    auto local = [&](const QString &path) { return proxy->localUrl(host.url(path)).toEncoded(); };
    EXPECT_TRUE(served.contains("URI=\"" + local(QStringLiteral("/Abs/init.mp4")) + "\"")) << served.toStdString();
    EXPECT_TRUE(served.contains("\n" + local(seg0) + "\n")) << served.toStdString();
    EXPECT_TRUE(served.contains("\nhttp://example.org/elsewhere.ts\n"));  // not the proxy's to serve
    // An entry from the root would drop the access token: it is rewritten
    // too, keeping its line end; a relative one and a last line without a
    // line end pass as they are.
    EXPECT_TRUE(served.contains("\n" + local(seg1) + "\r\n")) << served.toStdString();
    EXPECT_TRUE(served.endsWith("\nseg2.ts")) << served.toStdString();
}

TEST_F(VideoCachingProxyTest, ClearingEmptiesTheStoreAndTheSizeIsMeasured) {
    auto proxy = makeProxy();
    EXPECT_EQ(proxy->cacheSize(), 0);
    // The proxy answers before its copy is on disk: wait for both copies.
    getStored(*proxy, host.url(seg0));
    getStored(*proxy, host.url(seg1));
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
        getStored(*proxy, host.url(seg0));
        getStored(*proxy, host.url(seg1));
        getStored(*proxy, host.url(seg2));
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
    EXPECT_EQ(getStored(*proxy, host.url(seg2)).body, host.body(seg2));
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
    getStored(*proxy, host.url(seg0));
    getStored(*proxy, host.url(seg1));
    EXPECT_LE(proxy->store().memoryUsage(), 1500);
    get(proxy->localUrl(host.url(seg0)));  // seg0 is now the more recent
    getStored(*proxy, host.url(seg2));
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
        {"three ranges, the last one asked only up to the known total", true, false, 2500,
         {"bytes=0-999", "bytes=1000-1999", "bytes=2000-2499"}},
        {"three ranges without a total, the last one short", true, true, 2500,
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

TEST_F(VideoCachingProxyTest, RequestsThatAreNotThePlayersAreRefused) {
    auto proxy = makeProxy();
    auto other = makeProxy();  // another run: another token
    const QUrl local = proxy->localUrl(host.url(seg0));
    const QByteArray path = local.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    const QByteArray token = path.mid(1, 32);
    const QByteArray hostField = "Host: 127.0.0.1:" + QByteArray::number(proxy->port()) + "\r\n";
    QByteArray wrongToken = token;
    wrongToken[0] = wrongToken[0] == 'a' ? 'b' : 'a';
    struct Case {
        const char *name;
        QByteArray request;
        int status;
    };
    const std::vector<Case> cases = {
        {"no token", "GET " + seg0.toLatin1() + " HTTP/1.1\r\n" + hostField + "\r\n", 403},
        {"a wrong token", "GET /" + wrongToken + seg0.toLatin1() + " HTTP/1.1\r\n" + hostField + "\r\n", 403},
        {"a token cut short", "GET /" + token.left(31) + seg0.toLatin1() + " HTTP/1.1\r\n" + hostField + "\r\n", 403},
        {"another run's token", playerRequest(*proxy, other->localUrl(host.url(seg0))), 403},
        {"HEAD without a token", "HEAD " + seg0.toLatin1() + " HTTP/1.1\r\n" + hostField + "\r\n", 403},
        {"a dot segment out of the token",
         "GET /" + token + "/../" + token + seg0.toLatin1() + " HTTP/1.1\r\n" + hostField + "\r\n", 400},
        {"an encoded dot segment",
         "GET /" + token + "/Push_Up/%2e%2E/out_720p/seg0.ts HTTP/1.1\r\n" + hostField + "\r\n", 400},
        {"another Host", "GET " + path + " HTTP/1.1\r\nHost: videos.example.org\r\n\r\n", 403},
        {"two Host fields", "GET " + path + " HTTP/1.1\r\n" + hostField + hostField + "\r\n", 400},
        {"no Host in HTTP/1.1", "GET " + path + " HTTP/1.1\r\n\r\n", 400},
        {"a malformed field", "GET " + path + " HTTP/1.1\r\n" + hostField + "no colon here\r\n\r\n", 400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RawAnswer answer = rawExchange(proxy->port(), c.request);
        EXPECT_EQ(answer.status(), c.status) << answer.bytes.toStdString();
        EXPECT_TRUE(answer.closed);
    }
    EXPECT_TRUE(host.hits.empty());
    // The player's own requests: HTTP/1.1 with its Host, HTTP/1.0 without.
    EXPECT_EQ(rawExchange(proxy->port(), playerRequest(*proxy, local)).body(), host.body(seg0));
    EXPECT_EQ(rawExchange(proxy->port(), "GET " + path + " HTTP/1.0\r\n\r\n").status(), 200);
}

TEST_F(VideoCachingProxyTest, BadRequestHeadsAreClosedWithTheirStatusWithinBoundedBuffers) {
    auto proxy =
        makeProxy({}, 2'000'000, [](VideoCachingProxy::Options &o) { o.headTimeout = std::chrono::milliseconds(400); });
    struct Case {
        const char *name;
        QByteArray sentAtOnce;
        bool drip;  // then one byte every 50 ms, never ending the head
        int status;
    };
    const std::vector<Case> cases = {
        {"a head of 100 kB", "GET /x HTTP/1.1\r\nX-Filler: " + QByteArray(100'000, 'f') + "\r\n\r\n", false, 431},
        {"a head that never ends", "GET /x HTTP/1.1\r\nX-Slow: ", true, 408},
        {"an idle connection", {}, false, 408},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        proxy->resetPeakBufferedBytes();
        RawClient client(proxy->port());
        ASSERT_TRUE(client.isConnected());
        client.send(c.sentAtOnce);
        QElapsedTimer clock;
        clock.start();
        if (c.drip) {
            while (client.isConnected() && clock.elapsed() < 3000) {
                client.send("x");
                QTest::qWait(50);
                client.poll();
            }
        }
        const RawAnswer answer = client.waitForClose();
        EXPECT_TRUE(answer.closed);
        EXPECT_EQ(answer.status(), c.status) << answer.bytes.left(200).toStdString();
        EXPECT_LT(clock.elapsed(), 2500);
        // Never more than the longest head the proxy reads.
        EXPECT_LE(proxy->peakBufferedBytes(), 16 * 1024 + 4);
    }
    EXPECT_TRUE(settleEventLoop([&] { return proxy->openConnections() == 0 && proxy->bufferedBytes() == 0; }));
    EXPECT_EQ(get(proxy->localUrl(host.url(seg0))).body, host.body(seg0));
}

class VideoCachingProxyAgainstAScriptedHost : public ::testing::Test {
protected:
    std::unique_ptr<VideoCachingProxy> makeProxy(const std::function<void(VideoCachingProxy::Options &)> &adjust) {
        VideoCachingProxy::Options options;
        options.videoOrigin = host.url(QStringLiteral("/"));
        options.cacheFolder = dir.filePath(QStringLiteral("video_cache"));
        adjust(options);
        auto proxy = std::make_unique<VideoCachingProxy>(options);
        EXPECT_TRUE(proxy->start());
        return proxy;
    }
    QTemporaryDir dir;
    ScriptedHost host;
};

TEST_F(VideoCachingProxyAgainstAScriptedHost, AnUpstreamThatStallsMidAnswerIsCutWhileOthersAreServed) {
    auto proxy = makeProxy([](VideoCachingProxy::Options &o) {
        o.fetchTimeout = std::chrono::milliseconds(500);
        o.chunkBytes = 16 * 1024;
    });
    RawClient stalled(proxy->port());
    stalled.send(playerRequest(*proxy, proxy->localUrl(host.url(QStringLiteral("/stall.ts")))));
    ASSERT_TRUE(settleEventLoop([&] { return stalled.poll().body().size() >= 100'000; }, 3000));
    // While that one waits, another request is answered.
    EXPECT_EQ(get(proxy->localUrl(host.url(QStringLiteral("/ok.ts")))).body, QByteArray(1000, 'k'));

    const RawAnswer cut = stalled.waitForClose();
    EXPECT_TRUE(cut.closed);
    EXPECT_EQ(cut.status(), 200);
    EXPECT_EQ(cut.field("Content-Length"), "1000000");
    EXPECT_EQ(cut.body().size(), 100'000);  // short of what was announced: the player sees a broken answer
    EXPECT_FALSE(proxy->store().contains(host.url(QStringLiteral("/stall.ts"))));
    EXPECT_TRUE(proxy->store().contains(host.url(QStringLiteral("/ok.ts"))));
    EXPECT_TRUE(settleEventLoop([&] { return proxy->requestsInFlight() == 0 && proxy->bufferedBytes() == 0; }));
    EXPECT_LE(proxy->peakBufferedBytes(), 16 * 1024 * 16);
}

TEST_F(VideoCachingProxyAgainstAScriptedHost, ConnectionsAndRequestsOverTheCapsAreRefusedWith503) {
    auto proxy = makeProxy([](VideoCachingProxy::Options &o) {
        o.maxConnections = 3;
        o.maxRequestsInFlight = 2;
    });
    const QByteArray hang = playerRequest(*proxy, proxy->localUrl(host.url(QStringLiteral("/hang.ts"))));
    const QByteArray ok = playerRequest(*proxy, proxy->localUrl(host.url(QStringLiteral("/ok.ts"))));
    RawClient first(proxy->port());
    RawClient second(proxy->port());
    first.send(hang);
    second.send(hang);
    ASSERT_TRUE(settleEventLoop([&] { return proxy->requestsInFlight() == 2; }));

    // A third request: its connection is taken, its request is not.
    const RawAnswer busy = rawExchange(proxy->port(), ok);
    EXPECT_EQ(busy.status(), 503) << busy.bytes.toStdString();
    EXPECT_EQ(busy.field("Retry-After"), "1");
    EXPECT_EQ(host.hits.count("/ok.ts"), 0u);

    // An idle connection fills the connection cap; the next one takes its
    // place, and it is answered 503 and closed.
    RawClient idle(proxy->port());
    ASSERT_TRUE(settleEventLoop([&] { return proxy->openConnections() == 3; }));
    RawClient next(proxy->port());
    const RawAnswer evicted = idle.waitForClose();
    EXPECT_EQ(evicted.status(), 503) << evicted.bytes.toStdString();
    EXPECT_TRUE(next.isConnected());
    EXPECT_EQ(proxy->openConnections(), 3);

    // Once the requests go, the connection that took the place is served.
    first.close();
    second.close();
    ASSERT_TRUE(settleEventLoop([&] { return proxy->requestsInFlight() == 0; }));
    next.send(ok);
    const RawAnswer served = next.waitForClose();
    EXPECT_EQ(served.status(), 200);
    EXPECT_EQ(served.body(), QByteArray(1000, 'k'));
    EXPECT_TRUE(settleEventLoop([&] { return proxy->openConnections() == 0; }));
}

TEST_F(VideoCachingProxyAgainstAScriptedHost, AConnectionOverTheCapIsRefusedWhenEveryOneHasARequest) {
    auto proxy = makeProxy([](VideoCachingProxy::Options &o) {
        o.maxConnections = 2;
        o.maxRequestsInFlight = 2;
    });
    const QByteArray hang = playerRequest(*proxy, proxy->localUrl(host.url(QStringLiteral("/hang.ts"))));
    RawClient first(proxy->port());
    RawClient second(proxy->port());
    first.send(hang);
    second.send(hang);
    ASSERT_TRUE(settleEventLoop([&] { return proxy->requestsInFlight() == 2; }));
    RawClient overCap(proxy->port());
    const RawAnswer refused = overCap.waitForClose();  // before it sends anything
    EXPECT_EQ(refused.status(), 503) << refused.bytes.toStdString();
    EXPECT_EQ(proxy->requestsInFlight(), 2);
    EXPECT_TRUE(first.isConnected());
    EXPECT_TRUE(second.isConnected());
}

TEST_F(VideoCachingProxyAgainstAScriptedHost, GoingAwayWhileAnswersAndAPrecacheWaitEndsThemCleanly) {
    auto proxy = makeProxy([](VideoCachingProxy::Options &) {});
    RawClient client(proxy->port());
    client.send(playerRequest(*proxy, proxy->localUrl(host.url(QStringLiteral("/hang.ts")))));
    proxy->precache(host.url(QStringLiteral("/hang.ts")), 1);
    ASSERT_TRUE(settleEventLoop([&] { return proxy->requestsInFlight() == 1 && host.hits["/hang.ts"] == 2; }));
    EXPECT_EQ(proxy->pendingPrecaches(), 1);
    proxy.reset();  // the waiting pre-cache ends with the proxy's answers
    const RawAnswer cut = client.waitForClose();
    EXPECT_TRUE(cut.closed);
    EXPECT_TRUE(cut.bytes.isEmpty());
    test::drainEventLoop();
}

TEST_F(VideoCachingProxyTest, RangesAreAnsweredWithPartialContent) {
    const QString path = QStringLiteral("/Long/seek.ts");
    QByteArray body(2500, 0);
    for (int i = 0; i < body.size(); ++i) body[i] = char('a' + i % 26);
    host.files[path] = {"video/mp2t", body};
    host.honourRanges = true;
    struct Case {
        const char *name;
        QByteArray range;
        int status;
        QByteArray contentRange;
        qint64 first, length;  // of the body
    };
    const std::vector<Case> stored = {
        {"a closed range", "bytes=100-199", 206, "bytes 100-199/2500", 100, 100},
        {"an open range", "bytes=2400-", 206, "bytes 2400-2499/2500", 2400, 100},
        {"a range past the end is cut to it", "bytes=2450-9999", 206, "bytes 2450-2499/2500", 2450, 50},
        {"a suffix", "bytes=-100", 206, "bytes 2400-2499/2500", 2400, 100},
        {"a suffix longer than the file", "bytes=-9000", 206, "bytes 0-2499/2500", 0, 2500},
        {"a range after the end", "bytes=2500-", 416, "bytes */2500", 0, 0},
        {"two ranges are answered whole", "bytes=0-9,20-29", 200, "", 0, 2500},
        {"a malformed range is ignored", "bytes=abc", 200, "", 0, 2500},
    };
    const std::vector<Case> notStored = {
        {"a closed range is asked of the host as it is", "bytes=1500-2099", 206, "bytes 1500-2099/2500", 1500, 600},
        {"an open range", "bytes=2000-", 206, "bytes 2000-2499/2500", 2000, 500},
        {"a range after the end", "bytes=3000-", 416, "", 0, 0},
        {"a suffix is answered whole", "bytes=-100", 200, "", 0, 2500},
    };
    auto check = [&](VideoCachingProxy &proxy, const Case &c) {
        SCOPED_TRACE(c.name);
        const Answer answer = get(proxy.localUrl(host.url(path)), c.range);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.contentRange, c.contentRange);
        if (c.status != 416) {
            EXPECT_EQ(answer.body, body.mid(c.first, c.length));
        }
    };
    {
        auto proxy = makeProxy({}, 1000);
        for (const Case &c : notStored) {
            check(*proxy, c);
            if (c.status == 206) {
                EXPECT_FALSE(proxy->store().contains(host.url(path)));  // a part is not stored
            }
        }
        EXPECT_EQ(host.ranges[path].at(0), "bytes=1500-2099");
        // The whole answer was stored, once the host's answer has ended.
        EXPECT_TRUE(settleEventLoop([&] { return proxy->store().contains(host.url(path)); }));
    }
    const int hits = host.hits[path];
    for (qint64 memoryEntry : {qint64(100'000), qint64(100)}) {  // stored bodies from memory, then from the file
        auto proxy = makeProxy(VideoCacheLimits{50'000'000, 512'000'000, memoryEntry}, 1000);
        for (const Case &c : stored) check(*proxy, c);
    }
    EXPECT_EQ(host.hits[path], hits);  // a seek in a stored file asks nothing of the host
}

TEST_F(VideoCachingProxyTest, ALongFileStreamsToSeveralClientsWithinTheChunkBudget) {
    constexpr qint64 chunk = 16 * 1024;
    constexpr int clients = 4;
    const QString path = QStringLiteral("/Long/long.ts");
    QByteArray body(4 * 1024 * 1024, 0);
    for (int i = 0; i < body.size(); ++i) body[i] = char(i * 7 + i / 4096);
    host.files[path] = {"video/mp2t", body};
    host.honourRanges = true;
    auto proxy =
        makeProxy(VideoCacheLimits{50'000'000, 512'000'000, 100'000}, 1'000'000, [](VideoCachingProxy::Options &o) {
            o.chunkBytes = chunk;
            o.maxRequestsInFlight = clients;
        });
    const QByteArray request = playerRequest(*proxy, proxy->localUrl(host.url(path)));
    // From the host (each client streams its own download, one of them
    // stored), then from the stored file.
    for (const char *round : {"from the host", "from the store"}) {
        SCOPED_TRACE(round);
        proxy->resetPeakBufferedBytes();
        std::vector<std::unique_ptr<RawClient>> running;
        for (int i = 0; i < clients; ++i) {
            running.push_back(std::make_unique<RawClient>(proxy->port()));
            running.back()->send(request);
        }
        QTest::qWait(300);  // one client does not read for a while: the proxy waits, it does not buffer
        for (auto &client : running) {
            const RawAnswer answer = client->waitForClose(20000);
            EXPECT_EQ(answer.status(), 200);
            EXPECT_TRUE(answer.body() == body);
        }
        EXPECT_GT(proxy->peakBufferedBytes(), 0);
        // Each request's head (under 200 bytes) is counted too while it is read.
        EXPECT_LE(proxy->peakBufferedBytes(), chunk * clients + clients * 200);
    }
    EXPECT_TRUE(proxy->store().contains(host.url(path)));
}

#ifdef Q_OS_LINUX
// Holds every descriptor the process may still open, until released.
class DescriptorExhaustion {
public:
    DescriptorExhaustion() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = QDir(QStringLiteral("/proc/self/fd")).count() + 64;
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) held_.push_back(fd);
    }
    ~DescriptorExhaustion() { release(); }
    // Gives one back, for a socket of the test's own.
    void spareOne() {
        ::close(held_.back());
        held_.pop_back();
    }
    void release() {
        for (int fd : held_) ::close(fd);
        held_.clear();
        setrlimit(RLIMIT_NOFILE, &saved_);
    }

private:
    rlimit saved_{};
    std::vector<int> held_;
};

TEST_F(VideoCachingProxyTest, AFailingAcceptBacksOffAndAcceptingResumes) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime needs free descriptors of its own (it checks
    // memory through a pipe and symbolises through a child process), and
    // this test takes them all away on purpose: their reports here would be
    // about the runtime, not the proxy.
    GTEST_SKIP() << "runs out of file descriptors on purpose; not under the sanitizers";
#endif
    auto proxy = makeProxy({}, 2'000'000, [](VideoCachingProxy::Options &o) {
        o.acceptRetryFirst = std::chrono::milliseconds(50);
        o.acceptRetryLongest = std::chrono::milliseconds(200);
    });
    const QByteArray request = playerRequest(*proxy, proxy->localUrl(host.url(seg0)));
    DescriptorExhaustion exhaustion;
    exhaustion.spareOne();
    RawClient client(proxy->port());  // completed by the system, waiting to be accepted
    ASSERT_TRUE(client.isConnected());
    client.send(request);
    QTest::qWait(600);
    // Retried after 50, 100, 200, 200 ms: a few attempts, not a spinning loop.
    EXPECT_GE(proxy->acceptFailures(), 2);
    EXPECT_LE(proxy->acceptFailures(), 8);
    exhaustion.release();
    const RawAnswer answer = client.waitForClose();
    EXPECT_EQ(answer.status(), 200);
    EXPECT_EQ(answer.body(), host.body(seg0));
}
#endif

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

