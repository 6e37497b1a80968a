#include "platform/cloud/cloud_functions.h"

#include "core/async.h"
#include "core/json_parse.h"
#include "core/json_write.h"
#include "platform/cloud/cloud_identity.h"

#include <qcoro/qcoronetworkreply.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace korvella {

namespace {

constexpr qint64 kMaxFunctionResponseBytes = 64 * 1024 * 1024;

QString functionsText(const Json &value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

QString codeOfStatusName(const QString &status) {
    static const std::pair<const char *, const char *> names[] = {
        {"UNAVAILABLE", "unavailable"},           {"DEADLINE_EXCEEDED", "deadline-exceeded"},
        {"UNAUTHENTICATED", "unauthenticated"},   {"PERMISSION_DENIED", "permission-denied"},
        {"NOT_FOUND", "not-found"},               {"RESOURCE_EXHAUSTED", "resource-exhausted"},
        {"INVALID_ARGUMENT", "invalid-argument"}, {"INTERNAL", "internal"},
    };
    for (const auto &[name, code] : names)
        if (status == QLatin1String(name)) return QString::fromLatin1(code);
    return QStringLiteral("unknown");
}

QString codeOfHttpStatus(int status) {
    switch (status) {
    case 400: return QStringLiteral("invalid-argument");
    case 401: return QStringLiteral("unauthenticated");
    case 403: return QStringLiteral("permission-denied");
    case 404: return QStringLiteral("not-found");
    case 429: return QStringLiteral("resource-exhausted");
    case 503: return QStringLiteral("unavailable");
    case 504: return QStringLiteral("deadline-exceeded");
    default: return status >= 500 && status < 600 ? QStringLiteral("internal") : QStringLiteral("unknown");
    }
}

// Drops a reply from the event loop, aborted if it is still running.
struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const {
        if (!reply) return;
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
    }
};

QCoro::Task<Json> postCall(QPointer<QNetworkAccessManager> network, QNetworkRequest request, QByteArray body) {
    if (!network) throw FunctionsError(QStringLiteral("unavailable"), QStringLiteral("The functions client was closed."));
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(network->post(request, body));
    co_await qCoro(reply.get()).waitForFinished();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
        throw FunctionsError(QStringLiteral("unavailable"),
                             QStringLiteral("The functions host cannot be reached (network error %1).").arg(int(reply->error())));
    }
    if (reply->bytesAvailable() > kMaxFunctionResponseBytes)
        throw FunctionsError(QStringLiteral("internal"), QStringLiteral("Response is too large."));
    const QByteArray bytes = reply->readAll();
    co_return functionResult(status, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace

FunctionsError::FunctionsError(QString code, QString message, Json details)
    : std::runtime_error(QStringLiteral("[cloud_functions/%1] %2").arg(code, message).toStdString()),
      code_(std::move(code)),
      message_(std::move(message)),
      details_(std::move(details)) {}

bool isValidFunctionName(const QString &name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return pattern.match(name).hasMatch();
}

Json functionResult(int status, std::string_view body) {
    const std::optional<Json> json = parseJson(body);
    if (json && json->is_object() && json->contains("error") && (*json)["error"].is_object()) {
        const Json &error = (*json)["error"];
        const QString code = codeOfStatusName(functionsText(error.value("status", Json())));
        QString message = functionsText(error.value("message", Json()));
        if (message.isEmpty()) message = code.toUpper();
        throw FunctionsError(code, message, error.value("details", Json()));
    }
    if (status < 200 || status >= 300) {
        const QString code = codeOfHttpStatus(status);
        throw FunctionsError(code, code.toUpper());
    }
    if (!json || !json->is_object()) throw FunctionsError(QStringLiteral("internal"), QStringLiteral("Response is not valid JSON object."));
    if (json->contains("result")) return (*json)["result"];
    if (json->contains("data")) return (*json)["data"];
    throw FunctionsError(QStringLiteral("internal"), QStringLiteral("Response is missing data field."));
}

RestCloudFunctions::RestCloudFunctions(QString functionsUrl, const CloudIdentity &identity, AppCheckToken appCheckToken,
                                       Scheduler &scheduler)
    : functionsUrl_(std::move(functionsUrl)),
      identity_(identity),
      appCheckToken_(std::move(appCheckToken)),
      scheduler_(scheduler),
      network_(std::make_unique<QNetworkAccessManager>()) {}

RestCloudFunctions::~RestCloudFunctions() = default;

QCoro::Task<Json> RestCloudFunctions::call(QString name, Json data, std::chrono::milliseconds timeout) {
    if (!isValidFunctionName(name)) {
        throw FunctionsError(QStringLiteral("invalid-argument"),
                             QStringLiteral("A function name holds only letters, digits, \"_\" and \"-\"."));
    }
    // Read everything of this object before the first suspension: the call
    // goes on from values alone.
    QNetworkRequest request{QUrl(functionsUrl_ + QLatin1Char('/') + name)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QPointer<QNetworkAccessManager> network = network_.get();
    Scheduler &scheduler = scheduler_;
    const Json body = Json::object({{"data", std::move(data)}});
    const QByteArray bytes = QByteArray::fromStdString(jsonText(body));
    // The identity outlives the client: its token is asked for fresh (an
    // identity whose tokens expire renews a token about to).
    AppCheckToken appCheck = appCheckToken_;
    const std::optional<QString> token = co_await identity_.freshIdToken(false);
    if (token && !token->isEmpty()) request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + token->toUtf8());
    if (appCheck) {
        const std::optional<QString> checkToken = co_await appCheck();
        if (checkToken && !checkToken->isEmpty())
            request.setRawHeader(QByteArrayLiteral("X-Firebase-AppCheck"), checkToken->toUtf8());
    }
    try {
        co_return co_await withTimeout(postCall(network, request, bytes), timeout, scheduler);
    } catch (const TimeoutError &) {
        throw FunctionsError(QStringLiteral("deadline-exceeded"), QStringLiteral("The call took too long."));
    }
}

QCoro::Task<Json> NotConfiguredCloudFunctions::call(QString, Json, std::chrono::milliseconds) {
    throw FunctionsError(QStringLiteral("unavailable"), QStringLiteral("Cloud functions are not configured on this device."));
    co_return Json();
}

}  // namespace korvella
