#include "shell/app_config.h"

#include "support/qt_printers.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

namespace app_config_test {

using namespace korvella;

namespace {
class FakePlatform : public PlatformInfoProtocol {
public:
    QString bundle = QStringLiteral("com.korvella.app");
    QString system = QStringLiteral("17.2");
    bool failPackage = false;
    PackageInfo packageInfo() override {
        if (failPackage) throw std::runtime_error("no package info");
        return {bundle, QStringLiteral("3.4.5")};
    }
    QString systemVersion() override { return system; }
    void configureAudioSession() override {}
};
}  // namespace

TEST(AppConfig, EnvironmentFromBundleIdentifier) {
    const struct { const char *bundle; EAppEnvironment passed, expected; } cases[] = {
        {"com.korvella.app.dev", EAppEnvironment::production, EAppEnvironment::development},
        {"com.korvella.app.staging", EAppEnvironment::production, EAppEnvironment::staging},
        {"com.korvella.app", EAppEnvironment::development, EAppEnvironment::production},
    };
    for (const auto &c : cases) {
        AppConfig config;
        FakePlatform platform;
        platform.bundle = QString::fromLatin1(c.bundle);
        config.initialize(c.passed, platform);
        EXPECT_EQ(config.environment(), c.expected) << c.bundle;
        EXPECT_EQ(config.version(), QStringLiteral("3.4.5"));
    }
}

TEST(AppConfig, FailedPackageReadKeepsPassedEnvironmentAndLeavesFieldsUnset) {
    AppConfig config;
    FakePlatform platform;
    platform.failPackage = true;
    config.initialize(EAppEnvironment::staging, platform);
    EXPECT_EQ(config.environment(), EAppEnvironment::staging);
    EXPECT_FALSE(config.packageName().has_value());
    EXPECT_FALSE(config.systemVersion().has_value());
}

TEST(AppConfig, VersionComparison) {
    const struct { const char *version; bool atLeast; } cases[] = {
        {"16.1", true}, {"16.1.0", true}, {"16", false}, {"16.0.3", false},
        {"17", true},   {"16.10", true},  {"16.x", false}, {"", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AppConfig::versionAtLeast(QString::fromLatin1(c.version), QStringLiteral("16.1")), c.atLeast)
            << c.version;
    }
}

TEST(AppConfig, TestKeysShareDevelopmentAndStagingUrlsDiffer) {
    const Json json = Json::parse(R"({
        "keys": {"live": {"analytics_token": "L"}, "test": {"analytics_token": "T"}},
        "support_chat_token": "C",
        "base_urls": {"production": "https://p.example", "staging": "https://s.example", "development": "https://d.example"}})");
    const AppSettings settings = AppSettings::fromJson(json, QStringLiteral("test.json"));
    for (auto [bundle, token, url] : {std::tuple{"a.dev", "T", "https://d.example"}, std::tuple{"a.staging", "T", "https://s.example"},
                                      std::tuple{"a", "L", "https://p.example"}}) {
        AppConfig config;
        config.setSettings(settings);
        FakePlatform platform;
        platform.bundle = QString::fromLatin1(bundle);
        config.initialize(EAppEnvironment::production, platform);
        EXPECT_EQ(config.analyticsToken(), QString::fromLatin1(token));
        EXPECT_EQ(config.korvellaBaseApiUrl(), QString::fromLatin1(url));
        // The support chat has one token for every environment.
        EXPECT_EQ(config.supportChatToken(), QStringLiteral("C"));
    }
}

TEST(AppSettings, MalformedFileNamesFileAndProblem) {
    QTemporaryDir dir;
    const auto write = [&](const char *name, const QByteArray &content) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    };
    const struct { const char *name; QByteArray content; const char *problem; } cases[] = {
        {"broken.json", "{\"keys\": ", "not valid JSON"},
        {"list.json", "[1, 2]", "must be a JSON object"},
        {"kind.json", R"({"keys": {"live": {"analytics_token": 5}}})", "keys.live.analytics_token\" must be a text"},
        {"url.json", R"({"base_urls": {"production": "http://x.example/"}})", "https:// URL"},
        {"video.json", R"({"video_host_url": "http://v.example"})", "\"video_host_url\" must be an https:// URL"},
    };
    for (const auto &c : cases) {
        const QString path = write(c.name, c.content);
        try {
            AppSettings::fromFile(path);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const ConfigError &e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(path.toStdString()), std::string::npos) << text;
            EXPECT_NE(text.find(c.problem), std::string::npos) << text;
        }
    }
    EXPECT_THROW(AppSettings::fromFile(dir.filePath(QStringLiteral("missing.json"))), ConfigError);
}

