#pragma once

#include "core/app_environment.h"
#include "core/json.h"
#include "platform/device/platform_info.h"

#include <QString>

#include <map>
#include <optional>
#include <stdexcept>

namespace korvella {

// The configuration file is missing, unreadable or malformed.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Per-environment deployment settings: keys, tokens and the functions host.
// They come from the configuration file (or the environment), never from the
// source; an absent setting reads as an empty text.
struct AppSettings {
    struct Keys {
        QString attributionApiKey;
        QString analyticsToken;
        QString analyticsApiKey;
        QString feedbackReportToken;
    };
    Keys live;  // production
    Keys test;  // development and staging
    QString productionBaseUrl;
    QString stagingBaseUrl;
    QString developmentBaseUrl;
    // The support chat's token: one for every environment.
    QString supportChatToken;
    // The product's web site ("https://host", no trailing slash), on which
    // deep links are rebuilt; empty when none is set.
    QString webSiteUrl;
    // The host of the exercise videos ("https://host", no trailing slash);
    // empty when none is set, and then no video is fetched.
    QString videoHostUrl;
    // The web video search the exercise video's error view opens
    // ("https://host", no trailing slash); empty: the search opens nothing.
    QString videoSearchUrl;
    // The folder the desktop's photo library shows ("photo_library_dir");
    // empty: the user's Pictures folder.
    QString photoLibraryDir;
    // What the desktop reports as the app's bundle identifier and the
    // device's system version ("device" section).
    QString bundleId = QStringLiteral("com.korvella.app");
    QString systemVersion = QStringLiteral("17.0");
    // The cloud project asked for per start-up environment name
    // ("cloud_projects": {"production": {"project_id": ...}}); empty: the
    // embedded backends.
    std::map<QString, QString> cloudProjectIds;
    // The generative model service ("ai" section). Without an endpoint and
    // a key the coach has no model and says so.
    struct Ai {
        QString endpoint;  // https://, or http:// on a loopback host
        QString apiVersion = QStringLiteral("v1beta");
        QString apiKey;
        QString model;  // when set, replaces the model name the app asks for
    };
    Ai ai;
    // The host of the callable cloud functions ("functions_url"); empty: none.
    QString functionsUrl;

    // Reads the JSON file; throws ConfigError naming the file and the problem.
    static AppSettings fromFile(const QString &path);
    // Reads the settings object; throws ConfigError with `source` in the text.
    static AppSettings fromJson(const Json &json, const QString &source);
    // KORVELLA_<LIVE|TEST>_<ATTRIBUTION_API_KEY|...> and
    // KORVELLA_<PRODUCTION|STAGING|DEVELOPMENT>_BASE_URL and
    // KORVELLA_SUPPORT_CHAT_TOKEN, KORVELLA_WEB_SITE_URL, KORVELLA_VIDEO_HOST_URL, KORVELLA_VIDEO_SEARCH_URL and KORVELLA_PHOTO_LIBRARY_DIR
    // replace what is set; the video host is checked like the file's value.
    // KORVELLA_AI_ENDPOINT, KORVELLA_AI_API_VERSION, KORVELLA_AI_API_KEY,
    // KORVELLA_AI_MODEL and KORVELLA_FUNCTIONS_URL likewise.
    void applyEnvironment();
};

// Process-wide record of the build and device. Filled once by start-up.
class AppConfig {
public:
    static AppConfig &instance();

    // Sets the environment, then re-derives it from the bundle identifier and
    // reads the version, system version and audio session. An exception of
    // the platform is logged; fields not yet read stay unset.
    void initialize(EAppEnvironment environment, PlatformInfoProtocol &platform);

    std::optional<EAppEnvironment> environment() const { return environment_; }
    std::optional<QString> packageName() const { return packageName_; }
    std::optional<QString> version() const { return version_; }
    std::optional<QString> systemVersion() const { return systemVersion_; }

    // True when the system version is 16.1 or later.
    bool isVersionGreaterOrEqual() const;
    static bool versionAtLeast(const QString &version, const QString &minimum);

    void setSettings(AppSettings settings) { settings_ = std::move(settings); }
    const AppSettings &settings() const { return settings_; }
    QString attributionApiKey() const { return keys().attributionApiKey; }
    QString analyticsToken() const { return keys().analyticsToken; }
    QString analyticsApiKey() const { return keys().analyticsApiKey; }
    QString feedbackReportToken() const { return keys().feedbackReportToken; }
    QString supportChatToken() const { return settings_.supportChatToken; }
    QString korvellaBaseApiUrl() const;

    // Back to the unset state (tests).
    void reset();

private:
    const AppSettings::Keys &keys() const;
    static EAppEnvironment environmentFromBundle(const QString &bundleId);

    std::optional<EAppEnvironment> environment_;
    std::optional<QString> packageName_;
    std::optional<QString> version_;
    std::optional<QString> systemVersion_;
    AppSettings settings_;
};

}  // namespace korvella
