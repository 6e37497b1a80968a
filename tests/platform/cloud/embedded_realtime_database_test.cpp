#include "support/await_task.h"
#include "support/faulty_backends.h"
#include "support/virtual_time.h"
#include "platform/cloud/embedded_realtime_database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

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

namespace {

// An identity with one token at a time, valid for an hour, that counts how
// often a token is verified.
class CountingIdentity : public CloudIdentity {
public:
    explicit CountingIdentity(const Clock &clock) : clock_(clock) {}
    std::optional<QString> currentUserId() const override { return user; }
    std::optional<QString> idToken() const override { return token; }
    std::optional<QString> verifiedUserId(const QString &t) const override {
        const auto verified = verifiedToken(t);
        return verified ? std::optional(verified->userId) : std::nullopt;
    }
    std::optional<VerifiedToken> verifiedToken(const QString &t) const override {
        ++verifications;
        if (!user || !token || t != *token || clock_.nowMs() >= expiresAtMs) return std::nullopt;
        return VerifiedToken{*user, expiresAtMs};
    }
    void signIn(const char *uid, const char *newToken) {
        user = QString::fromLatin1(uid);
        token = QString::fromLatin1(newToken);
        expiresAtMs = clock_.nowMs() + 3600 * 1000;
    }

    std::optional<QString> user, token;
    qint64 expiresAtMs = 0;
    mutable int verifications = 0;

private:
    const Clock &clock_;
};

struct OwnerCase {
    const char *name;
    std::function<void(CountingIdentity &, test::VirtualTime &)> change;
    const char *writer;  // the user the next write is accepted for; null: refused
    int verifications;   // in all, the first write's included
};
void PrintTo(const OwnerCase &c, std::ostream *os) { *os << c.name; }

const OwnerCase kOwnerCases[] = {
    {"SameUserAndToken", [](CountingIdentity &, test::VirtualTime &) {}, "u1", 1},
    {"SameTokenJustBeforeItsExpiry",
     [](CountingIdentity &, test::VirtualTime &t) { t.advance(std::chrono::minutes(59)); }, "u1", 1},
    {"TokenExpired", [](CountingIdentity &, test::VirtualTime &t) { t.advance(std::chrono::minutes(60)); }, nullptr, 2},
    {"TokenRefreshed", [](CountingIdentity &id, test::VirtualTime &) { id.signIn("u1", "t1-refreshed"); }, "u1", 2},
    {"UserChanged", [](CountingIdentity &id, test::VirtualTime &) { id.signIn("u2", "t2"); }, "u2", 2},
    {"UserChangedUnderTheSameToken", [](CountingIdentity &id, test::VirtualTime &) { id.user = QStringLiteral("u2"); },
     "u2", 2},
    {"SignedOut",
     [](CountingIdentity &id, test::VirtualTime &) {
         id.user.reset();
         id.token.reset();
     },
     nullptr, 1},
};

class RealtimeDatabaseOwner : public ::testing::TestWithParam<OwnerCase> {};

}  // namespace

// The writer's token is verified once and its answer kept for the sign-in:
// verified again when the token or the user changes or the token's expiry
// passes, and refused when it then fails or nobody is signed in.
TEST_P(RealtimeDatabaseOwner, IsVerifiedAgainOnlyWhenItsSignInChanges) {
    const OwnerCase &c = GetParam();
    QTemporaryDir dir;
    test::VirtualTime time;
    CountingIdentity identity(time);
    EmbeddedRealtimeDatabase db(dir.filePath(QStringLiteral("realtime.sqlite")), identity, &time);
    const auto write = [&](const char *key, const char *owner) {
        const std::string text = std::string(R"({"user_id":")") + owner + R"(","duration":1})";
        return db.setText(QStringLiteral("workout_sessions/") + QString::fromLatin1(key), text);
    };
    identity.signIn("u1", "t1");
    test::awaitTask(write("first", "u1"));
    ASSERT_EQ(identity.verifications, 1);

    c.change(identity, time);
    if (c.writer) {
        test::awaitTask(write("second", c.writer));
    } else {
        try {
            test::awaitTask(write("second", "u1"));
            ADD_FAILURE() << "the write was accepted";
        } catch (const CloudError &e) {
            EXPECT_EQ(e.code(), CloudErrorCode::permissionDenied);
        }
    }
    EXPECT_EQ(identity.verifications, c.verifications);
}

INSTANTIATE_TEST_SUITE_P(Table, RealtimeDatabaseOwner, ::testing::ValuesIn(kOwnerCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace embedded_realtime_database_test
