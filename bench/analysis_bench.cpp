// The data analysis service over seeded histories of 1,000 and 5,000
// sessions of 8 logs (3 sets each, 20 exercises), one session every two days
// (1,000) or every day (5,000) back from 2024-03-01:
//
// - Statistics/Equipment/Muscles, Week and Year: one computation over the
//   sessions of the range, cold (the caches emptied by an exercise-log
//   notification before each run, outside the timing) and cached.
// - Notification: one exercise-log notification: the store's list sorted
//   newest first in place, the caches emptied, the charts ordered.
// - SessionLogs, Scan and Index: the logs of every session, by a walk of all
//   logs per session (what rebuilding a session's workout did) and from the
//   store's index.
//
// The workouts are rebuilt as the generator does (copies of the session's
// logged items, from the store's index).

#include "analysis_world.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace korvella;

namespace {

using bench::World;
using bench::world;
using bench::worlds;

enum class Kind { statistics, equipment, muscles };

void runComputation(benchmark::State &state, Kind kind, ChartRangePreset preset, bool cached) {
    World &w = world(int(state.range(0)));
    const ChartRange range(preset);
    const auto sessions = w.sessionsOf(range);
    const QString key = range.cacheKey(w.now);
    const auto compute = [&] {
        switch (kind) {
        case Kind::statistics:
            benchmark::DoNotOptimize(w.analysis->calculateWorkoutStatistics(key, w.user.user, sessions, *w.generator));
            break;
        case Kind::equipment: benchmark::DoNotOptimize(w.analysis->equipmentDistribution(key, *w.generator, sessions)); break;
        case Kind::muscles: benchmark::DoNotOptimize(w.analysis->muscleDistribution(key, *w.generator, sessions)); break;
        }
    };
    if (cached) compute();
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            Q_EMIT w.store->changed(QString());
            state.ResumeTiming();
        }
        compute();
    }
    state.counters["sessions"] = double(sessions.size());
}

void BM_StatisticsWeek(benchmark::State &s) { runComputation(s, Kind::statistics, ChartRangePreset::week, false); }
void BM_StatisticsYear(benchmark::State &s) { runComputation(s, Kind::statistics, ChartRangePreset::year, false); }
void BM_StatisticsYearCached(benchmark::State &s) { runComputation(s, Kind::statistics, ChartRangePreset::year, true); }
void BM_EquipmentWeek(benchmark::State &s) { runComputation(s, Kind::equipment, ChartRangePreset::week, false); }
void BM_EquipmentYear(benchmark::State &s) { runComputation(s, Kind::equipment, ChartRangePreset::year, false); }
void BM_EquipmentYearCached(benchmark::State &s) { runComputation(s, Kind::equipment, ChartRangePreset::year, true); }
void BM_MusclesWeek(benchmark::State &s) { runComputation(s, Kind::muscles, ChartRangePreset::week, false); }
void BM_MusclesYear(benchmark::State &s) { runComputation(s, Kind::muscles, ChartRangePreset::year, false); }
void BM_MusclesYearCached(benchmark::State &s) { runComputation(s, Kind::muscles, ChartRangePreset::year, true); }

void BM_Notification(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    for (auto _ : state) Q_EMIT w.store->changed(QString());
}

void BM_SessionLogsScan(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    for (auto _ : state) {
        for (const auto &s : *w.store->workoutSessions()) {
            benchmark::DoNotOptimize(w.store->ExerciseLogServiceProtocol::logsOfSession(*s->sessionId));
        }
    }
}

void BM_SessionLogsIndex(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    for (auto _ : state) {
        for (const auto &s : *w.store->workoutSessions()) benchmark::DoNotOptimize(w.store->logsOfSession(*s->sessionId));
    }
}

}  // namespace

BENCHMARK(BM_StatisticsWeek)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsYear)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsYearCached)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EquipmentWeek)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EquipmentYear)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EquipmentYearCached)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MusclesWeek)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusclesYear)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusclesYearCached)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Notification)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionLogsScan)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionLogsIndex)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    worlds.clear();
    benchmark::Shutdown();
    return 0;
}
