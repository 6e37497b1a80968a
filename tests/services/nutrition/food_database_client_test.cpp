// The outside food database's client against a loopback fake: the request,
// the reading of its answers, and the key kept out of every log line.

#include "core/korvella_logger.h"
#include "domain/nutrition/food.h"
#include "services/nutrition/food_database_client.h"
#include "services/nutrition/food_search_fakes.h"
#include "shell/app_config.h"
#include "support/await_task.h"
#include "support/event_loop.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace korvella::test {
namespace {

const QString kKey = QStringLiteral("0123456789abcdef0123456789abcdef");

class FoodDatabaseClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        KorvellaLogger::setSink([this](const LogEntry &entry) {
            logs << entry.message + entry.exception.value_or(QString()) + entry.stackTrace.value_or(QString());
        });
    }
    void TearDown() override {
        KorvellaLogger::setSink(nullptr);
        for (const QString &line : logs) EXPECT_FALSE(line.contains(kKey)) << line.toStdString();
    }
    FoodDatabaseClient clientAt(const QString &host) {
        return FoodDatabaseClient(FoodDatabaseOptions{host, QStringLiteral("0a1b2c3d"), kKey});
    }
    QStringList logs;
};

TEST_F(FoodDatabaseClientTest, AsksTheParserWithTheQueryEncoded) {
    FoodDatabaseFake database;
    database.body = R"({"hints": [
        {"food": {"foodId": "f1", "label": "Toast", "nutrients": {"ENERC_KCAL": 250, "PROCNT": "9.5", "FAT": "NaN"}}},
        5,
        {"food": {"foodId": "f2", "label": "Jam"}}]})";
    FoodDatabaseClient client = clientAt(database.host());
    const QString query = QString::fromUtf8("café & crème+1 %20 #x");
    const auto foods = awaitTask(client.search(query));
    ASSERT_EQ(database.paths, QStringList{"/api/food-database/v2/parser"});
    const QUrlQuery &sent = database.queries[0];
    EXPECT_EQ(sent.queryItemValue("app_id", QUrl::FullyDecoded), "0a1b2c3d");
    EXPECT_EQ(sent.queryItemValue("app_key", QUrl::FullyDecoded), kKey);
    EXPECT_EQ(sent.queryItemValue("ingr", QUrl::FullyDecoded), query);
    EXPECT_EQ(sent.queryItems().size(), 3);
    ASSERT_EQ(foods.size(), 2u);
    EXPECT_EQ(foods[0]->name, "Toast");
    EXPECT_DOUBLE_EQ(foods[0]->caloriesPerGram, 2.5);
    EXPECT_DOUBLE_EQ(*foods[0]->nutrientsPerGram.protein(), 0.095);
    EXPECT_FALSE(foods[0]->nutrientsPerGram.fat().has_value());
    EXPECT_EQ(foods[1]->name, "Jam");
}

TEST_F(FoodDatabaseClientTest, OtherStatusesAndUnreadableBodiesGiveNothing) {
    FoodDatabaseFake database;
    FoodDatabaseClient client = clientAt(database.host());
    struct Case {
        int status;
        QByteArray body;
        QString log;
    };
    const Case cases[] = {
        {500, FoodDatabaseFake::hints(3), "status 500"},
        {404, "", "status 404"},
        {200, "<html>", "not a JSON map"},
        {200, R"({"hints": {"food": {}}})", "no list of hints"},
        {200, "[1, 2]", "not a JSON map"},
    };
    for (const Case &c : cases) {
        logs.clear();
        database.status = c.status;
        database.body = c.body;
        EXPECT_TRUE(awaitTask(client.search("toast")).empty()) << c.status << c.body.toStdString();
        EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [&](const QString &l) { return l.contains(c.log); }))
            << logs.join("\n").toStdString();
    }
}

TEST_F(FoodDatabaseClientTest, WithoutSettingsNothingIsSent) {
    FoodDatabaseFake database;
    for (const FoodDatabaseOptions &options : {FoodDatabaseOptions{}, FoodDatabaseOptions{database.host(), "id", ""},
                                               FoodDatabaseOptions{"", "id", kKey}}) {
        FoodDatabaseClient client(options);
        EXPECT_FALSE(client.isConfigured());
        EXPECT_TRUE(awaitTask(client.search("toast")).empty());
    }
    drainEventLoop();
    EXPECT_TRUE(database.paths.isEmpty());
}

TEST_F(FoodDatabaseClientTest, ANetworkFailureIsLoggedByItsKindOnly) {
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        closedPort = probe.serverPort();
    }
    FoodDatabaseClient client = clientAt(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    EXPECT_TRUE(awaitTask(client.search("toast")).empty());
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const QString &l) { return l.contains("network error"); }));
}

TEST(FoodDatabaseSettingsTest, TheHostIsHttpsOrLoopbackHttp) {
    const auto settingsOf = [](const char *host) {
        return AppSettings::fromJson(Json::object({{"food_database", Json::object({{"host", host}, {"app_id", "0a1b2c3d"},
                                                                                    {"app_key", "k"}})}}),
                                     "test");
    };
    EXPECT_EQ(settingsOf("https://food.example.com").foodDatabase.host, "https://food.example.com");
    EXPECT_EQ(settingsOf("http://127.0.0.1:8080").foodDatabase.appId, "0a1b2c3d");
    EXPECT_EQ(settingsOf("http://localhost:8080").foodDatabase.appKey, "k");
    for (const char *refused : {"http://food.example.com", "ftp://food.example.com", "https://food.example.com/",
                                "https://user@food.example.com", "food.example.com"}) {
        EXPECT_THROW(settingsOf(refused), ConfigError) << refused;
    }
    EXPECT_THROW(AppSettings::fromJson(Json::object({{"food_database", "https://x"}}), "test"), ConfigError);

    qputenv("KORVELLA_FOOD_DATABASE_HOST", "http://food.example.com");
    AppSettings fromEnvironment;
    EXPECT_THROW(fromEnvironment.applyEnvironment(), ConfigError);
    qputenv("KORVELLA_FOOD_DATABASE_HOST", "https://food.example.com");
    qputenv("KORVELLA_FOOD_DATABASE_APP_ID", "id");
    qputenv("KORVELLA_FOOD_DATABASE_APP_KEY", "key");
    AppSettings configured;
    configured.applyEnvironment();
    qunsetenv("KORVELLA_FOOD_DATABASE_HOST");
    qunsetenv("KORVELLA_FOOD_DATABASE_APP_ID");
    qunsetenv("KORVELLA_FOOD_DATABASE_APP_KEY");
    EXPECT_EQ(configured.foodDatabase.host, "https://food.example.com");
    EXPECT_EQ(configured.foodDatabase.appId, "id");
    EXPECT_EQ(configured.foodDatabase.appKey, "key");
}

}  // namespace
}  // namespace korvella::test