TEST(AppSettings, VideoHostComesFromTheFileOrTheEnvironmentAndMustBeHttps) {
    AppSettings settings =
        AppSettings::fromJson(Json::parse(R"({"video_host_url": "https://videos.example"})"), QStringLiteral("t.json"));
    EXPECT_EQ(settings.videoHostUrl, QStringLiteral("https://videos.example"));

    qputenv("KORVELLA_VIDEO_HOST_URL", "https://other.example");
    settings.applyEnvironment();
    EXPECT_EQ(settings.videoHostUrl, QStringLiteral("https://other.example"));

    qputenv("KORVELLA_VIDEO_HOST_URL", "http://plain.example");
    EXPECT_THROW(settings.applyEnvironment(), ConfigError);
    qunsetenv("KORVELLA_VIDEO_HOST_URL");
}

TEST(AppSettings, ACloudProjectBlockIsCompleteOnlyWithEveryRequiredFieldAndNoUnknownOne) {
    const Json complete = {{"project_id", "my-app"}, {"api_key", "k1"}, {"app_id", "1:2:web:3"},
                           {"database_url", "https://my-app-default-rtdb.europe-west1.firebasedatabase.app"},
                           {"storage_bucket", "my-app.appspot.com"},
                           {"endpoints", {{"identity", "http://127.0.0.1:9099/identitytoolkit.googleapis.com"}}}};
    struct Case {
        const char *name;
        Json block;
        const char *problem;  // part of the line; empty: complete
    };
    Json missing = complete;
    missing.erase("storage_bucket");
    Json emptyKey = complete;
    emptyKey["api_key"] = "";
    Json unknown = complete;
    unknown["colour"] = "blue";
    Json unknownEndpoint = complete;
    unknownEndpoint["endpoints"]["elsewhere"] = "https://x.example";
    const Case cases[] = {
        {"complete", complete, ""},
        {"missing", missing, "missing storage_bucket"},
        {"empty key", emptyKey, "empty api_key"},
        {"unknown field", unknown, "unknown colour"},
        {"unknown endpoint", unknownEndpoint, "unknown endpoints.elsewhere"},
    };
    for (const Case &c : cases) {
        const AppSettings s = AppSettings::fromJson(Json{{"cloud_projects", {{"production", c.block}}}}, "cfg.json");
        ASSERT_EQ(s.cloudProjects.count("production"), 1u) << c.name;
        const QString problem = s.cloudProjects.at("production").problem("production");
        if (!*c.problem) {
            EXPECT_TRUE(problem.isEmpty()) << c.name << ": " << problem.toStdString();
            const RestCloudOptions &o = s.cloudProjects.at("production").options;
            EXPECT_EQ(o.apiKey, "k1");
            EXPECT_EQ(o.endpoint("identity"), "http://127.0.0.1:9099/identitytoolkit.googleapis.com");
            EXPECT_EQ(o.endpoint("secure_token"), "https://securetoken.googleapis.com");
        } else {
            EXPECT_TRUE(problem.contains("cfg.json")) << problem.toStdString();
            EXPECT_TRUE(problem.contains("cloud_projects.production")) << problem.toStdString();
            EXPECT_TRUE(problem.contains(QLatin1String(c.problem))) << c.name << ": " << problem.toStdString();
            EXPECT_FALSE(problem.contains(QLatin1String("k1"))) << "the key is never shown";
        }
    }

    // An http address on another host stops at once; so does a database address of another form.
    Json plain = complete;
    plain["endpoints"]["identity"] = "http://identity.example";
    EXPECT_THROW(AppSettings::fromJson(Json{{"cloud_projects", {{"production", plain}}}}, "cfg.json"), ConfigError);
    Json database = complete;
    database["database_url"] = "https://db.example.com";
    EXPECT_THROW(AppSettings::fromJson(Json{{"cloud_projects", {{"production", database}}}}, "cfg.json"), ConfigError);
}

TEST(AppSettings, CloudProjectFieldsComeFromTheEnvironment) {
    const char *const variables[] = {"KORVELLA_STAGING_CLOUD_PROJECT_ID", "KORVELLA_STAGING_CLOUD_API_KEY",
                                     "KORVELLA_STAGING_CLOUD_APP_ID", "KORVELLA_STAGING_CLOUD_DATABASE_URL",
                                     "KORVELLA_STAGING_CLOUD_STORAGE_BUCKET", "KORVELLA_STAGING_CLOUD_IDENTITY_URL"};
    const char *const values[] = {"stage-app", "k2", "1:2:web:3", "https://stage-app.firebaseio.com", "b",
                                  "http://127.0.0.1:1/identitytoolkit.googleapis.com"};
    for (int i = 0; i < 6; ++i) qputenv(variables[i], values[i]);
    AppSettings s;
    s.applyEnvironment();
    for (const char *v : variables) qunsetenv(v);
    ASSERT_EQ(s.cloudProjects.count("staging"), 1u);
    const AppSettings::CloudProject &p = s.cloudProjects.at("staging");
    EXPECT_TRUE(p.problem("staging").isEmpty()) << p.problem("staging").toStdString();
    EXPECT_EQ(p.source, "environment");
    EXPECT_EQ(p.options.projectId, "stage-app");
    EXPECT_EQ(p.options.endpoint("identity"), "http://127.0.0.1:1/identitytoolkit.googleapis.com");
    EXPECT_EQ(s.cloudProjectIds.at("staging"), "stage-app");

    qputenv("KORVELLA_PRODUCTION_CLOUD_PROJECT_ID", "p");
    AppSettings partial;
    partial.applyEnvironment();
    qunsetenv("KORVELLA_PRODUCTION_CLOUD_PROJECT_ID");
    EXPECT_TRUE(partial.cloudProjects.at("production").problem("production").contains("environment"));
    EXPECT_TRUE(partial.cloudProjects.at("production").problem("production").contains("missing api_key"));
}

}  // namespace app_config_test
