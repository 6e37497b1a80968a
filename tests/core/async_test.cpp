#include "core/async.h"
#include "core/completer.h"
#include "core/serial_chain.h"

#include "support/await_task.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace async_test {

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
    runDetached([&]() -> QCoro::Task<void> { got = co_await withTimeout(slowValue(time, 100ms, 7), 1s, time); });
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
    });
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
    });
    time.advance(10ms);
    EXPECT_EQ(error, "boom");
}

TEST(Detached, EscapingExceptionReachesHandler) {
    test::VirtualTime time;
    int reported = 0;
    QString task;
    setUncaughtHandler([&](std::exception_ptr, const QString &name) {
        ++reported;
        task = name;
    });
    runDetached(failingAfter(time, 1ms));
    runDetached([&time] { return failingAfter(time, 1ms); }, QStringLiteral("Sync.upload"));
    time.advance(1ms);
    setUncaughtHandler(nullptr);
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(task, QStringLiteral("Sync.upload"));
    EXPECT_EQ(exceptionTypeName(std::make_exception_ptr(std::out_of_range("x"))), QStringLiteral("std::out_of_range"));
}

TEST(Detached, TheCallableLivesAsLongAsItsCoroutine) {
    test::VirtualTime time;
    auto captured = std::make_shared<int>(7);
    std::weak_ptr<int> watch = captured;
    int seen = 0;
    runDetached([captured = std::move(captured), &time, &seen]() -> QCoro::Task<void> {
        co_await sleepFor(1ms, time);
        seen = *captured;  // read through the closure after resuming
    });
    EXPECT_FALSE(watch.expired());
    time.advance(1ms);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(watch.expired());  // freed with the finished coroutine
}

namespace {
// An owner whose member coroutine waits for a gate, then writes to itself.
class GateOwner : public QObject {
public:
    explicit GateOwner(Completer<bool> gate, int *writes) : gate_(std::move(gate)), writes_(writes) {
        runGuarded(this, QStringLiteral("GateOwner.run"), &GateOwner::run, std::make_shared<int>(1));
    }
    std::weak_ptr<int> local;
    int steps = 0;

private:
    GuardedTask run(std::shared_ptr<int> token) {
        local = token;
        ++steps;
        co_await gate_.future();
        ++steps;
        ++*writes_;
        if (steps == 2) throw std::runtime_error("after the gate");
    }
    Completer<bool> gate_;
    int *writes_;
};
}  // namespace

TEST(Guarded, ResumesOnlyWhileItsOwnerLives) {
    QString reportedTask;
    setUncaughtHandler([&](std::exception_ptr, const QString &name) { reportedTask = name; });
    {
        Completer<bool> gate;
        int writes = 0;
        GateOwner owner(gate, &writes);
        EXPECT_EQ(owner.steps, 1);  // ran to its first suspension at once
        gate.complete(true);
        EXPECT_EQ(owner.steps, 2);
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(reportedTask, QStringLiteral("GateOwner.run"));  // its escaping error is reported
    }
    Completer<bool> gate;
    int writes = 0;
    std::weak_ptr<int> local;
    {
        GateOwner owner(gate, &writes);
        local = owner.local;
        EXPECT_FALSE(local.expired());
    }
    gate.complete(true);
    EXPECT_EQ(writes, 0);          // nothing after the await ran
    EXPECT_TRUE(local.expired());  // the coroutine ended and freed its frame
    setUncaughtHandler(nullptr);
}

TEST(Completer, AllWaitersResumeOnce) {
    Completer<bool> c;
    int seen = 0;
    for (int i = 0; i < 2; ++i) {
        runDetached([&]() -> QCoro::Task<void> {
            if (co_await c.future()) ++seen;
        });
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

}  // namespace async_test

// --- SerialChain ---

namespace serial_chain_test {

using korvella::Completer;
using korvella::SerialChain;
using korvella::test::awaitTask;

// An action that records its start, waits for its gate, records its end and
// then succeeds or fails.
QCoro::Task<int> gatedStep(QStringList *log, QString name, Completer<bool> gate, bool fails, int value) {
    log->append(name + QStringLiteral(" starts"));
    co_await gate.future();
    log->append(name + QStringLiteral(" ends"));
    if (fails) throw std::runtime_error("step failed");
    co_return value;
}

TEST(SerialChain, ActionsRunInCallOrderAndAFailureNeitherBlocksNorLeaks) {
    QStringList log;
    SerialChain chain;
    Completer<bool> first, second, third;
    auto a = chain.run<int>([&] { return gatedStep(&log, QStringLiteral("a"), first, false, 1); });
    auto b = chain.run<int>([&] { return gatedStep(&log, QStringLiteral("b"), second, true, 2); });
    auto c = chain.run<int>([&] { return gatedStep(&log, QStringLiteral("c"), third, false, 3); });
    EXPECT_EQ(chain.queued(), 3);
    EXPECT_EQ(log, QStringList{QStringLiteral("a starts")}) << "b and c wait for a";

    second.complete(true);  // b's gate opens early: b still waits its turn
    third.complete(true);
    EXPECT_EQ(log.size(), 1);
    first.complete(true);
    EXPECT_EQ(awaitTask(std::move(a)), 1);
    EXPECT_THROW(awaitTask(std::move(b)), std::runtime_error) << "the caller gets the action's own failure";
    EXPECT_EQ(awaitTask(std::move(c)), 3) << "a failure does not hold up the chain";
    EXPECT_EQ(log, (QStringList{QStringLiteral("a starts"), QStringLiteral("a ends"), QStringLiteral("b starts"),
                                QStringLiteral("b ends"), QStringLiteral("c starts"), QStringLiteral("c ends")}));
    EXPECT_EQ(chain.queued(), 0);
}

TEST(SerialChain, AResetChainNoLongerWaitsForWhatIsStillQueued) {
    QStringList log;
    SerialChain chain;
    Completer<bool> stuck, free;
    auto old = chain.run<int>([&] { return gatedStep(&log, QStringLiteral("old"), stuck, false, 1); });
    chain.reset();
    free.complete(true);
    EXPECT_EQ(awaitTask(chain.run<int>([&] { return gatedStep(&log, QStringLiteral("new"), free, false, 2); })), 2);
    stuck.complete(true);
    EXPECT_EQ(awaitTask(std::move(old)), 1) << "what was queued before the reset still runs";
}

}  // namespace serial_chain_test
