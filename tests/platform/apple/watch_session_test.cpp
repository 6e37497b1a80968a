#include "core/korvella_logger.h"
#include "platform/apple/watch_companion.h"
#include "platform/apple/watch_session.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

namespace watch_session_test {

using namespace korvella;
using korvella::test::awaitTask;

namespace {

class WatchLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        KorvellaLogger::setSink([this](const LogEntry &entry) { log.push_back(entry); });
        ASSERT_TRUE(link.listen());
    }
    void TearDown() override { KorvellaLogger::setSink(nullptr); }

    // Connects the companion and waits until the link has taken it.
    void connectCompanion(WatchCompanion &companion) {
        ASSERT_TRUE(companion.connectTo(link.socketPath()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.hasCompanion(); }, 3000));
    }

    QTemporaryDir dir;
    LocalWatchLink link{LocalWatchLink::folderIn(dir.path())};
    std::vector<LogEntry> log;
};

TEST_F(WatchLinkTest, TheSocketLivesInAFolderOnlyThisUserMayEnter) {
    const QFileInfo folder(LocalWatchLink::folderIn(dir.path()));
    EXPECT_TRUE(folder.isDir());
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(link.socketPath()).absolutePath(), folder.absoluteFilePath());

    // A folder left open to others is closed again; a file left at the
    // socket's path by a run that died is replaced.
    const QString otherFolder = dir.filePath(QStringLiteral("other/watch"));
    ASSERT_TRUE(QDir().mkpath(otherFolder));
    QFile::setPermissions(otherFolder, QFileDevice::Permissions(0x7777));
    LocalWatchLink other(otherFolder);
    QFile stale(other.socketPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    ASSERT_TRUE(other.listen());
    EXPECT_EQ(QFileInfo(otherFolder).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    WatchCompanion companion;
    ASSERT_TRUE(companion.connectTo(other.socketPath()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.hasCompanion(); }, 3000));
}

TEST_F(WatchLinkTest, WithoutACompanionThereIsNoWatchButTheContextIsKept) {
    const auto session = link.activate();
    EXPECT_FALSE(awaitTask(session->isPaired()));
    EXPECT_FALSE(awaitTask(session->isReachable()));
    awaitTask(session->updateApplicationContext(Json{{"workout", "Legs"}}));
    EXPECT_EQ(link.latestContext(), (Json{{"workout", "Legs"}}));

    // The companion gets the latest context as soon as it connects.
    WatchCompanion companion;
    connectCompanion(companion);
    EXPECT_TRUE(awaitTask(session->isPaired()));
    EXPECT_TRUE(awaitTask(session->isReachable()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return companion.received().size() == 1; }, 3000));
    EXPECT_EQ(companion.received()[0], (Json{{"workout", "Legs"}}));

    companion.disconnectFromLink();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link.hasCompanion(); }, 3000));
    EXPECT_FALSE(awaitTask(session->isPaired()));
}

TEST_F(WatchLinkTest, ContextsGoBothWaysAsJsonLines) {
    WatchCompanion companion;
    connectCompanion(companion);
    auto first = link.activate();
    const auto second = link.activate();
    std::vector<Json> toFirst;
    std::vector<Json> toSecond;
    first->setContextHandler([&](const Json &context) { toFirst.push_back(context); });
    second->setContextHandler([&](const Json &context) { toSecond.push_back(context); });

    awaitTask(first->updateApplicationContext(Json{{"set", 1}}));
    awaitTask(second->updateApplicationContext(Json{{"set", 2}, {"name", "Bench \"Press\"\n"}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return companion.received().size() == 2; }, 3000));
    EXPECT_EQ(companion.received()[1], (Json{{"set", 2}, {"name", "Bench \"Press\"\n"}}));

    // Lines that are not JSON objects are dropped and logged; the rest arrive.
    ASSERT_TRUE(companion.sendLine("[1, 2]"));
    ASSERT_TRUE(companion.sendLine("{not json"));
    ASSERT_TRUE(companion.send(Json{{"edited", true}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toFirst.size() == 1; }, 3000));
    EXPECT_EQ(toFirst, (std::vector<Json>{Json{{"edited", true}}}));
    EXPECT_EQ(toSecond, toFirst);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const LogEntry &e) {
                                return e.level == EKorvellaLoggerLevels::warning &&
                                       e.message.contains(QStringLiteral("not a JSON object was dropped"));
                            }),
              2);

    // A session that is gone hears nothing more.
    toFirst.clear();
    toSecond.clear();
    first.reset();
    ASSERT_TRUE(companion.send(Json{{"edited", false}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toSecond.size() == 1; }, 3000));
    EXPECT_TRUE(toFirst.empty());
}

TEST_F(WatchLinkTest, UpdatesThatCannotBeMadeFailAndLeaveTheContext) {
    const auto session = link.activate();
    awaitTask(session->updateApplicationContext(Json{{"kept", 1}}));
    struct Case {
        const char *name;
        Json context;
        bool inject;
    };
    const Case cases[] = {
        {"not a map", Json::array({1, 2}), false},
        {"text that is not UTF-8", Json{{"name", std::string("\xff\xfe")}}, false},
        {"injected failure", Json{{"fine", true}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        link.setFailUpdates(c.inject);
        EXPECT_THROW(awaitTask(session->updateApplicationContext(c.context)), WatchSessionError);
        EXPECT_EQ(link.latestContext(), (Json{{"kept", 1}}));
    }
}

}  // namespace

}  // namespace watch_session_test
