// The history screens over a seeded history of 5,000 or 20,000 sessions (4
// logs each, one session a day back from 2024-03-01), loaded through the
// embedded stores:
//
// - HistoryLoad: one load of the history tab as a store notification runs
//   it: the store's list sorted newest first in place, the streak numbers,
//   the per-day counts and the session list model brought in line.
// - HistoryNotify: a store notification that changed no session (as the
//   store sends for a log, a streak or a flag): the list already in order.
// - HistoryFirstLoad: the holder made as the tab opens, into an empty list
//   model (its cards are made only when the list asks for them).
// - HeatMapDays: the heat map's day counts as the tab hands them to it, for
//   the weeks the phone's width draws and for every day.
// - CalendarWindow: one change of the shown month: the three-month window
//   read from the store and the 42 month cells with their band ends.

#include "support/app_registry.h"
#include "core/clock.h"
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

#include <map>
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
    explicit World(int sessions) {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        stores = std::make_unique<test::AppRegistry>(dir.path());
        const auto history = bench::seedHistory({.sessions = sessions, .logsPerSession = 4, .setsPerLog = 4,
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

std::map<int, std::unique_ptr<World>> worlds;

World &world(int sessions) {
    auto &w = worlds[sessions];
    if (!w) w = std::make_unique<World>(sessions);
    return *w;
}

void BM_HistoryLoad(benchmark::State &state) {
    World &w = world(int(state.range(0)));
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
    World &w = world(int(state.range(0)));
    WorkoutHistoryCubit cubit(w.alert, *w.store, w.user, w.generator, w.running, w.navigator);
    for (auto _ : state) Q_EMIT w.store->changed(QString());
    state.counters["sessions"] = double(cubit.sessions()->count());
}

void BM_HistoryFirstLoad(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    for (auto _ : state) {
        WorkoutHistoryCubit cubit(w.alert, *w.store, w.user, w.generator, w.running, w.navigator);
        benchmark::DoNotOptimize(cubit.sessions()->count());
        state.PauseTiming();
        cubit.close();
        state.ResumeTiming();
    }
}

// The day after the seeded history's newest session.
class DayAfterTheHistory : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 3, 2), QTime(9, 0)); }
};

void BM_HeatMapDays(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    DayAfterTheHistory clock;
    setAppClock(&clock);
    WorkoutHistoryCubit cubit(w.alert, *w.store, w.user, w.generator, w.running, w.navigator);
    // 19: the columns of the phone's width; 3,000: every day of the history
    // (what the tab handed the heat map before it told its columns).
    cubit.setHeatMapWeeks(int(state.range(1)));
    qsizetype days = 0;
    for (auto _ : state) {
        const QVariantMap values = cubit.dayValues();
        days = values.size();
        benchmark::DoNotOptimize(values);
    }
    state.counters["days"] = double(days);
    setAppClock(nullptr);
}

void BM_CalendarWindow(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    WorkoutHistoryCalendarCubit cubit(*w.store, w.generator, w.user, w.running, w.alert, w.navigator,
                                      {.haptics = &w.haptics});
    const QDateTime months[] = {QDateTime(QDate(2023, 6, 10), QTime(0, 0)), QDateTime(QDate(2023, 7, 10), QTime(0, 0))};
    int i = 0;
    for (auto _ : state) cubit.onPageChange(months[i++ % 2]);
    state.counters["window"] = double(cubit.state().threeMonthWorkoutSessions.size());
}

}  // namespace

BENCHMARK(BM_HistoryLoad)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryNotify)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryFirstLoad)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeatMapDays)
    ->Args({5000, 19})
    ->Args({5000, 3000})
    ->Args({20000, 19})
    ->Args({20000, 3000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalendarWindow)->Arg(5000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    worlds.clear();
    benchmark::Shutdown();
    return 0;
}
