#include "platform/cloud/rest/rest_remote_config.h"

#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/rest/firestore_value.h"
#include "platform/cloud/rest/secret_store.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

namespace korvella {

// The helpers have a namespace of their own: the build joins source files.
namespace rest_remote {

const QString kRemoteLog = QStringLiteral("[RestRemoteConfig] ");
constexpr const char *kSdkVersion = "w:0.6.4";

// A new installation id: 17 random bytes whose first four bits are 0111,
// as 22 characters of URL-safe base64.
QString newInstallationId() {
    QByteArray bytes(17, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 4);
    bytes[16] = char(QRandomGenerator::system()->generate());
    bytes[0] = char(0x70 | (bytes[0] & 0x0f));
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).left(22));
}

// "604800s" in milliseconds; 0 for anything else.
qint64 durationMs(const Json &value) {
    if (!value.is_string()) return 0;
    QString text = QString::fromStdString(value.get<std::string>());
    if (!text.endsWith(QLatin1Char('s'))) return 0;
    text.chop(1);
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    return ok && seconds > 0 ? qint64(seconds * 1000) : 0;
}

CloudError failure(CloudErrorCode code, const QString &what) { return CloudError(code, what); }

}  // namespace rest_remote

using namespace rest_remote;

struct RestRemoteConfig::Core {
    RestCloudOptions project;
    QString dataDir;
    RestRemoteConfigOptions options;
    Clock &clock;
    RestHttp http;
    SecretStore secrets;
    RemoteConfigSettings settings;
    Json defaults = Json::object();
    Json active = Json::object();
    QString etag;
    std::optional<qint64> lastFetchMs;
    // The installation's token, in memory only.
    QString authToken;
    qint64 authTokenExpiresMs = 0;

    Core(RestCloudOptions p, QString dir, const RestRemoteConfigOptions &o)
        : project(std::move(p)), dataDir(std::move(dir)), options(o), clock(o.clock ? *o.clock : appClock()),
          http(RestHttpOptions{std::chrono::milliseconds(60000), identityAnswerCap, o.scheduler}), secrets(dataDir) {}

    QString secretName() const { return project.projectId + QStringLiteral("-installation"); }
    QString stateFile() const {
        return QDir(dataDir).filePath(QStringLiteral("remote_config_%1.json").arg(project.projectId));
    }
    QString base(const char *service) const {
        QString endpoint = project.endpoint(QString::fromLatin1(service));
        while (endpoint.endsWith(QLatin1Char('/'))) endpoint.chop(1);
        return endpoint + QStringLiteral("/v1/projects/") + project.projectId;
    }

    void load() {
        QFile file(stateFile());
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray bytes = file.read(4 * 1024 * 1024);
        const std::optional<Json> state = parseJsonObject(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (!state) {
            KorvellaLogger::log(kRemoteLog + QStringLiteral("the stored values are unreadable; none are active"),
                                EKorvellaLoggerLevels::warning);
            return;
        }
        if (const auto v = state->find("values"); v != state->end() && v->is_object()) active = *v;
        etag = QString::fromStdString(state->value("etag", std::string()));
        if (const auto t = state->find("last_fetch_ms"); t != state->end() && t->is_number_integer())
            lastFetchMs = t->get<qint64>();
    }
    void save() const {
        QDir().mkpath(dataDir);
        QSaveFile file(stateFile());
        Json state{{"values", active}, {"etag", etag.toStdString()}};
        if (lastFetchMs) state["last_fetch_ms"] = *lastFetchMs;
        const std::string text = jsonText(state);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
            !file.commit()) {
            throw StorageError(QStringLiteral("The remote config values cannot be written to %1").arg(stateFile()));
        }
    }
};

