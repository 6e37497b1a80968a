#include "support/await_task.h"
#include "support/faulty_backends.h"
#include "core/async.h"
#include "platform/cloud/embedded_document_database.h"

#include <qcoro/qcorotask.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

namespace embedded_document_database_test {

using namespace korvella;

namespace {

class DocumentDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        identity.signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));
        open();
    }
    void open() {
        db.reset();
        db = std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("cloud/documents.sqlite")), identity);
    }
    template <typename T>
    T await(QCoro::Task<T> task) {
        return test::awaitTask(std::move(task));
    }
    void await(QCoro::Task<void> task) { test::awaitTask(std::move(task)); }
    // Takes the task, or the lambda coroutine that makes it.
    template <typename Work>
    CloudErrorCode errorOf(Work work) {
        try {
            test::awaitTask(std::move(work));
        } catch (const CloudError &e) {
            return e.code();
        }
        ADD_FAILURE() << "no error";
        return CloudErrorCode::internal;
    }

    QTemporaryDir dir;
    SessionIdentity identity;
    std::unique_ptr<EmbeddedDocumentDatabase> db;
};

Json profile(const char *owner, int rank, const char *name) {
    return Json{{"user_id", owner}, {"rank", rank}, {"name", name}};
}

}  // namespace

TEST_F(DocumentDatabaseTest, WritesSurviveReopening) {
    await(db->set(QStringLiteral("users/u1"), Json{{"name", "Ana"}, {"weight", 61.5}}));
    open();
    auto doc = await(db->get(QStringLiteral("users/u1")));
    EXPECT_TRUE(doc.exists);
    EXPECT_EQ(doc.data, (Json{{"name", "Ana"}, {"weight", 61.5}}));
    EXPECT_EQ(doc.id(), "u1");
    EXPECT_FALSE(await(db->get(QStringLiteral("users/u1/custom_foods/none"))).exists);
}

TEST_F(DocumentDatabaseTest, MergeKeepsUnwrittenKeysAndUpdateNeedsTheDocument) {
    await(db->set(QStringLiteral("users/u1"), Json{{"legacy", true}, {"details", {{"a", 1}, {"b", 2}}}}));
    await(db->set(QStringLiteral("users/u1"), Json{{"details", {{"b", 3}}}, {"name", "Ana"}}, true));
    EXPECT_EQ(await(db->get(QStringLiteral("users/u1"))).data,
              (Json{{"legacy", true}, {"details", {{"a", 1}, {"b", 3}}}, {"name", "Ana"}}));

    await(db->update(QStringLiteral("users/u1"), Json{{"details.a", 9}}));
    EXPECT_EQ(await(db->get(QStringLiteral("users/u1"))).data["details"], (Json{{"a", 9}, {"b", 3}}));

    await(db->set(QStringLiteral("users/u1"), Json{{"only", 1}}));  // without merge: replaced
    EXPECT_EQ(await(db->get(QStringLiteral("users/u1"))).data, (Json{{"only", 1}}));

    EXPECT_EQ(errorOf(db->update(QStringLiteral("users/u1/settings/missing"), Json{{"x", 1}})), CloudErrorCode::notFound);
}

TEST_F(DocumentDatabaseTest, QueriesFilterOrderLimitAndSeeOnlyTheReadersDocuments) {
    await(db->set(QStringLiteral("equipment_profiles/p1"), profile("u1", 3, "home")));
    await(db->set(QStringLiteral("equipment_profiles/p2"), profile("u1", 1, "gym")));
    await(db->set(QStringLiteral("equipment_profiles/p3"), Json{{"user_id", "u1"}, {"name", "no rank"}}));
    identity.signIn(QStringLiteral("u2"), QStringLiteral("t2"));
    await(db->set(QStringLiteral("equipment_profiles/p4"), profile("u2", 2, "other")));
    identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));

    auto all = await(db->query(DocumentQuery(QStringLiteral("equipment_profiles"))));
    ASSERT_EQ(all.documents.size(), 3u);  // p4 belongs to u2
    EXPECT_EQ(all.documents[0].id(), "p1");

    auto ordered = await(db->query(DocumentQuery(QStringLiteral("equipment_profiles")).order("rank", true)));
    ASSERT_EQ(ordered.documents.size(), 2u);  // p3 has no rank
    EXPECT_EQ(ordered.documents[0].id(), "p1");
    EXPECT_EQ(ordered.documents[1].id(), "p2");

    auto filtered = await(db->query(DocumentQuery(QStringLiteral("equipment_profiles")).where("user_id", "u1").where("name", "gym")));
    ASSERT_EQ(filtered.documents.size(), 1u);
    EXPECT_EQ(filtered.documents[0].id(), "p2");

    auto limited = await(db->query(DocumentQuery(QStringLiteral("equipment_profiles")).order("rank").take(1)));
    ASSERT_EQ(limited.documents.size(), 1u);
    EXPECT_EQ(limited.documents[0].id(), "p2");

    EXPECT_TRUE(await(db->query(DocumentQuery(QStringLiteral("equipment_profiles")).where("user_id", "u2"))).documents.empty());
}

