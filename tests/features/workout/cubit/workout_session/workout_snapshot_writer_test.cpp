// The order rules of the snapshot writer over the real gateway and store
// (whose writer thread stores the texts): a newer write replaces one still
// waiting, a delete drops the waiting writes, an ending delete closes the
// writer, flushed() waits for the last write and says whether it landed, and
// a writer released by its holder finishes the work it has before it goes.

#include "features/workout/cubit/workout_session/workout_snapshot_writer.h"

#include "core/async.h"
#include "support/event_loop.h"
#include "services/database/data_service_fixture.h"

#include <QStringList>

namespace korvella::test {
namespace {

struct OrderCase {
    const char *name;
    // Steps, in order: "w<n>" writes {"n": n}; "d" deletes, "D" deletes and
    // ends the session; "f" asks flushed(); "open" opens the writer again;
    // "stall", "fail" and "ok" set the store's faults ("ok" lets stalled
    // operations go on); "release" releases the writer as its holder does at
    // its end.
    const char *steps;
    // What completed, in completion order.
    const char *completed;
    int stored;  // the stored snapshot's n; 0: none
};
void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.name; }

const OrderCase kOrderCases[] = {
    {"ANewerWriteReplacesTheOneWaiting", "stall w1 w2 w3 ok", "w2=replaced w1=written w3=written", 3},
    {"ADeleteDropsTheWaitingWritesAndWaitsForTheOneInFlight", "stall w1 w2 d ok", "w2=dropped w1=written d", 0},
    {"AfterAnEndingDeleteWritesAreRefused", "w1 D w2", "w1=written d w2=closed", 0},
    {"OpeningAgainTakesWrites", "D open w1", "d w1=written", 1},
    {"FlushedWaitsForTheWriteInFlight", "stall w1 f ok", "w1=written f=true", 1},
    {"FlushedWaitsForTheWriteWaiting", "stall w1 w2 f ok", "w1=written w2=written f=true", 2},
    {"AFailedWriteMakesFlushedFalseUntilAWriteLands", "fail w1 f ok w2 f", "w1=failed f=false w2=written f=true", 2},
    {"ADeleteClearsAFailedWrite", "w1 fail w2 ok d f", "w1=written w2=failed d f=true", 0},
    {"FlushedWithNothingToDoIsTrue", "f", "f=true", 0},
    {"AReleasedWriterFinishesTheWriteInFlightAndTheOneWaiting", "stall w1 w2 release ok", "w1=written w2=written", 2},
};

class SnapshotWriterOrder : public DataServiceTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SnapshotWriterOrder, FollowsTheRules) {
    const OrderCase &c = GetParam();
    WorkoutSnapshotWriter::Owned owned(new WorkoutSnapshotWriter(*service));
    WorkoutSnapshotWriter *writer = owned.get();
    writer->open(QStringLiteral("s1"));
    QStringList completed;
    int running = 0;
    const auto track = [&](std::function<QCoro::Task<QString>()> step) {
        ++running;
        runDetached([&, step]() -> QCoro::Task<void> {
            QString what = co_await step();
            completed << what;
            --running;
        });
    };
    for (const QString &step : QString::fromLatin1(c.steps).split(u' ')) {
        if (step == QLatin1String("stall")) {
            local->faults().stallAll();
        } else if (step == QLatin1String("fail")) {
            local->faults().failAll();
        } else if (step == QLatin1String("ok")) {
            local->faults().clear();
            local->faults().releaseStalled();
        } else if (step == QLatin1String("release")) {
            owned.reset();
        } else if (step == QLatin1String("open")) {
            writer->open(QStringLiteral("s1"));
        } else if (step == QLatin1String("f")) {
            track([writer]() -> QCoro::Task<QString> {
                const bool landed = co_await writer->flushed();
                co_return landed ? QStringLiteral("f=true") : QStringLiteral("f=false");
            });
        } else if (step == QLatin1String("d") || step == QLatin1String("D")) {
            const bool ends = step == QLatin1String("D");
            track([writer, ends]() -> QCoro::Task<QString> {
                co_await writer->remove(ends);
                co_return QStringLiteral("d");
            });
        } else {
            const int n = step.mid(1).toInt();
            track([writer, step, n]() -> QCoro::Task<QString> {
                WorkoutSnapshotWriter::TextMaker text = [n] { return "{\"n\":" + std::to_string(n) + "}"; };
                QString outcome = QStringLiteral("failed");
                try {
                    switch (co_await writer->writeText(std::move(text))) {
                    case WorkoutSnapshotWriter::Outcome::written: outcome = QStringLiteral("written"); break;
                    case WorkoutSnapshotWriter::Outcome::replaced: outcome = QStringLiteral("replaced"); break;
                    case WorkoutSnapshotWriter::Outcome::dropped: outcome = QStringLiteral("dropped"); break;
                    case WorkoutSnapshotWriter::Outcome::closed: outcome = QStringLiteral("closed"); break;
                    }
                } catch (...) {
                }
                co_return step + QLatin1Char('=') + outcome;
            });
        }
        // Each step runs as far as it can before the next one.
        settleEventLoop([&] { return running == 0 || local->faults().stalledCount() > 0; }, 200);
        drainEventLoop();
    }
    ASSERT_TRUE(settleEventLoop([&] { return running == 0; }));
    EXPECT_EQ(completed.join(u' ').toStdString(), c.completed);
    const Json stored = readLocal(QStringLiteral("partial_workout_sessions"), QStringLiteral("s1"));
    EXPECT_EQ(stored.is_object() && !stored.empty() ? stored.value("n", -1) : 0, c.stored) << stored.dump();
}
INSTANTIATE_TEST_SUITE_P(Table, SnapshotWriterOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::test
