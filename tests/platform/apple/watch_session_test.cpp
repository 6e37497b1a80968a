#include "core/korvella_logger.h"
#include "platform/apple/watch_companion.h"
#include "platform/apple/watch_session.h"
#include "support/await_task.h"
#include "support/recording_crash_reporter.h"
#include "support/virtual_time.h"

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

namespace {

// A link whose dropped lines go to a reporter and whose line budget runs on
// virtual time, with a companion that writes raw bytes.
class StrictLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(link.listen());
        session->setContextHandler([this](const Json &context) { received.push_back(context); });
        connectCompanion();
    }
    void connectCompanion() {
        companion = std::make_unique<QLocalSocket>();
        companion->connectToServer(link.socketPath());
        ASSERT_TRUE(companion->waitForConnected(3000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.hasCompanion(); }, 3000));
    }
    void write(const QByteArray &bytes) { ASSERT_EQ(companion->write(bytes), bytes.size()); }
    // Sends a last line and waits for it: everything sent before has been read.
    void sendMarkerAndWait() {
        write(QByteArrayLiteral("{\"marker\":true}\n"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty() && received.back() == Json{{"marker", true}}; }, 5000));
        received.pop_back();
    }

    QTemporaryDir dir;
    test::VirtualTime time;
    test::RecordingCrashReporter reporter;
    LocalWatchLink link{LocalWatchLink::folderIn(dir.path()), &reporter, time};
    std::shared_ptr<WatchSession> session = link.activate();
    std::vector<Json> received;
    std::unique_ptr<QLocalSocket> companion;
};

// A JSON object line of exactly `bytes` bytes, its newline not counted.
QByteArray objectLine(qint64 bytes) {
    const QByteArray open = QByteArrayLiteral("{\"pad\":\"");
    const QByteArray close = QByteArrayLiteral("\"}");
    return open + QByteArray(bytes - open.size() - close.size(), 'a') + close;
}

struct LineLimitCase {
    const char *name;
    QByteArray bytes;
    bool applied;  // else the companion is disconnected and nothing is applied
};
void PrintTo(const LineLimitCase &c, std::ostream *os) { *os << c.name; }

class LineLimit : public StrictLinkTest, public ::testing::WithParamInterface<LineLimitCase> {};

constexpr qint64 kLimit = LocalWatchLink::maxLineBytes;

const LineLimitCase kLineLimitCases[] = {
    {"ExactlyTheLimit", objectLine(kLimit) + '\n', true},
    {"OneByteOver", objectLine(kLimit + 1) + '\n', false},
    // Read in pieces of the limit, its last 20 bytes would be a context of their own.
    {"TwentyBytesOverEndingInAContext", QByteArray(kLimit, 'x') + QByteArrayLiteral("{\"smuggled\":1234567}\n"), false},
    {"NoNewlineAtAll", QByteArray(kLimit + 1, 'x'), false},
};

TEST_P(LineLimit, ALineThatDoesNotEndWithinTheLimitDisconnectsTheCompanion) {
    const LineLimitCase &c = GetParam();
    write(c.bytes);
    if (c.applied) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, 10000));
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(QByteArray::fromStdString(received[0].dump()), c.bytes.trimmed());
        EXPECT_TRUE(link.hasCompanion());
        EXPECT_TRUE(reporter.nonFatal(LocalWatchLink::dropReason).isEmpty());
    } else {
        const bool disconnected = QTest::qWaitFor([&] { return !link.hasCompanion(); }, 10000);
        EXPECT_TRUE(received.empty()) << received[0].dump();
        ASSERT_TRUE(disconnected);
        EXPECT_TRUE(QTest::qWaitFor([&] { return companion->state() == QLocalSocket::UnconnectedState; }, 3000));
        ASSERT_EQ(reporter.nonFatal(LocalWatchLink::dropReason).size(), 1);
        EXPECT_TRUE(reporter.nonFatal(LocalWatchLink::dropReason)[0].contains(QStringLiteral("longer than 1048576 bytes")));
    }
    // The link goes on: the companion (again) sends a context that arrives whole.
    if (!c.applied) connectCompanion();
    received.clear();
    sendMarkerAndWait();
    EXPECT_TRUE(received.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, LineLimit, ::testing::ValuesIn(kLineLimitCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StrictLinkTest, BadLinesAreDroppedWithANonFatalReportAndTheRestArrive) {
    struct Case {
        const char *name;
        QByteArray line;
        bool reported;  // a blank line is skipped silently
    };
    const Case cases[] = {
        {"invalid UTF-8 in a text", QByteArrayLiteral("{\"name\":\"Bench \xff\xfe\"}"), true},
        {"a lone continuation byte", QByteArrayLiteral("{\"name\":\"\x80\"}"), true},
        {"an overlong encoding of a slash", QByteArrayLiteral("{\"name\":\"\xc0\xaf\"}"), true},
        {"not JSON", QByteArrayLiteral("{not json"), true},
        {"a list", QByteArrayLiteral("[1, 2]"), true},
        {"a text", QByteArrayLiteral("\"text\""), true},
        {"nested too deep", "{\"a\":" + QByteArray(5000, '[') + QByteArray(5000, ']') + '}', true},
        {"blank", QByteArrayLiteral("  \r"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reporter.reports.clear();
        write(c.line + '\n');
        sendMarkerAndWait();
        EXPECT_TRUE(received.empty());
        EXPECT_EQ(reporter.nonFatal(LocalWatchLink::dropReason).size(), c.reported ? 1 : 0);
        EXPECT_TRUE(link.hasCompanion());
    }
}

TEST_F(StrictLinkTest, AFloodIsCutToTheLineBudgetOfEachSecondWithOneReport) {
    // 10,000 contexts within one second.
    QByteArray flood;
    for (int i = 0; i < 10000; ++i) flood += QByteArray::fromStdString(Json{{"n", i}}.dump()) + '\n';
    write(flood);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() + link.droppedLineCount() == 10000; }, 10000));
    ASSERT_EQ(received.size(), std::size_t(LocalWatchLink::maxLinesPerSecond));
    for (std::size_t i = 0; i < received.size(); ++i) EXPECT_EQ(received[i], (Json{{"n", int(i)}}));
    ASSERT_EQ(reporter.nonFatal(LocalWatchLink::dropReason).size(), 1);
    EXPECT_TRUE(reporter.nonFatal(LocalWatchLink::dropReason)[0].contains(QStringLiteral("more than 50 lines within a second")));

    // The last moment of that second is still over budget.
    received.clear();
    time.advance(std::chrono::milliseconds(999));
    write(QByteArrayLiteral("{\"late\":true}\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.droppedLineCount() == 10000 - 50 + 1; }, 5000));
    // The next second has its whole budget again; the companion stays.
    time.advance(std::chrono::milliseconds(1));
    sendMarkerAndWait();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(link.hasCompanion());
    EXPECT_EQ(reporter.nonFatal(LocalWatchLink::dropReason).size(), 1);
}

}  // namespace
}  // namespace watch_session_test
