#include "support/cloud_fakes/fake_cloud_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>

#include <stdexcept>

namespace korvella::test {

FakeCloudServer::FakeCloudServer()
    : mounts_{{QStringLiteral("/realtime"), &realtimeDatabase},
              {QStringLiteral("/storage"), &storage},
              {QStringLiteral("/remote-config"), &remoteConfig},
              {QStringLiteral("/installations"), &remoteConfig},
              {QStringLiteral("/oauth"), &oauth}} {
    server_.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = request.url().path(QUrl::FullyDecoded);
        for (const auto &[prefix, fake] : mounts_) {
            if (path.startsWith(prefix + QLatin1Char('/'))) return fake->serveUnder(prefix, request, std::move(responder));
        }
        responder.write(QByteArrayLiteral("{\"error\": \"no fake serves this path\"}"), "application/json",
                        QHttpServerResponder::StatusCode::NotFound);
    });
    port_ = server_.listen(QHostAddress::LocalHost);
    if (!port_) throw std::runtime_error("the fake cloud server cannot listen");
}

FakeCloudServer::~FakeCloudServer() = default;

QString FakeCloudServer::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

}  // namespace korvella::test
