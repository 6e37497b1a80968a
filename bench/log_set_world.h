#pragma once

// A running session over a history of 5,000 sessions and 20,000 exercise logs
// (4 logs of 5 sets each, 40 exercises, one session a day) loaded through the
// embedded stores, as the set-logging benchmarks share it: the history, the
// workouts of a given shape and a session holder with its snapshot writes.

#include "bench_watch.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "history_seed.h"
#include "platform/apple/live_activities.h"
#include "platform/device/shared_prefs.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "services/database/data_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/fake_health_kit.h"
#include "services/workout_plan/timer_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace log_set_world {

using namespace korvella;

constexpr int kSessions = 5000;
constexpr int kExercises = 40;

struct Shape {
    const char *name;
    int exercises;
    int sets;
    int dropSets;
};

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
        // The load may finish on the event loop.
        QElapsedTimer loading;
        loading.start();
        while ((!logs->workoutSessionsLoadedLocally() || logs->advancedExerciseLogs()->size() != seeded.logs.size()) &&
               loading.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        if (!logs->workoutSessionsLoadedLocally() || logs->advancedExerciseLogs()->size() != seeded.logs.size()) {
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

inline std::unique_ptr<History> theHistory;
inline History &history() {
    if (!theHistory) theHistory = std::make_unique<History>();
    return *theHistory;
}

inline std::shared_ptr<Workout> workoutOf(const Shape &shape, History &h) {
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

}  // namespace log_set_world
