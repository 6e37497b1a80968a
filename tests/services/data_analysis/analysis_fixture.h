#pragma once

// The insights service's tests: in Berlin, on a fake clock, with fakes of the
// exercise log, user, workout plan and nutrition services and a chart order
// drawn from a counting random source.

#include "core/random_source.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "services/data_analysis/data_analysis_service.h"
#include "support/empty_nutrition_service.h"
#include "support/fake_workout_generator.h"
#include "support/null_workout_plan_service.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <map>

namespace korvella::test {

inline void setTestZone(const char *zone) {
    setenv("TZ", zone, 1);
    tzset();
}

// A local date-time in Berlin.
inline QDateTime berlin(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    static const QTimeZone zone("Europe/Berlin");
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), zone).toLocalTime();
}

// Every pick is the last index (the order stays as it was); counts the picks.
class LastIndexRandom : public RandomSource {
public:
    std::size_t uniformIndex(std::size_t n) override {
        ++picks;
        return n - 1 - (rotate ? picks % n : 0);
    }
    bool coin() override { return false; }
    double nextDouble() override { return 0; }
    int picks = 0;
    bool rotate = false;
};

// The exercise log store as the tests fill it.
class ScriptedExerciseLogs : public FakeExerciseLogService {
public:
    void setSessions(SessionList sessions) { workoutSessions_ = std::make_shared<SessionList>(std::move(sessions)); }
    void setLogs(LogList logs) { advancedExerciseLogs_ = std::make_shared<LogList>(std::move(logs)); }
    void notify() { Q_EMIT changed(QString()); }
};

// A plan store with or without a current plan.
class PlanStore : public NullWorkoutPlanService {
public:
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    std::shared_ptr<WorkoutPlan> plan;
};

// Rebuilds the workouts the tests gave per session id; counts the asks.
class MockWorkouts : public NoGeneratorFake {
public:
    std::shared_ptr<Workout> createMockWorkoutFromSession(const WorkoutSessionItem &session) override {
        ++asks;
        const auto found = workouts.find(session.sessionId.value_or(QString()));
        return found == workouts.end() ? std::make_shared<Workout>(nullptr, nullptr) : found->second;
    }
    std::map<QString, std::shared_ptr<Workout>> workouts;
    int asks = 0;
};

// A nutrition service that notifies and holds day logs, as the service follows one.
class NotifyingNutrition : public QObject {
    Q_OBJECT
public:
    void notify() { Q_EMIT changed(QString()); }
    NutritionDayLogFeed feed() {
        return {.listen = [this](QObject *context, std::function<void()> listener) {
                    return QObject::connect(this, &NotifyingNutrition::changed, context, std::move(listener),
                                            Qt::DirectConnection);
                },
                .dayLogs = [this]() -> std::vector<std::shared_ptr<NutritionDayLogItem>> & { return dayLogs; }};
    }
    std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs;
Q_SIGNALS:
    void changed(const QString &property);
};

// A user of the given gender, age (on `today`) and weight in kilograms.
inline KorvellaUserPtr userOf(UserGender gender, int age, double kg, const QDateTime &today) {
    auto user = KorvellaUser::create(Json(), QStringLiteral("u1"));
    user->bodyMetrics->gender = gender;
    user->bodyMetrics->birthDate = QDateTime(today.date().addYears(-age).addDays(-10), QTime(0, 0));
    user->bodyMetrics->weight = TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance());
    return user;
}

inline WorkoutSessionItemPtr sessionOf(const QString &id, std::optional<QDateTime> start, int duration = 1800,
                                       std::optional<int> heartRate = std::nullopt) {
    auto s = std::make_shared<WorkoutSessionItem>();
    s->sessionId = id;
    s->startTime = std::move(start);
    s->workoutDuration = duration;
    s->averageHeartRateBpm = heartRate;
    return s;
}

// An exercise with its primary and secondary muscles, equipment and sets
// (logged or not, with their times).
inline WorkoutExercisePtr exerciseOf(ExerciseServiceProtocol *catalogue, const QString &id, QStringList primary,
                                     QStringList secondary = {}, const QString &equipment = QString(),
                                     std::vector<std::pair<bool, int>> loggedTimes = {}) {
    auto e = WorkoutExercise::create(catalogue, Json{{"exercise_id", id.toStdString()},
                                                     {"exercise_counter_type", "reps_and_weight"}});
    e->exercisePrimaryMuscles = std::move(primary);
    e->exerciseSecondaryMuscles = std::move(secondary);
    e->exerciseEquipment = equipment;
    std::vector<ExerciseStandardSetPtr> sets;
    for (const auto &[logged, seconds] : loggedTimes) {
        auto set = ExerciseStandardSet::create(Json(), false);
        set->exerciseTime = seconds;
        set->setLogged = logged;
        sets.push_back(set);
    }
    e->setWorkingSets(std::move(sets));
    return e;
}

inline std::shared_ptr<Workout> workoutOf(std::vector<WorkoutItemPtr> items) {
    auto w = std::make_shared<Workout>(nullptr, nullptr);
    w->setWorkoutItems(std::move(items));
    return w;
}

inline AdvancedExerciseLogItemPtr logOf(ExerciseServiceProtocol *catalogue, const QString &id,
                                        const QString &sessionId, WorkoutItemPtr item) {
    auto log = std::make_shared<AdvancedExerciseLogItem>(catalogue);
    log->id = id;
    log->workoutSessionId = sessionId;
    log->workoutItem = std::move(item);
    return log;
}

// A day log dated `date` (none: an invalid date) with `kcal` eaten at
// breakfast (0: no food).
inline std::shared_ptr<NutritionDayLogItem> dayLogOf(std::optional<QDateTime> date, double kcal) {
    auto dayLog = std::make_shared<NutritionDayLogItem>();
    dayLog->dateCreated = date ? StoredDateTime(*date) : StoredDateTime();
    if (kcal > 0) {
        auto food = std::make_shared<LoggedCalories>();
        food->calories = kcal;
        dayLog->breakfast->foodLogs.push_back(food);
    }
    return dayLog;
}

class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTestZone("Europe/Berlin");
        time.setNow(berlin(2025, 6, 10, 14, 30));
        user.user = userOf(UserGender::male, 30, 80, time.now());
    }
    void TearDown() override {
        service.reset();
        setTestZone("UTC");
    }
    DataAnalysisService &make(std::optional<NutritionDayLogFeed> feed = std::nullopt) {
        service = std::make_unique<DataAnalysisService>(logs, nutrition, user, plans, time, random, std::move(feed));
        return *service;
    }

    VirtualTime time;
    LastIndexRandom random;
    FakeExerciseService catalogue;
    ScriptedExerciseLogs logs;
    FakeUserService user;
    PlanStore plans;
    EmptyNutritionService nutrition;
    MockWorkouts generator;
    std::unique_ptr<DataAnalysisService> service;
};

}  // namespace korvella::test
