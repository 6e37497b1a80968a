// The REST realtime database client against the loopback fake of the
// service (tests/support/cloud_fakes/), with accounts and tokens of the real
// authentication emulator. Answers the fake's rules never give (an expired
// token, a held connection, a body that is no record) are scripted on it.

#include "core/json_parse.h"
#include "core/json_write.h"
#include "platform/cloud/rest/rest_auth_backend.h"
#include "platform/cloud/rest/rest_realtime_database.h"
#include "support/await_task.h"
#include "support/cloud_emulator.h"
#include "support/cloud_error_of.h"
#include "support/cloud_fakes/realtime_database_fake.h"
#include "support/event_loop.h"
#include "support/virtual_time.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace rest_realtime_database_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

Json parsed(const char *text) { return *parseJson(text); }

struct Account {
    std::unique_ptr<RestAuthBackend> auth;
    std::unique_ptr<RestRealtimeDatabase> db;
    QString uid;
};

class RestRealtimeDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            emulator = CloudEmulator::fromEnvironment();
        } catch (const std::exception &e) {
            GTEST_FAIL() << "The cloud emulators are not running: " << e.what();
        }
        project = emulator.project(randomApiKey());
        project.databaseUrl = fake.url() + QStringLiteral("/");
    }

    Account signedUp(const char *tag) {
        EmulatorAccount made = signedUpAccount(project, dir.filePath(QString::fromLatin1(tag)), time, tag);
        Account a{std::move(made.auth), nullptr, made.uid};
        RestRealtimeDatabaseOptions d;
        d.scheduler = &time;
        a.db = std::make_unique<RestRealtimeDatabase>(project, *a.auth, d);
        return a;
    }

    template <typename T>
    T await(QCoro::Task<T> task) {
        return awaitTask(std::move(task), 20000);
    }

    Json record(const QString &uid, int n) const { return Json{{"user_id", uid.toStdString()}, {"n", n}}; }

    CloudEmulator emulator;
    RestCloudOptions project;
    RealtimeDatabaseFake fake;
    QTemporaryDir dir;
    VirtualTime time;
};

TEST_F(RestRealtimeDatabaseTest, WritesReadsAndQueriesGoThroughTheServiceInItsForm) {
    Account a = signedUp("rtdb-round");
    const QString s1 = QStringLiteral("workout_sessions/s1");
    await(a.db->set(s1, Json{{"user_id", a.uid.toStdString()}, {"duration", 30.0}, {"none", nullptr}, {"sets", Json::array()}}));
    // The service keeps no nulls or empty lists and gives a whole real back as an integer.
    EXPECT_EQ(await(a.db->get(s1)), (Json{{"user_id", a.uid.toStdString()}, {"duration", 30}}));
    const std::string text = jsonText(record(a.uid, 2));
    await(a.db->setText(QStringLiteral("workout_sessions/s2"), text));
    EXPECT_EQ(fake.requests().back().body, QByteArray::fromStdString(text)) << "the gateway's text goes as it is";
    await(a.db->update(QStringLiteral("workout_sessions/s1"), Json{{"notes/first", "ok"}, {"duration", 31}}));
    EXPECT_EQ(await(a.db->get(s1 + QStringLiteral("/notes/first"))), "ok");
    EXPECT_EQ(await(a.db->get(s1 + QStringLiteral("/duration"))), 31);
    EXPECT_TRUE(await(a.db->get(QStringLiteral("workout_sessions/absent"))).is_null());

    // Every write asks for no answer body; the ID token rides in "auth".
    for (const auto &r : fake.requests()) {
        if (r.method == "PUT" || r.method == "PATCH") {
            EXPECT_TRUE(r.query.contains(QStringLiteral("print=silent"))) << r.query.toStdString();
        }
        EXPECT_TRUE(r.query.contains(QStringLiteral("auth=%3Cpresent%3E"))) << r.query.toStdString();
    }

    await(a.db->remove(QStringLiteral("workout_sessions/s2")));
    EXPECT_TRUE(await(a.db->get(QStringLiteral("workout_sessions/s2"))).is_null());
    await(a.db->setText(s1, "{}"));
    EXPECT_TRUE(await(a.db->get(s1)).is_null()) << "an empty map removes the record";
}

