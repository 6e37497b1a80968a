#include "support/cloud_fakes/loopback_fake.h"

#include <QHttpServerResponder>

#include <stdexcept>
#include <string>

namespace korvella::test {

LoopbackFake::LoopbackFake(const char *name) {
    server_.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        serve(request, std::move(responder));
    });
    port_ = server_.listen(QHostAddress::LocalHost);
    if (!port_) throw std::runtime_error(std::string("the ") + name + " fake cannot listen");
}

LoopbackFake::~LoopbackFake() = default;

QString LoopbackFake::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

void LoopbackFake::script(QByteArray method, QString pathSuffix, int status, QByteArray body) {
    scripted_.push_back({std::move(method), std::move(pathSuffix), status, std::move(body)});
}

bool LoopbackFake::answeredByScript(const QByteArray &method, const QString &path, QHttpServerResponder &responder) {
    for (auto it = scripted_.begin(); it != scripted_.end(); ++it) {
        if (!it->method.isEmpty() && it->method != method) continue;
        if (!path.endsWith(it->pathSuffix)) continue;
        const Scripted s = *it;
        scripted_.erase(it);
        if (s.status == 0) {
            held_.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
        } else {
            responder.write(s.body, "application/json", QHttpServerResponder::StatusCode(s.status));
        }
        return true;
    }
    return false;
}

}  // namespace korvella::test
