// Logging one set during a workout, over a history of 5,000 sessions and
// their 20,000 exercise logs (4 logs of 5 sets each, 40 exercises, one
// session a day) loaded through the embedded stores, for three running
// workouts: 5 exercises x 3 sets, 20 x 6 sets with two drop sets each, and
// 40 x 10 sets.
//
// One tap, as the set entry page runs it: the set is stamped and logged, the
// personal-record check runs against the history, the page's workout of the
// same shape is prefilled from the history, and the session holder saves and
// updates (snapshot, watch context, Live Activity values). The watch counts
// as paired and keeps the context's text as the watch link does; the Live
// Activity layer is the real one.
//
// - Tap/N: the time the tap holds the UI thread (what runs before the call
//   returns), as the thread's own CPU time, which other programs on a busy
//   machine do not inflate; "wall_us" is the same tap's wall time. Between
//   taps the event loop turns, untimed, until the tap's snapshot has landed.
// - TapUntilDurable/N: from the tap until its snapshot is in the store, the
//   event loop turning meanwhile.
// - RecordCheck/N, Prefill/N: those two steps alone.
//
// The goals: under 2 ms for Tap with 5,000 sessions, and every logged set
// durable within 50 ms of its tap.

#include "log_set_world.h"
#include "quiet_bench_main.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "history_seed.h"
#include "platform/apple/live_activities.h"
#include "platform/device/shared_prefs.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "services/database/data_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/fake_health_kit.h"
#include "services/workout_plan/timer_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>

using namespace korvella;

using namespace log_set_world;

namespace {

const Shape kShapes[] = {{"5x3", 5, 3, 0}, {"20x6+2drops", 20, 6, 2}, {"40x10", 40, 10, 0}};

// One session at a time: the shapes share the snapshot document.
std::unique_ptr<Session> theSession;
int sessionShape = -1;
Session &session(int shape) {
    if (sessionShape != shape) {
        theSession.reset();
        theSession = std::make_unique<Session>(kShapes[shape]);
        sessionShape = shape;
    }
    return *theSession;
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void label(benchmark::State &state, Session &s) {
    state.SetLabel(kShapes[state.range(0)].name);
    state.counters["sets"] = double(s.sequence.size());
}

void BM_Tap(benchmark::State &state) {
    Session &s = session(int(state.range(0)));
    double wall = 0;
    for (auto _ : state) {
        auto set = s.nextSet();
        QElapsedTimer clock;
        clock.start();
        const double cpu = threadCpuSeconds();
        s.tap(set);
        state.SetIterationTime(threadCpuSeconds() - cpu);
        wall += double(clock.nsecsElapsed()) * 1e-3;
        s.settle();
    }
    label(state, s);
    state.counters["wall_us"] = benchmark::Counter(wall, benchmark::Counter::kAvgIterations);
}

void BM_TapUntilDurable(benchmark::State &state) {
    Session &s = session(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto set = s.nextSet();
        state.ResumeTiming();
        s.tap(set);
        s.settle();
    }
    label(state, s);
}

void BM_RecordCheck(benchmark::State &state) {
    Session &s = session(int(state.range(0)));
    const auto set = s.sequence[s.sequence.size() / 2];
    set->timeStamp = StoredDateTime(QDateTime::currentDateTime());
    for (auto _ : state) benchmark::DoNotOptimize(s.recordCheck(*set));
    label(state, s);
}

void BM_Prefill(benchmark::State &state) {
    Session &s = session(int(state.range(0)));
    for (auto _ : state) s.prefill();
    label(state, s);
}

}  // namespace

BENCHMARK(BM_Tap)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapUntilDurable)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordCheck)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Prefill)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    return ::bench::runQuietBenchmarks(argc, argv, [] {
        theSession.reset();
        theHistory.reset();
    });
}
