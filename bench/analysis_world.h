#pragma once

// A seeded history in the app's stores with the data analysis service over
// it, for the benchmarks of the insights: sessions of 8 logs (3 sets each,
// 20 exercises), one session every two days (1,000) or every day (5,000)
// back from 2024-03-01; the workouts rebuilt as the generator does (copies
// of the session's logged items, from the store's index).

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

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>

namespace bench {

using namespace korvella;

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

inline std::map<int, std::unique_ptr<World>> worlds;

inline World &world(int sessions) {
    auto &w = worlds[sessions];
    if (!w) {
        w = std::make_unique<World>(sessions);
        w->generator = std::make_unique<RebuildingGenerator>(*w->store);
    }
    return *w;
}

}  // namespace bench
