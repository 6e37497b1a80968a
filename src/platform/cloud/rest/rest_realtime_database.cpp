#include "platform/cloud/rest/rest_realtime_database.h"

#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/rest/firestore_value.h"
#include "platform/cloud/rest/rest_url.h"

#include <algorithm>
#include <vector>

namespace korvella {

// The helpers have a namespace of their own: the build joins source files.
namespace rest_realtime {

const QString kRealtimeLog = QStringLiteral("[RestRealtimeDatabase] ");
constexpr int maxKeyBytes = 768;

CloudError invalidKey(const QString &path) {
    return CloudError(CloudErrorCode::invalidArgument, QStringLiteral("Invalid key in \"%1\"").arg(path));
}

// The service refuses a key that is empty, longer than 768 bytes, or holds
// one of . $ # [ ] / or a control character.
void checkKey(std::string_view key, const QString &path) {
    if (key.empty() || key.size() > maxKeyBytes) throw invalidKey(path);
    for (const char c : key) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '.' || c == '$' || c == '#' || c == '[' || c == ']' || c == '/')
            throw invalidKey(path);
    }
}

// The segments of `path`, each checked; none for the root.
QStringList checkedSegments(const QString &path) {
    QString trimmed = path;
    while (trimmed.startsWith(QLatin1Char('/'))) trimmed.remove(0, 1);
    while (trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
    if (trimmed.isEmpty()) return {};
    const QStringList segments = trimmed.split(QLatin1Char('/'));
    for (const QString &s : segments) checkKey(s.toStdString(), path);
    return segments;
}

// The keys of every map in `value`, at any depth, checked.
void checkKeys(const Json &value, const QString &path) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            checkKey(it.key(), path);
            checkKeys(*it, path);
        }
    } else if (value.is_array()) {
        for (const Json &e : value) checkKeys(e, path);
    }
}

CloudError transportError(const RestTransportError &e, const QString &path) {
    const CloudErrorCode code = e.failure() == TransportFailure::timedOut ? CloudErrorCode::deadlineExceeded
                                                                          : CloudErrorCode::unavailable;
    return CloudError(code, QStringLiteral("The realtime database cannot be reached for \"%1\": %2")
                                .arg(path, toString(e.failure())));
}

bool isPermissionDenied(const RestServiceError &error) {
    return error.message.compare(QLatin1String("Permission denied"), Qt::CaseInsensitive) == 0;
}

}  // namespace rest_realtime

using namespace rest_realtime;

struct RestRealtimeDatabase::Core {
    RestCloudOptions project;
    const CloudIdentity &identity;
    RestHttp http;

    Core(RestCloudOptions p, const CloudIdentity &i, const RestRealtimeDatabaseOptions &o)
        : project(std::move(p)), identity(i), http(RestHttpOptions{o.requestTimeout, dataAnswerCap, o.scheduler}) {}

    QUrl url(const QStringList &segments, const QString &query, const QString &token) const {
        QString base = project.databaseUrl;
        while (base.endsWith(QLatin1Char('/'))) base.chop(1);
        QByteArray encoded = base.toUtf8();
        if (segments.isEmpty()) encoded += '/';
        for (const QString &s : segments) encoded += '/' + QUrl::toPercentEncoding(s);
        encoded += ".json";
        QByteArray parameters = query.toUtf8();
        if (!parameters.isEmpty()) parameters += '&';
        parameters += "auth=" + QUrl::toPercentEncoding(token);
        return QUrl::fromEncoded(encoded + '?' + parameters, QUrl::StrictMode);
    }
};

