#include "shell/app_config.h"

#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/cloud/rest/rest_url.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>
#include <QStringList>

namespace korvella {

namespace {

QString readText(const Json &obj, const char *key, const QString &where, const QString &source) {
    if (!obj.contains(key)) return {};
    const Json &v = obj.at(key);
    if (!v.is_string()) {
        throw ConfigError(QStringLiteral("%1: \"%2.%3\" must be a text").arg(source, where, QLatin1String(key)).toStdString());
    }
    return QString::fromStdString(v.get<std::string>());
}

const Json &section(const Json &root, const char *key, const QString &source) {
    static const Json empty = Json::object();
    if (!root.contains(key)) return empty;
    const Json &v = root.at(key);
    if (!v.is_object()) {
        throw ConfigError(QStringLiteral("%1: \"%2\" must be an object").arg(source, QLatin1String(key)).toStdString());
    }
    return v;
}

AppSettings::Keys readKeys(const Json &obj, const QString &where, const QString &source) {
    AppSettings::Keys k;
    k.attributionApiKey = readText(obj, "attribution_api_key", where, source);
    k.analyticsToken = readText(obj, "analytics_token", where, source);
    k.analyticsApiKey = readText(obj, "analytics_api_key", where, source);
    k.feedbackReportToken = readText(obj, "feedback_report_token", where, source);
    return k;
}

QString checkedUrl(const QString &url, const QString &where, const QString &source) {
    if (url.isEmpty()) return url;
    if (!url.startsWith(QLatin1String("https://")) || url.endsWith(QLatin1Char('/'))) {
        throw ConfigError(QStringLiteral("%1: \"%2\" must be an https:// URL without a trailing slash")
                              .arg(source, where)
                              .toStdString());
    }
    return url;
}

// A service address: https, or plain http to a loopback host (a local or
// scripted service), without a trailing slash.
QString checkedServiceUrl(const QString &url, const QString &where, const QString &source) {
    if (url.isEmpty()) return url;
    const QUrl parsed(url, QUrl::StrictMode);
    const QString host = parsed.host();
    const bool loopback = isLoopbackHost(host);
    const bool scheme = parsed.scheme() == QLatin1String("https") || (parsed.scheme() == QLatin1String("http") && loopback);
    if (!parsed.isValid() || host.isEmpty() || !scheme || url.endsWith(QLatin1Char('/')) || parsed.hasQuery() ||
        parsed.hasFragment() || !parsed.userInfo().isEmpty()) {
        throw ConfigError(QStringLiteral("%1: \"%2\" must be an https:// URL (or http:// on a loopback host) without a "
                                         "trailing slash")
                              .arg(source, where)
                              .toStdString());
    }
    return url;
}

QString checkedApiVersion(const QString &version, const QString &where, const QString &source) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]+$"));
    if (!pattern.match(version).hasMatch()) {
        throw ConfigError(QStringLiteral("%1: \"%2\" must be a version name such as v1beta").arg(source, where).toStdString());
    }
    return version;
}

constexpr const char *kCloudRequired[] = {"project_id", "api_key", "app_id", "database_url", "storage_bucket"};
constexpr const char *kCloudOptional[] = {"google_oauth_client_id", "google_oauth_client_secret", "endpoints"};
constexpr const char *kEnvironments[] = {"development", "staging", "production"};

QString *cloudField(RestCloudOptions &o, const QString &field) {
    if (field == QLatin1String("project_id")) return &o.projectId;
    if (field == QLatin1String("api_key")) return &o.apiKey;
    if (field == QLatin1String("app_id")) return &o.appId;
    if (field == QLatin1String("database_url")) return &o.databaseUrl;
    if (field == QLatin1String("storage_bucket")) return &o.storageBucket;
    if (field == QLatin1String("google_oauth_client_id")) return &o.googleOAuthClientId;
    if (field == QLatin1String("google_oauth_client_secret")) return &o.googleOAuthClientSecret;
    return nullptr;
}

