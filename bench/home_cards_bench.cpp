// The fan-out of one finished workout to the home page's cards: 1,000 stored
// sessions, the data analysis service and the cards' holders alive; one
// exercise-log notification (a session finished today) until every holder
// that follows the log has emitted its new state. Reports the time per
// notification (goal: within one frame, 16.7 ms).

#include "domain/user/korvella_user.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "core/clock.h"
#include "core/random_source.h"
#include "features/home/cards_fixture.h"
#include "features/home/cubit/cards/achievements_card_model.h"
#include "features/home/cubit/cards/body_card_cubit.h"
#include "features/home/cubit/cards/nutrition_card_cubit.h"
#include "services/data_analysis/data_analysis_service.h"
#include "support/null_workout_plan_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace korvella;
using namespace korvella::test::cards_fixture;

namespace {

class FixedClock : public Clock {
public:
    QDateTime now() const override { return at; }
    QDateTime at{QDate(2024, 6, 15), QTime(18, 0), Qt::UTC};
};

void BM_FinishedWorkoutFanOut(benchmark::State &state) {
    FixedClock time;
    test::FakeUserService users;
    users.user = KorvellaUser::create();
    users.user->bodyMetrics->nutritionPlan = std::make_shared<NutritionPlan>();
    users.user->bodyMetrics->nutritionPlan->calories = 2200;
    Sessions sessions;
    for (int i = 1000; i >= 1; --i) sessions.add(time.now().addDays(-i), 45);
    DayLogs days;
    test::NullWorkoutPlanService plans;
    SeededRandom random(1);
    DataAnalysisService analysis(sessions, days, users, plans, time, random);
    NutritionHomeCardCubit nutrition({.users = users, .nutrition = days, .logs = sessions, .dataAnalysis = &analysis,
                                      .coach = nullptr, .clock = &time});
    BodyTracking body;
    BodyHomeCardCubit bodyCard({.bodyTracking = body, .users = users, .documents = nullptr});
    Gamification gamification;
    gamification.setXp(1260);
    AchievementsCardModel achievements(&gamification);

    int emitted = 0;
    QObject::connect(&nutrition, &NutritionHomeCardCubit::stateUpdated, [&] { ++emitted; });
    int minutes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One more session finished today: the card has a new burned figure.
        sessions.add(time.now().addSecs(-3600), 30 + (++minutes % 30));
        const int before = emitted;
        state.ResumeTiming();
        sessions.notify();
        state.PauseTiming();
        if (emitted == before) state.SkipWithError("the nutrition card did not emit");
        state.ResumeTiming();
    }
    nutrition.close();
    bodyCard.close();
    achievements.close();
    analysis.dispose();
    state.counters["sessions"] = double(sessions.workoutSessions()->size());
}

}  // namespace

BENCHMARK(BM_FinishedWorkoutFanOut)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
