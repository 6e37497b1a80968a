// The REST remote config client against the loopback fake of the
// installations and remote config services (neither has an emulator).

#include "core/json_parse.h"
#include "platform/cloud/rest/rest_remote_config.h"
#include "platform/cloud/rest/secret_store.h"
#include "support/await_task.h"
#include "support/cloud_error_of.h"
#include "support/cloud_fakes/remote_config_fake.h"
#include "support/virtual_time.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace rest_remote_config_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

class RestRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        project.projectId = QStringLiteral("demo-korvella");
        project.apiKey = QStringLiteral("key-remote");
        project.appId = QStringLiteral("1:0:web:0");
        project.endpoints[QStringLiteral("installations")] = fake.url();
        project.endpoints[QStringLiteral("remote_config")] = fake.url();
    }

    std::unique_ptr<RestRemoteConfig> client(std::chrono::milliseconds interval = 0ms) {
        RestRemoteConfigOptions o;
        o.clock = &time;
        o.scheduler = &time;
        o.appVersion = QStringLiteral("1.2.3");
        o.languageCode = QStringLiteral("de");
        o.platformVersion = QStringLiteral("linux");
        o.timeZone = QStringLiteral("Europe/Berlin");
        auto c = std::make_unique<RestRemoteConfig>(project, dir.path(), o);
        awaitTask(c->setConfigSettings(RemoteConfigSettings{10s, interval}));
        awaitTask(c->setDefaults(Json{{"coach_model", "default"}, {"limit", "3"}}));
        return c;
    }
    std::size_t count(const char *suffix) const {
        std::size_t n = 0;
        for (const auto &r : fake.requests()) n += r.path.endsWith(QLatin1String(suffix));
        return n;
    }

    RemoteConfigFake fake;
    RestCloudOptions project;
    QTemporaryDir dir;
    VirtualTime time;
};

TEST_F(RestRemoteConfigTest, OneInstallationServesEveryFetchAndTheFetchCarriesTheAppsDetails) {
    fake.publish(Json{{"coach_model", "fast"}});
    auto first = client();
    EXPECT_TRUE(awaitTask(first->fetchAndActivate()));
    EXPECT_EQ(first->getString("coach_model"), QStringLiteral("fast"));
    EXPECT_EQ(first->getInt("limit"), 3) << "a key the template lacks keeps its default";
    const auto &fetch = fake.requests().back();
    EXPECT_EQ(fetch.headers.at("x-goog-api-key"), "<present>");
    for (const char *field : {"appInstanceId", "appInstanceIdToken", "appId", "sdkVersion"})
        EXPECT_TRUE(fetch.body.contains(field)) << field;
    EXPECT_EQ(fetch.body.at("appVersion"), "1.2.3");
    EXPECT_EQ(fetch.body.at("languageCode"), "de");
    EXPECT_EQ(fetch.body.at("timeZone"), "Europe/Berlin");
    // The installation's secret is kept owner-only, apart from the values.
    const std::optional<Json> secret = SecretStore(dir.path()).read(project.projectId + QStringLiteral("-installation"));
    ASSERT_TRUE(secret);
    EXPECT_EQ(QString::fromStdString(secret->at("fid").get<std::string>()), QString::fromStdString(fetch.body.at("appInstanceId")));
    QFile state(first->stateFile());
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    EXPECT_FALSE(state.readAll().contains("refresh-")) << "no secret in the values file";

    // A restart: the same installation, its token renewed once.
    first.reset();
    auto second = client();
    EXPECT_EQ(second->getString("coach_model"), QStringLiteral("fast")) << "the activated values outlive a restart";
    fake.publish(Json{{"coach_model", "slow"}});
    EXPECT_TRUE(awaitTask(second->fetchAndActivate()));
    EXPECT_EQ(second->getString("coach_model"), QStringLiteral("slow"));
    EXPECT_EQ(count("/installations"), 1u);
    EXPECT_EQ(count("/authTokens:generate"), 1u);
    EXPECT_EQ(fake.installations.size(), 1u);

    // The installation gone on the service: a new one is made.
    fake.installations.clear();
    auto third = client();
    fake.publish(Json{{"coach_model", "other"}});
    EXPECT_TRUE(awaitTask(third->fetchAndActivate()));
    EXPECT_EQ(count("/installations"), 2u);
}