bool isEndpointName(const QString &name) {
    for (int i = 0; i < RestCloudOptions::endpointCount(); ++i)
        if (name == QLatin1String(RestCloudOptions::endpointNames()[i])) return true;
    return false;
}

// https://<name>.firebaseio.com or https://<name>.<region>.firebasedatabase.app,
// or a loopback service (an emulator or a fake).
QString checkedDatabaseUrl(const QString &url, const QString &where, const QString &source) {
    const QString checked = checkedServiceUrl(url, where, source);
    if (checked.isEmpty()) return checked;
    const QUrl parsed(checked);
    if (isLoopbackHost(parsed.host())) return checked;
    static const QRegularExpression pattern(
        QStringLiteral("^https://[a-z0-9-]+(\\.firebaseio\\.com|\\.[a-z0-9-]+\\.firebasedatabase\\.app)$"));
    if (!pattern.match(checked).hasMatch()) {
        throw ConfigError(QStringLiteral("%1: \"%2\" must be https://<name>.firebaseio.com or "
                                         "https://<name>.<region>.firebasedatabase.app")
                              .arg(source, where)
                              .toStdString());
    }
    return checked;
}

// Re-derives the lists of missing and empty fields after a change.
void recheck(AppSettings::CloudProject &project) {
    project.missing.clear();
    project.empty.clear();
    for (const char *field : kCloudRequired) {
        const QString name = QString::fromLatin1(field);
        if (!project.given.contains(name)) project.missing << name;
        else if (cloudField(project.options, name)->isEmpty()) project.empty << name;
    }
    for (const char *field : {"google_oauth_client_id", "google_oauth_client_secret"}) {
        const QString name = QString::fromLatin1(field);
        if (project.given.contains(name) && cloudField(project.options, name)->isEmpty()) project.empty << name;
    }
}

AppSettings::CloudProject readCloudProject(const Json &block, const QString &environment, const QString &source) {
    AppSettings::CloudProject project;
    project.source = source;
    const QString where = QStringLiteral("cloud_projects.") + environment;
    for (auto it = block.begin(); it != block.end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        if (key == QLatin1String("endpoints")) {
            if (!it->is_object()) {
                throw ConfigError(QStringLiteral("%1: \"%2.endpoints\" must be an object").arg(source, where).toStdString());
            }
            for (auto e = it->begin(); e != it->end(); ++e) {
                const QString name = QString::fromStdString(e.key());
                if (!isEndpointName(name)) {
                    project.unknown << QStringLiteral("endpoints.") + name;
                    continue;
                }
                project.options.endpoints[name] = checkedServiceUrl(
                    readText(*it, e.key().c_str(), where + QStringLiteral(".endpoints"), source),
                    where + QStringLiteral(".endpoints.") + name, source);
            }
            continue;
        }
        QString *field = cloudField(project.options, key);
        if (!field) {
            project.unknown << key;
            continue;
        }
        *field = readText(block, it.key().c_str(), where, source);
        project.given << key;
    }
    project.options.databaseUrl =
        checkedDatabaseUrl(project.options.databaseUrl, where + QStringLiteral(".database_url"), source);
    recheck(project);
    return project;
}

}  // namespace

QString AppSettings::CloudProject::problem(const QString &environment) const {
    QStringList parts;
    if (!missing.isEmpty()) parts << QStringLiteral("missing %1").arg(missing.join(QStringLiteral(", ")));
    if (!empty.isEmpty()) parts << QStringLiteral("empty %1").arg(empty.join(QStringLiteral(", ")));
    if (!unknown.isEmpty()) parts << QStringLiteral("unknown %1").arg(unknown.join(QStringLiteral(", ")));
    if (parts.isEmpty()) return {};
    return QStringLiteral("%1: the block \"cloud_projects.%2\" is incomplete: %3")
        .arg(source, environment, parts.join(QStringLiteral("; ")));
}

