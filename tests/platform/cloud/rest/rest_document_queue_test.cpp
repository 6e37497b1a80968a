// The REST document client's durable write queue, against the real document
// emulator (cloud/firestore.rules) through a relay that refuses, resets or
// answers in its place; accounts of the real authentication emulator.

#include "core/json_parse.h"
#include "core/json_write.h"
#include "platform/cloud/rest/firestore_value.h"
#include "platform/cloud/rest/rest_auth_backend.h"
#include "platform/cloud/rest/rest_document_database.h"
#include "support/await_task.h"
#include "support/cloud_emulator.h"
#include "support/cloud_error_of.h"
#include "support/event_loop.h"
#include "support/virtual_time.h"

#include "service_relay.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rest_document_queue_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

Json parsed(const char *text) { return *parseJson(text); }
// The service keeps no key order: compared with sorted keys, kinds kept.
std::string sorted(const Json &value) { return nlohmann::json::parse(jsonText(value)).dump(); }

// A write started and left running; what it ended with, once it ended.
struct Pending {
    bool done = false;
    std::optional<CloudErrorCode> failure;
};

QCoro::Task<void> track(QCoro::Task<void> write, std::shared_ptr<Pending> pending) {
    try {
        co_await std::move(write);
    } catch (const CloudError &e) {
        pending->failure = e.code();
    }
    pending->done = true;
}

std::shared_ptr<Pending> started(QCoro::Task<void> write) {
    auto pending = std::make_shared<Pending>();
    runDetached(track(std::move(write), pending));
    return pending;
}

class RestDocumentQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            emulator = CloudEmulator::fromEnvironment();
        } catch (const std::exception &e) {
            GTEST_FAIL() << "The cloud emulators are not running: " << e.what();
        }
        ASSERT_NE(emulator.firestorePort, 0) << "the document database emulator was not started";
        project = emulator.freshProject(randomApiKey());
        relay = std::make_unique<ServiceRelay>(emulator.host, quint16(emulator.firestorePort));
        relayed = project;
        relayed.endpoints[QStringLiteral("firestore")] = relay->url();
        account = signedUpAccount(project, dir.filePath(QStringLiteral("auth")), time, "queue");
        user = QStringLiteral("users/%1").arg(account.uid);
    }

    std::unique_ptr<RestDocumentDatabase> client() {
        RestDocumentDatabaseOptions o;
        o.scheduler = &time;
        o.clock = &time;
        o.cacheFile = dir.filePath(QStringLiteral("cache/documents.sqlite"));
        return std::make_unique<RestDocumentDatabase>(relayed, *account.auth, o);
    }

    template <typename T>
    T await(QCoro::Task<T> task) {
        return awaitTask(std::move(task), 20000);
    }
    bool settled(const std::vector<std::shared_ptr<Pending>> &writes) {
        return settleEventLoop(
            [&] { return std::all_of(writes.begin(), writes.end(), [](const auto &w) { return w->done; }); }, 20000);
    }
    Json stored(const QString &path) const {
        const Json raw = emulator.rawDocument(project.projectId, path);
        return raw.is_null() ? Json() : firestore::decodeFields(raw);
    }

    CloudEmulator emulator;
    RestCloudOptions project;
    RestCloudOptions relayed;
    std::unique_ptr<ServiceRelay> relay;
    QTemporaryDir dir;
    VirtualTime time;
    EmulatorAccount account;
    QString user;
};

