#pragma once

// The facade over Apple Health that the features use.

#include "core/clock.h"
#include "services/health_kit/health_kit_service_protocol.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace korvella {

class AnalyticsServiceProtocol;
class HealthIntegrationService;
class HealthWorkoutQuery;
class SharedPrefs;
class UserServiceProtocol;

class HealthKitService : public QObject, public HealthKitServiceProtocol {
    Q_OBJECT
public:
    // The app's bundle identifier; none when it is not known.
    using PackageName = std::function<std::optional<QString>()>;

    // Keeps the adapter, the workout query, the preferences and the package
    // name source; the user and analytics services are not kept.
    HealthKitService(UserServiceProtocol &userService, AnalyticsServiceProtocol &analytics,
                     HealthIntegrationService &integration, HealthWorkoutQuery &workoutQuery, SharedPrefs &prefs,
                     PackageName packageName, Clock &clock = appClock(), QObject *parent = nullptr);

    bool accessWasGranted() const override;
    void setAccessWasGranted() override;

    QCoro::Task<bool> authorizeHealthKit() override;
    QCoro::Task<TrackedValuePtr> getRecentHeight() override;
    QCoro::Task<TrackedValuePtr> getRecentWeight() override;
    QCoro::Task<std::optional<QDateTime>> getBirthDate() override;
    QCoro::Task<std::optional<UserGender>> getBiologicalSex() override;
    QCoro::Task<int> getStepsCount(QDateTime start, QDateTime end) override;
    QCoro::Task<std::optional<int>> getRestingHeartRate(QDateTime start, QDateTime end) override;
    QCoro::Task<std::optional<double>> getHeartRateVariability(QDateTime start, QDateTime end) override;
    QCoro::Task<std::vector<DailyActivity>> getStepsAndCaloriesForLast7Days() override;
    QCoro::Task<SleepSummary> getSleepDataForLast7Days() override;
    QCoro::Task<bool> writeWeight(QDateTime date, double kilograms) override;
    QCoro::Task<bool> logFood(HealthMealType mealType, QString name, QDateTime date, double kilocalories,
                              double carbohydrates, double fat, double protein) override;
    QCoro::Task<void> save(Measurement caloriesBurned, UnitSystem unitSystem, WorkoutSessionItemPtr session) override;
    QCoro::Task<std::vector<WorkoutSessionItemPtr>> getOtherHealthKitWorkoutSessions() override;
    QString returnTranslatedWorkoutName(const QString &activityType) const override;

private:
    HealthIntegrationService &integration_;
    HealthWorkoutQuery &workoutQuery_;
    SharedPrefs &prefs_;
    PackageName packageName_;
    Clock &clock_;
};

// The preference that remembers a granted authorisation.
inline constexpr char kAppleHealthConnectedKey[] = "AppleHealthConnected";

}  // namespace korvella