AppSettings AppSettings::fromJson(const Json &json, const QString &source) {
    if (!json.is_object()) throw ConfigError(QStringLiteral("%1: the settings must be a JSON object").arg(source).toStdString());
    AppSettings s;
    const Json &keys = section(json, "keys", source);
    s.live = readKeys(section(keys, "live", source), QStringLiteral("keys.live"), source);
    s.test = readKeys(section(keys, "test", source), QStringLiteral("keys.test"), source);
    const Json &urls = section(json, "base_urls", source);
    s.productionBaseUrl = checkedUrl(readText(urls, "production", QStringLiteral("base_urls"), source),
                                     QStringLiteral("base_urls.production"), source);
    s.stagingBaseUrl = checkedUrl(readText(urls, "staging", QStringLiteral("base_urls"), source),
                                  QStringLiteral("base_urls.staging"), source);
    s.developmentBaseUrl = checkedUrl(readText(urls, "development", QStringLiteral("base_urls"), source),
                                      QStringLiteral("base_urls.development"), source);
    s.supportChatToken = readText(json, "support_chat_token", QStringLiteral("settings"), source);
    s.webSiteUrl = checkedUrl(readText(json, "web_site_url", QStringLiteral("settings"), source),
                              QStringLiteral("web_site_url"), source);
    s.videoHostUrl = checkedUrl(readText(json, "video_host_url", QStringLiteral("settings"), source),
                                QStringLiteral("video_host_url"), source);
    s.videoSearchUrl = checkedUrl(readText(json, "video_search_url", QStringLiteral("settings"), source),
                                  QStringLiteral("video_search_url"), source);
    s.photoLibraryDir = readText(json, "photo_library_dir", QStringLiteral("settings"), source);
    const Json &device = section(json, "device", source);
    if (const QString id = readText(device, "bundle_id", QStringLiteral("device"), source); !id.isEmpty()) s.bundleId = id;
    if (const QString v = readText(device, "system_version", QStringLiteral("device"), source); !v.isEmpty()) {
        s.systemVersion = v;
    }
    const Json &projects = section(json, "cloud_projects", source);
    for (auto it = projects.begin(); it != projects.end(); ++it) {
        bool known = false;
        for (const char *environment : kEnvironments) known = known || it.key() == environment;
        if (!known) {
            throw ConfigError(QStringLiteral("%1: \"cloud_projects.%2\" is no environment (development, staging, "
                                             "production)")
                                  .arg(source, QString::fromStdString(it.key()))
                                  .toStdString());
        }
    }
    for (const char *environment : kEnvironments) {
        if (!projects.contains(environment)) continue;
        const Json &block = section(projects, environment, source);
        if (block.empty()) continue;
        const QString name = QString::fromLatin1(environment);
        CloudProject project = readCloudProject(block, name, source);
        if (!project.options.projectId.isEmpty()) s.cloudProjectIds[name] = project.options.projectId;
        s.cloudProjects[name] = std::move(project);
    }
    const Json &ai = section(json, "ai", source);
    s.ai.endpoint = checkedServiceUrl(readText(ai, "endpoint", QStringLiteral("ai"), source), QStringLiteral("ai.endpoint"),
                                      source);
    if (const QString v = readText(ai, "api_version", QStringLiteral("ai"), source); !v.isEmpty()) {
        s.ai.apiVersion = checkedApiVersion(v, QStringLiteral("ai.api_version"), source);
    }
    s.ai.apiKey = readText(ai, "api_key", QStringLiteral("ai"), source);
    s.ai.model = readText(ai, "model", QStringLiteral("ai"), source);
    s.functionsUrl = checkedServiceUrl(readText(json, "functions_url", QStringLiteral("settings"), source),
                                       QStringLiteral("functions_url"), source);
    const Json &foodDatabase = section(json, "food_database", source);
    s.foodDatabase.host = checkedServiceUrl(readText(foodDatabase, "host", QStringLiteral("food_database"), source),
                                            QStringLiteral("food_database.host"), source);
    s.foodDatabase.appId = readText(foodDatabase, "app_id", QStringLiteral("food_database"), source);
    s.foodDatabase.appKey = readText(foodDatabase, "app_key", QStringLiteral("food_database"), source);
    return s;
}

