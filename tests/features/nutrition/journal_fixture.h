#pragma once

// The day journal over the real nutrition store and user service (embedded
// stores in a temporary folder) on virtual time in Berlin, with a session
// log of scripted sessions and a burned-calories estimate of 150 kcal per
// session.

#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/nutrition/nutrition_store_fixture.h"

namespace korvella::test {

// Sessions as the journal reads them; notifies when told to.
class ScriptedSessions : public ExerciseLogServiceProtocol {
public:
    void updateAdvancedExerciseLogsFromWorkout(Workout &, WorkoutSessionItem &) override {}
    void reset() override {}
    void add(const QDateTime &start) {
        auto s = std::make_shared<WorkoutSessionItem>();
        s->startTime = start;
        workoutSessions_->push_back(s);
    }
    void notify() { Q_EMIT changed(QString()); }
};

class BurnedCalories : public DataAnalysisServiceProtocol {
public:
    Measurement calculateCaloriesBurned(std::shared_ptr<KorvellaUser>, int, int) const override {
        return Measurement(0, UnitKilocalories::instance());
    }
    Measurement calculateCaloriesBurnedForWorkoutSessions(std::shared_ptr<KorvellaUser>,
                                                          const SessionList &sessions) const override {
        return Measurement(150.0 * double(sessions.size()), UnitKilocalories::instance());
    }
};

class JournalTest : public NutritionStoreTest {
protected:
    void SetUp() override {
        NutritionStoreTest::SetUp();
        time.install();
        startGuest();
    }
    void TearDown() override {
        journal.reset();
        NutritionStoreTest::TearDown();
    }
    DayJournalCubit &makeJournal(bool withAnalysis = true) {
        journal.reset();
        journal = std::make_unique<DayJournalCubit>(DayJournalCubit::Services{
            .dataAnalysis = withAnalysis ? &burned : nullptr,
            .logs = sessions,
            .nutrition = *store,
            .users = *userService,
            .clock = &time});
        return *journal;
    }
    // The user's plan: `calories` and the standard ratios, with an eating style.
    NutritionPlanPtr givePlan(double calories, EatingStyle style = EatingStyle::standard,
                              std::function<void(EatingStyleConfig &)> tune = nullptr) {
        auto plan = std::make_shared<NutritionPlan>();
        plan->calories = calories;
        if (style != EatingStyle::standard || tune) {
            plan->eatingStyleConfig = std::make_shared<EatingStyleConfig>();
            plan->eatingStyleConfig->style = style;
            if (tune) tune(*plan->eatingStyleConfig);
        }
        userService->currentUser()->bodyMetrics->nutritionPlan = plan;
        return plan;
    }
    // A stored day log dated `date` with one quick-add entry per value.
    NutritionDayLogItemPtr logDay(const QDateTime &date, std::vector<double> kcal, const QString &prefix = QStringLiteral("e")) {
        std::vector<FoodLogItemPtr> entries;
        int i = 0;
        for (double k : kcal) entries.push_back(entry(prefix + QString::number(i++) + date.toString(QStringLiteral("MMdd")), k, 10, 20, 5));
        auto log = dayLog(QStringLiteral("log") + date.toString(QStringLiteral("yyyyMMdd")), date, entries);
        EXPECT_TRUE(store->saveNutritionDayLog(log));
        return store->nutritionDayLogForDate(date);
    }

    ScriptedSessions sessions;
    BurnedCalories burned;
    std::unique_ptr<DayJournalCubit> journal;
};

}  // namespace korvella::test
