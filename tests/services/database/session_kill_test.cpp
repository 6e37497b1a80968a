// A process killed while it writes loses no write that had returned, leaves
// no write half done, and the stores open cleanly afterwards.
//
// The kill points are random. The seed is taken from KORVELLA_KILL_SEED when
// set and always printed, so a failure can be replayed.

#include "platform/cloud/embedded_auth_backend.h"
#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "support/clustered_document_file.h"
#include "platform/cloud/cloud_identity.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>

namespace korvella::test::session_kill_test {
namespace {

class SessionKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device device;
        seed = device();
        if (const char *given = std::getenv("KORVELLA_KILL_SEED")) seed = std::uint32_t(std::strtoul(given, nullptr, 10));
        std::cout << "kill test seed: " << seed << " (replay with KORVELLA_KILL_SEED=" << seed << ")" << std::endl;
        RecordProperty("seed", std::to_string(seed));
        random.seed(seed);
    }

    QTemporaryDir dir;
    std::uint32_t seed = 0;
    std::mt19937 random;

    // Runs the child until it has reported `atLeast` writes plus a random
    // number more, lets it run on for a random time below `maxDelayMs`, kills
    // it, and gives what it reported after "saved " or "replaced ".
    QSet<QString> runAndKill(int atLeast, int randomMore, const QStringList &mode = {}, int maxDelayMs = 1) {
        QProcess child;
        child.setProgram(QStringLiteral(SESSION_SAVE_CHILD));
        child.setArguments(QStringList{dir.path()} + mode);
        child.start();
        EXPECT_TRUE(child.waitForStarted(10000));
        const int target = atLeast + int(random() % std::uint32_t(randomMore));
        QSet<QString> saved;
        QByteArray pending;
        auto take = [&] {
            pending += child.readAllStandardOutput();
            // Only whole lines: a line cut by the kill was not reported.
            int end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                if (line.startsWith("saved ")) saved.insert(QString::fromUtf8(line.mid(6)));
                if (line.startsWith("replaced ")) saved.insert(QString::fromUtf8(line.mid(9)));
            }
        };
        QDeadlineTimer deadline(60000);
        while (saved.size() < target && child.state() == QProcess::Running && !deadline.hasExpired()) {
            child.waitForReadyRead(10000);
            take();
        }
        QThread::usleep(1000 * (random() % std::uint32_t(maxDelayMs)));
        child.kill();  // SIGKILL
        child.waitForFinished(10000);
        take();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
        return saved;
    }
};

TEST_F(SessionKillTest, NoReturnedSaveIsLostWhenTheWriterIsKilled) {
    QSet<QString> reported;
    for (int round = 0; round < 3; ++round) {
        reported += runAndKill(100 * (round + 1), 200);

        // Reopen as a new process would, and find every reported session.
        // The writer's account is restored from the data folder.
        AppRegistry registry(dir.path());
        const auto uid = registry.get<EmbeddedAuthBackend>()->currentUserId();
        ASSERT_TRUE(uid) << "round " << round << ": the writer's session was not restored";
        const auto data = registry.get<DataService>();
        QSet<QString> localIds, cloudIds;
        for (const auto &s : awaitTask(data->loadWorkoutSessionsLocally())) localIds.insert(*s->sessionId);
        for (const auto &s : awaitTask(data->loadWorkoutSessionsFromDatabase(*uid))) cloudIds.insert(*s->sessionId);
        ASSERT_GE(reported.size(), 100);
        EXPECT_TRUE(localIds.contains(reported)) << "round " << round << ": a reported local save is missing";
        EXPECT_TRUE(cloudIds.contains(reported)) << "round " << round << ": a reported cloud save is missing";
        // The stores still take writes.
        awaitTask(registry.get<LocalDocumentStore>()->writeDocument(QStringLiteral("probe"), QStringLiteral("p"), Json::object()));
    }
}