TEST_F(RestDocumentQueueTest, WritesMadeOfflineShowAtOnceSurviveARestartAndGoInOrderWhenBack) {
    relay->setRefusing(true);
    auto offline = client();
    std::vector<std::shared_ptr<Pending>> writes;
    writes.push_back(started(offline->set(user, parsed(R"({"name":"A","keep":{"x":1}})"))));
    writes.push_back(started(offline->set(user, parsed(R"({"keep":{"y":2}})"), true)));
    writes.push_back(started(offline->set(user + QStringLiteral("/custom_foods/f1"), parsed(R"({"name":"oats"})"))));
    writes.push_back(started(offline->update(user, parsed(R"({"name":"B"})"))));
    settleEventLoop([] { return false; }, 200);
    EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const auto &w) { return w->done; }));

    // Read back at once, offline, with the pending flag.
    const DocumentSnapshot mine = await(offline->get(user));
    EXPECT_TRUE(mine.exists && mine.fromCache && mine.hasPendingWrites);
    EXPECT_EQ(mine.data, parsed(R"({"name":"B","keep":{"x":1,"y":2}})"));
    const QuerySnapshot foods = await(offline->query(DocumentQuery(user + QStringLiteral("/custom_foods"))));
    ASSERT_EQ(foods.documents.size(), 1u);
    EXPECT_TRUE(foods.hasPendingWrites);
    EXPECT_EQ(offline->pendingWriteCount(account.uid), 4);
    // A bounded wait gives up and the writes stay queued.
    auto waited = std::make_shared<std::optional<bool>>();
    runDetached([&offline, waited]() -> QCoro::Task<void> { *waited = co_await offline->waitForPendingWrites(5s); });
    time.advance(5s);
    ASSERT_TRUE(settleEventLoop([&] { return waited->has_value(); }, 20000));
    EXPECT_FALSE(**waited);
    EXPECT_EQ(offline->pendingWriteCount(account.uid), 4);
    EXPECT_EQ(relay->count("POST", ":commit"), 0);

    // A restart: a new client over the same file, the network back.
    offline.reset();
    ASSERT_TRUE(settled(writes));
    for (const auto &w : writes) EXPECT_EQ(w->failure, CloudErrorCode::unavailable);
    relay->setRefusing(false);
    auto online = client();
    EXPECT_EQ(online->pendingWriteCount(account.uid), 4);
    online->retryPendingWrites();
    ASSERT_TRUE(settleEventLoop([&] { return online->pendingWriteCount(account.uid) == 0; }, 20000));
    EXPECT_EQ(relay->count("POST", ":commit"), 4);
    EXPECT_EQ(sorted(stored(user)), sorted(parsed(R"({"name":"B","keep":{"x":1,"y":2}})")));
    EXPECT_EQ(stored(user + QStringLiteral("/custom_foods/f1")), parsed(R"({"name":"oats"})"));
    EXPECT_TRUE(await(online->waitForPendingWrites(1s)));
    const DocumentSnapshot acknowledged = await(online->get(user, ReadSource::cache));
    EXPECT_FALSE(acknowledged.hasPendingWrites);
}

TEST_F(RestDocumentQueueTest, ACutAfterTheServiceActedNeitherLosesNorDoublesAWrite) {
    auto documents = client();
    const QString a = user + QStringLiteral("/settings/a");
    const QString b = user + QStringLiteral("/settings/b");
    const QString conversation = user + QStringLiteral("/assistant_conversations/c1");
    await(documents->set(conversation, parsed(R"({"messages":[],"messageCount":0})")));
    // The third commit of the queue is answered, but its answer never comes.
    relay->addRule({"POST", ":commit", 2, std::nullopt, true});
    std::vector<std::shared_ptr<Pending>> writes;
    writes.push_back(started(documents->set(a, parsed(R"({"n":1})"))));
    writes.push_back(started(documents->set(b, parsed(R"({"n":1})"))));
    Json message = Json::object();
    message["messages"] = FieldValue::arrayUnion(parsed(R"([{"role":"user","text":"hi"}])"));
    message["messageCount"] = FieldValue::increment(1);
    message["updatedAt"] = FieldValue::serverTimestamp();
    writes.push_back(started(documents->update(conversation, message)));
    writes.push_back(started(documents->set(a, parsed(R"({"n":2})"), true)));
    writes.push_back(started(documents->remove(b)));
    writes.push_back(started(documents->update(a, parsed(R"({"m":"x"})"))));
    // The sender waits out its back-off, then goes on.
    const auto allDone = [&] { return std::all_of(writes.begin(), writes.end(), [](const auto &w) { return w->done; }); };
    for (int i = 0; i < 10 && !allDone(); ++i) {
        settleEventLoop(allDone, 1000);
        time.advance(1s);
    }
    ASSERT_TRUE(settled(writes));
    for (const auto &w : writes) EXPECT_FALSE(w->failure.has_value());
    EXPECT_EQ(documents->pendingWriteCount(account.uid), 0);
    EXPECT_EQ(sorted(stored(a)), sorted(parsed(R"({"n":2,"m":"x"})")));
    EXPECT_TRUE(stored(b).is_null());
    const Json held = stored(conversation);
    EXPECT_EQ(held.at("messageCount"), 1);
    EXPECT_EQ(held.at("messages"), parsed(R"([{"role":"user","text":"hi"}])"));
    // The lost commit reached the service again only with its precondition,
    // which refused it; what the document held told that it had arrived.
    EXPECT_GE(relay->count("POST", ":commit"), 7);
    EXPECT_EQ(await(documents->get(conversation, ReadSource::cache)).data.at("messageCount"), 1);
}

