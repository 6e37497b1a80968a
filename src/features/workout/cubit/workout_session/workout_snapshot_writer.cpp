#include "features/workout/cubit/workout_session/workout_snapshot_writer.h"

#include "core/async.h"
#include "core/completer.h"
#include "services/database/data_service_protocol.h"

namespace korvella {

WorkoutSnapshotWriter::WorkoutSnapshotWriter(DataServiceProtocol &dataService) : dataService_(dataService) {}

WorkoutSnapshotWriter::~WorkoutSnapshotWriter() = default;

QCoro::Task<WorkoutSnapshotWriter::Outcome> WorkoutSnapshotWriter::write(Json snapshot) {
    Operation op;
    op.kind = Operation::Kind::map;
    op.snapshot = std::move(snapshot);
    co_return co_await enqueueWrite(std::move(op));
}

QCoro::Task<WorkoutSnapshotWriter::Outcome> WorkoutSnapshotWriter::writeText(TextMaker makeText) {
    Operation op;
    op.kind = Operation::Kind::text;
    op.makeText = std::move(makeText);
    co_return co_await enqueueWrite(std::move(op));
}

QCoro::Task<WorkoutSnapshotWriter::Outcome> WorkoutSnapshotWriter::enqueueWrite(Operation op) {
    if (!open_) co_return Outcome::closed;
    op.sessionId = sessionId_;
    // Only writes that have not started wait in the queue; the newest one
    // takes the place of any such write.
    dropWaitingWrites(Outcome::replaced);
    auto done = std::make_shared<Completer<Result>>();
    op.done = done;
    queue_.push_back(std::move(op));
    pump();
    const Result result = co_await done->future();
    if (result.error) std::rethrow_exception(result.error);
    co_return result.outcome;
}

QCoro::Task<void> WorkoutSnapshotWriter::remove(bool endSession) {
    if (endSession) open_ = false;
    dropWaitingWrites(Outcome::dropped);
    auto done = std::make_shared<Completer<Result>>();
    Operation op;
    op.kind = Operation::Kind::remove;
    op.sessionId = sessionId_;
    op.done = done;
    queue_.push_back(std::move(op));
    pump();
    const Result result = co_await done->future();
    if (result.error) std::rethrow_exception(result.error);
}

QCoro::Task<bool> WorkoutSnapshotWriter::flushed() {
    if (isBusy()) {
        auto idle = std::make_shared<Completer<bool>>();
        idleWaiters_.push_back(idle);
        co_return co_await idle->future();
    }
    co_return !lastWriteFailed_;
}

void WorkoutSnapshotWriter::dropWaitingWrites(Outcome outcome) {
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->kind != Operation::Kind::remove) {
            it->done->complete(Result{outcome, nullptr});
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
}

void WorkoutSnapshotWriter::release() {
    if (isBusy()) {
        released_ = true;  // runQueue deletes the writer when it is through
    } else {
        delete this;
    }
}

void WorkoutSnapshotWriter::pump() {
    if (running_ || queue_.empty()) return;
    running_ = true;
    runGuarded(this, QStringLiteral("WorkoutSnapshotWriter"), &WorkoutSnapshotWriter::runQueue);
}

GuardedTask WorkoutSnapshotWriter::runQueue() {
    while (!queue_.empty()) {
        Operation op = std::move(queue_.front());
        queue_.pop_front();
        Result result;
        try {
            switch (op.kind) {
            case Operation::Kind::remove:
                co_await dataService_.deletePartialWorkoutSession(std::move(op.sessionId));
                break;
            case Operation::Kind::map:
                co_await dataService_.savePartialActiveWorkoutSession(std::move(op.sessionId), std::move(op.snapshot));
                break;
            case Operation::Kind::text:
                co_await dataService_.savePartialActiveWorkoutSessionText(std::move(op.sessionId), std::move(op.makeText));
                break;
            }
        } catch (...) {
            result.error = std::current_exception();
        }
        // A deleted snapshot leaves no failed write behind.
        lastWriteFailed_ = op.kind != Operation::Kind::remove && result.error;
        op.done->complete(result);
    }
    running_ = false;
    const bool landed = !lastWriteFailed_;
    for (const auto &idle : std::exchange(idleWaiters_, {})) idle->complete(landed);
    // A waiter answered above may have started the queue again: that run
    // deletes the writer in its turn.
    if (released_ && !isBusy()) delete this;
}

}  // namespace korvella