TEST_F(DocumentDatabaseTest, AccessIsScopedToTheSignedInUser) {
    await(db->set(QStringLiteral("equipment_profiles/p1"), profile("u1", 1, "home")));
    // Another user's documents: neither readable nor writable.
    EXPECT_EQ(errorOf([&]() -> QCoro::Task<void> { co_await db->get(QStringLiteral("users/u2")); }),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(errorOf(db->set(QStringLiteral("users/u2/custom_foods/f"), Json{{"a", 1}})), CloudErrorCode::permissionDenied);
    EXPECT_EQ(errorOf(db->set(QStringLiteral("equipment_profiles/p9"), profile("u2", 1, "x"))),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(errorOf(db->set(QStringLiteral("equipment_profiles/p9"), Json{{"name", "ownerless"}})),
              CloudErrorCode::permissionDenied);

    identity.signIn(QStringLiteral("u2"), QStringLiteral("t2"));
    EXPECT_EQ(errorOf([&]() -> QCoro::Task<void> { co_await db->get(QStringLiteral("equipment_profiles/p1")); }),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(errorOf(db->set(QStringLiteral("equipment_profiles/p1"), profile("u2", 1, "taken"))),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(errorOf(db->remove(QStringLiteral("equipment_profiles/p1"))), CloudErrorCode::permissionDenied);

    identity.signOut();
    EXPECT_EQ(errorOf(db->set(QStringLiteral("users/u1"), Json{{"a", 1}})), CloudErrorCode::permissionDenied);

    identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));
    EXPECT_EQ(await(db->get(QStringLiteral("equipment_profiles/p1"))).data["name"], "home");
}

TEST_F(DocumentDatabaseTest, BatchIsAllOrNothing) {
    await(db->set(QStringLiteral("users/u1/settings/a"), Json{{"v", 1}}));
    WriteBatch good;
    good.remove(QStringLiteral("users/u1/settings/a"));
    good.set(QStringLiteral("users/u1/settings/b"), Json{{"v", 2}});
    WriteBatch bad = good;
    bad.set(QStringLiteral("users/u2/settings/c"), Json{{"v", 3}});  // not the writer's

    EXPECT_EQ(errorOf(db->commit(bad)), CloudErrorCode::permissionDenied);
    EXPECT_TRUE(await(db->get(QStringLiteral("users/u1/settings/a"))).exists);
    EXPECT_FALSE(await(db->get(QStringLiteral("users/u1/settings/b"))).exists);

    await(db->commit(good));
    EXPECT_FALSE(await(db->get(QStringLiteral("users/u1/settings/a"))).exists);
    EXPECT_TRUE(await(db->get(QStringLiteral("users/u1/settings/b"))).exists);
}

TEST_F(DocumentDatabaseTest, ServerOnlyReadsFailWhileOffline) {
    await(db->set(QStringLiteral("users/u1"), Json{{"a", 1}}));
    db->setOnline(false);
    EXPECT_EQ(errorOf([&]() -> QCoro::Task<void> {
                  co_await db->query(DocumentQuery(QStringLiteral("users/u1/settings")), ReadSource::server);
              }),
              CloudErrorCode::unavailable);
    auto cached = await(db->get(QStringLiteral("users/u1")));
    EXPECT_TRUE(cached.fromCache);
    EXPECT_EQ(cached.data["a"], 1);
    db->setOnline(true);
    EXPECT_FALSE(await(db->get(QStringLiteral("users/u1"), ReadSource::server)).fromCache);
}

TEST_F(DocumentDatabaseTest, ListenersSeeChangesUntilRemoved) {
    std::vector<Json> seen;
    std::vector<std::size_t> counts;
    auto doc = db->listen(QStringLiteral("users/u1"), [&](const DocumentSnapshot &s) { seen.push_back(s.data); });
    auto query = db->listen(DocumentQuery(QStringLiteral("users/u1/settings")),
                            [&](const QuerySnapshot &s) { counts.push_back(s.documents.size()); });
    await(db->set(QStringLiteral("users/u1"), Json{{"a", 1}}));
    await(db->set(QStringLiteral("users/u1/settings/x"), Json{{"a", 1}}));
    await(db->set(QStringLiteral("users/u1/other/x"), Json{{"a", 1}}));  // neither listener's
    doc.reset();
    await(db->set(QStringLiteral("users/u1"), Json{{"a", 2}}));
    EXPECT_EQ(seen, (std::vector<Json>{nullptr, Json{{"a", 1}}}));
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1}));
}

