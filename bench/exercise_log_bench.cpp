// The exercise log store over seeded histories of 1,000 and 5,000 sessions
// (8 logs of 5 logged sets each, 40 exercises, one session a day), loaded
// through the embedded stores:
//
// - LogOneSet: what logging one set costs, the personal-record check of the
//   set plus the prefill of a 10-exercise workout, with the store's exercise
//   index in place (it stays so while the logs do not change, as during a
//   workout). The goal with 5,000 sessions is under 2 ms.
// - LogOneSetAfterLogsChanged: the same right after the log list was
//   replaced by one with the same logs (a load that merged nothing).
// - LogOneSetAfterAFinish: the same right after a finished session's four
//   logs joined the list, as on the first set of the next workout.
// - FirstRecordCheck: the record check of the first set of an exercise
//   with the index in place but none of its record summaries made yet (a
//   store given the held logs at once, its index read once): the fold of
//   every past occurrence of the exercise.
// - BuildExerciseIndex: that index alone, built whole (a store given the
//   held logs at once).
// - CalculateKorvellaCount: the weekly streak over the held sessions.
// - SaveSessionLocally: saving one session signed out (the session is
//   written to the local store, with whatever held record is not stored yet).
// - MergeCloudLoad: merging the cloud copies of every session and log into
//   the held lists.
// - FinishStoreWrites: the local writes of a finish (its session and the logs
//   of 8 exercises of 5 sets) over 5,000 sessions and 20,000 logs: what is
//   new or changed, in one transaction. The goal is under 50 ms.
// - FinishStoreWritesWholeRewrite: the same history written as a finish
//   used to write it, every held log and then every held session, each
//   record in a transaction of its own.

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "core/number_formatters.h"
#include "history_seed.h"
#include "platform/cloud/embedded_auth_backend.h"
#include "platform/device/shared_prefs.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "services/database/data_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/fake_health_kit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>

using namespace korvella;

namespace {

constexpr int kExercises = 40;

struct World {
    explicit World(int sessions, int logsPerSession = 8) {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        stores = std::make_unique<korvella::test::AppRegistry>(dir.path());
        uid = test::awaitTask(stores->get<EmbeddedAuthBackend>()->createUserWithEmailAndPassword(
                                  QStringLiteral("bench@example.com"), QStringLiteral("bench-password")))
                  .account.uid;
        const auto history = bench::seedHistory({.sessions = sessions, .logsPerSession = logsPerSession, .setsPerLog = 5,
                                                 .exercises = kExercises, .daysApart = 1},
                                                &catalogue);
        DataService &data = *stores->get<DataService>();
        test::awaitTask(data.saveWorkoutSessionsLocally(history.sessions));
        test::awaitTask(data.saveAdvancedExerciseLogsLocally(history.logs));
        test::awaitTask(data.saveWorkoutSessionsToDatabase(uid, history.sessions));
        test::awaitTask(data.saveAdvancedExerciseLogsToDatabase(history.logs, uid));
        cloudSessions = test::awaitTask(data.loadWorkoutSessionsFromDatabase(uid));
        cloudLogs = test::awaitTask(data.loadAdvancedExerciseLogsFromDatabase(&catalogue, uid));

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
        if (!loaded || store->advancedExerciseLogs()->size() != history.logs.size()) {
            throw std::runtime_error("the seeded history did not load");
        }

        // A workout of 10 exercises with 5 planned sets each; the first set of
        // the first exercise has just been logged.
        std::vector<WorkoutItemPtr> items;
        const SetUnits units = SetUnits::of(UnitSystem::metric);
        for (int e = 0; e < 10; ++e) {
            auto exercise = WorkoutExercise::create(
                &catalogue, Json{{"exercise_id", "ex" + std::to_string(e)}, {"exercise_counter_type", "reps_and_weight"}});
            std::vector<ExerciseStandardSetPtr> sets;
            for (int s = 0; s < 5; ++s) {
                auto set = ExerciseStandardSet::create();
                set->updateSet(units, decimalNumberFormatter().format(60.0), decimalNumberFormatter(), SetFieldType::weight);
                set->setReps(8);
                sets.push_back(set);
            }
            exercise->setWorkingSets(sets);
            items.push_back(exercise);
        }
        workout = Workout::create(&catalogue, &user);
        workout->setWorkoutItems(items);
        logged = std::static_pointer_cast<WorkoutExercise>(items[0]);
        logged->workingSets()[0]->setLogged = true;
        logged->workingSets()[0]->timeStamp = StoredDateTime(QDateTime::currentDateTime());
    }

