#pragma once

// What the features ask of Apple Health: access, the user's body values and
// activity, writing weight, meals and finished workouts, and the workouts
// other apps stored. No operation throws to its caller.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "platform/apple/health_store.h"
#include "services/health_kit/health_integration_service.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace korvella {

class HealthKitServiceProtocol {
public:
    virtual ~HealthKitServiceProtocol() = default;

    // Whether access was granted once (kept across launches); set only after
    // a granted authorisation.
    virtual bool accessWasGranted() const = 0;
    virtual void setAccessWasGranted() = 0;

    virtual QCoro::Task<bool> authorizeHealthKit() = 0;
    virtual QCoro::Task<TrackedValuePtr> getRecentHeight() = 0;
    virtual QCoro::Task<TrackedValuePtr> getRecentWeight() = 0;
    virtual QCoro::Task<std::optional<QDateTime>> getBirthDate() = 0;
    virtual QCoro::Task<std::optional<UserGender>> getBiologicalSex() = 0;
    virtual QCoro::Task<int> getStepsCount(QDateTime start, QDateTime end) = 0;
    virtual QCoro::Task<std::optional<int>> getRestingHeartRate(QDateTime start, QDateTime end) = 0;
    virtual QCoro::Task<std::optional<double>> getHeartRateVariability(QDateTime start, QDateTime end) = 0;
    virtual QCoro::Task<std::vector<DailyActivity>> getStepsAndCaloriesForLast7Days() = 0;
    virtual QCoro::Task<SleepSummary> getSleepDataForLast7Days() = 0;
    virtual QCoro::Task<bool> writeWeight(QDateTime date, double kilograms) = 0;
    virtual QCoro::Task<bool> logFood(HealthMealType mealType, QString name, QDateTime date, double kilocalories,
                                      double carbohydrates, double fat, double protein) = 0;
    virtual QCoro::Task<void> save(Measurement caloriesBurned, UnitSystem unitSystem,
                                   WorkoutSessionItemPtr session) = 0;
    // The workouts of the last 156 weeks that other apps stored, as sessions.
    virtual QCoro::Task<std::vector<WorkoutSessionItemPtr>> getOtherHealthKitWorkoutSessions() = 0;
    // The name of a workout activity in the user's language ("other" for
    // one the app does not know).
    virtual QString returnTranslatedWorkoutName(const QString &activityType) const = 0;
};

}  // namespace korvella
