// Cold start to the first page: `korvella-desktop --screenshot` run as a
// separate process, from its start until it has written the frame of the
// first route's page once the window has settled (no new frame for 250 ms,
// which each run includes) and exited, on an empty data folder (made afresh for each run) and on one
// seeded with 5,000 sessions of 4 exercise logs each (the storage
// benchmark's records, written once through the storage gateway; the number
// follows KORVELLA_BENCH_SESSIONS), and on one holding a local user with a
// plan of the registered generator, whose first page is the home page.
//
// Each run is one process start: wall-clock time (real_time) is the figure.

#include "history_seed.h"
#include "app/models/workout_plan/logs/advanced_exercise_log_item.h"
#include "app/models/workout_plan/logs/workout_session_item.h"
#include "platform/device/shared_prefs.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "support/seed_local_user.h"
#include "utilities/services/database/data_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>

using namespace korvella;

namespace {

const QString kProgram = QStringLiteral(KORVELLA_DESKTOP_PROGRAM);

int sessionCount() {
    const char *v = std::getenv("KORVELLA_BENCH_SESSIONS");
    return v ? std::atoi(v) : 5000;
}

// Writes the sessions and their logs into the local store of `dataDir`.
void seed(const QString &dataDir, int sessions) {
    QDir().mkpath(dataDir);
    const bench::SeededHistory history = bench::seedHistory({.sessions = sessions, .logsPerSession = 4, .setsPerLog = 4});
    korvella::test::AppRegistry registry(dataDir);
    if (!test::awaitTask(registry.get<DataService>()->saveWorkoutSessionsLocally(history.sessions)).ok() ||
        !test::awaitTask(registry.get<DataService>()->saveAdvancedExerciseLogsLocally(history.logs)).ok()) {
        throw std::runtime_error("seeding failed");
    }
}

// A local user and a saved plan of the registered generator in `dataDir`:
// the guard lets the user through to the home page.
void seedLocalUserWithPlan(const QString &dataDir) {
    QDir().mkpath(dataDir);
    korvella::test::AppRegistry registry(dataDir);
    if (!test::seedLocalUserWithGeneratedPlan(registry.locator)) throw std::runtime_error("seeding the local user failed");
}

// One cold start to the first page; false when the program failed.
bool startOnce(const QString &dataDir, const QString &shot, const QString &groups) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVELLA_APP_GROUPS_DIR"), groups);
    process.setProcessEnvironment(env);
    process.start(kProgram, {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--screenshot"), shot});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_ColdStartEmptyDataDir(benchmark::State &state) {
    QTemporaryDir dir;
    int run = 0;
    for (auto _ : state) {
        const QString dataDir = dir.filePath(QStringLiteral("data%1").arg(run++));
        if (!startOnce(dataDir, dir.filePath(QStringLiteral("shot.png")), dir.filePath(QStringLiteral("groups")))) {
            state.SkipWithError("korvella-desktop failed");
            break;
        }
    }
}

void BM_ColdStartSeededDataDir(benchmark::State &state) {
    QTemporaryDir dir;
    const QString dataDir = dir.filePath(QStringLiteral("data"));
    const int sessions = sessionCount();
    seed(dataDir, sessions);
    state.counters["sessions"] = sessions;
    for (auto _ : state) {
        if (!startOnce(dataDir, dir.filePath(QStringLiteral("shot.png")), dir.filePath(QStringLiteral("groups")))) {
            state.SkipWithError("korvella-desktop failed");
            break;
        }
    }
}

void BM_ColdStartHomePage(benchmark::State &state) {
    QTemporaryDir dir;
    const QString dataDir = dir.filePath(QStringLiteral("data"));
    seedLocalUserWithPlan(dataDir);
    for (auto _ : state) {
        if (!startOnce(dataDir, dir.filePath(QStringLiteral("shot.png")), dir.filePath(QStringLiteral("groups")))) {
            state.SkipWithError("korvella-desktop failed");
            break;
        }
    }
}

}  // namespace

BENCHMARK(BM_ColdStartEmptyDataDir)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ColdStartSeededDataDir)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ColdStartHomePage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
