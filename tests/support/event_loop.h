#pragma once

// Turning the event loop in tests whose work finishes on later turns (queued
// signals, worker threads, detached tasks).

#include <QCoreApplication>
#include <QElapsedTimer>

namespace korvella::test {

// Turns the event loop until `done` holds, at most `limitMs` of real time;
// whether it holds.
template <typename Pred>
bool settleEventLoop(Pred done, int limitMs = 2000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Runs what the event loop holds now, `turns` times over.
inline void drainEventLoop(int turns = 5) {
    for (int i = 0; i < turns; ++i) QCoreApplication::processEvents();
}

}  // namespace korvella::test
