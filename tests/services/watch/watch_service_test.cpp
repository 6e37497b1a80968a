#include "core/korvella_logger.h"
#include "platform/apple/watch_companion.h"
#include "platform/apple/watch_session.h"
#include "platform/device/host_channel.h"
#include "support/await_task.h"
#include "support/virtual_time.h"
#include "services/watch/watch_service.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

namespace watch_service_test {

using namespace korvella;
using korvella::test::awaitTask;
using namespace std::chrono_literals;

namespace {

// Watch services over the desktop link, on virtual time, with the host's
// functions channel answering "startWatchApp" as the desktop does (the
// facility is not available there) and counting the calls.
class WatchServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        KorvellaLogger::setSink([this](const LogEntry &entry) { log.push_back(entry); });
        ASSERT_TRUE(link.listen());
        functions.setHostHandler([this](QString method, Json) -> QCoro::Task<Json> {
            hostCalls << method;
            throw HostChannelError(HostChannelError::unavailable, QStringLiteral("the watch link is not available"));
            co_return Json();
        });
    }
    void TearDown() override { KorvellaLogger::setSink(nullptr); }

    void connectCompanion() {
        ASSERT_TRUE(companion.connectTo(link.socketPath()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.hasCompanion(); }, 3000));
    }
    bool printed(const QString &text) const {
        return std::any_of(log.begin(), log.end(), [&](const LogEntry &e) { return e.message == text; });
    }

    QTemporaryDir dir;
    LocalWatchLink link{LocalWatchLink::folderIn(dir.path())};
    WatchCompanion companion;
    HostChannel functions{QStringLiteral("iOSKorvellaFunctions")};
    QStringList hostCalls;
    test::VirtualTime time;
    std::vector<LogEntry> log;
};

TEST_F(WatchServiceTest, WithNoCompanionTheContextIsKeptAndTheHostIsNotAsked) {
    WatchService watch(link, functions, time);
    time.advance(3s);
    awaitTask(watch.sendWatchObject(Json{{"workout", "Legs"}}));
    EXPECT_EQ(link.latestContext(), (Json{{"workout", "Legs"}}));
    EXPECT_TRUE(hostCalls.isEmpty());
    EXPECT_FALSE(watch.watchPaired());
    EXPECT_FALSE(watch.watchReachable());
    EXPECT_FALSE(watch.watchAppStarted());
    EXPECT_TRUE(printed(QStringLiteral("Attempting to start the watch app...")));

    // The companion that connects later finds the context.
    connectCompanion();
    ASSERT_TRUE(QTest::qWaitFor([&] { return companion.received().size() == 1; }, 3000));
    EXPECT_EQ(companion.received()[0], (Json{{"workout", "Legs"}}));
}

TEST_F(WatchServiceTest, ThePollFollowsTheCompanionOncePerSecondAndNotifiesOnChange) {
    WatchService watch(link, functions, time);
    int notifications = 0;
    QObject::connect(&watch, &WatchServiceProtocol::changed, [&] { ++notifications; });
    connectCompanion();
    EXPECT_FALSE(watch.watchPaired());  // nothing polled yet
    time.advance(999ms);
    EXPECT_FALSE(watch.watchPaired());
    time.advance(1ms);
    EXPECT_TRUE(watch.watchPaired());
    EXPECT_TRUE(watch.watchReachable());
    EXPECT_EQ(notifications, 1);
    time.advance(5s);
    EXPECT_EQ(notifications, 1);  // unchanged answers: no notification

    companion.disconnectFromLink();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link.hasCompanion(); }, 3000));
    time.advance(1s);
    EXPECT_FALSE(watch.watchPaired());
    EXPECT_EQ(notifications, 2);

    // Disposed: the poll stops.
    watch.dispose();
    connectCompanion();
    time.advance(3s);
    EXPECT_FALSE(watch.watchPaired());
    EXPECT_EQ(time.pendingCount(), 0);
}