AppSettings AppSettings::fromFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ConfigError(QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString()).toStdString());
    }
    const QByteArray bytes = file.readAll();
    std::string error;
    const auto json = parseJson(std::string_view(bytes.constData(), std::size_t(bytes.size())), &error);
    if (!json) throw ConfigError(QStringLiteral("%1: %2").arg(path, QString::fromStdString(error)).toStdString());
    return fromJson(*json, path);
}

void AppSettings::applyEnvironment() {
    auto apply = [](const char *name, QString &target) {
        const QByteArray v = qgetenv(name);
        if (!v.isEmpty()) target = QString::fromUtf8(v);
    };
    auto applyKeys = [&](const QByteArray &prefix, Keys &k) {
        apply((prefix + "_ATTRIBUTION_API_KEY").constData(), k.attributionApiKey);
        apply((prefix + "_ANALYTICS_TOKEN").constData(), k.analyticsToken);
        apply((prefix + "_ANALYTICS_API_KEY").constData(), k.analyticsApiKey);
        apply((prefix + "_FEEDBACK_REPORT_TOKEN").constData(), k.feedbackReportToken);
    };
    applyKeys("KORVELLA_LIVE", live);
    applyKeys("KORVELLA_TEST", test);
    apply("KORVELLA_PRODUCTION_BASE_URL", productionBaseUrl);
    apply("KORVELLA_STAGING_BASE_URL", stagingBaseUrl);
    apply("KORVELLA_DEVELOPMENT_BASE_URL", developmentBaseUrl);
    apply("KORVELLA_SUPPORT_CHAT_TOKEN", supportChatToken);
    apply("KORVELLA_WEB_SITE_URL", webSiteUrl);
    apply("KORVELLA_VIDEO_HOST_URL", videoHostUrl);
    videoHostUrl = checkedUrl(videoHostUrl, QStringLiteral("KORVELLA_VIDEO_HOST_URL"), QStringLiteral("environment"));
    apply("KORVELLA_VIDEO_SEARCH_URL", videoSearchUrl);
    videoSearchUrl =
        checkedUrl(videoSearchUrl, QStringLiteral("KORVELLA_VIDEO_SEARCH_URL"), QStringLiteral("environment"));
    apply("KORVELLA_PHOTO_LIBRARY_DIR", photoLibraryDir);
    const QString environment = QStringLiteral("environment");
    apply("KORVELLA_AI_ENDPOINT", ai.endpoint);
    ai.endpoint = checkedServiceUrl(ai.endpoint, QStringLiteral("KORVELLA_AI_ENDPOINT"), environment);
    apply("KORVELLA_AI_API_VERSION", ai.apiVersion);
    ai.apiVersion = checkedApiVersion(ai.apiVersion, QStringLiteral("KORVELLA_AI_API_VERSION"), environment);
    apply("KORVELLA_AI_API_KEY", ai.apiKey);
    apply("KORVELLA_AI_MODEL", ai.model);
    apply("KORVELLA_FUNCTIONS_URL", functionsUrl);
    functionsUrl = checkedServiceUrl(functionsUrl, QStringLiteral("KORVELLA_FUNCTIONS_URL"), environment);
    apply("KORVELLA_FOOD_DATABASE_HOST", foodDatabase.host);
    foodDatabase.host =
        checkedServiceUrl(foodDatabase.host, QStringLiteral("KORVELLA_FOOD_DATABASE_HOST"), environment);
    apply("KORVELLA_FOOD_DATABASE_APP_ID", foodDatabase.appId);
    apply("KORVELLA_FOOD_DATABASE_APP_KEY", foodDatabase.appKey);
    for (const char *name : kEnvironments) {
        const QByteArray prefix = "KORVELLA_" + QByteArray(name).toUpper() + "_CLOUD_";
        const QString block = QString::fromLatin1(name);
        auto project = [&]() -> CloudProject & {
            auto [it, made] = cloudProjects.try_emplace(block);
            if (made) it->second.source = environment;
            return it->second;
        };
        bool touched = false;
        for (const char *field : {"project_id", "api_key", "app_id", "database_url", "storage_bucket",
                                  "google_oauth_client_id", "google_oauth_client_secret"}) {
            const QByteArray variable = prefix + QByteArray(field).toUpper();
            if (!qEnvironmentVariableIsSet(variable.constData())) continue;
            CloudProject &p = project();
            QString value = QString::fromUtf8(qgetenv(variable.constData()));
            if (QLatin1String(field) == QLatin1String("database_url")) {
                value = checkedDatabaseUrl(value, QString::fromLatin1(variable), environment);
            }
            *cloudField(p.options, QString::fromLatin1(field)) = value;
            if (!p.given.contains(QLatin1String(field))) p.given << QString::fromLatin1(field);
            touched = true;
        }
        for (int i = 0; i < RestCloudOptions::endpointCount(); ++i) {
            const QString endpoint = QString::fromLatin1(RestCloudOptions::endpointNames()[i]);
            const QByteArray variable = prefix + endpoint.toUpper().toLatin1() + "_URL";
            if (!qEnvironmentVariableIsSet(variable.constData())) continue;
            project().options.endpoints[endpoint] =
                checkedServiceUrl(QString::fromUtf8(qgetenv(variable.constData())), QString::fromLatin1(variable), environment);
            touched = true;
        }
        if (!touched) continue;
        CloudProject &p = project();
        recheck(p);
        if (!p.options.projectId.isEmpty()) cloudProjectIds[block] = p.options.projectId;
    }
}

