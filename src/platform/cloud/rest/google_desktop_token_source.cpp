#include "platform/cloud/rest/google_desktop_token_source.h"

#include "core/completer.h"
#include "core/korvella_logger.h"
#include "platform/cloud/rest/rest_url.h"

#include <QCryptographicHash>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace korvella {

namespace {

const QString kOAuthLog = QStringLiteral("[GoogleDesktopTokenSource] ");
// A redirect request's head is small; anything longer is no redirect.
constexpr qsizetype maxRedirectRequestBytes = 16 * 1024;

QString randomOAuthText(int bytes) {
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    return QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

AuthError oauthNotAllowed(const QString &why) {
    KorvellaLogger::log(kOAuthLog + why, EKorvellaLoggerLevels::info);
    return AuthError(QStringLiteral("operation-not-allowed"), QStringLiteral("This sign-in is not available here."));
}

// What the browser's redirect brought.
struct OAuthRedirect {
    QString code;   // empty: no code
    QString error;  // the provider's error ("access_denied"), or "timed-out"
};

// The one-shot listener: answers each request, takes the first that carries
// the expected state, then closes.
class OAuthRedirectListener : public QObject {
public:
    explicit OAuthRedirectListener(QString state) : state_(std::move(state)) {
        connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    }
    ~OAuthRedirectListener() override { server_.close(); }

    bool listen() { return server_.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return server_.serverPort(); }
    Completer<OAuthRedirect> &result() { return result_; }
    // The waiter resumes on the next turn of the event loop, outside the
    // socket handler that may have called this, and once only.
    void finish(OAuthRedirect redirect) {
        if (done_) return;
        done_ = true;
        server_.close();
        result_.completeLater(std::move(redirect));
    }

private:
    void accept() {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    static void answer(QTcpSocket *socket, const char *status, const QString &text) {
        const QByteArray body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><p>" +
                                text.toHtmlEscaped().toUtf8() + "</p></body></html>";
        socket->write(QByteArray("HTTP/1.1 ") + status +
                      "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close"
                      "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->flush();
        socket->disconnectFromHost();
    }

    void read(QTcpSocket *socket) {
        QByteArray &head = buffers_[socket];
        head += socket->readAll();
        if (head.size() > maxRedirectRequestBytes) {
            buffers_.remove(socket);
            answer(socket, "400 Bad Request", QStringLiteral("Bad request."));
            return;
        }
        if (!head.contains("\r\n\r\n")) return;
        const QByteArray line = head.left(head.indexOf("\r\n"));
        buffers_.remove(socket);
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3 || parts[0] != "GET" || !parts[1].startsWith('/')) {
            answer(socket, "400 Bad Request", QStringLiteral("Bad request."));
            return;
        }
        const QUrlQuery query(QUrl(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(parts[1])));
        // Anything without this sign-in's state (another page, a stale or
        // forged redirect) is refused and changes nothing.
        if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state_ || done_) {
            answer(socket, "400 Bad Request", QStringLiteral("Bad request."));
            return;
        }
        OAuthRedirect redirect;
        redirect.code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        redirect.error = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
        if (redirect.code.isEmpty() && redirect.error.isEmpty()) redirect.error = QStringLiteral("no_code");
        answer(socket, "200 OK",
               redirect.code.isEmpty() ? QStringLiteral("Sign-in was cancelled. You can close this window.")
                                       : QStringLiteral("Sign-in complete. You can close this window and return to the app."));
        finish(std::move(redirect));
    }

    QString state_;
    QTcpServer server_;
    QHash<QTcpSocket *, QByteArray> buffers_;
    Completer<OAuthRedirect> result_;
    bool done_ = false;
};

}  // namespace

GoogleDesktopTokenSource::GoogleDesktopTokenSource(Options options) : options_(std::move(options)) {
    RestHttpOptions http;
    http.timeout = options_.timeout;
    http.maxAnswerBytes = identityAnswerCap;
    http.scheduler = options_.scheduler;
    http_ = std::make_unique<RestHttp>(http);
}

GoogleDesktopTokenSource::~GoogleDesktopTokenSource() = default;

QString GoogleDesktopTokenSource::codeChallenge(const QString &verifier) {
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QCoro::Task<std::optional<ProviderToken>> GoogleDesktopTokenSource::token(AuthProvider provider, QStringList scopes) {
    if (provider != AuthProvider::google) {
        throw oauthNotAllowed(QStringLiteral("Apple sign-in has no desktop flow (its web sign-in returns only to a "
                                        "registered https address)"));
    }
    if (options_.clientId.isEmpty()) {
        throw oauthNotAllowed(QStringLiteral("Google sign-in needs \"google_oauth_client_id\" in the cloud project's settings"));
    }
    if (!options_.openBrowser) throw oauthNotAllowed(QStringLiteral("no browser to open the Google sign-in in"));

    const QString state = randomOAuthText(24);
    const QString verifier = randomOAuthText(48);
    auto listener = std::make_shared<OAuthRedirectListener>(state);
    if (!listener->listen()) {
        KorvellaLogger::log(kOAuthLog + QStringLiteral("no loopback port for the redirect"), EKorvellaLoggerLevels::warning);
        throw AuthError(QStringLiteral("internal-error"), QStringLiteral("The sign-in could not start."));
    }
    const QString redirectUri = QStringLiteral("http://127.0.0.1:%1").arg(listener->port());
    QStringList scope{QStringLiteral("openid"), QStringLiteral("email"), QStringLiteral("profile")};
    for (const QString &s : scopes) {
        if (!s.isEmpty() && !scope.contains(s)) scope.append(s);
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), options_.clientId);
    query.addQueryItem(QStringLiteral("redirect_uri"), redirectUri);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("scope"), scope.join(QLatin1Char(' ')));
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(QStringLiteral("code_challenge"), codeChallenge(verifier));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    QUrl authorize = options_.authorizeUrl;
    authorize.setQuery(query);

