#pragma once

// What the classic onboarding's screens share about Apple Health: a call
// limited in time whose run-out or failure is logged and counts as no value,
// and the test of a sample that holds a usable number.

#include "core/async.h"
#include "core/korvella_logger.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"

#include <chrono>
#include <exception>

#include <qcoro/qcorotask.h>

namespace korvella {

// A health sample that holds a finite, positive measurement; none otherwise.
TrackedValuePtr numericHealthSample(const TrackedValuePtr &value);

// `call`, waited for at most `limit` (it runs on after a run-out); a run-out
// or a failure is logged as `where` and gives T{}.
template <typename T>
QCoro::Task<T> healthCallOrNone(QCoro::Task<T> call, std::chrono::milliseconds limit, Scheduler *scheduler,
                                QString where) {
    try {
        co_return co_await withTimeout(std::move(call), limit, *scheduler);
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("[") + where + QStringLiteral("] ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::warning);
    }
    co_return T{};
}

}  // namespace korvella
