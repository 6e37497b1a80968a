#include "support/await_task.h"
#include "support/faulty_backends.h"
#include "platform/cloud/embedded_realtime_database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace embedded_realtime_database_test {

using namespace korvella;

namespace {

class RealtimeDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));
        open();
    }
    void open() {
        db.reset();
        db = std::make_unique<EmbeddedRealtimeDatabase>(dir.filePath(QStringLiteral("realtime.sqlite")), identity);
    }
    Json get(const QString &path) { return test::awaitTask(db->get(path)); }
    void set(const QString &path, Json value) { test::awaitTask(db->set(path, std::move(value))); }
    Json query(const QString &path, const std::string &child, Json value) {
        return test::awaitTask(db->queryEqualTo(path, child, std::move(value)));
    }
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
    std::unique_ptr<EmbeddedRealtimeDatabase> db;
};

Json session(const char *owner, int duration) { return Json{{"user_id", owner}, {"duration", duration}}; }

}  // namespace

TEST_F(RealtimeDatabaseTest, TreeWritesReadBackAndSurviveReopening) {
    set(QStringLiteral("workout_sessions/s1"), Json{{"user_id", "u1"}, {"duration", 60}, {"note", nullptr},
                                                   {"stats", {{"sets", 3}}}});
    set(QStringLiteral("workout_sessions/s1/stats/reps"), 12);
    test::awaitTask(db->update(QStringLiteral("workout_sessions"), Json{{"s1/duration", 75}, {"s2", session("u1", 30)}}));
    open();
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s1")),
              (Json{{"user_id", "u1"}, {"duration", 75}, {"stats", {{"sets", 3}, {"reps", 12}}}}));  // nulls are not kept
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s1/stats/reps")), 12);
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s2/duration")), 30);
    EXPECT_TRUE(get(QStringLiteral("workout_sessions/s1/missing")).is_null());

    test::awaitTask(db->remove(QStringLiteral("workout_sessions/s1")));
    set(QStringLiteral("workout_sessions/s2"), nullptr);
    EXPECT_TRUE(get(QStringLiteral("workout_sessions")).is_null());
}

TEST_F(RealtimeDatabaseTest, QueryByChildGivesTheMatchesInKeyOrder) {
    set(QStringLiteral("workout_sessions/b"), session("u1", 2));
    set(QStringLiteral("workout_sessions/a"), session("u1", 1));
    set(QStringLiteral("workout_sessions/c"), session("u1", 1));
    identity.signIn(QStringLiteral("u2"), QStringLiteral("t2"));
    set(QStringLiteral("workout_sessions/d"), session("u2", 1));
    identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));

    const Json mine = query(QStringLiteral("workout_sessions"), "user_id", "u1");
    std::vector<std::string> keys;
    for (auto it = mine.begin(); it != mine.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));

    const Json oneMinute = query(QStringLiteral("workout_sessions"), "duration", 1);
    EXPECT_EQ(oneMinute.size(), 2u);  // d is u2's
    EXPECT_TRUE(query(QStringLiteral("workout_sessions"), "user_id", "u2").is_null());
    EXPECT_TRUE(query(QStringLiteral("saved_workouts"), "user_id", "u1").is_null());
}

