#include "support/cloud_fakes/remote_config_fake.h"

#include "core/json_parse.h"
#include "core/json_write.h"
#include "support/cloud_fakes/fake_requests.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>


namespace korvella::test {

namespace {
using Status = QHttpServerResponder::StatusCode;

QByteArray errorBody(int code, const char *message, const char *status) {
    return QByteArray::fromStdString(jsonText(Json{{"error", {{"code", code}, {"message", message}, {"status", status}}}}));
}
}  // namespace

RemoteConfigFake::RemoteConfigFake(Listening listening) : LoopbackFake("remote config", listening) {}

RemoteConfigFake::~RemoteConfigFake() = default;

void RemoteConfigFake::publish(std::optional<Json> entries) {
    template_ = std::move(entries);
    ++version_;
}

void RemoteConfigFake::serve(const QHttpServerRequest &request, QHttpServerResponder &&responder) {
    const QString path = pathOf(request);
    Request recorded{methodName(request.method()), path, {}, parseJson(request.body().toStdString()).value_or(Json())};
    QByteArray authorization, apiKey, ifNoneMatch;
    for (const auto &[name, value] : request.headers()) {
        const QByteArray lower = name.toLower();
        if (lower == "authorization") authorization = value;
        if (lower == "x-goog-api-key") apiKey = value;
        if (lower == "if-none-match") ifNoneMatch = value;
        recorded.headers[lower] = lower == "authorization" || lower == "x-goog-api-key" ? QByteArray("<present>") : value;
    }
    requests_.push_back(recorded);
    const Json &body = requests_.back().body;
    const auto reply = [&responder](int status, const QByteArray &bytes, const QByteArray &etag = {}) {
        if (etag.isEmpty()) {
            responder.write(bytes, {{"Content-Type", "application/json"}}, Status(status));
        } else {
            responder.write(bytes, {{"Content-Type", "application/json"}, {"ETag", etag}}, Status(status));
        }
    };
    if (answeredByScript(recorded.method, path, responder)) return;
    if (apiKey.isEmpty()) return reply(403, errorBody(403, "The request is missing a valid API key.", "PERMISSION_DENIED"));

    if (path.endsWith(QLatin1String("/installations"))) {
        const QString fid = QString::fromStdString(body.value("fid", std::string()));
        if (fid.size() != 22 || body.value("authVersion", std::string()) != "FIS_v2")
            return reply(400, errorBody(400, "Invalid installation", "INVALID_ARGUMENT"));
        Installation made{QStringLiteral("refresh-%1").arg(nextToken_), QStringLiteral("auth-%1").arg(nextToken_)};
        ++nextToken_;
        installations[fid] = made;
        return reply(200, QByteArray::fromStdString(jsonText(Json{
                              {"name", "projects/p/installations/" + fid.toStdString()},
                              {"fid", fid.toStdString()},
                              {"refreshToken", made.refreshToken.toStdString()},
                              {"authToken", {{"token", made.authToken.toStdString()}, {"expiresIn", "604800s"}}}})));
    }
    if (path.endsWith(QLatin1String("/authTokens:generate"))) {
        const QString fid = path.section(QLatin1Char('/'), -2, -2);
        const auto it = installations.find(fid);
        if (it == installations.end()) return reply(404, errorBody(404, "Installation not found", "NOT_FOUND"));
        if (authorization != "FIS_v2 " + it->second.refreshToken.toUtf8())
            return reply(401, errorBody(401, "Invalid refresh token", "UNAUTHENTICATED"));
        it->second.authToken = QStringLiteral("auth-%1").arg(nextToken_++);
        return reply(200, QByteArray::fromStdString(
                              jsonText(Json{{"token", it->second.authToken.toStdString()}, {"expiresIn", "604800s"}})));
    }
    if (path.endsWith(QLatin1String("/namespaces/firebase:fetch"))) {
        const QString fid = QString::fromStdString(body.value("appInstanceId", std::string()));
        const auto it = installations.find(fid);
        if (it == installations.end() || body.value("appInstanceIdToken", std::string()) != it->second.authToken.toStdString())
            return reply(403, errorBody(403, "Invalid installation token", "PERMISSION_DENIED"));
        if (!template_) return reply(200, QByteArray::fromStdString(jsonText(Json{{"state", "NO_TEMPLATE"}})));
        const QByteArray etag = "etag-" + QByteArray::number(version_);
        if (ifNoneMatch == etag) return reply(304, {}, etag);
        return reply(200, QByteArray::fromStdString(jsonText(Json{{"entries", *template_}, {"state", "UPDATE"}})),
                     etag);
    }
    reply(404, errorBody(404, "Not found", "NOT_FOUND"));
}

}  // namespace korvella::test
