// The engine's network image cache: installed once, in the data folder, and
// an image shown twice is fetched from a loopback server only once.

#include "ui/network_image_cache.h"

#include "support/view_harness.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace network_image_cache_test {

using namespace korvella;

// Serves one cacheable PNG at any path and counts the requests.
class PngServer {
public:
    PngServer() {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer buffer(&png_);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    ++requests;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nCache-Control: max-age=3600\r\n"
                                  "Content-Length: " + QByteArray::number(png_.size()) + "\r\nConnection: close\r\n\r\n" +
                                  png_);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/photo.png").arg(server_.serverPort()); }
    int requests = 0;

private:
    QTcpServer server_;
    QByteArray png_;
};

TEST(NetworkImageCache, InstalledOnceInTheDataFolder) {
    QTemporaryDir data;
    QQmlEngine engine;
    auto factory = installNetworkImageCache(engine, data.path());
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(engine.networkAccessManagerFactory(), factory.get());
    EXPECT_EQ(installNetworkImageCache(engine, data.path()), nullptr);  // the first one stays
    std::unique_ptr<QNetworkAccessManager> manager(factory->create(nullptr));
    auto *cache = qobject_cast<QNetworkDiskCache *>(manager->cache());
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->cacheDirectory(), data.filePath(QStringLiteral("network_images")) + QLatin1Char('/'));
    engine.setNetworkAccessManagerFactory(nullptr);
}

TEST(NetworkImageCache, AnImageShownTwiceIsFetchedOnce) {
    PngServer server;
    QTemporaryDir data;
    const QByteArray page = "import QtQuick\nItem { width: 100; height: 100\n property string source\n"
                            " Image { objectName: \"image\"; source: parent.source; cache: false } }";
    for (int shown = 0; shown < 2; ++shown) {
        korvella::test::ViewHarness view;
        auto factory = installNetworkImageCache(view.engine(), data.path());
        ASSERT_TRUE(view.loadSource(page, {{QStringLiteral("source"), server.url()}}));
        ASSERT_TRUE(view.waitUntil([&] { return view.property(QStringLiteral("image"), "status").toInt() == 1; }));
        view.engine().setNetworkAccessManagerFactory(nullptr);
    }
    EXPECT_EQ(server.requests, 1);
}

}  // namespace network_image_cache_test
