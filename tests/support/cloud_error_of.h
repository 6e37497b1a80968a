#pragma once

// The code of the CloudError a task (or the lambda coroutine making it)
// fails with; a task that does not fail is a test failure.

#include "platform/cloud/cloud_error.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

#include <utility>

namespace korvella::test {

template <typename Work>
CloudErrorCode cloudErrorOf(Work work) {
    try {
        awaitTask(std::move(work));
    } catch (const CloudError &e) {
        return e.code();
    }
    ADD_FAILURE() << "no error";
    return CloudErrorCode::internal;
}

}  // namespace korvella::test