namespace rest_remote {

// One request within the fetch's deadline; the answer whatever its status.
QCoro::Task<RestAnswer> send(std::shared_ptr<RestRemoteConfig::Core> core, RestRequest request, qint64 deadlineMs) {
    request.timeout = std::chrono::milliseconds(std::max<qint64>(1, deadlineMs - core->clock.nowMs()));
    try {
        co_return co_await core->http.send(std::move(request));
    } catch (const RestTransportError &e) {
        const CloudErrorCode code = e.failure() == TransportFailure::timedOut ? CloudErrorCode::deadlineExceeded
                                                                              : CloudErrorCode::unavailable;
        throw failure(code, QStringLiteral("The remote config service cannot be reached: %1").arg(toString(e.failure())));
    }
}

CloudError refused(const char *what, const RestAnswer &answer) {
    const std::optional<RestServiceError> error = readServiceError(answer.body);
    const CloudErrorCode code =
        firestore::codeOfStatus(error ? error->status : QString(), answer.status);
    KorvellaLogger::log(kRemoteLog + QStringLiteral("%1 answered %2 (%3)")
                                         .arg(QLatin1String(what), QString::number(answer.status), toString(code)),
                        EKorvellaLoggerLevels::warning);
    return failure(code, QStringLiteral("The remote config service refused %1 (%2)").arg(QLatin1String(what)).arg(answer.status));
}

Json jsonOf(const char *what, const RestAnswer &answer) {
    std::optional<Json> json = readJsonBody(answer.body);
    if (!json || !json->is_object()) {
        KorvellaLogger::log(kRemoteLog + QStringLiteral("%1: an answer that is not JSON").arg(QLatin1String(what)),
                            EKorvellaLoggerLevels::warning);
        throw failure(CloudErrorCode::internal, QStringLiteral("The remote config service's answer to %1 is not JSON")
                                                    .arg(QLatin1String(what)));
    }
    return std::move(*json);
}

// Makes a new installation and keeps its id and refresh token.
QCoro::Task<void> install(std::shared_ptr<RestRemoteConfig::Core> core, qint64 deadlineMs) {
    RestRequest r;
    r.method = "POST";
    r.url = QUrl(core->base("installations") + QStringLiteral("/installations"));
    r.headers = {{"Content-Type", "application/json"}, {"X-Goog-Api-Key", core->project.apiKey.toUtf8()}};
    r.body = QByteArray::fromStdString(jsonText(Json{{"fid", newInstallationId().toStdString()},
                                                     {"appId", core->project.appId.toStdString()},
                                                     {"authVersion", "FIS_v2"},
                                                     {"sdkVersion", kSdkVersion}}));
    const RestAnswer answer = co_await send(core, std::move(r), deadlineMs);
    if (answer.status != 200) throw refused("the installation", answer);
    const Json json = jsonOf("the installation", answer);
    const std::string fid = json.value("fid", std::string());
    const std::string refresh = json.value("refreshToken", std::string());
    const Json auth = json.value("authToken", Json::object());
    if (fid.empty() || refresh.empty() || !auth.is_object() || !auth.contains("token") || !auth.at("token").is_string()) {
        throw failure(CloudErrorCode::internal, QStringLiteral("The installation's answer lacks its id or tokens"));
    }
    core->secrets.write(core->secretName(), Json{{"fid", fid}, {"refresh_token", refresh}});
    core->authToken = QString::fromStdString(auth.at("token").get<std::string>());
    core->authTokenExpiresMs = core->clock.nowMs() + durationMs(auth.value("expiresIn", Json()));
}

// The installation's id and a valid token for it, made or renewed first
// where needed.
QCoro::Task<QString> installation(std::shared_ptr<RestRemoteConfig::Core> core, qint64 deadlineMs) {
    std::optional<Json> stored = core->secrets.read(core->secretName());
    const auto idOf = [](const std::optional<Json> &s) {
        return s && s->is_object() ? QString::fromStdString(s->value("fid", std::string())) : QString();
    };
    if (idOf(stored).isEmpty()) {
        co_await install(core, deadlineMs);
        co_return idOf(core->secrets.read(core->secretName()));
    }
    // An hour's margin before the token's expiry.
    if (!core->authToken.isEmpty() && core->clock.nowMs() + 3600 * 1000 < core->authTokenExpiresMs) co_return idOf(stored);

    const QString fid = idOf(stored);
    RestRequest r;
    r.method = "POST";
    r.url = QUrl(core->base("installations") + QStringLiteral("/installations/%1/authTokens:generate").arg(fid));
    r.headers = {{"Content-Type", "application/json"},
                 {"X-Goog-Api-Key", core->project.apiKey.toUtf8()},
                 {"Authorization", "FIS_v2 " + QByteArray::fromStdString(stored->value("refresh_token", std::string()))}};
    r.body = QByteArray::fromStdString(
        jsonText(Json{{"installation", {{"sdkVersion", kSdkVersion}, {"appId", core->project.appId.toStdString()}}}}));
    const RestAnswer answer = co_await send(core, std::move(r), deadlineMs);
    if (answer.status == 404 || answer.status == 401) {
        // The installation is gone (or its refresh token): a new one.
        KorvellaLogger::log(kRemoteLog + QStringLiteral("the installation is gone (%1); making a new one").arg(answer.status),
                            EKorvellaLoggerLevels::info);
        core->secrets.remove(core->secretName());
        co_await install(core, deadlineMs);
        co_return idOf(core->secrets.read(core->secretName()));
    }
    if (answer.status != 200) throw refused("the installation token", answer);
    const Json json = jsonOf("the installation token", answer);
    if (!json.contains("token") || !json.at("token").is_string()) {
        throw failure(CloudErrorCode::internal, QStringLiteral("The installation token's answer lacks its token"));
    }
    core->authToken = QString::fromStdString(json.at("token").get<std::string>());
    core->authTokenExpiresMs = core->clock.nowMs() + durationMs(json.value("expiresIn", Json()));
    co_return fid;
}

QCoro::Task<bool> fetch(std::shared_ptr<RestRemoteConfig::Core> core) {
    const qint64 deadlineMs = core->clock.nowMs() + core->settings.fetchTimeout.count();
    const QString fid = co_await installation(core, deadlineMs);
    RestRequest r;
    r.method = "POST";
    r.url = QUrl(core->base("remote_config") + QStringLiteral("/namespaces/firebase:fetch"));
    r.headers = {{"Content-Type", "application/json"}, {"X-Goog-Api-Key", core->project.apiKey.toUtf8()}};
    if (!core->etag.isEmpty()) r.headers.push_back({"If-None-Match", core->etag.toUtf8()});
    const RestRemoteConfigOptions &o = core->options;
    r.body = QByteArray::fromStdString(jsonText(Json{{"appInstanceId", fid.toStdString()},
                                                     {"appInstanceIdToken", core->authToken.toStdString()},
                                                     {"appId", core->project.appId.toStdString()},
                                                     {"appVersion", o.appVersion.toStdString()},
                                                     {"languageCode", o.languageCode.toStdString()},
                                                     {"platformVersion", o.platformVersion.toStdString()},
                                                     {"timeZone", o.timeZone.toStdString()},
                                                     {"sdkVersion", kSdkVersion}}));
    const RestAnswer answer = co_await send(core, std::move(r), deadlineMs);
    const qint64 now = core->clock.nowMs();
    if (answer.status == 304) {
        core->lastFetchMs = now;
        core->save();
        co_return false;
    }
    if (answer.status != 200) throw refused("the fetch", answer);
    const Json json = jsonOf("the fetch", answer);
    const std::string state = json.value("state", std::string());
    Json values;
    if (state == "UPDATE") {
        values = Json::object();
        const Json entries = json.value("entries", Json::object());
        if (!entries.is_object()) throw failure(CloudErrorCode::internal, QStringLiteral("The fetched entries are no map"));
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->is_string()) values[it.key()] = *it;
        }
    } else if (state == "NO_CHANGE") {
        values = core->active;
    } else if (state == "NO_TEMPLATE" || state == "EMPTY_CONFIG") {
        values = Json::object();
    } else {
        KorvellaLogger::log(kRemoteLog + QStringLiteral("the fetch answered the state \"%1\"").arg(QString::fromStdString(state)),
                            EKorvellaLoggerLevels::warning);
        throw failure(CloudErrorCode::internal, QStringLiteral("The fetch answered no usable state"));
    }
    const bool changed = values != core->active;
    core->active = std::move(values);
    if (const QByteArray tag = answer.header("ETag"); !tag.isEmpty()) core->etag = QString::fromUtf8(tag);
    if (state == "NO_TEMPLATE" || state == "EMPTY_CONFIG") core->etag.clear();
    core->lastFetchMs = now;
    core->save();
    co_return changed;
}

}  // namespace rest_remote

