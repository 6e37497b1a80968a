// The REST document client against the real document emulator running
// cloud/firestore.rules, with accounts of the real authentication emulator;
// each case on a project id of its own.

#include "core/json_parse.h"
#include "core/json_write.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/rest/firestore_value.h"
#include "platform/cloud/rest/rest_auth_backend.h"
#include "platform/cloud/rest/rest_document_database.h"
#include "support/await_task.h"
#include "support/cloud_emulator.h"
#include "support/cloud_error_of.h"
#include "support/event_loop.h"
#include "support/virtual_time.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rest_document_database_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

Json parsed(const char *text) { return *parseJson(text); }

// Turns the event loop for `ms` of real time, for checks that nothing came.
void processEventsFor(int ms) { settleEventLoop([] { return false; }, ms); }

// A signed-in account of the authentication emulator and its document client.
struct Account {
    std::unique_ptr<RestAuthBackend> auth;
    std::unique_ptr<RestDocumentDatabase> documents;
    QString uid;
};

class RestDocumentDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            emulator = CloudEmulator::fromEnvironment();
        } catch (const std::exception &e) {
            GTEST_FAIL() << "The cloud emulators are not running: " << e.what();
        }
        ASSERT_NE(emulator.firestorePort, 0) << "the document database emulator was not started";
        project = emulator.freshProject(randomApiKey());
    }

    Account signedUp(const char *tag) {
        EmulatorAccount made = signedUpAccount(project, dir.filePath(QString::fromLatin1(tag)), time, tag);
        Account a{std::move(made.auth), nullptr, made.uid};
        RestDocumentDatabaseOptions d;
        d.scheduler = &time;
        a.documents = std::make_unique<RestDocumentDatabase>(project, *a.auth, d);
        return a;
    }

    template <typename T>
    T await(QCoro::Task<T> task) {
        return awaitTask(std::move(task), 20000);
    }

    CloudEmulator emulator;
    RestCloudOptions project;
    QTemporaryDir dir;
    VirtualTime time;
};

TEST_F(RestDocumentDatabaseTest, ValuesKeepTheirKindsThroughTheServiceAndTheReadOnlyKindsLoad) {
    Account a = signedUp("values");
    const QString path = QStringLiteral("users/%1").arg(a.uid);
    Json data = parsed(R"({"int":5,"real":5.0,"text":"t","yes":true,"none":null,"list":[],"map":{},
        "nested":{"a":{"b":[1,{"c":"d"}]}}})");
    data["max"] = std::numeric_limits<std::int64_t>::max();
    data["min"] = std::numeric_limits<std::int64_t>::min();
    data["nan"] = std::numeric_limits<double>::quiet_NaN();
    data["inf"] = -std::numeric_limits<double>::infinity();
    data["at3"] = Json{{"__timestamp__", "2024-05-01T10:00:00.123Z"}};
    data["at6"] = Json{{"__timestamp__", "2024-05-01T10:00:00.123456Z"}};
    await(a.documents->set(path, data));
    const DocumentSnapshot read = await(a.documents->get(path, ReadSource::server));
    ASSERT_TRUE(read.exists);
    EXPECT_TRUE(std::isnan(read.data.at("nan").get<double>()));
    Json expected = data;
    Json got = read.data;
    expected.erase("nan");
    got.erase("nan");
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(got.at("int").is_number_integer());
    EXPECT_TRUE(got.at("real").is_number_float());

    // Time stamps written elsewhere with 0, 9 digits or an offset, and the
    // read-only kinds, seeded with the admin credential.
    emulator.seedRaw(project.projectId, path + QStringLiteral("/settings/elsewhere"),
                     parsed(R"({"t0":{"timestampValue":"2024-05-01T10:00:00Z"},
                                "t9":{"timestampValue":"2024-05-01T10:00:00.123456789Z"},
                                "off":{"timestampValue":"2024-05-01T12:00:00.5+02:00"},
                                "bytes":{"bytesValue":"AAEC"},
                                "ref":{"referenceValue":"projects/p/databases/(default)/documents/a/b"},
                                "geo":{"geoPointValue":{"latitude":1.5,"longitude":-2.25}}})"));
    const Json elsewhere = await(a.documents->get(path + QStringLiteral("/settings/elsewhere"))).data;
    EXPECT_EQ(elsewhere.at("t0"), parsed(R"({"__timestamp__":"2024-05-01T10:00:00.000Z"})"));
    EXPECT_EQ(elsewhere.at("t9"), parsed(R"({"__timestamp__":"2024-05-01T10:00:00.123456Z"})"));
    EXPECT_EQ(elsewhere.at("off"), parsed(R"({"__timestamp__":"2024-05-01T10:00:00.500Z"})"));
    EXPECT_EQ(elsewhere.at("bytes"), "AAEC");
    EXPECT_EQ(elsewhere.at("geo"), parsed(R"({"latitude":1.5,"longitude":-2.25})"));
    // Written back, the same instants to the microsecond.
    await(a.documents->set(path + QStringLiteral("/settings/again"), Json{{"t9", elsewhere.at("t9")}}));
    EXPECT_EQ(emulator.rawDocument(project.projectId, path + QStringLiteral("/settings/again"))
                  .at("fields").at("t9").at("timestampValue"),
              "2024-05-01T10:00:00.123456Z");
}

