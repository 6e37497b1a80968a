#include "platform/cloud/rest/rest_http.h"

#include "core/json_parse.h"
#include "platform/cloud/rest/rest_url.h"

#include <qcoro/qcoronetworkreply.h>

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <atomic>

namespace korvella {

namespace {

std::atomic<bool> loopbackOnly{false};

struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const {
        if (!reply) return;
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
    }
};

TransportFailure failureOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return TransportFailure::refused;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return TransportFailure::reset;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError: return TransportFailure::hostNotFound;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError: return TransportFailure::timedOut;
    case QNetworkReply::SslHandshakeFailedError: return TransportFailure::tls;
    default: return TransportFailure::other;
    }
}

}  // namespace

QString toString(TransportFailure failure) {
    switch (failure) {
    case TransportFailure::refused: return QStringLiteral("connection refused");
    case TransportFailure::reset: return QStringLiteral("connection closed before the answer ended");
    case TransportFailure::hostNotFound: return QStringLiteral("host not found");
    case TransportFailure::timedOut: return QStringLiteral("no answer in time");
    case TransportFailure::tls: return QStringLiteral("TLS failure");
    case TransportFailure::redirected: return QStringLiteral("redirect refused");
    case TransportFailure::tooLarge: return QStringLiteral("answer too large");
    case TransportFailure::outsideLoopback: return QStringLiteral("host outside this machine refused");
    case TransportFailure::closed: return QStringLiteral("client closed");
    case TransportFailure::other: return QStringLiteral("network failure");
    }
    return {};
}

namespace {

QString transportText(TransportFailure failure, const QString &detail, const QString &url) {
    QString text = toString(failure);
    if (!detail.isEmpty()) text += QStringLiteral(" (") + detail + QLatin1Char(')');
    return text + QStringLiteral(": ") + url;
}

}  // namespace

RestTransportError::RestTransportError(TransportFailure failure, const QString &detail, const QString &redactedUrl)
    : std::runtime_error(transportText(failure, detail, redactedUrl).toStdString()), failure_(failure), url_(redactedUrl) {}

QByteArray RestAnswer::header(const QByteArray &name) const {
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

RestHttp::RestHttp(RestHttpOptions options)
    : options_(options), network_(std::make_unique<QNetworkAccessManager>()) {
    // No cookie is kept between requests, and nothing is cached.
    network_->setCookieJar(nullptr);
    network_->setCache(nullptr);
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

RestHttp::~RestHttp() = default;

void RestHttp::setLoopbackOnly(bool on) { loopbackOnly = on; }
bool RestHttp::isLoopbackOnly() { return loopbackOnly; }

QCoro::Task<RestAnswer> RestHttp::send(RestRequest request) {
    const QString shownUrl = redactedUrl(request.url);
    std::unique_ptr<QHttpMultiPart> multipart(request.multipart);
    if (loopbackOnly && !isLoopbackHost(request.url.host())) {
        throw RestTransportError(TransportFailure::outsideLoopback, request.url.host(), shownUrl);
    }
    // Everything of this object is read before the first suspension.
    QPointer<QNetworkAccessManager> network = network_.get();
    Scheduler &scheduler = options_.scheduler ? *options_.scheduler : appScheduler();
    const std::chrono::milliseconds timeout = request.timeout.value_or(options_.timeout);
    const qint64 cap = options_.maxAnswerBytes;

    QNetworkRequest qrequest(request.url);
    qrequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    qrequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    qrequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    qrequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    qrequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto &[name, value] : request.headers) qrequest.setRawHeader(name, value);

    if (!network) throw RestTransportError(TransportFailure::closed, {}, shownUrl);
    QNetworkReply *raw = nullptr;
    if (multipart) {
        raw = network->sendCustomRequest(qrequest, request.method, multipart.get());
        multipart.release()->setParent(raw);
    } else {
        raw = network->sendCustomRequest(qrequest, request.method, request.body);
    }
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(raw);

    auto why = std::make_shared<std::optional<TransportFailure>>();
    // The reply is aborted on a later turn of the loop, never from inside
    // its own signal or the scheduler's callback: aborting finishes the
    // reply at once, and this coroutine would go on (and end, destroying
    // the deadline) inside them.
    QPointer<QNetworkReply> guarded = raw;
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [guarded, cap, why](qint64 received, qint64 total) {
        if (!*why && (received > cap || total > cap)) {
            *why = TransportFailure::tooLarge;
            QMetaObject::invokeMethod(guarded.data(), &QNetworkReply::abort, Qt::QueuedConnection);
        }
    });
    std::unique_ptr<ScheduledTask> deadline = scheduler.schedule(timeout, [guarded, why] {
        if (guarded && guarded->isRunning() && !*why) {
            *why = TransportFailure::timedOut;
            QMetaObject::invokeMethod(guarded.data(), &QNetworkReply::abort, Qt::QueuedConnection);
        }
    });
    if (raw->isRunning()) co_await qCoro(raw).waitForFinished();
    if (deadline) deadline->cancel();

    if (*why) throw RestTransportError(**why, {}, shownUrl);
    const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) throw RestTransportError(failureOf(raw->error()), {}, shownUrl);
    if (status >= 300 && status < 400 && status != 304) {
        throw RestTransportError(TransportFailure::redirected, QString::number(status), shownUrl);
    }
    if (raw->bytesAvailable() > cap) throw RestTransportError(TransportFailure::tooLarge, {}, shownUrl);
    RestAnswer answer;
    answer.status = status;
    answer.body = raw->readAll();
    for (const auto &pair : raw->rawHeaderPairs()) answer.headers.emplace_back(pair.first, pair.second);
    co_return answer;
}

std::optional<Json> readJsonBody(const QByteArray &body) {
    return parseJson(std::string_view(body.constData(), std::size_t(body.size())));
}

std::optional<RestServiceError> readServiceError(const QByteArray &body) {
    const std::optional<Json> json = readJsonBody(body);
    if (!json || !json->is_object() || !json->contains("error")) return std::nullopt;
    const Json &error = json->at("error");
    RestServiceError read;
    if (error.is_string()) {
        if (json->size() != 1) return std::nullopt;
        read.message = QString::fromStdString(error.get<std::string>());
        return read;
    }
    if (!error.is_object()) return std::nullopt;
    if (const auto code = error.find("code"); code != error.end() && code->is_number_integer()) read.code = code->get<int>();
    if (const auto m = error.find("message"); m != error.end() && m->is_string())
        read.message = QString::fromStdString(m->get<std::string>());
    if (const auto s = error.find("status"); s != error.end() && s->is_string())
        read.status = QString::fromStdString(s->get<std::string>());
    if (const auto d = error.find("details"); d != error.end()) read.details = *d;
    return read;
}

}  // namespace korvella
