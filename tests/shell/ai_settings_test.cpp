// The model and functions settings: the "ai" block and "functions_url" of
// the configuration file, their environment overrides, and what the desktop
// program says about its model at start-up.

#include "shell/app_config.h"
#include "core/json_parse.h"
#include "support/desktop_process.h"
#include "support/qt_printers.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ai_settings_test {

using namespace korvella;

struct FileCase {
    const char *name;
    const char *json;
    const char *problem;  // null: accepted
    const char *endpoint = "";
    const char *version = "v1beta";
};
void PrintTo(const FileCase &c, std::ostream *os) { *os << c.name; }

const FileCase kFiles[] = {
    {"Https", R"({"ai": {"endpoint": "https://models.example", "api_key": "k", "model": "m"}})", nullptr,
     "https://models.example"},
    {"LoopbackHttp", R"({"ai": {"endpoint": "http://127.0.0.1:8123", "api_version": "v1"}})", nullptr,
     "http://127.0.0.1:8123", "v1"},
    {"LocalhostHttp", R"({"ai": {"endpoint": "http://localhost:9"}})", nullptr, "http://localhost:9"},
    {"Ipv6LoopbackHttp", R"({"ai": {"endpoint": "http://[::1]:9"}})", nullptr, "http://[::1]:9"},
    {"NoAiBlock", R"({})", nullptr},
    {"OtherHttpRefused", R"({"ai": {"endpoint": "http://models.example"}})", "\"ai.endpoint\" must be an https:// URL"},
    {"LookalikeLoopbackRefused", R"({"ai": {"endpoint": "http://127.0.0.1.example"}})", "\"ai.endpoint\""},
    {"TrailingSlashRefused", R"({"ai": {"endpoint": "https://models.example/"}})", "\"ai.endpoint\""},
    {"CredentialsInUrlRefused", R"({"ai": {"endpoint": "https://user:pw@models.example"}})", "\"ai.endpoint\""},
    {"BlockNotAnObject", R"({"ai": "https://models.example"})", "\"ai\" must be an object"},
    {"KeyNotAText", R"({"ai": {"api_key": 5}})", "\"ai.api_key\" must be a text"},
    {"VersionWithSlash", R"({"ai": {"api_version": "v1/../x"}})", "\"ai.api_version\""},
    {"FunctionsOverPlainHttp", R"({"functions_url": "http://functions.example"})", "\"functions_url\""},
};

class AiSettingsFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(AiSettingsFile, IsReadOrRefusedNamingTheKey) {
    const FileCase &c = GetParam();
    const Json json = *parseJson(c.json);
    if (!c.problem) {
        const AppSettings s = AppSettings::fromJson(json, QStringLiteral("t.json"));
        EXPECT_EQ(s.ai.endpoint, QString::fromUtf8(c.endpoint));
        EXPECT_EQ(s.ai.apiVersion, QString::fromUtf8(c.version));
        return;
    }
    try {
        AppSettings::fromJson(json, QStringLiteral("t.json"));
        ADD_FAILURE() << "accepted";
    } catch (const ConfigError &e) {
        EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("t.json"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AiSettingsFile, ::testing::ValuesIn(kFiles),
                         [](const auto &info) { return std::string(info.param.name); });

// Sets environment variables for one test and removes them after it.
class EnvironmentScope {
public:
    ~EnvironmentScope() {
        for (const QByteArray &name : names_) qunsetenv(name.constData());
    }
    void set(const char *name, const char *value) {
        qputenv(name, value);
        names_ << name;
    }

private:
    QList<QByteArray> names_;
};

TEST(AiSettingsEnvironment, ReplacesTheFilesValuesAndIsCheckedTheSameWay) {
    AppSettings s = AppSettings::fromJson(*parseJson(R"({"ai": {"endpoint": "https://a.example", "api_key": "file-key"},
                                                        "functions_url": "https://f.example"})"),
                                          QStringLiteral("t.json"));
    {
        EnvironmentScope env;
        env.set("KORVELLA_AI_ENDPOINT", "http://127.0.0.1:4000");
        env.set("KORVELLA_AI_API_VERSION", "v1alpha");
        env.set("KORVELLA_AI_API_KEY", "env-key");
        env.set("KORVELLA_AI_MODEL", "env-model");
        env.set("KORVELLA_FUNCTIONS_URL", "http://localhost:5001");
        s.applyEnvironment();
    }
    EXPECT_EQ(s.ai.endpoint, QStringLiteral("http://127.0.0.1:4000"));
    EXPECT_EQ(s.ai.apiVersion, QStringLiteral("v1alpha"));
    EXPECT_EQ(s.ai.apiKey, QStringLiteral("env-key"));
    EXPECT_EQ(s.ai.model, QStringLiteral("env-model"));
    EXPECT_EQ(s.functionsUrl, QStringLiteral("http://localhost:5001"));

    for (const char *name : {"KORVELLA_AI_ENDPOINT", "KORVELLA_FUNCTIONS_URL"}) {
        EnvironmentScope env;
        env.set(name, "http://remote.example");
        AppSettings copy = s;
        try {
            copy.applyEnvironment();
            ADD_FAILURE() << name << " accepted plain http to a remote host";
        } catch (const ConfigError &e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

TEST(AiSettingsDesktop, StartUpSaysWhetherTheModelIsConfiguredAndNeverLogsTheKey) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray key = "desktop-secret-8c1e";
    const QString config = dir.filePath(QStringLiteral("ai.json"));
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"ai": {"endpoint": "http://127.0.0.1:9", "api_key": ")" + key + R"("}})");
    f.close();

    const auto startUpLog = [&](const QStringList &extra, const QString &data) {
        QProcess process;
        process.setProcessEnvironment(korvella::test::headlessDesktopEnvironment(dir));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(KORVELLA_DESKTOP_PROGRAM), QStringList{QStringLiteral("--data-dir"), data} + extra);
        EXPECT_TRUE(process.waitForStarted());
        const QByteArray output = korvella::test::readUntil(process, "Root view shown", 30000);
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        return output + process.readAll();
    };
    const QByteArray configured = startUpLog({QStringLiteral("--config"), config}, dir.filePath(QStringLiteral("a")));
    EXPECT_TRUE(configured.contains("AI model client: configured")) << configured.toStdString();
    EXPECT_FALSE(configured.contains(key));
    const QByteArray plain = startUpLog({}, dir.filePath(QStringLiteral("b")));
    EXPECT_TRUE(plain.contains("AI model client: not configured")) << plain.toStdString();
}

}  // namespace ai_settings_test
