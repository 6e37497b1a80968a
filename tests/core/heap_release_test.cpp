// A release of freed heap pages waits for a quiet moment: it does not start
// while input keeps arriving, starts once the input stops, and several
// requests in a row start one release.

#include "core/heap_release.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

#include <functional>

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

void spinFor(int ms, const std::function<void()> &each = {}) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (each) each();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

TEST(HeapRelease, WaitsForTheInputToStopAndStartsOnceForSeveralRequests) {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    QObject target;
    const int busy = int(kHeapReleaseQuietMs.count()) + 1000;
    // Twice: the second round starts right after the first release, whose
    // wait was cut short by input.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int before = heapReleasesStarted();
        releaseFreedHeapInBackground();
        releaseFreedHeapInBackground();
        EXPECT_TRUE(heapReleasePending());

        // A pointer event every 100 ms, for longer than the quiet wait.
        QElapsedTimer sinceLast;
        sinceLast.start();
        spinFor(busy, [&] {
            if (sinceLast.elapsed() < 100) return;
            sinceLast.restart();
            QEvent input(QEvent::MouseMove);
            QCoreApplication::sendEvent(&target, &input);
        });
        EXPECT_TRUE(heapReleasePending()) << "a release went ahead while input kept arriving";
        EXPECT_EQ(heapReleasesStarted(), before);

        // Other events do not put it off.
        QEvent other(QEvent::User);
        QCoreApplication::sendEvent(&target, &other);
        QDeadlineTimer deadline(int(kHeapReleaseQuietMs.count()) + 3000);
        while (heapReleasePending() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(heapReleasePending());
        EXPECT_EQ(heapReleasesStarted(), before + 1);
    }
}

}  // namespace
}  // namespace korvella::test
