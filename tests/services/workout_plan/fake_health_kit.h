#pragma once

#include "services/health_kit/health_kit_service_protocol.h"
#include "core/async.h"

#include <vector>

namespace korvella::test {

// Apple Health with a fixed list of other apps' workouts.
class FakeHealthKit : public HealthKitServiceProtocol {
public:
    bool accessWasGranted() const override { return true; }
    void setAccessWasGranted() override {}
    QCoro::Task<bool> authorizeHealthKit() override { co_return true; }
    QCoro::Task<TrackedValuePtr> getRecentHeight() override { co_return TrackedValuePtr(); }
    QCoro::Task<TrackedValuePtr> getRecentWeight() override { co_return TrackedValuePtr(); }
    QCoro::Task<std::optional<QDateTime>> getBirthDate() override { co_return std::nullopt; }
    QCoro::Task<std::optional<UserGender>> getBiologicalSex() override { co_return std::nullopt; }
    QCoro::Task<int> getStepsCount(QDateTime, QDateTime) override { co_return 0; }
    QCoro::Task<std::optional<int>> getRestingHeartRate(QDateTime, QDateTime) override { co_return std::nullopt; }
    QCoro::Task<std::optional<double>> getHeartRateVariability(QDateTime, QDateTime) override {
        co_return std::nullopt;
    }
    QCoro::Task<std::vector<DailyActivity>> getStepsAndCaloriesForLast7Days() override { co_return {}; }
    QCoro::Task<SleepSummary> getSleepDataForLast7Days() override { co_return {}; }
    QCoro::Task<bool> writeWeight(QDateTime, double) override { co_return false; }
    QCoro::Task<bool> logFood(HealthMealType, QString, QDateTime, double, double, double, double) override {
        co_return false;
    }
    QCoro::Task<void> save(Measurement, UnitSystem, WorkoutSessionItemPtr) override { co_return; }
    QCoro::Task<std::vector<WorkoutSessionItemPtr>> getOtherHealthKitWorkoutSessions() override {
        ++reads;
        co_return copied(workouts);
    }
    QString returnTranslatedWorkoutName(const QString &type) const override { return type; }

    std::vector<WorkoutSessionItemPtr> workouts;
    int reads = 0;
};

}  // namespace korvella::test
