#pragma once

// The exercise video fixture on loopback: a one-second H.264 HLS stream
// (720p and 480p variants, in tests/features/set_entry/data/hls/) served by a
// local video host, and the video service over the caching proxy that
// resolves its addresses as the app's does.

#include "platform/device/video_caching_proxy.h"
#include "services/video/exercise_video_source_protocol.h"

#include <qcoro/qcoronetworkreply.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>
#include <set>

namespace korvella::test::hls_fixture {

// KORVELLA_TEST_DATA: the including test's folder, this folder.
inline QString fixtureRoot() { return QStringLiteral(KORVELLA_TEST_DATA "/data/hls"); }

// The video host: the fixture's files by path; the paths in `missing` answer 404.
class FixtureHost {
public:
    FixtureHost() {
        server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            const QString path = request.url().path();
            QFile file(fixtureRoot() + path);
            if (missing.count(path) || path.contains(QStringLiteral("..")) || !file.open(QIODevice::ReadOnly)) {
                responder.write(QHttpServerResponder::StatusCode::NotFound);
                return;
            }
            const QByteArray type = path.endsWith(QStringLiteral(".m3u8")) ? "application/vnd.apple.mpegurl" : "video/mp2t";
            responder.write(file.readAll(), type);
        });
        port = server.listen(QHostAddress::LocalHost);
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    QHttpServer server;
    quint16 port = 0;
    std::set<QString> missing;
};

// The video service over the proxy, as the app's resolves its addresses.
class ProxySource : public ExerciseVideoSourceProtocol {
public:
    ProxySource(VideoCachingProxy &proxy, QString origin) : proxy_(proxy), origin_(std::move(origin)) {}
    QString getResolvedRemoteVideoUrl(const QString &id, const QString &quality) override {
        return origin_ + QLatin1Char('/') + id + QStringLiteral("/out_") + quality + QStringLiteral("/index.m3u8");
    }
    QString getCachedVideoUrl(const QString &id) override {
        return proxy_.localUrl(QUrl(getResolvedRemoteVideoUrl(id, QStringLiteral("720p")))).toString();
    }
    QCoro::Task<std::optional<bool>> isRemoteVideoManifestAvailable(QString address) override {
        QNetworkRequest request{QUrl(address)};
        std::unique_ptr<QNetworkReply> reply(network_.get(request));
        co_await qCoro(reply.get()).waitForFinished();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 404 || status == 403) co_return false;
        co_return status == 200 ? std::optional<bool>(true) : std::nullopt;
    }

private:
    VideoCachingProxy &proxy_;
    QString origin_;
    QNetworkAccessManager network_;
};

}  // namespace korvella::test::hls_fixture