    Scheduler &scheduler = options_.scheduler ? *options_.scheduler : appScheduler();
    std::weak_ptr<OAuthRedirectListener> weak = listener;
    const std::unique_ptr<ScheduledTask> limit = scheduler.schedule(options_.waitLimit, [weak] {
        if (auto l = weak.lock()) l->finish({QString(), QStringLiteral("timed-out")});
    });
    const bool opened = co_await options_.openBrowser(authorize);
    if (!opened) {
        KorvellaLogger::log(kOAuthLog + QStringLiteral("the browser did not open the sign-in page"),
                            EKorvellaLoggerLevels::warning);
        throw AuthError(QStringLiteral("internal-error"), QStringLiteral("The sign-in page could not be opened."));
    }
    const Completer<OAuthRedirect> result = listener->result();
    const OAuthRedirect redirect = co_await result.future();
    limit->cancel();
    listener.reset();
    if (redirect.code.isEmpty()) {
        // Denied, closed without an answer or left too long: a cancel.
        if (redirect.error != QLatin1String("access_denied") && redirect.error != QLatin1String("timed-out")) {
            KorvellaLogger::log(kOAuthLog + QStringLiteral("the sign-in page answered \"%1\"").arg(redirect.error.left(64)),
                                EKorvellaLoggerLevels::warning);
        }
        co_return std::nullopt;
    }

    QUrlQuery form;
    form.addQueryItem(QStringLiteral("code"), redirect.code);
    form.addQueryItem(QStringLiteral("client_id"), options_.clientId);
    if (!options_.clientSecret.isEmpty()) form.addQueryItem(QStringLiteral("client_secret"), options_.clientSecret);
    form.addQueryItem(QStringLiteral("redirect_uri"), redirectUri);
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    form.addQueryItem(QStringLiteral("code_verifier"), verifier);
    RestRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = options_.tokenUrl;
    request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    // "+" is a space in a form; the encoder leaves it as it is.
    request.body = form.query(QUrl::FullyEncoded).replace(QLatin1Char('+'), QStringLiteral("%2B")).toUtf8();
    const QString where = redactedUrl(options_.tokenUrl);
    std::optional<RestAnswer> answer;
    try {
        answer = co_await http_->send(std::move(request));
    } catch (const RestTransportError &e) {
        KorvellaLogger::log(kOAuthLog + QStringLiteral("the token exchange at %1 got no answer (%2)")
                                       .arg(where, toString(e.failure())),
                            EKorvellaLoggerLevels::warning);
        throw AuthError(QStringLiteral("network-request-failed"), QStringLiteral("The sign-in could not reach Google."));
    }
    const std::optional<Json> body = readJsonBody(answer->body);
    const Json idToken = body && body->is_object() ? body->value("id_token", Json()) : Json();
    if (answer->status != 200 || !idToken.is_string() || idToken.get<std::string>().empty()) {
        // The error's name only ("invalid_grant"): the body may echo the code.
        const Json error = body && body->is_object() ? body->value("error", Json()) : Json();
        KorvellaLogger::log(kOAuthLog + QStringLiteral("the token exchange at %1 answered %2 %3")
                                       .arg(where)
                                       .arg(answer->status)
                                       .arg(error.is_string() ? QString::fromStdString(error.get<std::string>()).left(64)
                                                              : QStringLiteral("without an identity token")),
                            EKorvellaLoggerLevels::warning);
        throw AuthError(QStringLiteral("invalid-credential"), QStringLiteral("Google did not confirm the sign-in."));
    }
    co_return ProviderToken{QString::fromStdString(idToken.get<std::string>()), QString()};
}

}  // namespace korvella
