#pragma once

// Fakes of the services the coach's system prompt reads, holding what each
// test puts in them, and builders of the records it reads, on virtual time in
// Berlin (summer time starts 2024-03-31 at 02:00; "now" is Tuesday 2024-04-02
// at 09:30, so the last seven days hold the change).

#include "app/models/body/body_tracking_records.h"
#include "app/models/gamification/user_korvella.h"
#include "app/models/nutrition/food_log_item.h"
#include "app/models/nutrition/meal_log_item.h"
#include "app/models/user/korvella_user.h"
#include "app/models/user/user_body_metrics.h"
#include "app/models/user/user_equipment.h"
#include "app/models/workout_plan/exercise_set/measurement_unit.h"
#include "app/models/workout_plan/exercise_set/tracked_value.h"
#include "app/models/workout_plan/fake_workout_services.h"
#include "app/models/workout_plan/logs/advanced_exercise_log_item.h"
#include "app/models/workout_plan/workout.h"
#include "app/models/workout_plan/workout_exercise.h"
#include "app/models/workout_plan/workout_plan.h"
#include "app/models/workout_plan/workout_plan_week.h"
#include "features/assistant/domain/gemini/gemini_system_prompt.h"
#include "support/null_workout_plan_service.h"
#include "support/virtual_time.h"
#include "utilities/services/body/body_tracking_service_protocol.h"
#include "utilities/services/gamification/gamification_service_protocol.h"
#include "utilities/services/nutrition/nutrition_service_protocol.h"
#include "utilities/services/workout_plan/user_equipment_profile_service_protocol.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace korvella::test {

inline QDateTime berlin(int year, int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toLocalTime();
}

class StreakGamification : public GamificationServiceProtocol {
public:
    explicit StreakGamification(FakeUserService &users) : users_(users) {}
    QCoro::Task<GamificationResult> processWorkoutCompletion(std::shared_ptr<Workout>,
                                                             std::shared_ptr<WorkoutSessionItem>) override {
        throw std::logic_error("not used by the prompt");
    }
    std::shared_ptr<UserKorvella> currentKorvella() const override {
        if (!users_.user) throw std::runtime_error("user not loaded");
        return users_.user->korvella;
    }
    UserRank currentRank() const override { return currentKorvella()->currentRank(); }

private:
    FakeUserService &users_;
};

class DayLogs : public NutritionServiceProtocol {
public:
    void reset() override {}
    void saveAllNutritionDayLogsToDatabase() override {}
    QCoro::Task<void> deleteAllNutritionDayLogs() override { co_return; }
    std::vector<std::shared_ptr<NutritionDayLogItem>> returnNutritionDayLogsBetween(
        const QDateTime &later, const QDateTime &earlier) const override {
        std::vector<std::shared_ptr<NutritionDayLogItem>> out;
        for (const auto &log : logs) {
            const qint64 ms = log->dateCreated.toMSecsSinceEpoch();
            if (ms >= earlier.toMSecsSinceEpoch() && ms <= later.toMSecsSinceEpoch()) out.push_back(log);
        }
        return out;
    }
    // A day log of one breakfast entry.
    void add(const QDateTime &date, double calories, double protein) {
        auto log = std::make_shared<NutritionDayLogItem>();
        auto food = std::make_shared<LoggedCalories>();
        food->calories = calories;
        food->protein = protein;
        log->breakfast->foodLogs.push_back(food);
        log->dateCreated = StoredDateTime(date);
        logs.push_back(log);
    }
    std::vector<std::shared_ptr<NutritionDayLogItem>> logs;
};

class HeldBody : public BodyTrackingServiceProtocol {
public:
    const std::vector<MeasurementEntry> &measurements() const override {
        if (failing) throw std::runtime_error("measurements changed while read");
        return measurementList;
    }
    const std::vector<ProgressPhoto> &photos() const override { return photoList; }
    const BodyTrackingPreferences &preferences() const override { return prefs; }
    bool isDataLoaded() const override { return loaded; }
    QCoro::Task<void> addMeasurement(MeasurementEntry entry) override {
        measurementList.insert(measurementList.begin(), std::move(entry));
        co_return;
    }
    void measure(BodyMeasurementType type, double value, const QDateTime &date, UnitSystem system = UnitSystem::metric) {
        MeasurementEntry entry = MeasurementEntry::create(type, system, value);
        entry.dateAdded = date;
        measurementList.push_back(entry);
    }
    void photo(PhotoPose pose, const QDateTime &date) {
        photoList.push_back(ProgressPhoto::create(date, QStringLiteral("/photos/p.jpg"), pose));
    }
    std::vector<MeasurementEntry> measurementList;
    std::vector<ProgressPhoto> photoList;
    BodyTrackingPreferences prefs = BodyTrackingPreferences::empty();
    bool loaded = true;
    bool failing = false;
};