namespace rest_realtime {

// One request with the account's token; a 401 other than "Permission
// denied" gets one forced refresh and one retry. The answer of a success;
// CloudError otherwise. Nobody signed in: refused before anything is sent.
QCoro::Task<RestAnswer> request(std::shared_ptr<RestRealtimeDatabase::Core> core, QByteArray method, QString path,
                                QStringList segments, QString query, QByteArray body) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<QString> token = co_await core->identity.freshIdToken(attempt > 0);
        if (!token || token->isEmpty()) {
            throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("Permission denied at \"%1\"").arg(path));
        }
        RestRequest r;
        r.method = method;
        r.url = core->url(segments, query, *token);
        if (!body.isEmpty()) {
            r.headers.push_back({"Content-Type", "application/json"});
            r.body = body;
        }
        RestAnswer answer;
        try {
            answer = co_await core->http.send(std::move(r));
        } catch (const RestTransportError &e) {
            throw transportError(e, path);
        }
        const std::optional<RestServiceError> error = readServiceError(answer.body);
        if (!error && answer.status >= 200 && answer.status < 300) co_return answer;

        if (error && isPermissionDenied(*error)) {
            throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("Permission denied at \"%1\"").arg(path));
        }
        if (answer.status == 401 && attempt == 0) continue;
        CloudErrorCode code = answer.status >= 300 ? firestore::codeOfStatus(QString(), answer.status)
                                                   : CloudErrorCode::unknown;
        if (answer.status == 400 && error && error->message.startsWith(QLatin1String("Index not defined"))) {
            // The message names the index the project's rules lack.
            KorvellaLogger::log(kRealtimeLog + QStringLiteral("\"%1\": %2").arg(path, error->message),
                                EKorvellaLoggerLevels::warning);
            code = CloudErrorCode::failedPrecondition;
        } else {
            KorvellaLogger::log(kRealtimeLog + QStringLiteral("\"%1\" answered %2 (%3)")
                                                   .arg(path, QString::number(answer.status), toString(code)),
                                EKorvellaLoggerLevels::warning);
        }
        throw CloudError(code, QStringLiteral("The realtime database refused \"%1\" (%2)")
                                   .arg(path, QString::number(answer.status)));
    }
    throw CloudError(CloudErrorCode::unauthenticated,
                     QStringLiteral("The realtime database refused the credential for \"%1\"").arg(path));
}

QCoro::Task<void> write(std::shared_ptr<RestRealtimeDatabase::Core> core, QByteArray method, QString path,
                        QStringList segments, QByteArray body) {
    const QString silent = method == "DELETE" ? QString() : QStringLiteral("print=silent");
    co_await request(std::move(core), std::move(method), path, std::move(segments), silent, std::move(body));
}

}  // namespace rest_realtime

RestRealtimeDatabase::RestRealtimeDatabase(RestCloudOptions project, const CloudIdentity &identity,
                                           RestRealtimeDatabaseOptions options)
    : core_(std::make_shared<Core>(std::move(project), identity, options)) {}

RestRealtimeDatabase::~RestRealtimeDatabase() = default;

QUrl RestRealtimeDatabase::nodeUrl(const QString &path, const QString &query, const QString &token) const {
    return core_->url(checkedSegments(path), query, token);
}

