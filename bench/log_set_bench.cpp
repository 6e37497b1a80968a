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

#include "bench_watch.h"
#include "app/models/gamification/user_korvella.h"
#include "app/models/user/korvella_user.h"
#include "app/models/workout_plan/fake_workout_services.h"
#include "app/models/workout_plan/workout.h"
#include "app/models/workout_plan/workout_exercise.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "history_seed.h"
#include "platform/apple/live_activities.h"
#include "platform/device/shared_prefs.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "utilities/services/database/data_service.h"
#include "utilities/services/workout_plan/exercise_log_service.h"
#include "utilities/services/workout_plan/fake_health_kit.h"
#include "utilities/services/workout_plan/timer_service.h"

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

namespace {

constexpr int kSessions = 5000;
constexpr int kExercises = 40;

struct Shape {
    const char *name;
    int exercises;
    int sets;
    int dropSets;
};
const Shape kShapes[] = {{"5x3", 5, 3, 0}, {"20x6+2drops", 20, 6, 2}, {"40x10", 40, 10, 0}};

// The stores with the seeded history and the exercise log store over them.
struct History {
    History() {
        if (!dir.isValid() || !groups.isValid()) throw std::runtime_error("no temporary folder");
        stores = std::make_unique<korvella::test::AppRegistry>(dir.path());
        const auto seeded = bench::seedHistory(
            {.sessions = kSessions, .logsPerSession = 4, .setsPerLog = 5, .exercises = kExercises, .daysApart = 1},
            &catalogue);
        DataService &data = *stores->get<DataService>();
        test::awaitTask(data.saveWorkoutSessionsLocally(seeded.sessions));
        test::awaitTask(data.saveAdvancedExerciseLogsLocally(seeded.logs));

        user.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        user.user->korvella = UserKorvella::create();
        user.weeklyGoal = 3;
        user.firstDay = WeekDay::monday;
        logs = std::make_unique<ExerciseLogService>(data, catalogue, health, user);
        user.announceLocal();
        // The store reads the history on its worker: it is in once both flags are up.
        const bool loaded = test::settleEventLoop(
            [&] { return logs->workoutSessionsLoadedLocally() && logs->advancedExerciseLogsLoadedLocally(); }, 120000);
        if (!loaded || logs->advancedExerciseLogs()->size() != seeded.logs.size()) {
            throw std::runtime_error("the seeded history did not load");
        }
        liveActivities = std::make_unique<LiveActivities>(groups.path());
        liveActivities->init(QStringLiteral("group.bench"));
    }

    QTemporaryDir dir;
    QTemporaryDir groups;
    std::unique_ptr<korvella::test::AppRegistry> stores;
    test::FakeExerciseService catalogue;
    test::FakeHealthKit health;
    test::FakeUserService user;
    std::unique_ptr<ExerciseLogService> logs;
    std::unique_ptr<LiveActivities> liveActivities;
};

std::unique_ptr<History> theHistory;
History &history() {
    if (!theHistory) theHistory = std::make_unique<History>();
    return *theHistory;
}

std::shared_ptr<Workout> workoutOf(const Shape &shape, History &h) {
    const SetUnits units = SetUnits::of(UnitSystem::metric);
    const auto set = [&](double kilograms, int reps) {
        auto s = ExerciseStandardSet::create();
        s->updateSet(units, decimalNumberFormatter().format(kilograms), decimalNumberFormatter(), SetFieldType::weight);
        s->setReps(reps);
        return s;
    };
    std::vector<WorkoutItemPtr> items;
    for (int e = 0; e < shape.exercises; ++e) {
        auto exercise = WorkoutExercise::create(
            &h.catalogue,
            Json{{"exercise_id", "ex" + std::to_string(e % kExercises)}, {"exercise_counter_type", "reps_and_weight"}});
        std::vector<ExerciseStandardSetPtr> sets;
        for (int i = 0; i < shape.sets; ++i) {
            auto working = set(60 + i * 2.5, 8);
            for (int d = 0; d < shape.dropSets; ++d) working->dropSets.push_back(set(50 - d * 10, 6));
            sets.push_back(working);
        }
        exercise->setWorkingSets(sets);
        items.push_back(exercise);
    }
    auto workout = Workout::create(&h.catalogue, &h.user);
    workout->name = QString::fromLatin1(shape.name);
    workout->workoutId = QStringLiteral("bench-") + QString::fromLatin1(shape.name);
    workout->setWorkoutItems(items);
    return workout;
}

// A running session of one shape over the shared history.
struct Session {
    explicit Session(const Shape &shape) : h(history()) {
        WorkoutSessionCubit::Services s;
        s.userService = &h.user;
        s.dataService = h.stores->get<DataService>().get();
        s.watchService = &watch;
        s.exerciseService = &h.catalogue;
        s.exerciseLogService = h.logs.get();
        s.liveActivities = h.liveActivities.get();
        s.dataDir = h.dir.path();
        cubit = std::make_unique<WorkoutSessionCubit>(std::move(s), std::make_shared<TimerService>(),
                                                      std::make_shared<TimerService>());
        workout = workoutOf(shape, h);
        page = workoutOf(shape, h);
        KorvellaLogger::setSink([this](const LogEntry &entry) {
            if (entry.message == QLatin1String("Partial workout session saved successfully")) ++saved;
        });
        cubit->startWorkoutSession(workout, nullptr);
        ++requested;
        settle();
        sequence = workout->returnSequentialSets();
    }
    ~Session() {
        KorvellaLogger::setSink(nullptr);
        cubit.reset();
    }

    // Turns the event loop until every snapshot asked for has landed.
    void settle() {
        QElapsedTimer waited;
        waited.start();
        while (saved < requested && waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        if (saved < requested) throw std::runtime_error("a snapshot write did not land");
    }

    // The next set to log; when every set is logged, all are un-logged first.
    ExerciseStandardSetPtr nextSet() {
        if (next == sequence.size()) {
            for (const auto &set : sequence) {
                set->setLogged = false;
                set->recordsMap.reset();
                for (const auto &drop : set->dropSets) drop->setLogged = false;
            }
            cubit->saveAndUpdate();
            ++requested;
            settle();
            next = 0;
        }
        return sequence[next++];
    }

    RecordsMap recordCheck(const ExerciseStandardSet &set) {
        return h.logs->returnPersonalRecords(*workout, set, UnitSystem::metric, *set.workoutExercise);
    }
    void prefill() { h.logs->updateWorkoutWithMostRecentValues(UnitSystem::metric, *page); }

    // One tap on a set's log button.
    void tap(const ExerciseStandardSetPtr &set) {
        set->timeStamp = StoredDateTime(QDateTime::currentDateTime());
        set->setLogged = true;
        set->recordsMap = std::make_shared<RecordsMap>(recordCheck(*set));
        prefill();
        cubit->saveAndUpdate(*set->workoutExercise);
        ++requested;
    }

    History &h;
    bench::BenchWatch watch;
    std::unique_ptr<WorkoutSessionCubit> cubit;
    std::shared_ptr<Workout> workout;
    std::shared_ptr<Workout> page;
    std::vector<ExerciseStandardSetPtr> sequence;
    std::size_t next = 0;
    int saved = 0;
    int requested = 0;
};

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
    QCoreApplication app(argc, argv);
    // The session's and the store's console lines would dominate the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("korvella.*.debug=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    theSession.reset();
    theHistory.reset();
    benchmark::Shutdown();
    return 0;
}