class HeldProfiles : public UserEquipmentProfileServiceProtocol {
public:
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &id) override {
        if (failing) throw std::runtime_error("profiles not loaded");
        for (const auto &p : profiles) {
            if (p->id == id) return p;
        }
        return nullptr;
    }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override {}
    std::vector<std::shared_ptr<UserEquipmentProfile>> equipmentProfiles() const override { return profiles; }
    std::vector<std::shared_ptr<UserEquipmentProfile>> profiles;
    bool failing = false;
};

class HeldHistory : public FakeExerciseLogService {
public:
    void session(const QString &name, const QDateTime &start, const QString &muscles, int seconds) {
        auto s = std::make_shared<WorkoutSessionItem>();
        s->workoutName = name;
        s->startTime = start;
        s->targetMuscles = muscles;
        s->workoutDuration = seconds;
        workoutSessions_->push_back(s);
    }
    void log(const QString &id, const QString &name, const QString &equipment, QStringList muscles,
             std::optional<QDateTime> stamp) {
        auto e = WorkoutExercise::create(nullptr);
        e->exerciseId = id;
        e->exerciseName = name;
        e->exerciseEquipment = equipment;
        e->exercisePrimaryMuscles = std::move(muscles);
        auto l = std::make_shared<AdvancedExerciseLogItem>(nullptr);
        l->workoutItem = e;
        l->timeStamp.reset();
        if (stamp) l->timeStamp = StoredDateTime(*stamp);
        advancedExerciseLogs_->push_back(l);
    }
};

class PlanHeld : public NullWorkoutPlanService {
public:
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    std::shared_ptr<WorkoutPlan> plan;
};

class CoachPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        time.setNow(berlin(2024, 4, 2, 9, 30));
        time.install();
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.user->korvella = UserKorvella::create();
        users.user->korvella->currentStreak = 3;
        users.user->korvella->totalXp = 1250;
        users.user->accountDetails->firstName = QStringLiteral("Mia");
        auto &m = *users.user->bodyMetrics;
        m.birthDate = berlin(1990, 6, 15, 0);
        m.gender = UserGender::female;
        m.goal = GoalType::total_bodybuilding;
        m.experienceLevel = ExperienceLevel::intermediate;
        m.activityLevel = ActivityLevel::moderatelyActive;
        m.height = TrackedValue::fromValueAndUnit(168, UnitCentimeters::instance());
        m.weight = TrackedValue::fromValueAndUnit(64.5, UnitKilograms::instance());
        m.weightHistory.clear();
        inputs.locale = QLocale(QStringLiteral("en_US"));
        inputs.userService = &users;
        inputs.gamificationService = &gamification;
        inputs.nutritionService = &nutrition;
        inputs.exerciseLogService = &history;
        inputs.workoutPlanService = &plans;
        inputs.bodyTracking = [this]() -> BodyTrackingServiceProtocol * { return &body; };
        inputs.equipmentProfiles = [this]() -> UserEquipmentProfileServiceProtocol * { return &profiles; };
        body.loaded = false;
    }
    void TearDown() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }

    void weighIn(double kg, const QDateTime &date) {
        auto entry = TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance());
        entry->dateAdded = StoredDateTime(date);
        users.user->bodyMetrics->weightHistory.push_back(entry);
    }
    std::shared_ptr<UserEquipmentProfile> profile(const QString &id, const QString &name, QStringList equipment,
                                                  bool bodyweightOnly = false) {
        auto p = std::make_shared<UserEquipmentProfile>(users, Json(), id);
        p->name = name;
        for (const QString &piece : equipment) {
            p->availableEquipment->push_back(UserEquipment::create(Json{{"equipment_id", piece.toStdString()}}));
        }
        p->bodyweightOnly = bodyweightOnly;
        profiles.profiles.push_back(p);
        return p;
    }
    NutritionPlanPtr nutritionPlan(NutritionNutrientRatio diet, double calories) {
        auto plan = std::make_shared<NutritionPlan>();
        plan->goal = NutritionGoalType::lose_weight;
        plan->calories = calories;
        plan->nutrientRatio = diet;
        plan->nutrientRatioArray = {0.05, 0.25, 0.70};
        users.user->bodyMetrics->nutritionPlan = plan;
        return plan;
    }
    QString build() { return GeminiSystemPrompt::build(inputs); }

    VirtualTime time;
    FakeUserService users;
    FakeExerciseService exercises;
    StreakGamification gamification{users};
    DayLogs nutrition;
    HeldHistory history;
    PlanHeld plans;
    HeldBody body;
    HeldProfiles profiles;
    GeminiSystemPromptInputs inputs;
};

}  // namespace korvella::test