TEST_F(RestRemoteConfigTest, TheEtagKeepsTheValuesAndNoTemplateLeavesTheDefaults) {
    fake.publish(Json{{"limit", "7"}});
    auto c = client();
    EXPECT_TRUE(awaitTask(c->fetchAndActivate()));
    EXPECT_FALSE(awaitTask(c->fetchAndActivate())) << "304: nothing changed";
    EXPECT_EQ(fake.requests().back().headers.at("if-none-match"), "etag-1");
    EXPECT_EQ(c->getInt("limit"), 7);
    fake.answerNext(QStringLiteral(":fetch"), 200, R"({"state":"NO_CHANGE"})");
    EXPECT_FALSE(awaitTask(c->fetchAndActivate()));
    EXPECT_EQ(c->getInt("limit"), 7);

    fake.publish(std::nullopt);
    EXPECT_TRUE(awaitTask(c->fetchAndActivate()));
    EXPECT_EQ(c->getInt("limit"), 3) << "no template: the defaults rule";
}

TEST_F(RestRemoteConfigTest, FailuresKeepTheActiveValues) {
    fake.publish(Json{{"limit", "9"}});
    auto c = client();
    EXPECT_TRUE(awaitTask(c->fetchAndActivate()));
    RestRemoteConfig &config = *c;
    const std::pair<QByteArray, CloudErrorCode> answers[] = {
        {R"({"state":"INSTANCE_STATE_UNSPECIFIED"})", CloudErrorCode::internal},
        {"<html>", CloudErrorCode::internal},
    };
    for (const auto &[body, code] : answers) {
        fake.answerNext(QStringLiteral(":fetch"), 200, body);
        EXPECT_EQ(cloudErrorOf(config.fetchAndActivate()), code) << body.toStdString();
    }
    fake.answerNext(QStringLiteral(":fetch"), 500, R"({"error":{"code":500,"message":"x","status":"INTERNAL"}})");
    EXPECT_EQ(cloudErrorOf(config.fetchAndActivate()), CloudErrorCode::internal);

    // A held fetch reaches the 10 s time-out.
    const std::size_t before = fake.requests().size();
    fake.answerNext(QStringLiteral(":fetch"), 0, {});
    QTimer advance;
    QObject::connect(&advance, &QTimer::timeout, [&] {
        if (fake.requests().size() > before) time.advance(11s);
    });
    advance.start(20);
    EXPECT_EQ(cloudErrorOf(config.fetchAndActivate()), CloudErrorCode::deadlineExceeded);
    advance.stop();
    EXPECT_EQ(config.getInt("limit"), 9);
}

TEST_F(RestRemoteConfigTest, AFetchWithinTheIntervalSendsNothingAcrossARestart) {
    fake.publish(Json{{"limit", "5"}});
    EXPECT_TRUE(awaitTask(client(1h)->fetchAndActivate()));
    const std::size_t sent = fake.requests().size();
    auto again = client(1h);
    time.advance(59min);
    EXPECT_FALSE(awaitTask(again->fetchAndActivate()));
    EXPECT_EQ(fake.requests().size(), sent);
    EXPECT_EQ(again->getInt("limit"), 5);
    time.advance(2min);
    fake.publish(Json{{"limit", "6"}});
    EXPECT_TRUE(awaitTask(again->fetchAndActivate()));
}

TEST_F(RestRemoteConfigTest, AnInstallationAnswerWithoutItsIdFails) {
    fake.answerNext(QStringLiteral("/installations"), 200, R"({"name":"x","authToken":{"token":"t"}})");
    auto c = client();
    RestRemoteConfig &config = *c;
    EXPECT_EQ(cloudErrorOf(config.fetchAndActivate()), CloudErrorCode::internal);
    EXPECT_EQ(config.getString("coach_model"), QStringLiteral("default"));
}

}  // namespace rest_remote_config_test
