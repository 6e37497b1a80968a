#pragma once

// The adapter over the device's health store: asks for access, reads single
// data types over a window and sums them up, and writes body weight, meals
// and finished workouts. Nothing here throws to its callers: a failure of the
// store is logged and gives the operation's empty result.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "core/clock.h"
#include "core/json.h"
#include "platform/apple/health_store.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class AnalyticsServiceProtocol;

// A length of sleep in whole minutes, and as hours and the minutes left.
struct SleepDuration {
    int totalMinutes = 0;
    int hours = 0;
    int minutes = 0;

    // From a number of minutes (fraction dropped).
    static SleepDuration fromMinutes(double minutes);
    // {"totalMinutes", "hours", "minutes"}.
    Json toJson() const;
    bool operator==(const SleepDuration &) const = default;
};

// One day of the sleep summary: the day's local midnight and its sleep.
struct SleepDay {
    QDateTime date;
    SleepDuration sleep;

    // {"date": stored-date text, "totalMinutes", "hours", "minutes"}.
    Json toJson() const;
    bool operator==(const SleepDay &) const = default;
};

struct SleepSummary {
    std::vector<SleepDay> weeklyData;  // oldest first; empty after a failure
    SleepDuration average;
    std::optional<SleepDay> lastNight;  // the current day's entry

    // {"weeklyData": [...], "average": {...}, "lastNight": {...} or null}.
    Json toJson() const;
};

// One day of the steps-and-calories summary.
struct DailyActivity {
    QDateTime date;  // local midnight
    int steps = 0;
    int calories = 0;
    QString dayName;  // "Mon" ... "Sun"

    // {"date": stored-date text, "steps", "calories", "dayName"}.
    Json toJson() const;
    bool operator==(const DailyActivity &) const = default;
};

// The 33 permissions the app asks for, in the order it asks.
QList<HealthPermission> healthPermissionsToRequest();

// The title of the workouts this app writes to the health store.
inline constexpr char kKorvellaWorkoutTitle[] = "korvella_workout";

class HealthIntegrationService {
public:
    using StoreFactory = std::function<std::unique_ptr<HealthStore>()>;

    // `createStore` makes the health-data facility on the first initialise.
    HealthIntegrationService(AnalyticsServiceProtocol &analytics, StoreFactory createStore,
                             Clock &clock = appClock());
    ~HealthIntegrationService();
    HealthIntegrationService(const HealthIntegrationService &) = delete;
    HealthIntegrationService &operator=(const HealthIntegrationService &) = delete;

    bool isInitialized() const { return initialized_; }
    bool hasFacility() const { return store_ != nullptr; }

    // Creates and configures the facility unless initialised; a failed
    // configuration is logged and leaves the flag false.
    QCoro::Task<void> initialize();
    // Asks for the 33 permissions; whether they were granted.
    QCoro::Task<bool> requestAuthorization();

    QCoro::Task<TrackedValuePtr> getRecentHeight();  // null: none
    QCoro::Task<TrackedValuePtr> getRecentWeight();  // null: none
    QCoro::Task<std::optional<QDateTime>> getBirthDate();
    QCoro::Task<std::optional<UserGender>> getBiologicalSex();
    QCoro::Task<int> getStepsCount(QDateTime start, QDateTime end);
    // The sum of the window's active-energy samples, in kilocalories.
    QCoro::Task<double> getActiveEnergyBurned(QDateTime start, QDateTime end);
    QCoro::Task<std::optional<int>> getRestingHeartRate(QDateTime start, QDateTime end);
    QCoro::Task<std::optional<double>> getHeartRateVariability(QDateTime start, QDateTime end);
    // The window's sleep; none without samples.
    QCoro::Task<std::optional<SleepDuration>> getSleepData(QDateTime start, QDateTime end);

    // The last seven days, oldest first; empty after a failure.
    QCoro::Task<std::vector<DailyActivity>> getStepsAndCaloriesForLast7Days();
    QCoro::Task<SleepSummary> getSleepDataForLast7Days();

    QCoro::Task<bool> writeWeight(QDateTime date, double kilograms);
    QCoro::Task<bool> logFood(HealthMealType mealType, QString name, QDateTime date, double kilocalories,
                              double carbohydrates, double fat, double protein);
    // Writes a finished session as a strength-training workout, and its
    // energy as an active-energy sample when there is any. Never fails to
    // its caller.
    QCoro::Task<void> saveWorkout(Measurement caloriesBurned, UnitSystem unitSystem, WorkoutSessionItemPtr session);

private:
    // The samples of one type, none when there is no facility or no answer.
    QCoro::Task<std::optional<QList<HealthSample>>> read(HealthDataType type, QDateTime start, QDateTime end);
    // The last sample of the past 52 weeks in `unit`, dated at its end.
    QCoro::Task<TrackedValuePtr> recentValue(HealthDataType type, const MeasurementUnit *unit);
    // The local midnights of the last seven days, oldest first.
    std::vector<QDateTime> lastSevenDays() const;

    AnalyticsServiceProtocol &analytics_;
    StoreFactory createStore_;
    Clock &clock_;
    bool initialized_ = false;
    std::unique_ptr<HealthStore> store_;
};

}  // namespace korvella