TEST_F(RestRealtimeDatabaseTest, AQueryIsEncodedForTheIndexAndItsUnorderedAnswerComesInKeyOrder) {
    Account a = signedUp("rtdb-query");
    Account b = signedUp("rtdb-query-other");
    const QStringList keys = {QStringLiteral("k9"), QStringLiteral("a1"), QStringLiteral("K0"), QStringLiteral("m5"),
                              QStringLiteral("b2"), QStringLiteral("z"), QStringLiteral("-N1"), QStringLiteral("aa")};
    for (int i = 0; i < keys.size(); ++i) await(a.db->set(QStringLiteral("weights/") + keys[i], record(a.uid, i)));
    await(b.db->set(QStringLiteral("weights/theirs"), record(b.uid, 99)));

    std::vector<QString> visited;
    RealtimeDatabase::ChildVisitor collect = [&](const QString &key, Json value) {
        EXPECT_EQ(value.at("user_id"), a.uid.toStdString());
        visited.push_back(key);
    };
    await(a.db->visitEqualTo(QStringLiteral("weights"), "user_id", Json(a.uid.toStdString()), collect));
    std::vector<QString> sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end(), [](const QString &x, const QString &y) { return x.toUtf8() < y.toUtf8(); });
    EXPECT_EQ(visited, sorted);
    // The fake shuffled its answer; the client's order is the keys'.
    const QString query = fake.requests().back().query;
    EXPECT_TRUE(query.startsWith(QStringLiteral("orderBy=%22user_id%22&equalTo=%22") + a.uid + QStringLiteral("%22")))
        << query.toStdString();

    const Json result = await(a.db->queryEqualTo(QStringLiteral("weights"), "user_id", Json(a.uid.toStdString())));
    ASSERT_TRUE(result.is_object());
    std::vector<QString> order;
    for (auto it = result.begin(); it != result.end(); ++it) order.push_back(QString::fromStdString(it.key()));
    EXPECT_EQ(order, sorted);
    EXPECT_TRUE(await(a.db->queryEqualTo(QStringLiteral("body_logs"), "user_id", Json(a.uid.toStdString()))).is_null())
        << "no match is null";

    // Values are JSON-encoded, then percent-encoded.
    EXPECT_EQ(RestRealtimeDatabase::equalToQuery("user_id", Json("a b\"&")),
              QStringLiteral("orderBy=%22user_id%22&equalTo=%22a%20b%5C%22%26%22"));
    EXPECT_EQ(RestRealtimeDatabase::equalToQuery("n", Json(5)), QStringLiteral("orderBy=%22n%22&equalTo=5"));
}

