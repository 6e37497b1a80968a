#pragma once

// Fakes for the home cards' tests: the exercise log, the calorie estimate,
// the nutrition store's day log, the body tracking service with a load that
// completes when told, the gamification record and the coach.

#include "core/completer.h"
#include "domain/gamification/user_korvella.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/gamification/gamification_service_protocol.h"
#include "support/empty_nutrition_service.h"

#include <stdexcept>

namespace korvella::test::cards_fixture {

class Sessions : public ExerciseLogServiceProtocol {
public:
    void updateAdvancedExerciseLogsFromWorkout(Workout &, WorkoutSessionItem &) override {}
    void reset() override {}
    void add(const QDateTime &start, int minutes = 60) {
        auto s = std::make_shared<WorkoutSessionItem>();
        s->startTime = start;
        s->workoutDuration = minutes * 60;
        workoutSessions_->insert(workoutSessions_->begin(), s);
    }
    void notify() { Q_EMIT changed(QString()); }
};

// 300 kcal per session.
class Estimate : public DataAnalysisServiceProtocol {
public:
    Measurement calculateCaloriesBurned(std::shared_ptr<KorvellaUser>, int, int) const override {
        return Measurement(0, UnitKilocalories::instance());
    }
    Measurement calculateCaloriesBurnedForWorkoutSessions(std::shared_ptr<KorvellaUser>,
                                                          const SessionList &sessions) const override {
        return Measurement(perSession * double(sessions.size()), UnitKilocalories::instance());
    }
    double perSession = 300;
};

// Today's day log is the one held (a new one each day asked for otherwise).
class DayLogs : public EmptyNutritionService {
public:
    std::shared_ptr<NutritionDayLogItem> nutritionDayLogForDate(const QDateTime &date) override {
        asked.push_back(date);
        return today;
    }
    void notify() { Q_EMIT changed(QString()); }
    // Adds a food of `kcal` (and macros) to the meal and notifies.
    void eat(MealType meal, double kcal, double carbs = 0, double fat = 0, double protein = 0) {
        today->mealLogItemForType(meal)->addFoodLog(
            ScannedFood::from(QStringLiteral("food"), QStringLiteral("1"), kcal, carbs, fat, protein));
        notify();
    }
    std::shared_ptr<NutritionDayLogItem> today = std::make_shared<NutritionDayLogItem>();
    std::vector<QDateTime> asked;
};

class BodyTracking : public BodyTrackingServiceProtocol {
public:
    const std::vector<MeasurementEntry> &measurements() const override { return entries; }
    const std::vector<ProgressPhoto> &photos() const override { return photoList; }
    const BodyTrackingPreferences &preferences() const override { return prefs; }
    bool isDataLoaded() const override { return loaded; }
    std::uint64_t photosRevision() const override { return 0; }
    QCoro::Task<void> loadData() override {
        ++loads;
        const bool ok = co_await load.future();
        if (!ok) throw std::runtime_error("load failed");
        loaded = true;
    }
    QCoro::Task<void> addMeasurement(MeasurementEntry) override { co_return; }
    QCoro::Task<void> savePreferences(BodyTrackingPreferences) override { co_return; }
    QCoro::Task<void> addPhoto(ProgressPhoto, QString) override { co_return; }
    QCoro::Task<void> deletePhoto(QString) override { co_return; }
    QCoro::Task<void> deleteAllPhotos() override { co_return; }
    void reset() override {}
    QCoro::Task<void> moveGuestData() override { co_return; }
    QCoro::Task<void> deleteGuestData() override { co_return; }
    void notify() { Q_EMIT changed(QString()); }

    std::vector<MeasurementEntry> entries;
    std::vector<ProgressPhoto> photoList;
    BodyTrackingPreferences prefs = BodyTrackingPreferences::empty();
    bool loaded = true;
    int loads = 0;
    Completer<bool> load;
};

class Gamification : public GamificationServiceProtocol {
public:
    QCoro::Task<GamificationResult> processWorkoutCompletion(std::shared_ptr<Workout>,
                                                             std::shared_ptr<WorkoutSessionItem>) override {
        co_return GamificationResult{};
    }
    std::shared_ptr<UserKorvella> currentKorvella() const override {
        if (!record) throw std::runtime_error("the user is not loaded");
        return record;
    }
    UserRank currentRank() const override { return currentKorvella()->currentRank(); }
    void setXp(int xp) {
        record = UserKorvella::create();
        record->totalXp = xp;
        Q_EMIT changed(QString());
    }
    std::shared_ptr<UserKorvella> record;
};

class Coach : public WorkoutEditCoachProtocol {
public:
    bool canOpen(AssistantMode) const override { return open; }
    QCoro::Task<void> adjustWorkoutDuration(int, std::shared_ptr<Workout>) override { co_return; }
    QCoro::Task<void> adjustTargetEquipmentProfile(bool, std::shared_ptr<UserEquipmentProfile>,
                                                   std::shared_ptr<Workout>) override {
        co_return;
    }
    QCoro::Task<void> adjustTargetMusclesInWorkout(std::vector<SplitCategory>, std::shared_ptr<Workout>) override {
        co_return;
    }
    void toggle(AssistantMode mode, WorkoutModificationRequest) override { toggled.push_back(mode); }
    bool open = true;
    std::vector<AssistantMode> toggled;
};

}  // namespace korvella::test::cards_fixture
