#include "platform/cloud/cloud_functions.h"

#include "core/async.h"
#include "core/json_parse.h"
#include "core/json_write.h"
#include "platform/cloud/cloud_identity.h"

#include "platform/cloud/rest/rest_http.h"

#include <QRegularExpression>
#include <QUrl>

namespace korvella {

namespace {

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

// The failure of a call that got no answer, in the functions' codes.
FunctionsError transportFailure(const RestTransportError &e) {
    switch (e.failure()) {
    case TransportFailure::timedOut:
        return FunctionsError(QStringLiteral("deadline-exceeded"), QStringLiteral("The call took too long."));
    case TransportFailure::tooLarge:
        return FunctionsError(QStringLiteral("internal"), QStringLiteral("Response is too large."));
    default:
        return FunctionsError(QStringLiteral("unavailable"),
                              QStringLiteral("The functions host cannot be reached (%1).").arg(toString(e.failure())));
    }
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
      http_(std::make_shared<RestHttp>(RestHttpOptions{std::chrono::milliseconds(30000), dataAnswerCap, &scheduler})) {}

RestCloudFunctions::~RestCloudFunctions() = default;

QCoro::Task<Json> RestCloudFunctions::call(QString name, Json data, std::chrono::milliseconds timeout) {
    if (!isValidFunctionName(name)) {
        throw FunctionsError(QStringLiteral("invalid-argument"),
                             QStringLiteral("A function name holds only letters, digits, \"_\" and \"-\"."));
    }
    // Read everything of this object before the first suspension: the call
    // goes on from values alone, and the HTTP layer lives on with it.
    RestRequest request;
    request.method = "POST";
    request.url = QUrl(functionsUrl_ + QLatin1Char('/') + name);
    request.headers.push_back({"Content-Type", "application/json"});
    request.timeout = timeout;
    request.body = QByteArray::fromStdString(jsonText(Json::object({{"data", std::move(data)}})));
    // The identity outlives the client: its token is asked for fresh (an
    // identity whose tokens expire renews a token about to).
    AppCheckToken appCheck = appCheckToken_;
    std::shared_ptr<RestHttp> http = http_;
    const std::optional<QString> token = co_await identity_.freshIdToken(false);
    if (token && !token->isEmpty()) request.headers.push_back({"Authorization", "Bearer " + token->toUtf8()});
    if (appCheck) {
        const std::optional<QString> checkToken = co_await appCheck();
        if (checkToken && !checkToken->isEmpty()) request.headers.push_back({"X-Firebase-AppCheck", checkToken->toUtf8()});
    }
    RestAnswer answer;
    try {
        answer = co_await http->send(std::move(request));
    } catch (const RestTransportError &e) {
        throw transportFailure(e);
    }
    co_return functionResult(answer.status, std::string_view(answer.body.constData(), std::size_t(answer.body.size())));
}

QCoro::Task<Json> NotConfiguredCloudFunctions::call(QString, Json, std::chrono::milliseconds) {
    throw FunctionsError(QStringLiteral("unavailable"), QStringLiteral("Cloud functions are not configured on this device."));
    co_return Json();
}

}  // namespace korvella