    // A finished workout: a copy of the workout with every set of its first 8
    // exercises logged, its session, and its logs.
    std::pair<WorkoutSessionItemPtr, std::vector<AdvancedExerciseLogItemPtr>> finishedWorkout() {
        auto session = std::make_shared<WorkoutSessionItem>();
        session->sessionId = QStringLiteral("finished-session");
        session->startTime = QDateTime::currentDateTime();
        session->workoutDuration = 3600;
        auto performed = workout->copyObject();
        for (std::size_t e = 0; e < 8; ++e) {
            auto exercise = std::static_pointer_cast<WorkoutExercise>(performed->workoutItems()[e]);
            for (const auto &set : exercise->workingSets()) {
                set->setLogged = true;
                set->timeStamp = StoredDateTime(QDateTime::currentDateTime());
            }
        }
        return {session, store->createFinishedWorkoutLogs(*performed, *session)};
    }

    // The four logs of one more finished session, stamped a day after the
    // newest one of the history.
    ExerciseLogServiceProtocol::LogList finishedSessionLogs() {
        const bench::HistoryShape shape{.sessions = 1, .logsPerSession = 8, .setsPerLog = 5, .exercises = kExercises,
                                        .daysApart = 1};
        const QString sid = QStringLiteral("finished%1").arg(++finished);
        ExerciseLogServiceProtocol::LogList logs;
        for (int l = 0; l < 4; ++l) {
            logs.push_back(std::make_shared<AdvancedExerciseLogItem>(
                &catalogue, bench::seededLogMap(sid, -1, l, shape), sid + QStringLiteral("-%1").arg(l)));
        }
        return logs;
    }

    // Logging one set: the record check, then the prefill of the workout.
    void logOneSet() {
        const RecordsMap records =
            store->returnPersonalRecords(*workout, *logged->workingSets()[0], UnitSystem::metric, *logged);
        benchmark::DoNotOptimize(records);
        store->updateWorkoutWithMostRecentValues(UnitSystem::metric, *workout);
    }

    QTemporaryDir dir;
    std::unique_ptr<korvella::test::AppRegistry> stores;
    QString uid;
    test::FakeExerciseService catalogue;
    test::FakeHealthKit health;
    test::FakeUserService user;
    std::unique_ptr<ExerciseLogService> store;
    std::vector<WorkoutSessionItemPtr> cloudSessions;
    std::vector<AdvancedExerciseLogItemPtr> cloudLogs;
    std::shared_ptr<Workout> workout;
    WorkoutExercisePtr logged;
    int finished = 0;
};

// Built on first use per size; cleared before the application object goes.
std::map<std::pair<int, int>, std::unique_ptr<World>> worlds;

World &world(int sessions, int logsPerSession = 8) {
    auto &w = worlds[{sessions, logsPerSession}];
    if (!w) w = std::make_unique<World>(sessions, logsPerSession);
    return *w;
}

void BM_LogOneSet(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    w.logOneSet();  // the index is built once the logs are loaded
    for (auto _ : state) w.logOneSet();
    state.counters["logs"] = double(w.store->advancedExerciseLogs()->size());
}

void BM_LogOneSetAfterLogsChanged(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.store->setAdvancedExerciseLogs({});  // a change of the list drops the index
        state.ResumeTiming();
        w.logOneSet();
    }
}