RestRemoteConfig::RestRemoteConfig(RestCloudOptions project, QString dataDir, RestRemoteConfigOptions options)
    : core_(std::make_shared<Core>(std::move(project), std::move(dataDir), options)) {
    core_->load();
}

RestRemoteConfig::~RestRemoteConfig() = default;

QString RestRemoteConfig::stateFile() const { return core_->stateFile(); }

QCoro::Task<void> RestRemoteConfig::setDefaults(Json defaults) {
    if (defaults.is_object()) core_->defaults = std::move(defaults);
    co_return;
}

QCoro::Task<void> RestRemoteConfig::setConfigSettings(RemoteConfigSettings settings) {
    core_->settings = settings;
    co_return;
}

QCoro::Task<bool> RestRemoteConfig::fetchAndActivate() {
    std::shared_ptr<Core> core = core_;
    const qint64 now = core->clock.nowMs();
    if (core->lastFetchMs && now - *core->lastFetchMs < core->settings.minimumFetchInterval.count()) {
        co_return false;  // throttled: the values already fetched stay active
    }
    co_return co_await fetch(core);
}

Json RestRemoteConfig::value(const std::string &key) const {
    if (auto it = core_->active.find(key); it != core_->active.end()) return *it;
    if (auto it = core_->defaults.find(key); it != core_->defaults.end()) return *it;
    return nullptr;
}

}  // namespace korvella
