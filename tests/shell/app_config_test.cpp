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

}  // namespace app_config_test
