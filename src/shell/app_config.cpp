#include "shell/app_config.h"

#include "core/json_parse.h"
#include "core/korvella_logger.h"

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
    const bool loopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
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

}  // namespace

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
    for (const char *environment : {"development", "staging", "production"}) {
        const Json &project = section(projects, environment, source);
        const QString id = readText(project, "project_id", QStringLiteral("cloud_projects"), source);
        if (!id.isEmpty()) s.cloudProjectIds[QString::fromLatin1(environment)] = id;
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