TEST_F(RestDocumentQueueTest, ARefusedWriteFailsItsTaskLeavesTheLocalViewAndTheRestGoOn) {
    relay->setRefusing(true);
    auto documents = client();
    const QString other = QStringLiteral("users/someone-else/custom_foods/f1");
    std::vector<std::shared_ptr<Pending>> writes;
    writes.push_back(started(documents->set(user + QStringLiteral("/custom_foods/f1"), parsed(R"({"name":"oats"})"))));
    writes.push_back(started(documents->set(other, parsed(R"({"name":"not mine"})"))));
    for (int i = 2; i <= 5; ++i) {
        writes.push_back(started(documents->set(user + QStringLiteral("/custom_foods/f%1").arg(i), Json{{"n", i}})));
    }
    EXPECT_TRUE(await(documents->get(other, ReadSource::cache)).exists);
    relay->setRefusing(false);
    documents->retryPendingWrites();
    ASSERT_TRUE(settled(writes));
    EXPECT_EQ(writes[1]->failure, CloudErrorCode::permissionDenied);
    for (std::size_t i : {0u, 2u, 3u, 4u, 5u}) EXPECT_FALSE(writes[i]->failure.has_value()) << i;
    // Undone, the document is one the cache never saw.
    EXPECT_EQ(cloudErrorOf(documents->get(other, ReadSource::cache)), CloudErrorCode::unavailable);
    EXPECT_EQ(await(documents->query(DocumentQuery(user + QStringLiteral("/custom_foods")))).documents.size(), 5u);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(stored(user + QStringLiteral("/custom_foods/f%1").arg(i)), Json({{"n", i}}));
}

TEST_F(RestDocumentQueueTest, AnExpiredTokenInTheQueueGetsOneRefreshAndOneRetry) {
    auto documents = client();
    relay->addRule({"POST", ":commit", 1,
                    std::pair<int, QByteArray>{401, R"({"error":{"code":401,"message":"expired","status":"UNAUTHENTICATED"}})"},
                    false});
    std::vector<std::shared_ptr<Pending>> writes;
    for (int i = 1; i <= 3; ++i) writes.push_back(started(documents->set(user + QStringLiteral("/settings/s%1").arg(i), Json{{"n", i}})));
    ASSERT_TRUE(settled(writes));
    for (const auto &w : writes) EXPECT_FALSE(w->failure.has_value());
    EXPECT_EQ(relay->count("POST", ":commit"), 4);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(stored(user + QStringLiteral("/settings/s%1").arg(i)), Json({{"n", i}}));
}