TEST_F(WatchServiceTest, TheWatchAppIsStartedOncePerInstance) {
    connectCompanion();
    WatchService first(link, functions, time);
    WatchService second(link, functions, time);
    time.advance(1s);
    ASSERT_TRUE(first.watchPaired());
    ASSERT_TRUE(second.watchPaired());

    awaitTask(first.sendWatchObject(Json{{"n", 1}}));
    awaitTask(first.sendWatchObject(Json{{"n", 2}}));
    EXPECT_EQ(hostCalls, QStringList{QStringLiteral("startWatchApp")});
    EXPECT_TRUE(first.watchAppStarted());
    EXPECT_FALSE(second.watchAppStarted());  // each instance keeps its own flags

    awaitTask(second.sendWatchObject(Json{{"n", 3}}));
    awaitTask(second.sendWatchObject(Json{{"n", 4}}));
    EXPECT_EQ(hostCalls.size(), 2);
    EXPECT_TRUE(second.watchAppStarted());
    // The host's refusal is printed, never thrown.
    EXPECT_TRUE(printed(QStringLiteral("Error starting watch app: the watch link is not available")));
    EXPECT_TRUE(printed(QStringLiteral("Watch app started on iOS.")));

    ASSERT_TRUE(QTest::qWaitFor([&] { return companion.received().size() == 4; }, 3000));
    EXPECT_EQ(companion.received()[3], (Json{{"n", 4}}));
}

TEST_F(WatchServiceTest, AnIncomingContextReachesEveryListenerOfEveryInstance) {
    connectCompanion();
    WatchService first(link, functions, time);
    WatchService second(link, functions, time);
    std::vector<Json> a;
    std::vector<Json> b;
    std::vector<Json> c;
    first.listenToIncomingContexts([&](const Json &context) { a.push_back(context); });
    const auto cancelled = first.listenToIncomingContexts([&](const Json &context) { b.push_back(context); });
    second.listenToIncomingContexts([&](const Json &context) { c.push_back(context); });

    ASSERT_TRUE(companion.send(Json{{"set", Json{{"reps", 8}}}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.size() == 1 && b.size() == 1 && c.size() == 1; }, 3000));
    EXPECT_EQ(a[0], (Json{{"set", Json{{"reps", 8}}}}));
    EXPECT_EQ(b, a);
    EXPECT_EQ(c, a);

    first.cancelIncomingContexts(cancelled);
    ASSERT_TRUE(companion.sendLine("\"just text\""));
    ASSERT_TRUE(companion.send(Json{{"set", Json{{"reps", 10}}}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.size() == 2 && c.size() == 2; }, 3000));
    EXPECT_EQ(b.size(), 1u);
    EXPECT_EQ(a[1], (Json{{"set", Json{{"reps", 10}}}}));
}

TEST_F(WatchServiceTest, AFailedUpdateReactivatesTheSession) {
    connectCompanion();
    WatchService watch(link, functions, time);
    int received = 0;
    watch.listenToIncomingContexts([&](const Json &) { ++received; });
    WatchSession *before = watch.session();
    ASSERT_NE(before, nullptr);

    link.setFailUpdates(true);
    awaitTask(watch.sendWatchObject(Json{{"n", 1}}));  // never throws
    EXPECT_NE(watch.session(), before);
    EXPECT_FALSE(link.latestContext());
    link.setFailUpdates(false);

    // The fresh session still delivers what the watch sends, once.
    ASSERT_TRUE(companion.send(Json{{"back", true}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == 1; }, 3000));
    QTest::qWait(50);
    EXPECT_EQ(received, 1);

    // The failed context is not sent again; the next one goes through.
    awaitTask(watch.sendWatchObject(Json{{"n", 2}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !companion.received().isEmpty(); }, 3000));
    EXPECT_EQ(companion.received(), QList<Json>{(Json{{"n", 2}})});
}

}  // namespace

}  // namespace watch_service_test
