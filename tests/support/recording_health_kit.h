#pragma once

// Apple Health for the finish of a workout and its confirmation sheet: it
// records the access requests and the workouts saved, and answers them as
// scripted (granted or refused, saved, failed with a text, or hanging until
// released). The reads answer nothing.

#include "support/scripted_finish_services.h"
#include "utilities/services/health_kit/health_kit_service_protocol.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace korvella::test {

class RecordingHealthKit : public HealthKitServiceProtocol {
public:
    struct Saved {
        double kilocalories = 0;
        UnitSystem unitSystem = UnitSystem::metric;
        WorkoutSessionItemPtr session;
    };

    bool accessWasGranted() const override { return granted; }
    void setAccessWasGranted() override {}
    QCoro::Task<bool> authorizeHealthKit() override {
        ++authorisations;
        if (authorisationAnswer == FakeAnswer::hang) co_await authorisationGate.wait();
        if (authorisationAnswer == FakeAnswer::error) throw std::runtime_error("health fake: scripted failure");
        co_return granted;
    }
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
    QCoro::Task<void> save(Measurement caloriesBurned, UnitSystem unitSystem, WorkoutSessionItemPtr session) override {
        saves.push_back({caloriesBurned.value, unitSystem, session});
        if (saveAnswer == FakeAnswer::hang) co_await saveGate.wait();
        if (saveAnswer == FakeAnswer::error) throw std::runtime_error(saveError);
    }
    QCoro::Task<std::vector<WorkoutSessionItemPtr>> getOtherHealthKitWorkoutSessions() override { co_return {}; }
    QString returnTranslatedWorkoutName(const QString &type) const override { return type; }

    bool granted = true;
    FakeAnswer authorisationAnswer = FakeAnswer::result;
    FakeAnswer saveAnswer = FakeAnswer::result;
    std::string saveError = "health fake: save failed";
    int authorisations = 0;
    std::vector<Saved> saves;
    FakeGate authorisationGate;
    FakeGate saveGate;
};

}  // namespace korvella::test