TEST_F(RestDocumentQueueTest, AnotherAccountNeverSendsTheQueueOfTheFirst) {
    const QString email = freshEmail("first");
    await(account.auth->signOut());
    const QString first = await(account.auth->createUserWithEmailAndPassword(email, QStringLiteral("secret-1"))).account.uid;
    const QString firstUser = QStringLiteral("users/%1").arg(first);
    relay->setRefusing(true);
    auto documents = client();
    auto queued = started(documents->set(firstUser, Json{{"name", "first"}}));
    settleEventLoop([] { return false; }, 100);

    // Someone else signs in on the same client; the network comes back.
    await(account.auth->signOut());
    const QString second = await(account.auth->createUserWithEmailAndPassword(freshEmail("second"), QStringLiteral("secret-1"))).account.uid;
    relay->setRefusing(false);
    documents->retryPendingWrites();
    await(documents->set(QStringLiteral("users/%1").arg(second), Json{{"name", "second"}}));
    EXPECT_FALSE(queued->done);
    EXPECT_EQ(documents->pendingWriteCount(first), 1);
    EXPECT_TRUE(stored(firstUser).is_null());
    EXPECT_EQ(cloudErrorOf(documents->get(firstUser, ReadSource::cache)), CloudErrorCode::unavailable);

    // The first account again: its write goes.
    await(account.auth->signOut());
    await(account.auth->signInWithEmailAndPassword(email, QStringLiteral("secret-1")));
    documents->retryPendingWrites();
    ASSERT_TRUE(settled({queued}));
    EXPECT_FALSE(queued->failure.has_value());
    EXPECT_EQ(stored(firstUser), Json({{"name", "first"}}));
}

TEST_F(RestDocumentQueueTest, DiscardedWritesFailTheirTasksLeaveTheLocalViewAndAreNeverSent) {
    relay->setRefusing(true);
    auto documents = client();
    const QString food = user + QStringLiteral("/custom_foods/f1");
    std::vector<std::shared_ptr<Pending>> writes{started(documents->set(food, Json{{"name", "oats"}})),
                                                 started(documents->update(food, Json{{"kcal", 389}}))};
    EXPECT_TRUE(await(documents->get(food, ReadSource::cache)).hasPendingWrites);
    // The first write may be on its way already (the relay refuses it once it
    // takes the connection): held, the queue waits for that attempt to end
    // and sends nothing more.
    await(documents->holdPendingWrites(account.uid));
    documents->discardPendingWrites(account.uid);
    documents->releasePendingWrites(account.uid);
    ASSERT_TRUE(settled(writes));
    for (const auto &w : writes) EXPECT_EQ(w->failure, CloudErrorCode::aborted);
    EXPECT_EQ(documents->pendingWriteCount(account.uid), 0);
    EXPECT_EQ(cloudErrorOf(documents->get(food, ReadSource::cache)), CloudErrorCode::unavailable);
    relay->setRefusing(false);
    documents->retryPendingWrites();
    EXPECT_TRUE(await(documents->waitForPendingWrites(1s)));
    EXPECT_EQ(relay->count("POST", ":commit"), 0);
    EXPECT_TRUE(stored(food).is_null());
}

TEST_F(RestDocumentQueueTest, ListenersHearTheCacheFirstThenALocalWriteAtOnceAndItsAcknowledgement) {
    auto documents = client();
    await(documents->set(user, Json{{"name", "A"}}));
    std::vector<DocumentSnapshot> events;
    auto registration = documents->listen(user, [&](const DocumentSnapshot &s) { events.push_back(s); });
    // The cache held it: the first event comes with the listener.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].fromCache);
    ASSERT_TRUE(settleEventLoop([&] { return events.size() == 2; }, 20000));
    EXPECT_FALSE(events[1].fromCache);
    EXPECT_EQ(events[1].data, events[0].data);

    relay->setRefusing(true);
    auto write = started(documents->set(user, Json{{"name", "B"}}, true));
    ASSERT_GE(events.size(), 3u);
    EXPECT_TRUE(events[2].hasPendingWrites);
    EXPECT_EQ(events[2].data, Json({{"name", "B"}}));
    relay->setRefusing(false);
    documents->retryPendingWrites();
    ASSERT_TRUE(settled({write}));
    ASSERT_TRUE(settleEventLoop([&] { return !events.back().hasPendingWrites; }, 20000));
    EXPECT_EQ(events.back().data, Json({{"name", "B"}}));
    EXPECT_FALSE(events.back().fromCache);

    // Removed, its target reads no more.
    registration.reset();
    const std::size_t reads = relay->requests().size();
    time.advance(90s);
    settleEventLoop([] { return false; }, 300);
    EXPECT_EQ(relay->requests().size(), reads);
}

}  // namespace rest_document_queue_test