TEST_F(RestDocumentDatabaseTest, WhatTheServiceWouldRefuseFailsBeforeSendingAndTheEmulatorRefusesItRaw) {
    Account a = signedUp("refused");
    const QString path = QStringLiteral("users/%1").arg(a.uid);
    const Json refused[] = {parsed(R"({"a":[[1]]})"), parsed(R"({"__name__x__":1})"),
                            Json{{"big", std::string(documentcheck::maxDocumentBytes, 'x')}}};
    RestDocumentDatabase &client = *a.documents;
    for (const Json &data : refused) {
        EXPECT_EQ(cloudErrorOf(client.set(path, data)), CloudErrorCode::invalidArgument) << jsonText(data).substr(0, 30);
        // Sent raw, the emulator refuses the same document.
        const QString name = client.documentName(path);
        Json raw = data;
        Json fields = Json::object();
        if (data.contains("a")) {
            fields["a"] = parsed(R"({"arrayValue":{"values":[{"arrayValue":{"values":[{"integerValue":"1"}]}}]}})");
        } else {
            for (auto it = data.begin(); it != data.end(); ++it) fields[it.key()] = firestore::encodeValue(*it);
        }
        const auto [status, answer] = emulator.firestoreAdmin(
            "POST", CloudEmulator::documents(project.projectId) + QStringLiteral(":commit"),
            Json{{"writes", Json::array({Json{{"update", {{"name", name.toStdString()}, {"fields", fields}}}}})}});
        EXPECT_EQ(status, 400) << jsonText(answer);
    }
    EXPECT_FALSE(await(client.get(path)).exists);
}

QCoro::Task<void> unionAndIncrement(DocumentDatabase *db, QString notes) {
    // Built outside the awaited calls: the compiler mishandles a braced
    // temporary inside a co_await.
    Json twice = Json::object();
    twice["notes"] = FieldValue::arrayUnion(parsed(R"([3,"rest well",{"k":1}])"));
    twice["count"] = FieldValue::increment(1);
    twice["stats"] = Json::object();
    twice["stats"]["load"] = FieldValue::increment(2.5);
    for (int i = 0; i < 2; ++i) co_await db->set(notes, twice, true);
    Json update = Json::object();
    update["notes"] = FieldValue::arrayUnion(parsed(R"([3.0,"sleep"])"));
    update["count"] = FieldValue::increment(-10);
    co_await db->update(notes, update);
}

QCoro::Task<void> batchOfFoods(DocumentDatabase *db, QString user) {
    WriteBatch batch;
    batch.set(user + QStringLiteral("/custom_foods/f1"), parsed(R"({"name":"oats","kcal":389})"));
    batch.set(user + QStringLiteral("/custom_foods/f2"), parsed(R"({"name":"rice","kcal":130.5})"));
    batch.remove(user + QStringLiteral("/custom_foods/none"));
    co_await db->commit(std::move(batch));
}

