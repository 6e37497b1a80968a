#pragma once

// Writes and deletes the running session's snapshot one after another, in
// call order. A write that is still waiting when a newer one is asked for is
// replaced by it; a delete drops every write still waiting; after a delete
// that ends the session nothing is written until the writer is opened again
// (the next session start or recovery). So a write in flight at the finish
// lands before the finish's delete, and no late write brings the finished
// session's snapshot back.
//
// A write given as a text maker (writeText) has its text made and stored on
// the local store's writer thread: the caller's thread only hands it over.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvella {

class DataServiceProtocol;
template <typename T>
class Completer;

class WorkoutSnapshotWriter : public std::enable_shared_from_this<WorkoutSnapshotWriter> {
public:
    enum class Outcome { written, replaced, dropped, closed };
    using TextMaker = std::function<std::string()>;

    explicit WorkoutSnapshotWriter(DataServiceProtocol &dataService);
    ~WorkoutSnapshotWriter();

    // Accepts writes again (a session started or was recovered).
    void open() { open_ = true; }
    bool isOpen() const { return open_; }
    // True while a write or delete runs or waits.
    bool isBusy() const { return running_ || !queue_.empty(); }

    // Completes when the write has landed (written), was replaced by a newer
    // one or dropped by a delete, or at once when the writer is closed. A
    // failed write throws its error.
    QCoro::Task<Outcome> write(Json snapshot);
    // The same for the snapshot's stored text, made by `makeText` off the
    // caller's thread (see DataServiceProtocol::savePartialActiveWorkoutSessionText).
    QCoro::Task<Outcome> writeText(TextMaker makeText);
    // Completes when the delete has run; with `endSession` the writer closes
    // first. A failed delete throws its error.
    QCoro::Task<void> remove(bool endSession);
    // Completes once no write or delete runs or waits (at once when none
    // does): true when the last write that ran has landed, or none ran since
    // the writer was made or the snapshot deleted; false when it failed.
    QCoro::Task<bool> flushed();

private:
    struct Result {
        Outcome outcome = Outcome::written;
        std::exception_ptr error;
    };
    struct Operation {
        enum class Kind { map, text, remove } kind = Kind::map;
        Json snapshot;
        TextMaker makeText;
        std::shared_ptr<Completer<Result>> done;
    };
    QCoro::Task<Outcome> enqueueWrite(Operation op);
    // Completes every write still waiting with `outcome` and drops it.
    void dropWaitingWrites(Outcome outcome);
    void pump();

    DataServiceProtocol &dataService_;
    std::deque<Operation> queue_;
    std::vector<std::shared_ptr<Completer<bool>>> idleWaiters_;
    bool running_ = false;
    bool open_ = false;
    bool lastWriteFailed_ = false;
};

}  // namespace korvella