TEST_F(RestRealtimeDatabaseTest, TheRulesKeepAnotherAccountsRecordsAndQueriesOut) {
    Account a = signedUp("rtdb-owner");
    Account b = signedUp("rtdb-intruder");
    await(a.db->set(QStringLiteral("workout_sessions/mine"), record(a.uid, 1)));
    RestRealtimeDatabase &intruder = *b.db;
    EXPECT_EQ(cloudErrorOf(intruder.get(QStringLiteral("workout_sessions/mine"))), CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(intruder.set(QStringLiteral("workout_sessions/mine"), record(b.uid, 2))),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(intruder.remove(QStringLiteral("workout_sessions/mine"))), CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(intruder.visitEqualTo(QStringLiteral("workout_sessions"), "user_id", Json(a.uid.toStdString()),
                                                 [](const QString &, Json) {})),
              CloudErrorCode::permissionDenied);
    // Giving one's record away is refused too.
    await(b.db->set(QStringLiteral("workout_sessions/theirs"), record(b.uid, 3)));
    EXPECT_EQ(cloudErrorOf(intruder.update(QStringLiteral("workout_sessions/theirs"), Json{{"user_id", a.uid.toStdString()}})),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(await(a.db->get(QStringLiteral("workout_sessions/mine"))), record(a.uid, 1));
}

TEST_F(RestRealtimeDatabaseTest, BadKeysAndASignedOutCallAreRefusedBeforeAnythingIsSent) {
    Account a = signedUp("rtdb-keys");
    RestRealtimeDatabase &db = *a.db;
    const QString bad[] = {QStringLiteral("c/a.b"), QStringLiteral("c/a$"), QStringLiteral("c/#"), QStringLiteral("c/[x"),
                           QStringLiteral("c/x]"), QStringLiteral("c//x"), QStringLiteral("c/\x01"),
                           QStringLiteral("c/") + QString(769, QLatin1Char('k'))};
    for (const QString &path : bad) {
        EXPECT_EQ(cloudErrorOf(db.get(path)), CloudErrorCode::invalidArgument) << path.left(20).toStdString();
        EXPECT_EQ(cloudErrorOf(db.set(path, 1)), CloudErrorCode::invalidArgument);
    }
    EXPECT_EQ(cloudErrorOf(db.set(QStringLiteral("c/ok"), Json{{"in.side", 1}})), CloudErrorCode::invalidArgument);
    EXPECT_EQ(cloudErrorOf(db.update(QStringLiteral("c/ok"), Json{{"a/$b", 1}})), CloudErrorCode::invalidArgument);
    EXPECT_EQ(cloudErrorOf(db.setText(QStringLiteral("c/ok"), "[1]")), CloudErrorCode::invalidArgument);
    // 768 bytes is the longest key, counted in bytes.
    await(db.set(QStringLiteral("c/") + QString(768, QLatin1Char('k')), record(a.uid, 1)));
    EXPECT_EQ(cloudErrorOf(db.get(QStringLiteral("c/") + QString(385, QChar(0x00e9)))), CloudErrorCode::invalidArgument);
    EXPECT_EQ(fake.requests().size(), 1u);

    await(a.auth->signOut());
    EXPECT_EQ(cloudErrorOf(db.get(QStringLiteral("c/ok"))), CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(db.setText(QStringLiteral("c/ok"), jsonText(record(a.uid, 1)))), CloudErrorCode::permissionDenied);
    EXPECT_EQ(fake.requests().size(), 1u) << "signed out, nothing is sent";
}

struct ErrorCase {
    const char *name;
    int status;
    const char *body;
    CloudErrorCode code;
    int requests;  // sent in all
};
void PrintTo(const ErrorCase &c, std::ostream *os) { *os << c.name; }

class RestRealtimeDatabaseErrors : public RestRealtimeDatabaseTest, public ::testing::WithParamInterface<ErrorCase> {};

// Scripted answers: the fake's rules give "Permission denied" and the index
// message themselves, but the rest comes from no rule.
TEST_P(RestRealtimeDatabaseErrors, EachErrorBodyMapsToItsCode) {
    const ErrorCase &c = GetParam();
    Account a = signedUp("rtdb-errors");
    await(a.db->set(QStringLiteral("logs/l1"), record(a.uid, 1)));
    const std::size_t before = fake.requests().size();
    fake.answerNext("GET", c.status, c.body);
    RestRealtimeDatabase &db = *a.db;
    EXPECT_EQ(cloudErrorOf(db.visitEqualTo(QStringLiteral("logs"), "user_id", Json(a.uid.toStdString()),
                                           [](const QString &, Json) { ADD_FAILURE() << "visited"; })),
              c.code);
    EXPECT_EQ(fake.requests().size() - before, std::size_t(c.requests));
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, RestRealtimeDatabaseErrors,
    ::testing::Values(
        ErrorCase{"permission", 401, "{\"error\" : \"Permission denied\"}", CloudErrorCode::permissionDenied, 1},
        ErrorCase{"index", 400,
                  "{\"error\" : \"Index not defined, add \\\".indexOn\\\": \\\"user_id\\\", for path \\\"/logs\\\", to the rules\"}",
                  CloudErrorCode::failedPrecondition, 1},
        ErrorCase{"errorAt200", 200, "{\"error\" : \"Something else\"}", CloudErrorCode::unknown, 1},
        ErrorCase{"notJson", 200, "<html>", CloudErrorCode::internal, 1},
        ErrorCase{"list", 200, "[1,2]", CloudErrorCode::internal, 1},
        ErrorCase{"text", 200, "\"x\"", CloudErrorCode::internal, 1},
        ErrorCase{"serverError", 503, "{\"error\" : \"Service Unavailable\"}", CloudErrorCode::unavailable, 1},
        ErrorCase{"quota", 429, "{\"error\" : \"Too many requests\"}", CloudErrorCode::resourceExhausted, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RestRealtimeDatabaseTest, AnExpiredTokenIsRefreshedOnceAndTheCallRetried) {
    Account a = signedUp("rtdb-expired");
    await(a.db->set(QStringLiteral("logs/l1"), record(a.uid, 1)));
    fake.answerNext("GET", 401, "{\"error\" : \"Auth token is expired\"}");
    const std::size_t sent = fake.requests().size();
    EXPECT_EQ(await(a.db->get(QStringLiteral("logs/l1"))), record(a.uid, 1)) << "the retry, after a forced refresh";
    EXPECT_EQ(fake.requests().size() - sent, 2u);
    // Twice in a row: one retry only.
    fake.answerNext("GET", 401, "{\"error\" : \"Auth token is expired\"}");
    fake.answerNext("GET", 401, "{\"error\" : \"Auth token is expired\"}");
    const std::size_t before = fake.requests().size();
    EXPECT_EQ(cloudErrorOf(a.db->get(QStringLiteral("logs/l1"))), CloudErrorCode::unauthenticated);
    EXPECT_EQ(fake.requests().size() - before, 2u);
}

TEST_F(RestRealtimeDatabaseTest, AHeldConnectionTimesOutAndARefusedOneIsUnavailable) {
    Account a = signedUp("rtdb-held");
    fake.holdNext("PUT");
    const std::size_t before = fake.requests().size();
    // Once the request is held, the client's clock passes its time-out.
    QTimer advance;
    QObject::connect(&advance, &QTimer::timeout, [&] {
        if (fake.requests().size() > before) time.advance(31s);
    });
    advance.start(20);
    RestRealtimeDatabase &db = *a.db;
    EXPECT_EQ(cloudErrorOf(db.setText(QStringLiteral("logs/l1"), jsonText(record(a.uid, 1)))),
              CloudErrorCode::deadlineExceeded);
    advance.stop();

    RestCloudOptions nowhere = project;
    nowhere.databaseUrl = QStringLiteral("http://127.0.0.1:9");
    RestRealtimeDatabase closed(nowhere, *a.auth);
    EXPECT_EQ(cloudErrorOf(closed.get(QStringLiteral("logs/l1"))), CloudErrorCode::unavailable);
}

TEST(RestRealtimeAnswer, AnAnswerIsVisitedInKeyOrderAndABadTopLevelFails) {
    std::vector<std::pair<QString, Json>> seen;
    RestRealtimeDatabase::visitAnswer(R"({"b":{"n":2},"a":{"n":1},"10":3,"9":4})", QStringLiteral("c"),
                                      [&](const QString &key, Json v) { seen.emplace_back(key, std::move(v)); });
    const std::vector<std::pair<QString, Json>> expected = {
        {QStringLiteral("10"), 3}, {QStringLiteral("9"), 4}, {QStringLiteral("a"), parsed(R"({"n":1})")},
        {QStringLiteral("b"), parsed(R"({"n":2})")}};
    EXPECT_EQ(seen, expected);
    for (const char *empty : {"null", "{}"}) {
        RestRealtimeDatabase::visitAnswer(empty, QStringLiteral("c"), [](const QString &, Json) { ADD_FAILURE(); });
    }
    for (const char *bad : {"[]", "1", "\"x\"", "{", "{\"error\":\"Permission denied\"}"}) {
        EXPECT_THROW(RestRealtimeDatabase::visitAnswer(bad, QStringLiteral("c"), [](const QString &, Json) {}), CloudError)
            << bad;
    }
}

TEST(RealtimeDatabaseRules, TheRulesFileIsJsonWithTheIndexAndTheOwnerRules) {
    QFile file(QStringLiteral(KORVELLA_SOURCE_DIR "/cloud/database.rules.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<Json> rules = parseJson(file.readAll().toStdString());
    ASSERT_TRUE(rules && rules->is_object());
    const Json &collection = rules->at("rules").at("$collection");
    EXPECT_EQ(collection.at(".indexOn"), Json::array({"user_id"}));
    EXPECT_NE(collection.at(".read").get<std::string>().find("query.equalTo === auth.uid"), std::string::npos);
    EXPECT_NE(collection.at("$record").at(".write").get<std::string>().find("newData.child('user_id').val() === auth.uid"),
              std::string::npos);
}

}  // namespace rest_realtime_database_test