// Replacing the favourites is one step: killed at any point, the store holds
// the whole old set or the whole new one, never a mix or a part.
TEST_F(SessionKillTest, KilledWhileReplacingFavouritesLeavesOneWholeSet) {
    for (int round = 0; round < 6; ++round) {
        ASSERT_FALSE(runAndKill(1 + round, 3, {QStringLiteral("favorites")}, 25).isEmpty());

        AppRegistry registry(dir.path());
        const auto favourites = awaitTask(registry.get<DataService>()->loadFavoriteFoodsLocally(QStringLiteral("u1")));
        QSet<QChar> sets;
        for (const auto &f : favourites) sets.insert(f.signature.contains(QLatin1String("\"A ")) ? QLatin1Char('A') : QLatin1Char('B'));
        ASSERT_EQ(sets.size(), 1) << "round " << round << ": " << favourites.size() << " favourites of both sets";
        const std::size_t expected = sets.contains(QLatin1Char('A')) ? 40 : 60;
        EXPECT_EQ(favourites.size(), expected) << "round " << round << ": a set was left partly written";
    }
}

// Moving an old store file to the rowid table is one step: killed at any
// point of the move, the file opens with every document, whichever table the
// kill left. The kill comes once the move has written a random amount of its
// new table to the write-ahead log (or at once, or after it ended).
TEST_F(SessionKillTest, KilledWhileMovingAnOldStoreFileLosesNoDocument) {
    constexpr int count = 1000;  // of about 3.9 kB each: some 4 MB to copy
    const auto text = [](int n) {
        return R"({"n":)" + std::to_string(n) + R"(,"sets":")" + std::string(3900, char('a' + n % 26)) + "\"}";
    };
    std::vector<StoredDocument> documents;
    for (int n = 0; n < count; ++n) {
        documents.push_back({n % 2 ? QStringLiteral("advanced_exercise_logs") : QStringLiteral("workout_sessions"),
                             QStringLiteral("d%1").arg(n), text(n)});
    }
    const QString original = dir.filePath(QStringLiteral("old.sqlite"));
    writeClusteredDocumentFile(original, documents);
    const qint64 size = QFileInfo(original).size();

    int killedInTheMove = 0;
    constexpr int rounds = 6;
    for (int round = 0; round < rounds; ++round) {
        const QString file = dir.filePath(QStringLiteral("round%1.sqlite").arg(round));
        ASSERT_TRUE(QFile::copy(original, file));
        // The first round is killed as soon as the log is written to, the last
        // when the move has ended; the others part-way through the copy.
        const bool last = round == rounds - 1;
        const qint64 logged = round == 0 ? 0
                              : last     ? std::numeric_limits<qint64>::max()
                                         : qint64(random() % std::uint32_t(size / 2));
        QProcess child;
        child.start(QStringLiteral(SESSION_SAVE_CHILD), {file, QStringLiteral("open-local")});
        ASSERT_TRUE(child.waitForStarted(10000));
        const QString log = file + QStringLiteral("-wal");
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && !(QFileInfo::exists(log) && QFileInfo(log).size() > logged)) {
            if (child.waitForFinished(1)) break;  // the move ended first
        }
        child.kill();
        child.waitForFinished(10000);
        const bool old = documentsClusteredOnKey(file);
        if (old && child.exitStatus() == QProcess::CrashExit) ++killedInTheMove;
        if (last) {
            EXPECT_FALSE(old) << child.readAllStandardError().toStdString();
        }

        LocalDocumentStore store(file);
        int found = 0;
        for (const QString &collection : {QStringLiteral("workout_sessions"), QStringLiteral("advanced_exercise_logs")}) {
            awaitTask(store.visitCollection(collection, [&](const QString &id, Json map) {
                const int n = id.mid(1).toInt();
                EXPECT_EQ(map.dump(), text(n)) << "round " << round << ": " << id.toStdString();
                ++found;
            }));
        }
        EXPECT_EQ(found, count) << "round " << round << (old ? " (killed in the move)" : " (killed after the move)");
        EXPECT_FALSE(documentsClusteredOnKey(file));
    }
    // The kills must have fallen inside the move for the test to show anything.
    std::cout << killedInTheMove << " of " << rounds << " rounds killed in the move" << std::endl;
    EXPECT_GT(killedInTheMove, 0);
}

}  // namespace
}  // namespace korvella::test::session_kill_test
