#include "core/async.h"
#include "core/completer.h"

#include "support/virtual_time.h"

#include <gtest/gtest.h>

using namespace korvella;
using namespace std::chrono_literals;

namespace {

QCoro::Task<int> slowValue(Scheduler &s, std::chrono::milliseconds d, int v, bool *finished = nullptr) {
    co_await sleepFor(d, s);
    if (finished) *finished = true;
    co_return v;
}

QCoro::Task<void> failingAfter(Scheduler &s, std::chrono::milliseconds d) {
    co_await sleepFor(d, s);
    throw std::runtime_error("boom");
}

}  // namespace

TEST(WithTimeout, ResultWithinLimit) {
    test::VirtualTime time;
    std::optional<int> got;
    runDetached([&]() -> QCoro::Task<void> { got = co_await withTimeout(slowValue(time, 100ms, 7), 1s, time); }());
    time.advance(100ms);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(time.pendingCount(), 0);  // the limit's timer is gone
}

TEST(WithTimeout, GivesUpWhileOperationRunsOn) {
    test::VirtualTime time;
    bool timedOut = false, finished = false;
    runDetached([&]() -> QCoro::Task<void> {
        try {
            co_await withTimeout(slowValue(time, 5s, 1, &finished), 1s, time);
        } catch (const TimeoutError &) {
            timedOut = true;
        }
    }());
    time.advance(1s);
    EXPECT_TRUE(timedOut);
    EXPECT_FALSE(finished);
    time.advance(4s);
    EXPECT_TRUE(finished);  // the operation was not cancelled
}

TEST(WithTimeout, OperationErrorPassesThrough) {
    test::VirtualTime time;
    std::string error;
    runDetached([&]() -> QCoro::Task<void> {
        try {
            co_await withTimeout(failingAfter(time, 10ms), 1s, time);
        } catch (const std::runtime_error &e) {
            error = e.what();
        }
    }());
    time.advance(10ms);
    EXPECT_EQ(error, "boom");
}

TEST(Detached, EscapingExceptionReachesHandler) {
    test::VirtualTime time;
    int reported = 0;
    setUncaughtHandler([&](std::exception_ptr) { ++reported; });
    runDetached(failingAfter(time, 1ms));
    time.advance(1ms);
    setUncaughtHandler(nullptr);
    EXPECT_EQ(reported, 1);
}

TEST(Completer, AllWaitersResumeOnce) {
    Completer<bool> c;
    int seen = 0;
    for (int i = 0; i < 2; ++i) {
        runDetached([&]() -> QCoro::Task<void> {
            if (co_await c.future()) ++seen;
        }());
    }
    c.complete(true);
    c.complete(false);  // ignored
    EXPECT_EQ(seen, 2);
}

TEST(ManualFrames, CallbacksQueuedDuringAFrameWaitForTheNext) {
    test::ManualFrames frames;
    std::vector<int> order;
    frames.addPostFrameCallback([&] {
        order.push_back(1);
        frames.addPostFrameCallback([&] { order.push_back(2); });
    });
    frames.drawFrame();
    EXPECT_EQ(order, std::vector<int>{1});
    frames.drawFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}