QString RestRealtimeDatabase::equalToQuery(const std::string &child, const Json &value) {
    return QStringLiteral("orderBy=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(jsonText(Json(child))))) +
           QStringLiteral("&equalTo=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(jsonText(value))));
}

void RestRealtimeDatabase::visitAnswer(std::string_view body, const QString &path, const ChildVisitor &visit) {
    std::optional<Json> json = parseJson(body);
    if (!json) {
        KorvellaLogger::log(kRealtimeLog + QStringLiteral("an answer that is not JSON for \"%1\"").arg(path),
                            EKorvellaLoggerLevels::warning);
        throw CloudError(CloudErrorCode::internal, QStringLiteral("The answer for \"%1\" is not JSON").arg(path));
    }
    if (json->is_null()) return;
    if (!json->is_object()) {
        throw CloudError(CloudErrorCode::internal, QStringLiteral("The answer for \"%1\" is not a map").arg(path));
    }
    if (json->size() == 1 && json->contains("error") && json->at("error").is_string()) {
        throw CloudError(CloudErrorCode::unknown, QStringLiteral("The realtime database refused \"%1\"").arg(path));
    }
    std::vector<std::pair<const std::string *, Json *>> members;
    members.reserve(json->size());
    for (auto it = json->begin(); it != json->end(); ++it) members.emplace_back(&it.key(), &*it);
    std::sort(members.begin(), members.end(), [](const auto &a, const auto &b) { return *a.first < *b.first; });
    for (auto &[key, value] : members) {
        Json child = std::move(*value);
        *value = Json();
        visit(QString::fromStdString(*key), std::move(child));
    }
}

QCoro::Task<Json> RestRealtimeDatabase::get(QString path) {
    QStringList segments = checkedSegments(path);
    const RestAnswer answer = co_await request(core_, "GET", path, std::move(segments), QString(), {});
    std::optional<Json> json = readJsonBody(answer.body);
    if (!json) {
        KorvellaLogger::log(kRealtimeLog + QStringLiteral("an answer that is not JSON for \"%1\"").arg(path),
                            EKorvellaLoggerLevels::warning);
        throw CloudError(CloudErrorCode::internal, QStringLiteral("The answer for \"%1\" is not JSON").arg(path));
    }
    co_return std::move(*json);
}

QCoro::Task<void> RestRealtimeDatabase::set(QString path, Json value) {
    QStringList segments = checkedSegments(path);
    if (value.is_null()) {
        co_await write(core_, "DELETE", path, std::move(segments), {});
        co_return;
    }
    checkKeys(value, path);
    co_await write(core_, "PUT", path, std::move(segments), QByteArray::fromStdString(jsonText(value)));
}

QCoro::Task<void> RestRealtimeDatabase::setText(QString path, std::string text) {
    QStringList segments = checkedSegments(path);
    const QByteArray body = QByteArray::fromStdString(text).trimmed();
    if (body.size() < 2 || body.front() != '{' || body.back() != '}') {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("Not a map at \"%1\"").arg(path));
    }
    if (body == "{}") {
        co_await write(core_, "DELETE", path, std::move(segments), {});
        co_return;
    }
    co_await write(core_, "PUT", path, std::move(segments), body);
}

QCoro::Task<void> RestRealtimeDatabase::update(QString path, Json children) {
    QStringList segments = checkedSegments(path);
    if (!children.is_object()) {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("An update of \"%1\" that is not a map").arg(path));
    }
    if (children.empty()) co_return;
    for (auto it = children.begin(); it != children.end(); ++it) {
        checkedSegments(QString::fromStdString(it.key()));
        checkKeys(*it, path);
    }
    co_await write(core_, "PATCH", path, std::move(segments), QByteArray::fromStdString(jsonText(children)));
}

QCoro::Task<void> RestRealtimeDatabase::remove(QString path) {
    QStringList segments = checkedSegments(path);
    co_await write(core_, "DELETE", path, std::move(segments), {});
}

QCoro::Task<Json> RestRealtimeDatabase::queryEqualTo(QString path, std::string child, Json value) {
    Json result = Json::object();
    ChildVisitor collect = [&result](const QString &key, Json v) { result[key.toStdString()] = std::move(v); };
    co_await visitEqualTo(path, std::move(child), std::move(value), std::move(collect));
    co_return result.empty() ? Json() : std::move(result);
}

QCoro::Task<void> RestRealtimeDatabase::visitEqualTo(QString path, std::string child, Json value, ChildVisitor visit) {
    QStringList segments = checkedSegments(path);
    checkKey(child, path);
    const RestAnswer answer = co_await request(core_, "GET", path, std::move(segments), equalToQuery(child, value), {});
    visitAnswer(std::string_view(answer.body.constData(), std::size_t(answer.body.size())), path, visit);
}

}  // namespace korvella
