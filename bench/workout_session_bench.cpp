// The running session's save after every logged set: saveAndUpdate on a
// workout of 20 exercises with 6 working sets each, every working set with
// two drop sets (360 sets), over the embedded stores and the real Live
// Activity layer, with a recording watch link:
//
// - SaveAndUpdate: one call until its snapshot has landed in the local
//   store (the snapshot text, the write, the watch context and the Live
//   Activity values and update), with every item reported changed.
// - SnapshotMap, LiveActivityMap, WatchMap: each map alone.
//
// The goal for logging one set is under 2 ms with 5,000 sessions of history:
// this call plus the record check and prefill (exercise_log_bench's
// LogOneSet/5000).

#include "bench_watch.h"
#include "quiet_bench_main.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "platform/apple/live_activities.h"
#include "platform/device/shared_prefs.h"
#include "support/app_registry.h"
#include "services/database/data_service.h"
#include "services/workout_plan/timer_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

using namespace korvella;

namespace {

struct World {
    World() {
        if (!dir.isValid() || !groups.isValid()) throw std::runtime_error("no temporary folder");
        stores = std::make_unique<korvella::test::AppRegistry>(dir.path());
        user.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        liveActivities = std::make_unique<LiveActivities>(groups.path());
        liveActivities->init(QStringLiteral("group.bench"));

        WorkoutSessionCubit::Services s;
        s.userService = &user;
        s.dataService = stores->get<DataService>().get();
        s.watchService = &watch;
        s.exerciseService = &catalogue;
        s.liveActivities = liveActivities.get();
        s.dataDir = dir.path();
        cubit = std::make_unique<WorkoutSessionCubit>(std::move(s), std::make_shared<TimerService>(),
                                                      std::make_shared<TimerService>());

        // 20 exercises of 6 working sets, each with two drop sets.
        const SetUnits units = SetUnits::of(UnitSystem::metric);
        const auto set = [&](double kilograms, int reps) {
            auto s = ExerciseStandardSet::create();
            s->updateSet(units, decimalNumberFormatter().format(kilograms), decimalNumberFormatter(),
                         SetFieldType::weight);
            s->setReps(reps);
            return s;
        };
        std::vector<WorkoutItemPtr> items;
        for (int e = 0; e < 20; ++e) {
            auto exercise = WorkoutExercise::create(
                &catalogue, Json{{"exercise_id", "ex" + std::to_string(e)}, {"exercise_counter_type", "reps_and_weight"}});
            std::vector<ExerciseStandardSetPtr> sets;
            for (int i = 0; i < 6; ++i) {
                auto working = set(60 + i * 2.5, 8);
                working->dropSets = {set(50, 6), set(40, 6)};
                sets.push_back(working);
            }
            exercise->setWorkingSets(sets);
            items.push_back(exercise);
        }
        workout = Workout::create(&catalogue, &user);
        workout->name = QStringLiteral("Bench workout");
        workout->workoutId = QStringLiteral("bench-workout");
        workout->setWorkoutItems(items);
        KorvellaLogger::setSink([this](const LogEntry &entry) {
            if (entry.message == QLatin1String("Partial workout session saved successfully")) ++saved;
        });
        cubit->startWorkoutSession(workout, nullptr);
        // Half of the sets logged, as in the middle of the workout.
        const auto sequence = workout->returnSequentialSets();
        for (std::size_t i = 0; i < sequence.size() / 2; ++i) sequence[i]->setLogged = true;

        settle();
    }
    ~World() { KorvellaLogger::setSink(nullptr); }

    // Turns the event loop until every snapshot write asked for has landed.
    void settle() {
        for (int turns = 0; turns < 100000 && saved < wanted(); ++turns) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        if (saved < wanted()) throw std::runtime_error("a snapshot write did not land");
    }
    int wanted() const { return requested; }

    void saveAndUpdate() {
        cubit->saveAndUpdate();
        ++requested;
        settle();
    }

    QTemporaryDir dir;
    QTemporaryDir groups;
    std::unique_ptr<korvella::test::AppRegistry> stores;
    test::FakeExerciseService catalogue;
    test::FakeUserService user;
    bench::BenchWatch watch;
    std::unique_ptr<LiveActivities> liveActivities;
    std::unique_ptr<WorkoutSessionCubit> cubit;
    std::shared_ptr<Workout> workout;
    int saved = 0;
    int requested = 1;  // the start's own save
};

std::unique_ptr<World> theWorld;
World &world() {
    if (!theWorld) theWorld = std::make_unique<World>();
    return *theWorld;
}

void BM_SaveAndUpdate(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) w.saveAndUpdate();
    state.counters["sets"] = double(w.workout->returnSequentialSets().size());
    state.counters["snapshot_bytes"] = double(w.cubit->dictionaryObject().dump().size());
}

void BM_SnapshotMap(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) benchmark::DoNotOptimize(w.cubit->dictionaryObject());
}

void BM_LiveActivityMap(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) benchmark::DoNotOptimize(w.cubit->liveActivityObject());
}

void BM_WatchMap(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) benchmark::DoNotOptimize(w.cubit->watchObject());
}

}  // namespace

BENCHMARK(BM_SaveAndUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveActivityMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WatchMap)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    return ::bench::runQuietBenchmarks(argc, argv, [] {
        theWorld.reset();
    });
}