AppConfig &AppConfig::instance() {
    static AppConfig config;
    return config;
}

EAppEnvironment AppConfig::environmentFromBundle(const QString &bundleId) {
    if (bundleId.contains(QLatin1String(".dev"))) return EAppEnvironment::development;
    if (bundleId.contains(QLatin1String(".staging"))) return EAppEnvironment::staging;
    return EAppEnvironment::production;
}

void AppConfig::initialize(EAppEnvironment environment, PlatformInfoProtocol &platform) {
    environment_ = environment;
    try {
        const PackageInfo info = platform.packageInfo();
        environment_ = environmentFromBundle(info.packageName);
        packageName_ = info.packageName;
        version_ = info.version;
        systemVersion_ = platform.systemVersion();
        platform.configureAudioSession();
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("[AppConfig.initialize] - ") + QString::fromUtf8(e.what()));
    }
}

bool AppConfig::versionAtLeast(const QString &version, const QString &minimum) {
    const QStringList a = version.split(QLatin1Char('.'));
    const QStringList b = minimum.split(QLatin1Char('.'));
    // A missing or non-numeric part counts as 0.
    auto part = [](const QStringList &parts, qsizetype i) -> long long {
        if (i >= parts.size()) return 0;
        bool ok = false;
        const long long v = parts[i].toLongLong(&ok);
        return ok ? v : 0;
    };
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const long long x = part(a, i), y = part(b, i);
        if (x != y) return x > y;
    }
    return true;
}

bool AppConfig::isVersionGreaterOrEqual() const {
    return versionAtLeast(systemVersion_.value_or(QString()), QStringLiteral("16.1"));
}

const AppSettings::Keys &AppConfig::keys() const {
    return environment_ == EAppEnvironment::production ? settings_.live : settings_.test;
}

QString AppConfig::korvellaBaseApiUrl() const {
    switch (environment_.value_or(EAppEnvironment::production)) {
    case EAppEnvironment::production: return settings_.productionBaseUrl;
    case EAppEnvironment::staging: return settings_.stagingBaseUrl;
    case EAppEnvironment::development: return settings_.developmentBaseUrl;
    }
    return {};
}

void AppConfig::reset() {
    environment_.reset();
    packageName_.reset();
    version_.reset();
    systemVersion_.reset();
    settings_ = {};
}

}  // namespace korvella
