// The shared REST layer: redaction, loopback-only mode, the error reader, the
// caps, the time-out and redirects, and the secret store.

#include "platform/cloud/rest/rest_http.h"
#include "platform/cloud/rest/rest_url.h"
#include "platform/cloud/rest/secret_store.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace korvella::test::rest_plumbing_test {

namespace {

// A loopback peer that answers every request with `answer` as it is, or,
// with none, accepts and stays silent.
class RawPeer {
public:
    explicit RawPeer(std::optional<QByteArray> answer) : answer_(std::move(answer)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    received_ += socket->readAll();
                    if (answer_ && received_.contains("\r\n\r\n")) {
                        socket->write(*answer_);
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }
    QUrl url(const QString &path = QStringLiteral("/x")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    const QByteArray &received() const { return received_; }

private:
    std::optional<QByteArray> answer_;
    QTcpServer server_;
    QByteArray received_;
};

QByteArray httpAnswer(int status, const QByteArray &body, const QByteArray &extra = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

TransportFailure failureOf(RestHttp &http, RestRequest request, int limitMs = 10000) {
    try {
        awaitTask(http.send(std::move(request)), limitMs);
    } catch (const RestTransportError &e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("secret"))) << e.what();
        return e.failure();
    }
    ADD_FAILURE() << "the request got an answer";
    return TransportFailure::other;
}

}  // namespace

TEST(RestUrl, CredentialParametersAreRedactedWhereverTheAddressIsShown) {
    const std::pair<const char *, const char *> rows[] = {
        {"https://db.example/a.json?auth=secret&print=silent", "https://db.example/a.json?auth=<redacted>&print=silent"},
        {"https://s.example/o/x?alt=media&token=secret", "https://s.example/o/x?alt=media&token=<redacted>"},
        {"http://127.0.0.1:1/cb?code=secret&state=s1", "http://127.0.0.1:1/cb?code=<redacted>&state=s1"},
        {"https://h.example/p?key=secret&id_token=secret&refresh_token=secret&access_token=secret",
         "https://h.example/p?key=<redacted>&id_token=<redacted>&refresh_token=<redacted>&access_token=<redacted>"},
        {"https://user:secret@h.example/p", "https://h.example/p"},
        {"https://h.example/p?orderBy=%22user_id%22", "https://h.example/p?orderBy=%22user_id%22"},
    };
    for (const auto &[url, shown] : rows) EXPECT_EQ(redactedUrl(QString::fromLatin1(url)), QString::fromLatin1(shown));
    EXPECT_EQ(redactedQuery(QStringLiteral("grant_type=refresh_token&refresh_token=secret")),
              QStringLiteral("grant_type=refresh_token&refresh_token=<redacted>"));
}

TEST(RestUrl, LoopbackHostsAreThisMachineOnly) {
    for (const char *host : {"localhost", "127.0.0.1", "127.3.4.5", "::1", "[::1]"}) EXPECT_TRUE(isLoopbackHost(QLatin1String(host))) << host;
    for (const char *host : {"example.com", "10.0.0.1", "128.0.0.1", "", "localhost.example.com"})
        EXPECT_FALSE(isLoopbackHost(QLatin1String(host))) << host;
}

TEST(RestHttp, LoopbackOnlyModeRefusesOtherHostsAtOnce) {
    ASSERT_TRUE(RestHttp::isLoopbackOnly()) << "the test main switches it on";
    RestHttp http;
    RestRequest request;
    request.url = QUrl(QStringLiteral("https://192.0.2.1/v1/x?key=secret"));
    try {
        awaitTask(http.send(request), 1000);
        FAIL() << "sent";
    } catch (const RestTransportError &e) {
        EXPECT_EQ(e.failure(), TransportFailure::outsideLoopback);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("192.0.2.1"))) << e.what();
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("secret"))) << e.what();
    }
}

