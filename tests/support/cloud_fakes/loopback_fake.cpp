#include "support/cloud_fakes/loopback_fake.h"

#include <QHttpServerResponder>

#include <stdexcept>
#include <string>

namespace korvella::test {

LoopbackFake::LoopbackFake(const char *name, Listening listening) {
    if (listening == Listening::Mounted) return;
    server_.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        serve(request, std::move(responder));
    });
    port_ = server_.listen(QHostAddress::LocalHost);
    if (!port_) throw std::runtime_error(std::string("the ") + name + " fake cannot listen");
}

LoopbackFake::~LoopbackFake() = default;

QString LoopbackFake::url() const { return port_ ? QStringLiteral("http://127.0.0.1:%1").arg(port_) : QString(); }

void LoopbackFake::serveUnder(const QString &prefix, const QHttpServerRequest &request,
                              QHttpServerResponder &&responder) {
    prefix_ = prefix;
    serve(request, std::move(responder));
    prefix_.clear();
}

QString LoopbackFake::pathOf(const QHttpServerRequest &request) const {
    const QString path = request.url().path(QUrl::FullyDecoded);
    return path.startsWith(prefix_) ? path.mid(prefix_.size()) : path;
}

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
