#pragma once

// A thread of one owner's own for work that must not hold up the UI thread
// (a store's disk writes), run one job at a time in the order handed over.
//
// It is one pool thread that never expires, so that what a job opens there
// (a database connection, which belongs to the thread that opened it) is
// used and closed on that same thread: the owner keeps such things in state
// that only its jobs touch, and closes them with a last job. A job's
// completion is delivered on the thread that made the worker, through an
// object that goes with the worker: a completion due after the worker is
// gone is dropped, and whoever awaits it is never resumed. Destroying the
// worker waits for every job handed over.

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QThreadPool>

#include <functional>

namespace korvella {

class SerialWorker {
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker &) = delete;
    SerialWorker &operator=(const SerialWorker &) = delete;

    // Runs `job` on the worker's thread after the jobs handed over before it;
    // completes on the calling thread once it has run, with its exception.
    QCoro::Task<void> run(std::function<void()> job);
    // The same without waiting: nothing comes back.
    void post(std::function<void()> job);

private:
    QThreadPool pool_;
    QObject context_;  // on the owner's thread: completions come through it
};

}  // namespace korvella