// The same operations on the embedded backend and on the REST client give the
// same reads after each step.
TEST_F(RestDocumentDatabaseTest, TheSameOperationsReadTheSameOnTheEmbeddedBackendAndTheService) {
    Account a = signedUp("same");
    SessionIdentity local;
    local.signIn(a.uid, QStringLiteral("token"));
    EmbeddedDocumentDatabase embedded(dir.filePath(QStringLiteral("embedded.sqlite")), local, &time);
    DocumentDatabase *backends[] = {&embedded, a.documents.get()};
    const QString user = QStringLiteral("users/%1").arg(a.uid);
    const QString notes = user + QStringLiteral("/settings/trainer_notes");

    using Step = std::function<QCoro::Task<void>(DocumentDatabase &)>;
    const std::vector<std::pair<const char *, Step>> steps = {
        {"set", [&](DocumentDatabase &db) { return db.set(user, parsed(R"({"name":"A","keep":{"x":1,"y":2},"old":"seeded"})")); }},
        {"merge keeps untouched keys",
         [&](DocumentDatabase &db) { return db.set(user, parsed(R"({"name":"B","keep":{"x":3},"days":{"2024-05-01":true}})"), true); }},
        {"update replaces a field whole",
         [&](DocumentDatabase &db) { return db.update(user, parsed(R"({"keep.y":{"z":1},"days":{"2024-05-02":false}})")); }},
        {"array union and increment", [&](DocumentDatabase &db) { return unionAndIncrement(&db, notes); }},
        {"batch", [&](DocumentDatabase &db) { return batchOfFoods(&db, user); }},
        {"delete", [&](DocumentDatabase &db) { return db.remove(user + QStringLiteral("/custom_foods/f2")); }},
    };
    for (const auto &[name, step] : steps) {
        std::vector<Json> reads;
        for (DocumentDatabase *db : backends) {
            await(step(*db));
            Json read = Json::object();
            read["user"] = await(db->get(user)).data;
            read["notes"] = await(db->get(notes)).data;
            Json foods = Json::array();
            for (const DocumentSnapshot &d : await(db->query(DocumentQuery(user + QStringLiteral("/custom_foods")))).documents)
                foods.push_back(Json{{"id", d.id().toStdString()}, {"data", d.data}});
            read["foods"] = std::move(foods);
            reads.push_back(std::move(read));
        }
        // The service keeps no key order: compared with sorted keys, kinds kept.
        EXPECT_EQ(nlohmann::json::parse(jsonText(reads[1])).dump(), nlohmann::json::parse(jsonText(reads[0])).dump()) << name;
    }
    const Json counted = await(a.documents->get(notes)).data;
    EXPECT_EQ(counted.at("notes"), parsed(R"([3,"rest well",{"k":1},"sleep"])"));
    EXPECT_TRUE(counted.at("count").is_number_integer());
    EXPECT_EQ(counted.at("count"), -8);
    EXPECT_EQ(counted.at("stats").at("load"), 5.0);
    for (DocumentDatabase *db : backends) {
        EXPECT_EQ(cloudErrorOf(db->update(user + QStringLiteral("/settings/none"), Json{{"n", 1}})), CloudErrorCode::notFound);
        EXPECT_FALSE(await(db->get(user + QStringLiteral("/settings/none"))).exists);
    }
}

