// The Workout tab's holder and the workout list's holder:
//
// - LogSetAction: WorkoutPageCubit::logSetAction on a running workout of 20
//   exercises x 6 working sets with two drop sets each, over a history of
//   5,000 sessions and 20,000 exercise logs loaded through the embedded
//   stores, from the call to the emitted state (the record check against the
//   history, the rest rule, the keyboard and the new state). The session's
//   saveAndUpdate is called within logSetAction, so its part on the UI
//   thread (the snapshot's and the watch's texts) is inside the figure; its
//   write is not: between calls, untimed, the event loop turns until the
//   snapshot has landed. workout_session_bench times that save alone.
// - ListRefresh: WorkoutListCubit::refresh with its row model for a workout
//   of 30 items (the rows' keys change on every refresh).

#include "log_set_world.h"
#include "quiet_bench_main.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/workout/cubit/workout_list_cubit.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"
#include "support/null_workout_plan_service.h"
#include "platform/apple/haptics.h"

#include <benchmark/benchmark.h>

#include <QLoggingCategory>

using namespace korvella;
using namespace log_set_world;

namespace {

const Shape kLogShape{"20x6+2drops", 20, 6, 2};

// The store the list reads: one plan whose current workout has 30 items.
class OnePlanStore : public test::NullWorkoutPlanService {
public:
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    std::shared_ptr<WorkoutPlan> plan;
};

void BM_LogSetAction(benchmark::State &state) {
    Session s(kLogShape);
    RecordingHaptics haptics;
    std::unique_ptr<WorkoutPageCubit> pageCubit;
    WorkoutPageCubit::Services services;
    services.haptics = &haptics;
    services.exerciseLogService = s.h.logs.get();
    services.session = s.cubit.get();
    services.unitSystem = [] { return UnitSystem::metric; };
    pageCubit = std::make_unique<WorkoutPageCubit>(std::move(services));
    for (auto _ : state) {
        state.PauseTiming();
        const ExerciseStandardSetPtr set = s.nextSet();
        const int before = pageCubit->forceLoadCount();
        state.ResumeTiming();
        pageCubit->logSetAction(set);
        if (pageCubit->forceLoadCount() != before + 1) throw std::runtime_error("no state after the call");
        state.PauseTiming();
        ++s.requested;
        s.settle();
        state.ResumeTiming();
    }
    state.counters["logs"] = double(s.h.logs->advancedExerciseLogs()->size());
}
BENCHMARK(BM_LogSetAction)->Unit(benchmark::kMicrosecond);

void BM_ListRefresh(benchmark::State &state) {
    History &h = history();
    OnePlanStore store;
    auto plan = WorkoutPlan::create(&h.catalogue, &h.user, Json(), QStringLiteral("bench-plan"));
    plan->planType = WorkoutPlanType::dynamic;
    plan->dynamicWorkout = workoutOf(Shape{"30x4", 30, 4, 0}, h);
    store.plan = plan;
    WorkoutListCubit list(WorkoutViewMode::inactive, plan->dynamicWorkout, plan, nullptr, false,
                          WorkoutListCubit::Sources{.store = store});
    for (auto _ : state) list.refresh();
    state.counters["rows"] = double(list.items()->rowCount());
}
BENCHMARK(BM_ListRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
    return ::bench::runQuietBenchmarks(argc, argv, [] {
        theHistory.reset();
    });
}
