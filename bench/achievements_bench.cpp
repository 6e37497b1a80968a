// The achievements page's state holder over the app's registry on a
// temporary folder, with a local user and 5,000 sessions (a complete local
// history):
//
// - LoadData: one notification of the gamification service, which rebuilds
//   the state: the shown badges over the 5,000 sessions, the backfill
//   candidates (none left after the first load) and the state's comparison.
//   It runs on every notification of either service, about six times per
//   finished workout. Goal: under 2 ms per call.

#include "quiet_bench_main.h"
#include "history_seed.h"
#include "core/blocking_wait.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "features/achievements/cubit/achievements_cubit.h"
#include "services/gamification/gamification_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "support/app_registry.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace korvella;
using namespace std::chrono_literals;

namespace {

struct World {
    World() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        stores = std::make_unique<test::AppRegistry>(dir.path());
        users = stores->get<UserService>();
        blockingWait(users->createLocalUser(QStringLiteral("Ada")), 60s);
        gamification = stores->get<GamificationService>();
        logs = stores->get<ExerciseLogService>();
        QElapsedTimer waited;
        waited.start();
        while (!logs->workoutSessionsLoadedLocally() && waited.elapsed() < 10000) QCoreApplication::processEvents();
        if (!logs->workoutSessionsLoadedLocally()) throw std::runtime_error("the local sessions did not load");
        bench::HistoryShape shape;
        shape.sessions = 5000;
        shape.logsPerSession = 0;
        shape.daysApart = 1;
        auto history = bench::seedHistory(shape).sessions;
        for (const auto &s : history) {
            s->workoutPlanId = QStringLiteral("plan");
            if (s->startTime) s->endTime = s->startTime->addSecs(3600);
            s->workoutDuration = 3600;
        }
        logs->setWorkoutSessions(std::move(history));
        auto &record = *users->currentUser()->korvella;
        record.totalXp = 120000;
        record.currentStreak = 12;
        AchievementsCubit::Services s;
        s.gamification = [this]() -> GamificationServiceProtocol * { return gamification.get(); };
        s.exerciseLogs = [this]() -> ExerciseLogServiceProtocol * { return logs.get(); };
        s.users = users.get();
        cubit = std::make_unique<AchievementsCubit>(s);
    }

    QTemporaryDir dir;
    std::unique_ptr<test::AppRegistry> stores;
    std::shared_ptr<UserService> users;
    std::shared_ptr<GamificationService> gamification;
    std::shared_ptr<ExerciseLogService> logs;
    std::unique_ptr<AchievementsCubit> cubit;
};

World *worldPtr = nullptr;
World &world() {
    if (!worldPtr) worldPtr = new World();
    return *worldPtr;
}

void LoadData(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) {
        Q_EMIT w.gamification->changed(QString());
        benchmark::DoNotOptimize(w.cubit->state().unlockedBadgeIds.size());
    }
    state.counters["sessions"] = double(w.logs->workoutSessions()->size());
    state.counters["shownBadges"] = double(w.cubit->state().unlockedBadgeIds.size());
}
BENCHMARK(LoadData)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
    return bench::runQuietBenchmarks(argc, argv, [] {
        delete worldPtr;
        worldPtr = nullptr;
    });
}