TEST_F(RealtimeDatabaseTest, WritesAreScopedToTheOwner) {
    set(QStringLiteral("workout_sessions/s1"), session("u1", 1));
    EXPECT_EQ(errorOf(db->set(QStringLiteral("workout_sessions/s2"), session("u2", 1))), CloudErrorCode::permissionDenied);
    EXPECT_EQ(errorOf(db->set(QStringLiteral("workout_sessions/s3"), Json{{"duration", 1}})),
              CloudErrorCode::permissionDenied);  // a record must name its owner
    EXPECT_EQ(errorOf(db->set(QStringLiteral("workout_sessions/s1/user_id"), "u2")), CloudErrorCode::permissionDenied);
    EXPECT_EQ(errorOf(db->set(QStringLiteral("workout_sessions"), Json::object())), CloudErrorCode::permissionDenied);
    // An update with one forbidden child writes none of them.
    EXPECT_EQ(errorOf(db->update(QStringLiteral("workout_sessions"),
                                 Json{{"s1/duration", 9}, {"s4", session("u2", 1)}})),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s1/duration")), 1);

    identity.signIn(QStringLiteral("u2"), QStringLiteral("t2"));
    EXPECT_EQ(errorOf([&]() -> QCoro::Task<void> { co_await db->get(QStringLiteral("workout_sessions/s1")); }),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(errorOf(db->remove(QStringLiteral("workout_sessions/s1"))), CloudErrorCode::permissionDenied);
    // Another user's record under a record that names the writer: the write
    // itself is refused and leaves the stored one as it was.
    EXPECT_EQ(errorOf(db->set(QStringLiteral("workout_sessions/s1"), session("u2", 5))),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(errorOf(db->set(QStringLiteral("workout_sessions/s1/duration"), 5)), CloudErrorCode::permissionDenied);
    EXPECT_TRUE(query(QStringLiteral("workout_sessions"), "user_id", "u2").is_null());
    identity.signOut();
    EXPECT_EQ(errorOf([&]() -> QCoro::Task<void> { co_await db->get(QStringLiteral("workout_sessions")); }),
              CloudErrorCode::permissionDenied);
    identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s1")), session("u1", 1));
}

TEST_F(RealtimeDatabaseTest, VisitingAQueryHandsOverTheMatchesOneByOneInKeyOrder) {
    set(QStringLiteral("workout_sessions/b"), session("u1", 2));
    set(QStringLiteral("workout_sessions/a"), session("u1", 1));
    set(QStringLiteral("workout_sessions/c"), session("u1", 1));
    std::vector<std::pair<QString, Json>> seen;
    test::awaitTask(db->visitEqualTo(QStringLiteral("workout_sessions"), "duration", 1,
                                     [&](const QString &key, Json value) { seen.emplace_back(key, std::move(value)); }));
    EXPECT_EQ(seen, (std::vector<std::pair<QString, Json>>{{QStringLiteral("a"), session("u1", 1)},
                                                           {QStringLiteral("c"), session("u1", 1)}}));
    EXPECT_EQ(errorOf(db->visitEqualTo(QStringLiteral("workout_sessions/a"), "duration", 1, [](const QString &, Json) {})),
              CloudErrorCode::invalidArgument);
}

TEST_F(RealtimeDatabaseTest, InjectedFailureLeavesTheTreeUnchanged) {
    test::FaultyRealtimeDatabase faulty(*db);
    faulty.faults().failAll(CloudErrorCode::unavailable);
    EXPECT_EQ(errorOf(faulty.set(QStringLiteral("workout_sessions/s1"), session("u1", 1))), CloudErrorCode::unavailable);
    faulty.faults().clear();
    EXPECT_TRUE(get(QStringLiteral("workout_sessions/s1")).is_null());
}

TEST_F(RealtimeDatabaseTest, RecordTextIsStoredWithTheChecksOfAMap) {
    const auto setText = [&](const char *path, std::string text) {
        return db->setText(QString::fromUtf8(path), std::move(text));
    };
    test::awaitTask(setText("workout_sessions/s1", R"({"user_id":"u1","duration":1,"x":{"y":[null,{}]}})"));
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s1")).dump(), R"({"user_id":"u1","duration":1,"x":{"y":[null,{}]}})");
    // Texts the plain reading does not take go through the map: blanks, an
    // escaped owner, a child path.
    test::awaitTask(setText("workout_sessions/s2", R"({ "duration" : 2, "user_id" : "u1", "z": {"n": null} })"));
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s2")), (Json{{"duration", 2}, {"user_id", "u1"}}));
    test::awaitTask(setText("workout_sessions/s3", R"({"user_id":"\u0075\u0031","duration":3})"));
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s3/duration")), 3);
    test::awaitTask(setText("workout_sessions/s1/x", R"({"y":2})"));
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s1/x")), (Json{{"y", 2}}));

    // Another owner, no owner, an owner named twice or hidden behind an
    // escaped key, a text that is no map: refused, nothing changed.
    for (const char *text : {R"({"user_id":"u2","duration":9})", R"({"duration":9})",
                             R"({"user_id":"u1","user_id":"u2","duration":9})",
                             R"({"user_id":"u1","user\u005fid":"u2","duration":9})"}) {
        EXPECT_EQ(errorOf(setText("workout_sessions/s2", text)), CloudErrorCode::permissionDenied) << text;
    }
    for (const char *text : {"[1]", R"({"user_id":"u1")", R"({"user_id":"u1"}})", ""}) {
        EXPECT_EQ(errorOf(setText("workout_sessions/s2", text)), CloudErrorCode::invalidArgument) << text;
    }
    identity.signIn(QStringLiteral("u2"), QStringLiteral("t2"));
    EXPECT_EQ(errorOf(setText("workout_sessions/s1", R"({"user_id":"u2","duration":9})")),
              CloudErrorCode::permissionDenied);
    identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s2")), (Json{{"duration", 2}, {"user_id", "u1"}}));
    EXPECT_EQ(get(QStringLiteral("workout_sessions/s1/duration")), 1);

    // An empty map removes the record.
    test::awaitTask(setText("workout_sessions/s3", "{}"));
    EXPECT_TRUE(get(QStringLiteral("workout_sessions/s3")).is_null());
}

}  // namespace embedded_realtime_database_test
