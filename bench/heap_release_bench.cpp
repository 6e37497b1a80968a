// How long the UI thread's allocations wait while freed heap pages are handed
// back: the heap is left as a large history load leaves it (5,000 sessions
// of four logs made from their stored maps, nine in ten freed again), then
//  - "walk now" walks the heaps on a pool thread at once, as the release did
//    before it waited for a quiet moment;
//  - "app release" asks for the release as the app does, while pointer
//    input arrives every 16 ms for two seconds (nothing may start), then
//    waits the quiet moment out and measures the walk that follows.
// The figures are the longest single stretch of the UI thread's loop of small
// allocations, in milliseconds.

#include "core/heap_release.h"
#include "history_seed.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

bench::SeededHistory kept;

void leaveHeapAsALoadDoes() {
    kept = {};
    bench::SeededHistory made = bench::seedHistory({5000, 4, 4, 12, 1});
    for (std::size_t i = 0; i < made.sessions.size(); i += 10) kept.sessions.push_back(made.sessions[i]);
    for (std::size_t i = 0; i < made.logs.size(); i += 10) kept.logs.push_back(made.logs[i]);
}

// Runs a loop of small allocations on this thread for `ms`, calling `each`
// between them; the longest single pass, in milliseconds.
double longestAllocationWait(int ms, const std::function<void()> &each = {}) {
    QElapsedTimer total;
    total.start();
    QElapsedTimer pass;
    qint64 longest = 0;
    unsigned size = 16;
    while (total.elapsed() < ms) {
        pass.start();
        void *blocks[8];
        for (void *&block : blocks) {
            size = size * 1103515245u + 12345u;
            block = std::malloc(16 + (size >> 16) % 496);
            benchmark::DoNotOptimize(block);
        }
        for (void *block : blocks) std::free(block);
        longest = std::max(longest, pass.nsecsElapsed());
        if (each) each();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return double(longest) / 1e6;
}

void BM_WalkNow(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        leaveHeapAsALoadDoes();
        state.ResumeTiming();
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
        std::atomic<bool> done{false};
        QThreadPool::globalInstance()->start([&] {
            malloc_trim(0);
            done.store(true);
        });
        const double wait = longestAllocationWait(1500);
        while (!done.load()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.counters["longest_ui_wait_ms"] = wait;
#endif
    }
}

void BM_AppRelease(benchmark::State &state) {
    QObject target;
    for (auto _ : state) {
        state.PauseTiming();
        leaveHeapAsALoadDoes();
        state.ResumeTiming();
        const int before = korvella::heapReleasesStarted();
        korvella::releaseFreedHeapInBackground();
        QElapsedTimer sinceInput;
        sinceInput.start();
        const double duringInput = longestAllocationWait(2000, [&] {
            if (sinceInput.elapsed() < 16) return;
            sinceInput.restart();
            QEvent move(QEvent::MouseMove);
            QCoreApplication::sendEvent(&target, &move);
        });
        const bool startedDuringInput = korvella::heapReleasesStarted() != before;
        // The quiet wait, then the walk: measured from the moment it starts.
        while (korvella::heapReleasePending()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double afterQuiet = longestAllocationWait(1500);
        state.counters["longest_ui_wait_during_input_ms"] = duringInput;
        state.counters["started_during_input"] = startedDuringInput ? 1 : 0;
        state.counters["longest_ui_wait_when_quiet_ms"] = afterQuiet;
    }
}

BENCHMARK(BM_WalkNow)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppRelease)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    kept = {};
    benchmark::Shutdown();
    return 0;
}
