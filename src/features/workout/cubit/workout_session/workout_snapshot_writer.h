#pragma once

// Writes and deletes the running session's snapshot one after another, in
// call order. The snapshot is stored under the session's id (the one the
// writer was opened or aimed at when the write or delete was asked for), so
// no session's writes touch another session's snapshot. A write that is still waiting when a newer one is asked for is
// replaced by it; a delete drops every write still waiting; after a delete
// that ends the session nothing is written until the writer is opened again
// (the next session start or recovery). So a write in flight at the finish
// lands before the finish's delete, and no late write brings the finished
// session's snapshot back.
//
// A write given as a text maker (writeText) has its text made and stored on
// the local store's writer thread: the caller's thread only hands it over.
//
// The writer belongs to one session holder (through Owned). When the holder
// goes while a write or delete still runs or waits, the writer finishes that
// work first, in order, and then deletes itself: a write in flight at the
// holder's end still lands, and whoever awaits it is answered. The queue runs
// as a guarded task of the writer, so it never resumes into a freed writer.

#include "core/async.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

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

class WorkoutSnapshotWriter : public QObject {
public:
    enum class Outcome { written, replaced, dropped, closed };
    using TextMaker = std::function<std::string()>;

    explicit WorkoutSnapshotWriter(DataServiceProtocol &dataService);
    ~WorkoutSnapshotWriter() override;

    // Ends the writer for its owner: at once when no write or delete runs or
    // waits, else as soon as the last of them is done.
    void release();
    struct Release {
        void operator()(WorkoutSnapshotWriter *writer) const { writer->release(); }
    };
    // The holder's handle: the writer is released when it goes.
    using Owned = std::unique_ptr<WorkoutSnapshotWriter, Release>;

    // Accepts writes again, of the session `sessionId` (a session started or
    // was recovered).
    void open(QString sessionId) {
        sessionId_ = std::move(sessionId);
        open_ = true;
    }
    // Names the session whose snapshot a later delete removes, without
    // accepting writes (a snapshot read back to be checked).
    void aimAt(QString sessionId) { sessionId_ = std::move(sessionId); }
    const QString &sessionId() const { return sessionId_; }
    // Accepts no more writes until opened again; what runs or waits goes on.
    void close() { open_ = false; }
    bool isOpen() const { return open_; }
    // True while a write or delete runs or waits.
    bool isBusy() const { return running_ || !queue_.empty(); }

    // The four below touch the writer only up to their first co_await: once
    // a caller is answered, the writer may be gone (released, its work done).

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
        QString sessionId;
        Json snapshot;
        TextMaker makeText;
        std::shared_ptr<Completer<Result>> done;
    };
    QCoro::Task<Outcome> enqueueWrite(Operation op);
    // Completes every write still waiting with `outcome` and drops it.
    void dropWaitingWrites(Outcome outcome);
    // Starts the queue's run unless it runs already.
    void pump();
    // Runs the queue to its end; then deletes a released writer.
    GuardedTask runQueue();

    DataServiceProtocol &dataService_;
    QString sessionId_;
    std::deque<Operation> queue_;
    std::vector<std::shared_ptr<Completer<bool>>> idleWaiters_;
    bool running_ = false;
    bool open_ = false;
    bool lastWriteFailed_ = false;
    bool released_ = false;
};

}  // namespace korvella