void BM_LogOneSetAfterAFinish(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    w.logOneSet();
    for (auto _ : state) {
        state.PauseTiming();
        w.store->setAdvancedExerciseLogs(w.finishedSessionLogs());
        state.ResumeTiming();
        w.logOneSet();
    }
}

// A store given the world's held logs at once; its user never announces,
// so it loads nothing.
std::unique_ptr<ExerciseLogService> freshStore(World &w, test::FakeUserService &nobody) {
    auto fresh = std::make_unique<ExerciseLogService>(*w.stores->get<DataService>(), w.catalogue, w.health, nobody);
    fresh->setAdvancedExerciseLogs(*w.store->advancedExerciseLogs());
    return fresh;
}

// Only the exercise index, built whole by the first read of a store that
// was given the held logs at once.
void BM_BuildExerciseIndex(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    test::FakeUserService nobody;
    std::unique_ptr<ExerciseLogService> fresh;
    for (auto _ : state) {
        state.PauseTiming();
        fresh = freshStore(w, nobody);
        state.ResumeTiming();
        benchmark::DoNotOptimize(fresh->getExerciseLogsForExercise(QStringLiteral("ex0")));
    }
}

void BM_FirstRecordCheck(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    test::FakeUserService nobody;
    std::unique_ptr<ExerciseLogService> fresh;
    for (auto _ : state) {
        state.PauseTiming();
        fresh = freshStore(w, nobody);
        benchmark::DoNotOptimize(fresh->getExerciseLogsForExercise(QStringLiteral("ex0")));
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            fresh->returnPersonalRecords(*w.workout, *w.logged->workingSets()[0], UnitSystem::metric, *w.logged));
    }
}

void BM_CalculateKorvellaCount(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    const QDateTime start = QDateTime::currentDateTime().addDays(-156 * 7);
    for (auto _ : state) test::awaitTask(w.store->calculateKorvellaCount(start));
    state.counters["streak"] = w.store->currentKorvellaCount();
}

void BM_SaveSessionLocally(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    auto session = w.store->workoutSessions()->front();
    for (auto _ : state) test::awaitTask(w.store->saveWorkoutSession(session));
}

void BM_MergeCloudLoad(benchmark::State &state) {
    World &w = world(int(state.range(0)));
    for (auto _ : state) {
        w.store->setWorkoutSessions(w.cloudSessions);
        w.store->setAdvancedExerciseLogs(w.cloudLogs);
    }
    state.counters["records"] = double(w.cloudSessions.size() + w.cloudLogs.size());
}

void BM_FinishStoreWrites(benchmark::State &state) {
    World &w = world(int(state.range(0)), int(state.range(1)));
    const auto [session, logs] = w.finishedWorkout();
    for (auto _ : state) test::awaitTask(w.store->storeWorkoutSessionAndLogs(session, logs));
    state.counters["sessions"] = double(w.store->workoutSessions()->size());
    state.counters["logs"] = double(w.store->advancedExerciseLogs()->size());
    state.counters["written"] = double(1 + logs.size());
}

void BM_FinishStoreWritesWholeRewrite(benchmark::State &state) {
    World &w = world(int(state.range(0)), int(state.range(1)));
    DataService &data = *w.stores->get<DataService>();
    for (auto _ : state) {
        test::awaitTask(data.saveAdvancedExerciseLogsLocally(*w.store->advancedExerciseLogs()));
        test::awaitTask(data.saveWorkoutSessionsLocally(*w.store->workoutSessions()));
    }
    state.counters["written"] = double(w.store->workoutSessions()->size() + w.store->advancedExerciseLogs()->size());
}

}  // namespace

BENCHMARK(BM_FinishStoreWrites)->Args({5000, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinishStoreWritesWholeRewrite)->Args({5000, 4})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogOneSet)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogOneSetAfterLogsChanged)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogOneSetAfterAFinish)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRecordCheck)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildExerciseIndex)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateKorvellaCount)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveSessionLocally)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeCloudLoad)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    worlds.clear();
    benchmark::Shutdown();
    return 0;
}
