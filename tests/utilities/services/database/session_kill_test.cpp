// A process killed while it writes loses no write that had returned, leaves
// no write half done, and the stores open cleanly afterwards.
//
// The kill points are random. The seed is taken from KORVELLA_KILL_SEED when
// set and always printed, so a failure can be replayed.

#include "app/app_stores.h"
#include "platform/cloud/embedded_auth_backend.h"
#include "app/models/nutrition/favorite_food_snapshot.h"
#include "app/models/workout_plan/logs/workout_session_item.h"
#include "support/await_task.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/device/shared_prefs.h"
#include "utilities/services/database/data_service.h"
#include "utilities/services/database/local_document_store.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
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
    SharedPrefs prefs;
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
        AppStores stores(dir.path(), prefs);
        const auto uid = stores.auth().currentUserId();
        ASSERT_TRUE(uid) << "round " << round << ": the writer's session was not restored";
        QSet<QString> localIds, cloudIds;
        for (const auto &s : awaitTask(stores.dataService().loadWorkoutSessionsLocally())) localIds.insert(*s->sessionId);
        for (const auto &s : awaitTask(stores.dataService().loadWorkoutSessionsFromDatabase(*uid)))
            cloudIds.insert(*s->sessionId);
        ASSERT_GE(reported.size(), 100);
        EXPECT_TRUE(localIds.contains(reported)) << "round " << round << ": a reported local save is missing";
        EXPECT_TRUE(cloudIds.contains(reported)) << "round " << round << ": a reported cloud save is missing";
        // The stores still take writes.
        awaitTask(stores.local().writeDocument(QStringLiteral("probe"), QStringLiteral("p"), Json::object()));
    }
}

// Replacing the favourites is one step: killed at any point, the store holds
// the whole old set or the whole new one, never a mix or a part.
TEST_F(SessionKillTest, KilledWhileReplacingFavouritesLeavesOneWholeSet) {
    for (int round = 0; round < 6; ++round) {
        ASSERT_FALSE(runAndKill(1 + round, 3, {QStringLiteral("favorites")}, 25).isEmpty());

        AppStores stores(dir.path(), prefs);
        const auto favourites = awaitTask(stores.dataService().loadFavoriteFoodsLocally(QStringLiteral("u1")));
        QSet<QChar> sets;
        for (const auto &f : favourites) sets.insert(f.signature.contains(QLatin1String("\"A ")) ? QLatin1Char('A') : QLatin1Char('B'));
        ASSERT_EQ(sets.size(), 1) << "round " << round << ": " << favourites.size() << " favourites of both sets";
        const std::size_t expected = sets.contains(QLatin1Char('A')) ? 40 : 60;
        EXPECT_EQ(favourites.size(), expected) << "round " << round << ": a set was left partly written";
    }
}

}  // namespace
}  // namespace korvella::test::session_kill_test
