#pragma once

// Apple Health for the finish of a workout and its confirmation sheet: it
// records the access requests and the workouts saved, and answers them as
// scripted (granted or refused, saved, failed with a text, or hanging until
// released). The most recent weight is the scripted sample (none by
// default), answered at once, as a failure or once released; the other
// reads are the plain fake's.

#include "support/scripted_finish_services.h"
#include "services/workout_plan/fake_health_kit.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace korvella::test {

class RecordingHealthKit : public FakeHealthKit {
public:
    struct Saved {
        double kilocalories = 0;
        UnitSystem unitSystem = UnitSystem::metric;
        WorkoutSessionItemPtr session;
    };

    bool accessWasGranted() const override { return granted; }
    QCoro::Task<bool> authorizeHealthKit() override {
        ++authorisations;
        if (authorisationAnswer == FakeAnswer::hang) co_await authorisationGate.wait();
        if (authorisationAnswer == FakeAnswer::error) throw std::runtime_error("health fake: scripted failure");
        co_return granted;
    }
    QCoro::Task<void> save(Measurement caloriesBurned, UnitSystem unitSystem, WorkoutSessionItemPtr session) override {
        saves.push_back({caloriesBurned.value, unitSystem, session});
        if (saveAnswer == FakeAnswer::hang) co_await saveGate.wait();
        if (saveAnswer == FakeAnswer::error) throw std::runtime_error(saveError);
    }

    // One meal sample written through logFood.
    struct Meal {
        HealthMealType type = HealthMealType::unknown;
        QString name;
        QDateTime start;
        double kilocalories = 0, carbohydrates = 0, fat = 0, protein = 0;
    };
    QCoro::Task<bool> logFood(HealthMealType type, QString name, QDateTime start, double kilocalories,
                              double carbohydrates, double fat, double protein) override {
        meals.push_back({type, name, start, kilocalories, carbohydrates, fat, protein});
        co_return logFoodAnswer;
    }
    QCoro::Task<TrackedValuePtr> getRecentWeight() override {
        ++weightReads;
        if (weightAnswer == FakeAnswer::hang) co_await weightGate.wait();
        if (weightAnswer == FakeAnswer::error) throw std::runtime_error("health fake: weight read failed");
        co_return recentWeight;
    }

    bool granted = true;
    bool logFoodAnswer = true;
    std::vector<Meal> meals;
    FakeAnswer authorisationAnswer = FakeAnswer::result;
    FakeAnswer saveAnswer = FakeAnswer::result;
    std::string saveError = "health fake: save failed";
    int authorisations = 0;
    std::vector<Saved> saves;
    FakeGate authorisationGate;
    FakeGate saveGate;
    TrackedValuePtr recentWeight;
    FakeAnswer weightAnswer = FakeAnswer::result;
    int weightReads = 0;
    FakeGate weightGate;

    // Every weight written, in kilograms, with its date.
    struct WrittenWeight {
        QDateTime date;
        double kilograms = 0;
    };
    QCoro::Task<bool> writeWeight(QDateTime date, double kilograms) override {
        writtenWeights.push_back({date, kilograms});
        co_return true;
    }
    std::vector<WrittenWeight> writtenWeights;
};

}  // namespace korvella::test
