// The history screens over a seeded history of 5,000 sessions (4 logs each,
// one session a day back from 2024-03-01), loaded through the embedded
// stores:
//
// - HistoryLoad: one load of the history tab as a store notification runs
//   it: the store's list sorted newest first in place, the streak numbers,
//   the per-day counts and the session list model brought in line.
// - HistoryNotify: a store notification that changed no session (as the
//   store sends for a log, a streak or a flag): the list already in order.
// - HistoryFirstLoad: the same into an empty list model, which makes one
//   card per session (the generator here returns an empty workout, so the
//   cards' own cost is their texts, not the rebuilding of workouts).
// - CalendarWindow: one change of the shown month: the three-month window
//   read from the store and the 42 month cells with their band ends.

#include "support/app_registry.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/workout_history/cubit/workout_history_calendar_cubit.h"
#include "features/workout_history/cubit/workout_history_cubit.h"
#include "features/workout_history/cubit/workout_history_navigator.h"
#include "features/workout_history/cubit/workout_session_running_protocol.h"
#include "history_seed.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "services/database/data_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/fake_health_kit.h"
#include "support/fake_workout_generator.h"
#include "platform/apple/haptics.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

using namespace korvella;

namespace {

class EmptyGenerator : public test::NoGeneratorFake {
public:
    explicit EmptyGenerator(UserServiceProtocol &user) : user_(user) {}
    std::shared_ptr<Workout> createMockWorkoutFromSession(const WorkoutSessionItem &session) override {
        auto workout = Workout::create(nullptr, &user_);
        workout->name = session.workoutName;
        workout->isPastWorkout = true;
        return workout;
    }

private:
    UserServiceProtocol &user_;
};

class NoNavigation : public WorkoutHistoryNavigatorProtocol {
public:
    QCoro::Task<void> openSummary(std::shared_ptr<WorkoutSessionItem>, std::shared_ptr<Workout>, bool) override {
        co_return;
    }
    void openRecentWorkoutOptions(std::shared_ptr<WorkoutSessionItem>) override {}
    void openAddPastWorkoutOptions() override {}
    void openCalendar() override {}
    void openWeeklyTargetOptions(int, std::function<void(int)>) override {}
    void closeSheet() override {}
};

struct NotRunning : WorkoutSessionRunningProtocol {
    bool isWorkoutSessionActive() const override { return false; }
};

struct World {
    World() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        stores = std::make_unique<test::AppRegistry>(dir.path());
        const auto history = bench::seedHistory({.sessions = 5000, .logsPerSession = 4, .setsPerLog = 4,
                                                 .exercises = 20, .daysApart = 1},
                                                &catalogue);
        DataService &data = *stores->get<DataService>();
        test::awaitTask(data.saveWorkoutSessionsLocally(history.sessions));
        test::awaitTask(data.saveAdvancedExerciseLogsLocally(history.logs));
        user.user = KorvellaUser::create(Json(), std::nullopt);
        user.user->korvella = UserKorvella::create();
        user.weeklyGoal = 3;
        user.firstDay = WeekDay::monday;
        store = std::make_unique<ExerciseLogService>(data, catalogue, health, user);
        user.localLoaded = true;
        user.announce(QStringLiteral("userDataLoadedFromLocal"));
        // The store reads the history on its worker: it is in once both flags are up.
        const bool loaded = test::settleEventLoop(
            [&] { return store->workoutSessionsLoadedLocally() && store->advancedExerciseLogsLoadedLocally(); }, 120000);
        if (!loaded || store->workoutSessions()->size() != history.sessions.size()) {
            throw std::runtime_error("the seeded history did not load");
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<test::AppRegistry> stores;
    test::FakeExerciseService catalogue;
    test::FakeHealthKit health;
    test::FakeUserService user;
    std::unique_ptr<ExerciseLogService> store;
    EmptyGenerator generator{user};
    NoNavigation navigator;
    NotRunning running;
    AlertCubit alert;
    RecordingHaptics haptics;
};

std::unique_ptr<World> theWorld;

World &world() {
    if (!theWorld) theWorld = std::make_unique<World>();
    return *theWorld;
}

void BM_HistoryLoad(benchmark::State &state) {
    World &w = world();
    WorkoutHistoryCubit cubit(w.alert, *w.store, w.user, w.generator, w.running, w.navigator);
    for (auto _ : state) {
        // Each round starts from the store's order shuffled by a reversal.
        state.PauseTiming();
        std::reverse(w.store->workoutSessions()->begin(), w.store->workoutSessions()->end());
        state.ResumeTiming();
        Q_EMIT w.store->changed(QString());
    }
    state.counters["sessions"] = double(cubit.sessions()->count());
    state.counters["days"] = double(cubit.dayCounts().size());
}

void BM_HistoryNotify(benchmark::State &state) {
    World &w = world();
    WorkoutHistoryCubit cubit(w.alert, *w.store, w.user, w.generator, w.running, w.navigator);
    for (auto _ : state) Q_EMIT w.store->changed(QString());
    state.counters["sessions"] = double(cubit.sessions()->count());
}

void BM_HistoryFirstLoad(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) {
        WorkoutHistoryCubit cubit(w.alert, *w.store, w.user, w.generator, w.running, w.navigator);
        benchmark::DoNotOptimize(cubit.sessions()->count());
        state.PauseTiming();
        cubit.close();
        state.ResumeTiming();
    }
}

void BM_CalendarWindow(benchmark::State &state) {
    World &w = world();
    WorkoutHistoryCalendarCubit cubit(*w.store, w.generator, w.user, w.running, w.alert, w.navigator,
                                      {.haptics = &w.haptics});
    const QDateTime months[] = {QDateTime(QDate(2023, 6, 10), QTime(0, 0)), QDateTime(QDate(2023, 7, 10), QTime(0, 0))};
    int i = 0;
    for (auto _ : state) cubit.onPageChange(months[i++ % 2]);
    state.counters["window"] = double(cubit.state().threeMonthWorkoutSessions.size());
}

}  // namespace

BENCHMARK(BM_HistoryLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryNotify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryFirstLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarWindow)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    theWorld.reset();
    benchmark::Shutdown();
    return 0;
}
