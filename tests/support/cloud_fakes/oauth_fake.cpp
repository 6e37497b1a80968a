#include "support/cloud_fakes/oauth_fake.h"

#include "core/json_write.h"
#include "support/cloud_fakes/fake_requests.h"

#include <QCryptographicHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace korvella::test {

namespace {
using Status = QHttpServerResponder::StatusCode;

QByteArray oauthError(const char *error) { return QByteArray::fromStdString(jsonText(Json{{"error", error}})); }

QString challengeOf(const QString &verifier) {
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
}  // namespace

OAuthFake::OAuthFake(Listening listening) : LoopbackFake("oauth", listening) {}

OAuthFake::~OAuthFake() = default;

QString OAuthFake::grant(const QString &challenge, const QString &redirectUri, const Json &claims) {
    const QString code = QStringLiteral("4/granted-%1").arg(next_++);
    codes_[code] = {challenge, redirectUri, claims};
    return code;
}

void OAuthFake::consent(const QHttpServerRequest &request, QHttpServerResponder &responder) {
    const QUrlQuery query(request.url());
    const auto value = [&](const char *name) { return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded); };
    QUrl back(value("redirect_uri"));
    const QString host = back.host();
    const bool loopback = back.scheme() == QLatin1String("http") &&
                          (host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") ||
                           host == QLatin1String("localhost"));
    if (value("response_type") != QLatin1String("code") || value("client_id").isEmpty() ||
        value("code_challenge").isEmpty() || value("code_challenge_method") != QLatin1String("S256") || !loopback) {
        responder.write(oauthError("invalid_request"), {{"Content-Type", "application/json"}}, Status::BadRequest);
        return;
    }
    const QString email = value("login_hint").isEmpty() ? QStringLiteral("consent@fake.invalid") : value("login_hint");
    const Json claims{{"sub", ("consent-" + email).toStdString()},
                      {"email", email.toStdString()},
                      {"email_verified", true},
                      {"name", "Consent Stand-in"}};
    const QString code = grant(value("code_challenge"), value("redirect_uri"), claims);
    QUrlQuery answer(back);
    answer.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(code)));
    if (query.hasQueryItem(QStringLiteral("state"))) {
        answer.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(value("state"))));
    }
    back.setQuery(answer);
    responder.write(QByteArray(), {{"Location", back.toString(QUrl::FullyEncoded).toUtf8()}}, Status::Found);
}

void OAuthFake::serve(const QHttpServerRequest &request, QHttpServerResponder &&responder) {
    const QString path = pathOf(request);
    const auto reply = [&responder](int status, const QByteArray &bytes) {
        responder.write(bytes, {{"Content-Type", "application/json"}}, Status(status));
    };
    if (answeredByScript(methodName(request.method()), path, responder)) return;
    if (methodName(request.method()) == "GET" && path.endsWith(QLatin1String("/authorize"))) {
        return consent(request, responder);
    }
    if (methodName(request.method()) != "POST" || !path.endsWith(QLatin1String("/token"))) {
        return reply(404, oauthError("not_found"));
    }
    const QUrlQuery form(QString::fromUtf8(request.body()));
    QUrlQuery recorded = form;
    for (const char *secret : {"code", "code_verifier", "client_secret"}) {
        if (recorded.hasQueryItem(QLatin1String(secret))) {
            recorded.removeQueryItem(QLatin1String(secret));
            recorded.addQueryItem(QLatin1String(secret), QStringLiteral("<present>"));
        }
    }
    exchanges_.push_back(recorded);
    if (form.queryItemValue(QStringLiteral("grant_type")) != QLatin1String("authorization_code") ||
        form.queryItemValue(QStringLiteral("client_id")).isEmpty()) {
        return reply(400, oauthError("invalid_request"));
    }
    const auto it = codes_.find(form.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded));
    if (it == codes_.end()) return reply(400, oauthError("invalid_grant"));
    const Granted granted = it->second;
    codes_.erase(it);  // a code is good once
    if (form.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded) != granted.redirectUri ||
        challengeOf(form.queryItemValue(QStringLiteral("code_verifier"), QUrl::FullyDecoded)) != granted.challenge) {
        return reply(400, oauthError("invalid_grant"));
    }
    reply(200, QByteArray::fromStdString(jsonText(Json{{"access_token", "ya29.fake"},
                                                       {"expires_in", 3599},
                                                       {"token_type", "Bearer"},
                                                       {"scope", "openid email profile"},
                                                       {"id_token", jsonText(granted.claims)}})));
}

}  // namespace korvella::test