TEST(RestHttp, TransportFailuresAreClassifiedAndNeverAnAnswer) {
    VirtualTime time;
    RestHttp http(RestHttpOptions{std::chrono::seconds(30), 1024, &time});

    // Nothing listens.
    RestRequest refused;
    refused.url = QUrl(QStringLiteral("http://127.0.0.1:9/x?auth=secret"));
    EXPECT_EQ(failureOf(http, refused), TransportFailure::refused);

    // A redirect is not followed.
    RawPeer redirect(httpAnswer(302, "", "Location: http://127.0.0.1:9/elsewhere\r\n"));
    RestRequest r1;
    r1.url = redirect.url();
    EXPECT_EQ(failureOf(http, r1), TransportFailure::redirected);

    // An answer over the cap.
    RawPeer large(httpAnswer(200, QByteArray(4096, 'a')));
    RestRequest r2;
    r2.url = large.url();
    EXPECT_EQ(failureOf(http, r2), TransportFailure::tooLarge);

    // A silent peer: the time-out passes on the client's clock.
    RawPeer silent(std::nullopt);
    RestRequest r3;
    r3.url = silent.url();
    r3.timeout = std::chrono::seconds(12);
    bool failed = false;
    TransportFailure why = TransportFailure::other;
    awaitTask([&]() -> QCoro::Task<void> {
        auto task = http.send(r3);
        QTimer::singleShot(200, [&] { time.advance(std::chrono::seconds(12)); });
        try {
            co_await std::move(task);
        } catch (const RestTransportError &e) {
            failed = true;
            why = e.failure();
        }
    });
    EXPECT_TRUE(failed);
    EXPECT_EQ(why, TransportFailure::timedOut);
}

TEST(RestHttp, AnAnswerComesBackWithItsStatusHeadersAndBodyAndNoCookieIsKept) {
    RestHttp http;
    RawPeer peer(httpAnswer(404, R"({"error": "Permission denied"})", "Set-Cookie: a=b\r\nETag: \"e1\"\r\n"));
    RestRequest request;
    request.method = "POST";
    request.url = peer.url();
    request.headers = {{"X-Goog-Api-Key", "k1"}};
    request.body = "{}";
    const RestAnswer answer = awaitTask(http.send(request));
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.header("etag"), QByteArray("\"e1\""));
    EXPECT_TRUE(peer.received().contains("X-Goog-Api-Key: k1"));

    RawPeer second(httpAnswer(200, "{}"));
    RestRequest next;
    next.url = second.url();
    awaitTask(http.send(next));
    EXPECT_FALSE(second.received().toLower().contains("cookie")) << second.received().constData();
}

TEST(RestErrorReader, ReadsTheThreeShapesOfErrorBody) {
    const auto google = readServiceError(R"({"error": {"code": 403, "message": "denied", "status": "PERMISSION_DENIED", "details": [1]}})");
    ASSERT_TRUE(google);
    EXPECT_EQ(google->code, 403);
    EXPECT_EQ(google->message, QStringLiteral("denied"));
    EXPECT_EQ(google->status, QStringLiteral("PERMISSION_DENIED"));
    EXPECT_EQ(google->details, Json::array({1}));
    const auto identity = readServiceError(R"({"error": {"code": 400, "message": "EMAIL_EXISTS", "errors": []}})");
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->message, QStringLiteral("EMAIL_EXISTS"));
    EXPECT_TRUE(identity->status.isEmpty());
    const auto realtime = readServiceError(R"({"error": "Permission denied"})");
    ASSERT_TRUE(realtime);
    EXPECT_EQ(realtime->message, QStringLiteral("Permission denied"));
    for (const char *none : {R"({"error": "x", "user_id": "u"})", R"({"value": 1})", "not json", "[]", R"({"error": 3})"})
        EXPECT_FALSE(readServiceError(none)) << none;
}

TEST(SecretStore, FilesAreOwnerOnlyFromTheStartAndADamagedOneCountsAsNone) {
    QTemporaryDir dir;
    const SecretStore store(dir.path());
    EXPECT_FALSE(store.read(QStringLiteral("p1")));
    store.write(QStringLiteral("p1"), Json{{"session", {{"refresh_token", "r1"}}}});
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(store.filePath(QStringLiteral("p1"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(store.folder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(store.read(QStringLiteral("p1"))->at("session").at("refresh_token"), "r1");
    EXPECT_FALSE(QFile::exists(store.filePath(QStringLiteral("p1")) + QStringLiteral(".tmp")));

    // A project id cannot name a file outside the folder.
    EXPECT_TRUE(store.filePath(QStringLiteral("../x")).startsWith(store.folder() + QLatin1Char('/')));
    EXPECT_FALSE(store.filePath(QStringLiteral("../x")).contains(QStringLiteral("..")));

    QFile damaged(store.filePath(QStringLiteral("p1")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"session\": ");
    damaged.close();
    EXPECT_FALSE(store.read(QStringLiteral("p1")));
    store.write(QStringLiteral("p1"), Json::object());
    EXPECT_TRUE(store.read(QStringLiteral("p1")));
}

}  // namespace korvella::test::rest_plumbing_test
