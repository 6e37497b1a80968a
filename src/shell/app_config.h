#pragma once

#include "core/app_environment.h"
#include "core/json.h"
#include "platform/cloud/rest/rest_cloud_options.h"
#include "platform/device/platform_info.h"

#include <QString>
#include <QStringList>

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
    // Each environment's "cloud_projects" block as read, with what is wrong
    // with it: a block that names a project is used only when complete.
    struct CloudProject {
        RestCloudOptions options;
        QString source;          // the file, or "environment"
        QStringList missing;     // required fields absent
        QStringList empty;       // fields present but empty
        QStringList unknown;     // fields this build does not know
        QStringList given;       // fields present, empty or not
        // One line naming the source, the block and the fields; empty when
        // the block is complete.
        QString problem(const QString &environment) const;
    };
    std::map<QString, CloudProject> cloudProjects;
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
    // The outside food database that English food searches fall back on
    // ("food_database": {"host", "app_id", "app_key"}); not asked unless all
    // three are set. The key is a secret: it is never logged.
    struct FoodDatabase {
        QString host;  // https://, or http:// on a loopback host
        QString appId;
        QString appKey;
    };
    FoodDatabase foodDatabase;

    // Reads the JSON file; throws ConfigError naming the file and the problem.
    static AppSettings fromFile(const QString &path);
    // Reads the settings object; throws ConfigError with `source` in the text.
    static AppSettings fromJson(const Json &json, const QString &source);
    // KORVELLA_<LIVE|TEST>_<ATTRIBUTION_API_KEY|...> and
    // KORVELLA_<PRODUCTION|STAGING|DEVELOPMENT>_BASE_URL and
    // KORVELLA_SUPPORT_CHAT_TOKEN, KORVELLA_WEB_SITE_URL, KORVELLA_VIDEO_HOST_URL, KORVELLA_VIDEO_SEARCH_URL and KORVELLA_PHOTO_LIBRARY_DIR
    // replace what is set; the video host is checked like the file's value.
    // KORVELLA_AI_ENDPOINT, KORVELLA_AI_API_VERSION, KORVELLA_AI_API_KEY,
    // KORVELLA_AI_MODEL and KORVELLA_FUNCTIONS_URL likewise, and
    // KORVELLA_FOOD_DATABASE_HOST, KORVELLA_FOOD_DATABASE_APP_ID and
    // KORVELLA_FOOD_DATABASE_APP_KEY.
    // KORVELLA_<PRODUCTION|STAGING|DEVELOPMENT>_CLOUD_<FIELD> set a field of
    // that environment's "cloud_projects" block, KORVELLA_<..>_CLOUD_<NAME>_URL
    // one of its endpoints.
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