TEST_F(DocumentDatabaseTest, InjectedFaultsFailOrHoldOperations) {
    test::FaultyDocumentDatabase faulty(*db);
    faulty.faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("set") && op.path.endsWith(QLatin1String("/bad"))) return Fault::failure();
        return std::nullopt;
    });
    EXPECT_EQ(errorOf(faulty.set(QStringLiteral("users/u1/settings/bad"), Json{{"a", 1}})), CloudErrorCode::unavailable);
    await(faulty.set(QStringLiteral("users/u1/settings/good"), Json{{"a", 1}}));

    faulty.faults().stallAll();
    bool done = false;
    runDetached([&]() -> QCoro::Task<void> {
        Json data{{"a", 1}};
        co_await faulty.set(QStringLiteral("users/u1/settings/late"), data);
        done = true;
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(faulty.faults().stalledCount(), 1);
    faulty.faults().clear();
    EXPECT_FALSE(await(faulty.get(QStringLiteral("users/u1/settings/late"))).exists);
    faulty.faults().releaseStalled();
    QDeadlineTimer settled(5000);
    while (!done && !settled.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(done);
    EXPECT_TRUE(await(faulty.get(QStringLiteral("users/u1/settings/late"))).exists);
}

TEST_F(DocumentDatabaseTest, UnreadableDocumentsAreSkippedByQueries) {
    await(db->set(QStringLiteral("users/u1/custom_foods/a"), Json{{"n", 1}}));
    await(db->set(QStringLiteral("users/u1/custom_foods/b"), Json{{"n", 2}}));
    {
        SqliteConnection raw(dir.filePath(QStringLiteral("cloud/documents.sqlite")));
        raw.exec(QStringLiteral("UPDATE documents SET data = ? WHERE path = ?"),
                 {QStringLiteral("{not json"), QStringLiteral("users/u1/custom_foods/a")});
    }
    auto result = await(db->query(DocumentQuery(QStringLiteral("users/u1/custom_foods"))));
    ASSERT_EQ(result.documents.size(), 1u);
    EXPECT_EQ(result.documents[0].id(), "b");
    EXPECT_EQ(errorOf([&]() -> QCoro::Task<void> { co_await db->get(QStringLiteral("users/u1/custom_foods/a")); }),
              CloudErrorCode::internal);
}

TEST_F(DocumentDatabaseTest, MalformedPathsAreRejected) {
    EXPECT_EQ(errorOf(db->set(QStringLiteral("users"), Json{{"a", 1}})), CloudErrorCode::invalidArgument);
    EXPECT_EQ(errorOf(db->set(QStringLiteral("users//x"), Json{{"a", 1}})), CloudErrorCode::invalidArgument);
    EXPECT_EQ(errorOf(db->set(QStringLiteral("users/u1"), Json::array())), CloudErrorCode::invalidArgument);
}

TEST_F(DocumentDatabaseTest, DocumentsTheHostedServiceWouldRefuseAreRefusedAtOnce) {
    const QString path = QStringLiteral("users/u1");
    const Json refused[] = {
        Json{{"a", Json::array({Json::array({1})})}},
        Json{{"", 1}},
        Json{{"m", {{"__id__", 1}}}},
        Json{{std::string(1501, 'n'), 1}},
        Json{{"big", std::string(documentcheck::maxDocumentBytes, 'x')}},
    };
    for (const Json &data : refused) {
        EXPECT_EQ(errorOf(db->set(path, data)), CloudErrorCode::invalidArgument);
        EXPECT_EQ(errorOf(db->set(path, data, true)), CloudErrorCode::invalidArgument);
    }
    test::awaitTask(db->set(path, Json{{"half", std::string(600 * 1024, 'x')}}));
    // Each write is small; the merged document would be over the limit.
    EXPECT_EQ(errorOf(db->set(path, Json{{"other", std::string(600 * 1024, 'x')}}, true)), CloudErrorCode::invalidArgument);
    EXPECT_EQ(errorOf(db->update(path, Json{{"l.m", Json::array({Json::array()})}})), CloudErrorCode::invalidArgument);
    EXPECT_EQ(test::awaitTask(db->get(path)).data.size(), 1u);
}

TEST_F(DocumentDatabaseTest, ArrayUnionCountsNaNAsPresentLikeTheHostedService) {
    const QString path = QStringLiteral("users/u1/settings/s");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    test::awaitTask(db->set(path, Json{{"l", FieldValue::arrayUnion(Json::array({nan, 3, nan, 3.0}))}}, true));
    EXPECT_EQ(test::awaitTask(db->get(path)).data.at("l").size(), 2u);
}

TEST(DocumentTimestamp, RoundTripsThroughJson) {
    const QDateTime t(QDate(2024, 3, 5), QTime(10, 11, 12, 345), Qt::UTC);
    EXPECT_EQ(readTimestamp(timestampValue(t)), t);
    EXPECT_EQ(readTimestamp(Json("2024-03-05")), std::nullopt);
}

}  // namespace embedded_document_database_test
