#include "features/workout/cubit/workout_session/workout_snapshot_writer.h"

#include "core/async.h"
#include "core/completer.h"
#include "utilities/services/database/data_service_protocol.h"

#include <algorithm>

namespace korvella {

WorkoutSnapshotWriter::WorkoutSnapshotWriter(DataServiceProtocol &dataService) : dataService_(dataService) {}

WorkoutSnapshotWriter::~WorkoutSnapshotWriter() = default;

QCoro::Task<WorkoutSnapshotWriter::Outcome> WorkoutSnapshotWriter::write(Json snapshot) {
    if (!open_) co_return Outcome::closed;
    // Only writes that have not started wait in the queue; the newest one
    // takes the place of any such write.
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (!it->isDelete) {
            it->done->complete(Result{Outcome::replaced, nullptr});
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    auto done = std::make_shared<Completer<Result>>();
    queue_.push_back(Operation{false, std::move(snapshot), done});
    pump();
    const Result result = co_await done->future();
    if (result.error) std::rethrow_exception(result.error);
    co_return result.outcome;
}

QCoro::Task<void> WorkoutSnapshotWriter::remove(bool endSession) {
    if (endSession) open_ = false;
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (!it->isDelete) {
            it->done->complete(Result{Outcome::dropped, nullptr});
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    auto done = std::make_shared<Completer<Result>>();
    queue_.push_back(Operation{true, Json(), done});
    pump();
    const Result result = co_await done->future();
    if (result.error) std::rethrow_exception(result.error);
}

void WorkoutSnapshotWriter::pump() {
    if (running_ || queue_.empty()) return;
    running_ = true;
    // The loop holds the writer alive until the queue is empty.
    runDetached(
        [self = shared_from_this()]() -> QCoro::Task<void> {
            while (!self->queue_.empty()) {
                Operation op = std::move(self->queue_.front());
                self->queue_.pop_front();
                Result result;
                try {
                    if (op.isDelete) {
                        co_await self->dataService_.deletePartialWorkoutSession();
                    } else {
                        co_await self->dataService_.savePartialActiveWorkoutSession(std::move(op.snapshot));
                    }
                } catch (...) {
                    result.error = std::current_exception();
                }
                op.done->complete(result);
            }
            self->running_ = false;
        },
        QStringLiteral("WorkoutSnapshotWriter"));
}

}  // namespace korvella