TEST_F(RestDocumentDatabaseTest, ServerTimeStampsOrderTheLatestTwentyConversations) {
    Account a = signedUp("order");
    const QString collection = QStringLiteral("users/%1/assistant_conversations").arg(a.uid);
    SeededRandom random(3);
    std::vector<QString> written;
    for (int i = 0; i < 22; ++i) {
        written.push_back(await(addDocument(*a.documents, collection,
                                            Json{{"n", i}, {"updatedAt", FieldValue::serverTimestamp()}}, random)));
    }
    const QuerySnapshot latest = await(a.documents->query(DocumentQuery(collection).order("updatedAt", true).take(20)));
    ASSERT_EQ(latest.documents.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(latest.documents[std::size_t(i)].data.at("n"), 21 - i);
    EXPECT_TRUE(readTimestamp(latest.documents[0].data.at("updatedAt")));
    EXPECT_EQ(written.back().size(), collection.size() + 21);
}

TEST_F(RestDocumentDatabaseTest, TheRulesKeepEachAccountToItsOwnDocuments) {
    Account a = signedUp("alice");
    Account b = signedUp("bob");
    const QString aUser = QStringLiteral("users/%1").arg(a.uid);
    await(a.documents->set(aUser, Json{{"name", "A"}}));
    await(a.documents->set(aUser + QStringLiteral("/custom_foods/f1"), Json{{"name", "oats"}}));
    const QString profile = QStringLiteral("equipment_profiles/p-a");
    await(a.documents->set(profile, Json{{"user_id", a.uid.toStdString()}, {"name", "home"}}));

    RestDocumentDatabase &other = *b.documents;
    EXPECT_EQ(cloudErrorOf(other.get(aUser)), CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(other.set(aUser + QStringLiteral("/custom_foods/f2"), Json{{"name", "x"}})),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(other.set(QStringLiteral("equipment_profiles/p-b"), Json{{"user_id", a.uid.toStdString()}})),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(other.set(profile, Json{{"user_id", b.uid.toStdString()}})), CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(other.remove(profile)), CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(other.query(DocumentQuery(QStringLiteral("equipment_profiles")).where("user_id", a.uid.toStdString()))),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(other.query(DocumentQuery(QStringLiteral("equipment_profiles")))), CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(a.documents->query(DocumentQuery(QStringLiteral("equipment_profiles")))),
              CloudErrorCode::permissionDenied);  // rules are not filters

    // Without a token.
    await(a.auth->signOut());
    EXPECT_EQ(cloudErrorOf(a.documents->get(aUser)), CloudErrorCode::permissionDenied);
    a.auth.reset();

    // Bob does all of it for himself.
    const QString bUser = QStringLiteral("users/%1").arg(b.uid);
    await(other.set(bUser + QStringLiteral("/custom_foods/f1"), Json{{"name", "rice"}}));
    await(other.set(QStringLiteral("equipment_profiles/p-b"), Json{{"user_id", b.uid.toStdString()}}));
    await(other.update(QStringLiteral("equipment_profiles/p-b"), Json{{"name", "gym"}}));
    const QuerySnapshot mine =
        await(other.query(DocumentQuery(QStringLiteral("equipment_profiles")).where("user_id", b.uid.toStdString())));
    ASSERT_EQ(mine.documents.size(), 1u);
    EXPECT_EQ(mine.documents[0].data.at("name"), "gym");
    EXPECT_FALSE(await(other.get(QStringLiteral("equipment_profiles/missing"))).exists);
    await(other.remove(QStringLiteral("equipment_profiles/missing")));
    await(other.remove(QStringLiteral("equipment_profiles/p-b")));
    EXPECT_FALSE(await(other.get(QStringLiteral("equipment_profiles/p-b"))).exists);
    EXPECT_EQ(emulator.rawDocument(project.projectId, profile).at("fields").at("name").at("stringValue"), "home");
}

TEST_F(RestDocumentDatabaseTest, ListenersPollReportOnlyChangesAndStopWhenRemovedOrInTheBackground) {
    Account a = signedUp("listen");
    const QString path = QStringLiteral("users/%1").arg(a.uid);
    std::vector<Json> events;
    std::vector<std::size_t> queryEvents;
    auto registration = a.documents->listen(path, [&](const DocumentSnapshot &s) { events.push_back(s.data); });
    auto queryRegistration = a.documents->listen(DocumentQuery(path + QStringLiteral("/custom_foods")),
                                                 [&](const QuerySnapshot &s) { queryEvents.push_back(s.documents.size()); });
    ASSERT_TRUE(settleEventLoop([&] { return events.size() == 1 && queryEvents.size() == 1; }, 20000));
    EXPECT_TRUE(events[0].is_null());

    // Nothing changed: a poll reports nothing.
    time.advance(30s);
    processEventsFor(300);
    EXPECT_EQ(events.size(), 1u);

    // A write it covers is read back at once.
    await(a.documents->set(path, Json{{"name", "A"}}));
    ASSERT_TRUE(settleEventLoop([&] { return events.size() == 2; }, 20000));
    EXPECT_EQ(events[1], Json({{"name", "A"}}));

    // Written elsewhere: the next poll finds it.
    emulator.seedRaw(project.projectId, path + QStringLiteral("/custom_foods/f1"), parsed(R"({"name":{"stringValue":"x"}})"));
    time.advance(30s);
    ASSERT_TRUE(settleEventLoop([&] { return queryEvents.size() == 2; }, 20000));
    EXPECT_EQ(queryEvents[1], 1u);

    // In the background nothing polls; coming back polls at once.
    a.documents->setForeground(false);
    emulator.seedRaw(project.projectId, path, parsed(R"({"name":{"stringValue":"B"}})"));
    time.advance(90s);
    processEventsFor(500);
    EXPECT_EQ(events.size(), 2u);
    a.documents->setForeground(true);
    ASSERT_TRUE(settleEventLoop([&] { return events.size() == 3; }, 20000));
    EXPECT_EQ(events[2], Json({{"name", "B"}}));

    // Removed, it hears nothing more.
    registration.reset();
    emulator.seedRaw(project.projectId, path, parsed(R"({"name":{"stringValue":"C"}})"));
    time.advance(30s);
    processEventsFor(500);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(RestDocumentDatabaseTest, OfflineReadsAnswerTheCacheOfTheirAccountOnly) {
    Account a = signedUp("offline");
    const QString cacheFile = dir.filePath(QStringLiteral("cache/documents.sqlite"));
    RestDocumentDatabaseOptions withCache;
    withCache.scheduler = &time;
    withCache.cacheFile = cacheFile;
    RestDocumentDatabase online(project, *a.auth, withCache);
    const QString user = QStringLiteral("users/%1").arg(a.uid);
    const QString foods = user + QStringLiteral("/custom_foods");
    await(online.set(user, Json{{"name", "A"}}));
    await(online.set(foods + QStringLiteral("/f1"), Json{{"name", "oats"}, {"kcal", 389}}));
    await(online.set(foods + QStringLiteral("/f2"), Json{{"name", "rice"}, {"kcal", 130}}));
    EXPECT_FALSE(await(online.get(user)).fromCache);
    EXPECT_FALSE(await(online.get(user + QStringLiteral("/settings/none"))).exists);
    const QuerySnapshot answered = await(online.query(DocumentQuery(foods).order("kcal")));
    ASSERT_EQ(answered.documents.size(), 2u);
    // A server-only read leaves the cache as it was.
    emulator.seedRaw(project.projectId, user, parsed(R"({"name":{"stringValue":"elsewhere"}})"));
    EXPECT_EQ(await(online.get(user, ReadSource::server)).data.at("name"), "elsewhere");

    // The same file behind a service that cannot be reached.
    RestCloudOptions unreachable = project;
    unreachable.endpoints[QStringLiteral("firestore")] = QStringLiteral("http://127.0.0.1:9");
    RestDocumentDatabase offline(unreachable, *a.auth, withCache);
    const DocumentSnapshot cached = await(offline.get(user));
    EXPECT_TRUE(cached.exists && cached.fromCache);
    EXPECT_EQ(cached.data, Json({{"name", "A"}}));
    const DocumentSnapshot tombstone = await(offline.get(user + QStringLiteral("/settings/none")));
    EXPECT_TRUE(!tombstone.exists && tombstone.fromCache);
    EXPECT_EQ(cloudErrorOf(offline.get(user + QStringLiteral("/settings/never"))), CloudErrorCode::unavailable);
    EXPECT_EQ(cloudErrorOf(offline.get(user, ReadSource::server)), CloudErrorCode::unavailable);
    const QuerySnapshot offlineAnswer = await(offline.query(DocumentQuery(foods).order("kcal")));
    EXPECT_TRUE(offlineAnswer.fromCache);
    ASSERT_EQ(offlineAnswer.documents.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(offlineAnswer.documents[i].data, answered.documents[i].data);
    EXPECT_EQ(await(offline.query(DocumentQuery(foods).where("name", "rice"))).documents.size(), 1u);

    // A query without a limit drops what the service no longer holds.
    await(online.remove(foods + QStringLiteral("/f2")));
    emulator.firestoreAdmin("DELETE", CloudEmulator::documents(project.projectId) + QLatin1Char('/') + foods +
                                          QStringLiteral("/f1"));
    EXPECT_TRUE(await(online.query(DocumentQuery(foods))).documents.empty());
    EXPECT_TRUE(await(offline.query(DocumentQuery(foods))).documents.empty());

    // Another account on the same file reads none of it.
    Account b = signedUp("other");
    RestDocumentDatabase otherOffline(unreachable, *b.auth, withCache);
    EXPECT_EQ(cloudErrorOf(otherOffline.get(user)), CloudErrorCode::unavailable);
    EXPECT_TRUE(await(otherOffline.query(DocumentQuery(foods))).documents.empty());

    offline.clearCache();
    EXPECT_EQ(cloudErrorOf(offline.get(user)), CloudErrorCode::unavailable);
}

}  // namespace rest_document_database_test
