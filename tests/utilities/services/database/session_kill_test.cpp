// A process killed while it saves a stream of sessions loses none whose save
// had returned, and the stores open cleanly afterwards.

#include "app/app_stores.h"
#include "app/models/workout_plan/logs/workout_session_item.h"
#include "platform/cloud/await_task.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/device/shared_prefs.h"
#include "utilities/services/database/data_service.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace korvella::test {
namespace {

class SessionKillTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SharedPrefs prefs;

    // Runs the child until it has reported `atLeast` saves plus a random
    // number more, kills it, and gives the ids it reported as saved.
    QSet<QString> runAndKill(int atLeast, std::mt19937 &random) {
        QProcess child;
        child.setProgram(QStringLiteral(SESSION_SAVE_CHILD));
        child.setArguments({dir.path()});
        child.start();
        EXPECT_TRUE(child.waitForStarted(10000));
        const int target = atLeast + int(random() % 200);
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
            }
        };
        QDeadlineTimer deadline(60000);
        while (saved.size() < target && child.state() == QProcess::Running && !deadline.hasExpired()) {
            child.waitForReadyRead(10000);
            take();
        }
        child.kill();  // SIGKILL
        child.waitForFinished(10000);
        take();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
        return saved;
    }
};

TEST_F(SessionKillTest, NoReturnedSaveIsLostWhenTheWriterIsKilled) {
    std::mt19937 random(std::random_device{}());
    QSet<QString> reported;
    for (int round = 0; round < 3; ++round) {
        reported += runAndKill(100 * (round + 1), random);

        // Reopen as a new process would, and find every reported session.
        AppStores stores(dir.path(), prefs);
        stores.identity().signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));
        QSet<QString> localIds, cloudIds;
        for (const auto &s : awaitTask(stores.dataService().loadWorkoutSessionsLocally())) localIds.insert(*s->sessionId);
        for (const auto &s : awaitTask(stores.dataService().loadWorkoutSessionsFromDatabase(QStringLiteral("u1"))))
            cloudIds.insert(*s->sessionId);
        ASSERT_GE(reported.size(), 100);
        EXPECT_TRUE(localIds.contains(reported)) << "round " << round << ": a reported local save is missing";
        EXPECT_TRUE(cloudIds.contains(reported)) << "round " << round << ": a reported cloud save is missing";
        // The stores still take writes.
        awaitTask(stores.local().writeDocument(QStringLiteral("probe"), QStringLiteral("p"), Json::object()));
    }
}

}  // namespace
}  // namespace korvella::test
