#include "core/blocking_wait.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace blocking_wait_test {

using namespace korvella;
using namespace std::chrono_literals;

namespace {

QCoro::Task<int> valueLater(int v, std::chrono::milliseconds delay = 5ms) {
    co_await QCoro::sleepFor(delay);
    co_return v;
}

// Throws after it has suspended: the case QCoro::waitFor never returns from.
QCoro::Task<void> failLater() {
    co_await QCoro::sleepFor(5ms);
    throw std::runtime_error("preferences damaged");
}

QCoro::Task<int> failAtOnce() {
    throw std::invalid_argument("no file");
    co_return 0;
}

}  // namespace

TEST(BlockingWait, GivesTheResult) {
    EXPECT_EQ(blockingWait(valueLater(7)), 7);
    EXPECT_EQ(blockingWait([]() -> QCoro::Task<int> { co_return 3; }()), 3);
}

TEST(BlockingWait, CarriesTheExceptionOfTheTask) {
    try {
        blockingWait(failLater());
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "preferences damaged");
    }
    EXPECT_THROW(blockingWait(failAtOnce()), std::invalid_argument);
}

TEST(BlockingWait, GivesUpAfterItsLimit) {
    // The task takes far longer than the limit, so a busy machine cannot
    // finish it first.
    EXPECT_THROW(blockingWait(valueLater(1, 500ms), 5ms), TimeoutError);
    EXPECT_EQ(blockingWait(valueLater(2), 5s), 2);
}

}  // namespace blocking_wait_test
