// The retrier of owed uploads: one run at a time, only for a signed-in
// account, backing off while records stay owed.

#include "services/database/owed_upload_retrier.h"
#include "support/event_loop.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <deque>

namespace owed_upload_retrier_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

// The owed list as the data service answers it: each run hands back the next
// scripted count, and may wait until released.
struct ScriptedOwed {
    std::deque<int> left;
    int calls = 0;
    bool hold = false;
    bool released = false;

    OwedUploadRetrier::Retry retry() {
        return [this] { return next(); };
    }
    QCoro::Task<int> next() {
        static QtScheduler real;
        ++calls;
        if (hold) {
            released = false;
            while (!released) co_await sleepFor(std::chrono::milliseconds(5), real);
        }
        if (left.empty()) co_return 0;
        const int n = left.front();
        left.pop_front();
        if (n < 0) throw std::runtime_error("offline");
        co_return n;
    }
};

// Turns the event loop for `ms` of real time, for checks that nothing came.
void processEventsFor(int ms) { settleEventLoop([] { return false; }, ms); }

class OwedUploadRetrierTest : public ::testing::Test {
protected:
    std::unique_ptr<OwedUploadRetrier> make() {
        OwedUploadRetrierOptions o;
        o.scheduler = &time;
        return std::make_unique<OwedUploadRetrier>(owed.retry(), identity, o);
    }
    void settle(const std::function<bool()> &done) { ASSERT_TRUE(settleEventLoop(done, 10000)); }

    VirtualTime time;
    SessionIdentity identity;
    ScriptedOwed owed;
};

TEST_F(OwedUploadRetrierTest, NobodySignedInSendsNothing) {
    auto retrier = make();
    retrier->trigger();
    settle([&] { return !retrier->isRunning(); });
    EXPECT_EQ(owed.calls, 0);
    EXPECT_FALSE(retrier->retryPlanned());
}

TEST_F(OwedUploadRetrierTest, RecordsStillOwedAreTriedAgainDoublingTheWaitToAMinute) {
    identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));
    owed.left = {3, 3, -1, 2, 2, 2, 2, 2, 0};
    auto retrier = make();
    retrier->trigger();
    settle([&] { return owed.calls == 1 && !retrier->isRunning(); });
    const std::chrono::milliseconds waits[] = {1s, 2s, 4s, 8s, 16s, 32s, 60s, 60s};
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(retrier->retryPlanned()) << i;
        time.advance(waits[i] - 1ms);
        processEventsFor(20);
        EXPECT_EQ(owed.calls, i + 1) << "not before its wait " << i;
        time.advance(1ms);
        settle([&] { return owed.calls == i + 2 && !retrier->isRunning(); });
    }
    EXPECT_FALSE(retrier->retryPlanned()) << "everything sent";
    EXPECT_EQ(retrier->nextDelay(), 1s) << "the wait starts over";
}

TEST_F(OwedUploadRetrierTest, TriggersDuringARunMakeOneMoreRunAfterIt) {
    identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));
    owed.hold = true;
    auto retrier = make();
    retrier->trigger();
    settle([&] { return owed.calls == 1; });
    retrier->trigger();
    retrier->trigger();
    EXPECT_EQ(owed.calls, 1) << "one run at a time";
    owed.released = true;
    settle([&] { return owed.calls == 2; });
    owed.released = true;
    settle([&] { return !retrier->isRunning(); });
    EXPECT_EQ(owed.calls, 2);
}

TEST_F(OwedUploadRetrierTest, ARetrierDestroyedMidRunLeavesItsRunQuietly) {
    identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));
    owed.hold = true;
    owed.left = {5};
    auto retrier = make();
    retrier->trigger();
    settle([&] { return owed.calls == 1; });
    retrier.reset();
    owed.released = true;
    processEventsFor(50);
    EXPECT_EQ(time.pendingCount(), 0) << "no retry planned by a gone retrier";
}

}  // namespace owed_upload_retrier_test
