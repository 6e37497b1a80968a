// A process killed while it queues document writes loses none that its
// local view had shown, and the cache file opens cleanly with the queue in
// order afterwards.

#include "platform/cloud/rest/document_cache.h"
#include "platform/cloud/sqlite_connection.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

namespace document_queue_kill_test {

using namespace korvella;

TEST(DocumentQueueKill, AKilledWriterLosesNoWriteItsLocalViewShowedAndTheQueueKeepsItsOrder) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("documents.sqlite"));
    std::random_device device;
    std::mt19937 random(device());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        child.setProgram(QStringLiteral(DOCUMENT_QUEUE_CHILD));
        child.setArguments({file});
        child.start();
        ASSERT_TRUE(child.waitForStarted(10000));
        const int target = 30 + int(random() % 200);
        int visible = -1;
        QByteArray pending;
        QDeadlineTimer deadline(60000);
        while (visible < target && child.state() == QProcess::Running && !deadline.hasExpired()) {
            child.waitForReadyRead(1000);
            pending += child.readAllStandardOutput();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                if (line.startsWith("visible ")) visible = line.mid(8).toInt();
            }
        }
        QThread::usleep(random() % 2000);
        child.kill();  // SIGKILL
        child.waitForFinished(10000);
        ASSERT_GE(visible, target) << child.readAllStandardError().toStdString();

        {
            SqliteConnection check(file);
            ASSERT_EQ(check.select(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(), QStringLiteral("ok"));
        }
        DocumentCache cache(file);
        for (int n = 0; n <= visible; ++n) {
            const DocumentCache::Entry entry = cache.localView(QStringLiteral("u1"), QStringLiteral("users/u1/custom_foods/f%1").arg(n));
            ASSERT_EQ(entry.known, DocumentCache::Known::present) << n;
            EXPECT_TRUE(entry.pending);
            EXPECT_EQ(entry.data.value("n", Json()), n);
        }
        // The queue in the order written, each batch whole; then emptied for
        // the next round.
        int expected = 0;
        std::vector<qint64> dropped;
        while (std::optional<DocumentCache::Queued> next = cache.nextQueued(QStringLiteral("u1"), dropped)) {
            ASSERT_FALSE(next->writes.empty());
            EXPECT_EQ(next->writes.front().path, QStringLiteral("users/u1/custom_foods/f%1").arg(expected));
            EXPECT_EQ(next->writes.size(), expected % 5 == 4 ? 2u : 1u);
            ++expected;
            cache.dequeue(next->sequence);
        }
        EXPECT_TRUE(dropped.empty());
        EXPECT_GE(expected, visible + 1);
    }
}

}  // namespace document_queue_kill_test
