#pragma once

// Fakes of the services the coach's system prompt reads, holding what each
// test or benchmark puts in them.

#include "domain/body/body_tracking_records.h"
#include "domain/gamification/user_korvella.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "features/assistant/domain/gemini/gemini_system_prompt.h"
#include "support/null_workout_plan_service.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <QTimeZone>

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
    // The held day log of the date's day, else a new one (not held until saved).
    std::shared_ptr<NutritionDayLogItem> nutritionDayLogForDate(const QDateTime &date) override {
        ++dayLogReads;
        for (const auto &log : logs) {
            if (log->dateCreated.dateTime().toLocalTime().date() == date.toLocalTime().date()) return log;
        }
        auto log = std::make_shared<NutritionDayLogItem>();
        log->dateCreated = StoredDateTime(date);
        return log;
    }
    bool saveNutritionDayLog(std::shared_ptr<NutritionDayLogItem> log) override {
        ++saves;
        if (!saveSucceeds) return false;
        if (std::find(logs.begin(), logs.end(), log) == logs.end()) logs.push_back(log);
        return true;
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
    bool saveSucceeds = true;
    int saves = 0;
    int dayLogReads = 0;
};

class HeldBody : public BodyTrackingServiceProtocol {
public:
    const std::vector<MeasurementEntry> &measurements() const override {
        if (failAfterReads >= 0 && ++reads > failAfterReads) throw std::runtime_error("measurements changed while read");
        return measurementList;
    }
    const std::vector<ProgressPhoto> &photos() const override { return photoList; }
    const BodyTrackingPreferences &preferences() const override { return prefs; }
    bool isDataLoaded() const override { return loaded; }
    std::uint64_t photosRevision() const override { return photoRevision; }
    QCoro::Task<void> loadData() override {
        loaded = true;
        co_return;
    }
    QCoro::Task<void> addMeasurement(MeasurementEntry entry) override {
        measurementList.insert(measurementList.begin(), std::move(entry));
        Q_EMIT changed(QString());
        co_return;
    }
    QCoro::Task<void> savePreferences(BodyTrackingPreferences preferences) override {
        prefs = std::move(preferences);
        Q_EMIT changed(QString());
        co_return;
    }
    QCoro::Task<void> addPhoto(ProgressPhoto photo, QString file) override {
        photo.localPath = std::move(file);
        photoList.insert(photoList.begin(), std::move(photo));
        ++photoRevision;
        Q_EMIT changed(QString());
        co_return;
    }
    QCoro::Task<void> deletePhoto(QString id) override {
        std::erase_if(photoList, [&](const ProgressPhoto &p) { return p.id == id; });
        ++photoRevision;
        Q_EMIT changed(QString());
        co_return;
    }
    QCoro::Task<void> deleteAllPhotos() override {
        photoList.clear();
        ++photoRevision;
        Q_EMIT changed(QString());
        co_return;
    }
    void reset() override {
        measurementList.clear();
        photoList.clear();
        prefs = BodyTrackingPreferences::empty();
        loaded = false;
        ++photoRevision;
        Q_EMIT changed(QString());
    }
    QCoro::Task<void> moveGuestData() override { co_return; }
    QCoro::Task<void> deleteGuestData() override {
        reset();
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
    std::uint64_t photoRevision = 0;
    int failAfterReads = -1;  // reads of the measurements that succeed; -1: all
    mutable int reads = 0;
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

}  // namespace korvella::test
