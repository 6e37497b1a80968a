// The gamification service on the UI thread, over the app's registry on a
// temporary folder with a local user:
//
// - ProcessWorkoutCompletion: one finished workout of 12 exercises with 4
//   logged sets each, against a record holding 5,000 completed exercise
//   identifiers: the XP parts, the streak, the quests, the badges and the
//   start of the user document's local save (nothing is awaited for a local
//   user). Goal: under 1 ms per call.
// - BeforeTheSave: the same steps without the save's start, the part the
//   goal is for.
// - MigrationCalculation: the award's calculation over 5,000 sessions, one
//   a day (XP from "completed_sets", Monday weeks, streaks, badges, rank),
//   as the launch runs it. Goal: within one 16.7 ms frame.

#include "quiet_bench_main.h"
#include "history_seed.h"
#include "core/blocking_wait.h"
#include "core/clock.h"
#include "core/number_formatters.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "platform/device/shared_prefs.h"
#include "services/gamification/gamification_migration_service.h"
#include "services/gamification/gamification_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "support/app_registry.h"

#include <benchmark/benchmark.h>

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
        auto &record = *users->currentUser()->korvella;
        for (int i = 0; i < 5000; ++i) record.addCompletedExerciseId(QStringLiteral("known%1").arg(i));
        std::vector<WorkoutItemPtr> items;
        const SetUnits units = SetUnits::of(UnitSystem::metric);
        for (int e = 0; e < 12; ++e) {
            auto exercise = WorkoutExercise::create(&catalogue, Json{{"exercise_id", QStringLiteral("known%1").arg(e * 400).toStdString()},
                                                                     {"exercise_counter_type", "reps_and_weight"}});
            std::vector<ExerciseStandardSetPtr> sets;
            for (int s = 0; s < 4; ++s) {
                auto set = ExerciseStandardSet::create(Json(), false);
                set->updateSet(units, decimalNumberFormatter().format(60.0), decimalNumberFormatter(), SetFieldType::weight);
                set->setReps(8);
                set->setLogged = true;
                sets.push_back(set);
            }
            exercise->setWorkingSets(sets);
            items.push_back(exercise);
        }
        workout = std::make_shared<Workout>(&catalogue, nullptr);
        workout->setWorkoutItems(std::move(items));
    }

    QTemporaryDir dir;
    test::FakeExerciseService catalogue;
    std::unique_ptr<test::AppRegistry> stores;
    std::shared_ptr<UserService> users;
    std::shared_ptr<GamificationService> gamification;
    std::shared_ptr<Workout> workout;
};

World &world() {
    static World *w = new World();
    return *w;
}

void ProcessWorkoutCompletion(benchmark::State &state) {
    World &w = world();
    int n = 0;
    for (auto _ : state) {
        auto session = std::make_shared<WorkoutSessionItem>();
        session->sessionId = QStringLiteral("bench-%1").arg(++n);
        session->workoutPlanId = QStringLiteral("plan");
        session->startTime = QDateTime::currentDateTime().addSecs(-3600);
        session->endTime = QDateTime::currentDateTime();
        session->workoutDuration = 3600;
        const GamificationResult r = blockingWait(w.gamification->processWorkoutCompletion(w.workout, session), 10s);
        benchmark::DoNotOptimize(r.xpGained);
    }
}
BENCHMARK(ProcessWorkoutCompletion)->Unit(benchmark::kMicrosecond);

// The steps before the save alone, as processWorkoutCompletion runs them.
void BeforeTheSave(benchmark::State &state) {
    World &w = world();
    GamificationService &g = *w.gamification;
    auto &record = *w.users->currentUser()->korvella;
    for (auto _ : state) {
        const BadgeProgress before{record.currentStreak, record.currentStreak, record.totalWorkouts,
                                   record.totalWorkouts + 1, record.totalXp, record.totalXp};
        const BadgeIdSet unlocked = record.unlockedBadgeIds;
        const int base = g.calculateWorkoutXp(*w.workout);
        const int volume = GamificationService::calculateVolumeBonus(*w.workout);
        const int variety = g.calculateVarietyBonus(*w.workout);
        g.updateStreakState();
        g.awardXp(base);
        if (volume > 0) g.awardXp(volume);
        if (variety > 0) g.awardXp(variety);
        g.updateQuestProgress(*w.workout);
        benchmark::DoNotOptimize(calculateNewlyUnlockedBadges(before, unlocked, nullptr));
    }
}
BENCHMARK(BeforeTheSave)->Unit(benchmark::kMicrosecond);

void MigrationCalculation(benchmark::State &state) {
    World &w = world();
    bench::HistoryShape shape;
    shape.sessions = 5000;
    shape.logsPerSession = 0;
    shape.daysApart = 1;
    auto history = bench::seedHistory(shape).sessions;
    for (const auto &s : history) {
        s->completedSets = Json{{"ex0", Json::array({1, 2, 3, 4})}, {"ex1", Json::array({1, 2, 3, 4})}, {"ex2", 4}};
    }
    GamificationMigrationService migration(*w.users, *w.stores->get<ExerciseLogService>(), *w.stores->get<SharedPrefs>(),
                                           appClock());
    for (auto _ : state) {
        const auto c = migration.calculate(history);
        benchmark::DoNotOptimize(c.xp);
    }
}
BENCHMARK(MigrationCalculation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    return bench::runQuietBenchmarks(argc, argv, [] {});
}
