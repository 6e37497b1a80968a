#include "platform/cloud/cloud_error.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/file_storage.h"
#include "support/await_task.h"
#include "support/cloud_error_of.h"
#include "support/event_loop.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QHostAddress>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace file_storage_test {

using namespace korvella;
using namespace std::chrono_literals;

class FileStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));
        storage = std::make_unique<EmbeddedFileStorage>(dir.filePath(QStringLiteral("data")), identity, time, time);
        photo = dir.filePath(QStringLiteral("photo.jpg"));
        QFile f(photo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    std::pair<int, QByteArray> fetch(const QUrl &url) {
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        test::settleEventLoop([&] { return reply->isFinished(); }, 5000);
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    QTemporaryDir dir;
    SessionIdentity identity;
    test::VirtualTime time;
    std::unique_ptr<EmbeddedFileStorage> storage;
    QString photo;
    const QByteArray bytes = QByteArray("\xff\xd8 jpeg bytes \x00\x01", 17);
    QNetworkAccessManager network;
};

TEST_F(FileStorageTest, TheDownloadAddressServesTheSameBytesToTheOwnerOnly) {
    test::awaitTask(storage->putFile(QStringLiteral("food_images/a1"), photo, {{QStringLiteral("kind"), QStringLiteral("meal")}}));
    const QUrl url = test::awaitTask(storage->downloadUrl(QStringLiteral("food_images/a1")));
    EXPECT_EQ(url.host(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^/o/[0-9a-f]{32}$")).match(url.path()).hasMatch()) << url.path().toStdString();
    EXPECT_EQ(fetch(url), std::make_pair(200, bytes));
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("data/storage_objects"))).permissions() & 0x0077, 0);

    // Another user: refused through the API and over the address.
    identity.signIn(QStringLiteral("u2"), QStringLiteral("t2"));
    EXPECT_EQ(test::cloudErrorOf(storage->downloadUrl(QStringLiteral("food_images/a1"))), CloudErrorCode::permissionDenied);
    EXPECT_EQ(test::cloudErrorOf(storage->remove(QStringLiteral("food_images/a1"))), CloudErrorCode::permissionDenied);
    EXPECT_EQ(test::cloudErrorOf(storage->putFile(QStringLiteral("food_images/a1"), photo)), CloudErrorCode::permissionDenied);
    EXPECT_EQ(fetch(url).first, 403);
    identity.signOut();
    EXPECT_EQ(fetch(url).first, 403);
    EXPECT_EQ(test::cloudErrorOf(storage->putFile(QStringLiteral("food_images/b"), photo)), CloudErrorCode::permissionDenied);
    // A guessed token is unknown.
    QUrl guessed = url;
    guessed.setPath(QStringLiteral("/o/00000000000000000000000000000000"));
    identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));
    EXPECT_EQ(fetch(guessed).first, 404);

    test::awaitTask(storage->remove(QStringLiteral("food_images/a1")));
    EXPECT_EQ(fetch(url).first, 404);
    EXPECT_EQ(test::cloudErrorOf(storage->downloadUrl(QStringLiteral("food_images/a1"))), CloudErrorCode::notFound);
}

// Idle local connections can neither use up the process's descriptors nor
// shut out the app's own downloads.
TEST_F(FileStorageTest, IdleConnectionsAreCappedAndTimedOut) {
    storage->setServerLimits({.maxConnections = 4, .headTimeout = 5s, .sendTimeout = 20s});
    test::awaitTask(storage->putFile(QStringLiteral("food_images/a1"), photo));
    const QUrl url = test::awaitTask(storage->downloadUrl(QStringLiteral("food_images/a1")));
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 12; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, quint16(url.port()));
    }
    test::settleEventLoop([&] { return false; }, 300);
    EXPECT_LE(storage->openConnections(), 4);
    EXPECT_EQ(fetch(url), std::make_pair(200, bytes));

    // A half-sent request does not hold its connection past the head timeout.
    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, quint16(url.port()));
    ASSERT_TRUE(slow.waitForConnected(2000));
    slow.write("GET /o/");
    test::settleEventLoop([&] { return false; }, 200);
    EXPECT_GE(storage->openConnections(), 1);
    time.advance(5s);
    test::settleEventLoop([&] { return storage->openConnections() == 0; }, 2000);
    EXPECT_EQ(storage->openConnections(), 0);
    EXPECT_EQ(fetch(url), std::make_pair(200, bytes));
}

TEST_F(FileStorageTest, ExpiredObjectsArePurgedHourlyOnVirtualTime) {
    const QString inAnHour = time.now().addSecs(3600).toLocalTime().toString(Qt::ISODate).left(19);
    test::awaitTask(storage->putFile(QStringLiteral("food_images/old"), photo, {{QStringLiteral("expiration"), inAnHour}}));
    test::awaitTask(storage->putFile(QStringLiteral("food_images/kept"), photo));
    time.advance(1h);  // the purge at the hour sees it expire now
    EXPECT_EQ(test::cloudErrorOf(storage->downloadUrl(QStringLiteral("food_images/old"))), CloudErrorCode::notFound);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("data/storage_objects"))).entryList(QDir::Files).size(), 1);
    time.advance(5h);
    test::awaitTask(storage->downloadUrl(QStringLiteral("food_images/kept")));
}

TEST_F(FileStorageTest, BadObjectPathsAreRefused) {
    for (const char *path : {"", "/a", "a/", "a//b", "../x", "food_images/..", "a/./b", "a b", "a\\b", "ü"}) {
        EXPECT_FALSE(isValidObjectPath(QString::fromUtf8(path))) << path;
        EXPECT_EQ(test::cloudErrorOf(storage->putFile(QString::fromUtf8(path), photo)), CloudErrorCode::invalidArgument) << path;
    }
    EXPECT_TRUE(isValidObjectPath(QStringLiteral("food_images/1b2c-3d_4.e")));
    EXPECT_EQ(test::cloudErrorOf(storage->putFile(QStringLiteral("food_images/x"), dir.filePath(QStringLiteral("missing.jpg")))),
              CloudErrorCode::invalidArgument);
}

}  // namespace file_storage_test
