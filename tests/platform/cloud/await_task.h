#pragma once

// Runs a task to its end from a test, turning the event loop while it waits,
// and passes on its result or its exception.

#include "core/blocking_wait.h"

#include <chrono>

namespace korvella::test {

// Gives up (throws TimeoutError) after `limitMs` of real time, so a hang
// fails the test.
template <typename T>
T awaitTask(QCoro::Task<T> task, int limitMs = 10000) {
    return blockingWait(std::move(task), std::chrono::milliseconds(limitMs));
}

}  // namespace korvella::test
