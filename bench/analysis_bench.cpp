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

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "history_seed.h"
#include "core/random_source.h"
#include "services/data_analysis/data_analysis_service.h"
#include "services/database/data_service.h"
#include "support/empty_nutrition_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/fake_health_kit.h"
#include "support/app_registry.h"
#include "support/fake_workout_generator.h"
#include "support/null_workout_plan_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>

using namespace korvella;

namespace {

class RebuildingGenerator : public test::NoGeneratorFake {
public:
    explicit RebuildingGenerator(ExerciseLogServiceProtocol &logs) : logs_(logs) {}
    std::shared_ptr<Workout> createMockWorkoutFromSession(const WorkoutSessionItem &session) override {
        auto workout = Workout::create(nullptr, nullptr);
        std::vector<WorkoutItemPtr> items;
        if (session.sessionId) {
            for (const auto &log : logs_.logsOfSession(*session.sessionId)) {
                if (log && log->workoutItem) items.push_back(log->workoutItem->copyKeepingIdentity());
            }
        }
        workout->setWorkoutItems(std::move(items));
        return workout;
    }

private:
    ExerciseLogServiceProtocol &logs_;
};

struct World {
    explicit World(int sessions) {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        stores = std::make_unique<test::AppRegistry>(dir.path());
        const auto history = bench::seedHistory({.sessions = sessions, .logsPerSession = 8, .setsPerLog = 3,
                                                 .exercises = 20, .daysApart = sessions <= 1000 ? 2 : 1},
                                                &catalogue);
        user.user = KorvellaUser::create(Json(), std::nullopt);
        user.user->korvella = UserKorvella::create();
        store = std::make_unique<ExerciseLogService>(*stores->get<DataService>(), catalogue, health, user);
        store->setWorkoutSessions(history.sessions);
        store->setAdvancedExerciseLogs(history.logs);
        plans.plan = std::make_shared<WorkoutPlan>(nullptr, nullptr);
        analysis = std::make_unique<DataAnalysisService>(*store, nutrition, user, plans, clock, random);
        now = QDateTime(QDate(2024, 3, 1), QTime(20, 0));
    }
    DataAnalysisServiceProtocol::SessionList sessionsOf(const ChartRange &range) const {
        const ChartDateRange r = range.resolve(now);
        DataAnalysisServiceProtocol::SessionList in;
        for (const auto &s : *analysis->workoutSessions()) {
            if (s->startTime && r.contains(*s->startTime)) in.push_back(s);
        }
        return in;
    }

    class PlanStore : public test::NullWorkoutPlanService {
    public:
        std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
        std::shared_ptr<WorkoutPlan> plan;
    };

    QTemporaryDir dir;
    std::unique_ptr<test::AppRegistry> stores;
    test::FakeExerciseService catalogue;
    test::FakeHealthKit health;
    test::FakeUserService user;
    std::unique_ptr<ExerciseLogService> store;
    test::EmptyNutritionService nutrition;
    PlanStore plans;
    SystemClock clock;
    SeededRandom random{7};
    std::unique_ptr<DataAnalysisService> analysis;
    std::unique_ptr<RebuildingGenerator> generator = nullptr;
    QDateTime now;
};

std::map<int, std::unique_ptr<World>> worlds;

World &world(int sessions) {
    auto &w = worlds[sessions];
    if (!w) {
        w = std::make_unique<World>(sessions);
        w->generator = std::make_unique<RebuildingGenerator>(*w->store);
    }
    return *w;
}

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
