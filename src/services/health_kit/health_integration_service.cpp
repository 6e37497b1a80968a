#include "services/health_kit/health_integration_service.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "core/constants.h"
#include "core/korvella_logger.h"
#include "core/real_text.h"
#include "services/analytics/analytics_service_protocol.h"

#include <QLoggingCategory>
#include <QTime>

#include <cmath>
#include <limits>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcHealth, "korvella.health")

void healthLog(const QString &message, EKorvellaLoggerLevels level) { KorvellaLogger::log(lcHealth(), message, level); }

// A read's failure: the exception itself, at error level.
void logReadFailure() {
    const QString error = describeCurrentException();
    KorvellaLogger::log(lcHealth(), error, EKorvellaLoggerLevels::error, error);
}

constexpr qint64 kDaysInYearWindow = 364;  // 52 weeks
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

// A date as the log shows it: "2024-01-15 09:00:00.000".
QString healthLogDate(const QDateTime &date) { return date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

QDateTime startOf1990() { return QDateTime(QDate(1990, 1, 1), QTime(0, 0)); }

int truncatedInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(value);  // truncates towards zero
}

const char *dayNameOf(const QDate &date) {
    static const char *const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    return names[date.dayOfWeek() - 1];
}

// The value of the sample at `index` of the list, none when it is not a number.
std::optional<double> sampleValueAt(const QList<HealthSample> &samples, qsizetype index) {
    return samples.at(index).numericValue();
}

}  // namespace

SleepDuration SleepDuration::fromMinutes(double minutes) {
    return {truncatedInt(std::trunc(minutes)), truncatedInt(std::floor(minutes / 60)),
            truncatedInt(std::trunc(std::fmod(minutes, 60)))};
}

Json SleepDuration::toJson() const { return Json{{"totalMinutes", totalMinutes}, {"hours", hours}, {"minutes", minutes}}; }

Json SleepDay::toJson() const {
    Json json{{"date", Constants::formatDatabaseDate(date).toStdString()}};
    json.update(sleep.toJson());
    return json;
}

Json SleepSummary::toJson() const {
    Json days = Json::array();
    for (const SleepDay &day : weeklyData) days.push_back(day.toJson());
    return Json{{"weeklyData", std::move(days)},
                {"average", average.toJson()},
                {"lastNight", lastNight ? lastNight->toJson() : Json()}};
}

Json DailyActivity::toJson() const {
    return Json{{"date", Constants::formatDatabaseDate(date).toStdString()},
                {"steps", steps},
                {"calories", calories},
                {"dayName", dayName.toStdString()}};
}

QList<HealthPermission> healthPermissionsToRequest() {
    using T = HealthDataType;
    QList<HealthPermission> permissions;
    for (T type : {T::body_mass, T::active_energy_burned, T::workout, T::nutrition})
        permissions.append({type, HealthAccess::readWrite});
    for (T type : {T::height, T::steps, T::heart_rate, T::resting_heart_rate, T::sleep_asleep, T::sleep_awake,
                   T::sleep_deep, T::sleep_light, T::sleep_rem, T::biological_sex, T::date_of_birth,
                   T::distance_walking_running, T::heart_rate_variability_sdnn, T::sleep_in_bed})
        permissions.append({type, HealthAccess::read});
    for (T type : {T::dietary_energy_consumed, T::dietary_carbohydrates, T::dietary_fat_total, T::dietary_protein,
                   T::dietary_fiber, T::dietary_sugar, T::dietary_fat_saturated, T::dietary_cholesterol,
                   T::dietary_sodium, T::dietary_potassium, T::dietary_calcium, T::dietary_iron,
                   T::dietary_vitamin_a, T::dietary_vitamin_c, T::dietary_vitamin_d})
        permissions.append({type, HealthAccess::readWrite});
    return permissions;
}

HealthIntegrationService::HealthIntegrationService(AnalyticsServiceProtocol &analytics, StoreFactory createStore,
                                                   Clock &clock)
    : analytics_(analytics), createStore_(std::move(createStore)), clock_(clock) {}

HealthIntegrationService::~HealthIntegrationService() = default;

QCoro::Task<void> HealthIntegrationService::initialize() {
    if (initialized_ && store_) co_return;
    try {
        store_ = createStore_ ? createStore_() : nullptr;
        if (!store_) throw HealthStoreError("no health-data facility on this device");
        co_await store_->configure();
        initialized_ = true;
    } catch (...) {
        const QString error = describeCurrentException();
        KorvellaLogger::log(lcHealth(), error, EKorvellaLoggerLevels::error, error);
    }
}

QCoro::Task<bool> HealthIntegrationService::requestAuthorization() {
    try {
        if (!store_) throw HealthStoreError("the health store is not initialised");
        const QList<HealthPermission> permissions = healthPermissionsToRequest();
        const std::optional<bool> held = co_await store_->hasPermissions(permissions);
        if (held.value_or(false)) {
            healthLog(QStringLiteral("Health permissions already granted"), EKorvellaLoggerLevels::info);
            co_return true;
        }
        healthLog(QStringLiteral("Requesting health permissions including workout write access"),
                  EKorvellaLoggerLevels::info);
        const std::optional<bool> granted = co_await store_->requestAuthorization(permissions);
        if (granted.value_or(false)) {
            healthLog(QStringLiteral("Health authorization granted successfully"), EKorvellaLoggerLevels::info);
            analytics_.logCustomEvent(KVAnalyticsEvent::apple_health_connected);
            QList<HealthPermission> workoutWrite;
            workoutWrite.append({HealthDataType::workout, HealthAccess::readWrite});
            const std::optional<bool> canWriteWorkouts = co_await store_->hasPermissions(workoutWrite);
            if (!canWriteWorkouts.value_or(false)) {
                healthLog(QStringLiteral("HealthKit write permission status unknown (expected for privacy)"),
                          EKorvellaLoggerLevels::info);
            }
        } else {
            healthLog(QStringLiteral("Health authorization was denied or failed"), EKorvellaLoggerLevels::warning);
        }
        co_return granted.value_or(false);
    } catch (...) {
        const QString error = describeCurrentException();
        KorvellaLogger::log(lcHealth(), QStringLiteral("Error requesting health authorization: ") + error,
                            EKorvellaLoggerLevels::error, error);
    }
    co_return false;
}

QCoro::Task<std::optional<QList<HealthSample>>> HealthIntegrationService::read(HealthDataType type, QDateTime start,
                                                                                QDateTime end) {
    if (!store_) co_return std::nullopt;
    co_return co_await store_->samples(type, start, end);
}

QCoro::Task<TrackedValuePtr> HealthIntegrationService::recentValue(HealthDataType type, const MeasurementUnit *unit) {
    try {
        const QDateTime now = clock_.now();
        const auto samples = co_await read(type, now.addDays(-kDaysInYearWindow), now);
        if (!samples || samples->isEmpty()) co_return TrackedValuePtr{};
        const auto amount = sampleValueAt(*samples, samples->size() - 1);
        if (!amount) co_return TrackedValuePtr{};
        auto value = TrackedValue::fromValueAndUnit(*amount, *unit);
        value->dateAdded = samples->last().end;
        co_return value;
    } catch (...) {
        logReadFailure();
    }
    co_return TrackedValuePtr{};
}

QCoro::Task<TrackedValuePtr> HealthIntegrationService::getRecentHeight() {
    return recentValue(HealthDataType::height, &UnitMeters::instance());
}

QCoro::Task<TrackedValuePtr> HealthIntegrationService::getRecentWeight() {
    return recentValue(HealthDataType::body_mass, &UnitKilograms::instance());
}

QCoro::Task<std::optional<QDateTime>> HealthIntegrationService::getBirthDate() {
    try {
        const auto samples = co_await read(HealthDataType::date_of_birth, startOf1990(), clock_.now());
        if (!samples || samples->isEmpty()) co_return std::nullopt;
        const auto seconds = sampleValueAt(*samples, 0);
        if (!seconds) co_return std::nullopt;
        co_return QDateTime::fromSecsSinceEpoch(qint64(std::trunc(*seconds)));
    } catch (...) {
        logReadFailure();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<UserGender>> HealthIntegrationService::getBiologicalSex() {
    try {
        const auto samples = co_await read(HealthDataType::biological_sex, startOf1990(), clock_.now());
        if (!samples || samples->isEmpty()) co_return std::nullopt;
        const auto value = sampleValueAt(*samples, 0);
        if (!value) co_return std::nullopt;
        switch (truncatedInt(*value)) {
        case 1: co_return UserGender::female;
        case 2: co_return UserGender::male;
        default: co_return std::nullopt;
        }
    } catch (...) {
        logReadFailure();
    }
    co_return std::nullopt;
}

QCoro::Task<int> HealthIntegrationService::getStepsCount(QDateTime start, QDateTime end) {
    try {
        const auto samples = co_await read(HealthDataType::steps, start, end);
        if (!samples) co_return 0;
        qint64 total = 0;
        for (const HealthSample &sample : *samples) {
            if (const auto steps = sample.numericValue()) total += truncatedInt(*steps);
        }
        co_return truncatedInt(double(total));
    } catch (...) {
        logReadFailure();
    }
    co_return 0;
}

QCoro::Task<double> HealthIntegrationService::getActiveEnergyBurned(QDateTime start, QDateTime end) {
    try {
        const auto samples = co_await read(HealthDataType::active_energy_burned, start, end);
        if (!samples) co_return 0.0;
        double total = 0.0;
        for (const HealthSample &sample : *samples) total += sample.numericValue().value_or(0.0);
        co_return total;
    } catch (...) {
        logReadFailure();
    }
    co_return 0.0;
}

QCoro::Task<std::optional<int>> HealthIntegrationService::getRestingHeartRate(QDateTime start, QDateTime end) {
    try {
        const auto samples = co_await read(HealthDataType::resting_heart_rate, start, end);
        if (!samples || samples->isEmpty()) co_return std::nullopt;
        const auto rate = sampleValueAt(*samples, samples->size() - 1);
        if (!rate) co_return std::nullopt;
        co_return truncatedInt(*rate);
    } catch (...) {
        logReadFailure();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<double>> HealthIntegrationService::getHeartRateVariability(QDateTime start, QDateTime end) {
    try {
        const auto samples = co_await read(HealthDataType::heart_rate_variability_sdnn, start, end);
        if (!samples || samples->isEmpty()) co_return std::nullopt;
        co_return sampleValueAt(*samples, samples->size() - 1);
    } catch (...) {
        logReadFailure();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<SleepDuration>> HealthIntegrationService::getSleepData(QDateTime start, QDateTime end) {
    try {
        const auto samples = co_await read(HealthDataType::sleep_asleep, start, end);
        if (!samples || samples->isEmpty()) co_return std::nullopt;
        double minutes = 0.0;
        for (const HealthSample &sample : *samples) minutes += sample.numericValue().value_or(0.0);
        co_return SleepDuration::fromMinutes(minutes);
    } catch (...) {
        logReadFailure();
    }
    co_return std::nullopt;
}

std::vector<QDateTime> HealthIntegrationService::lastSevenDays() const {
    const QDate today = clock_.now().toLocalTime().date();
    std::vector<QDateTime> days;
    for (int n = 6; n >= 0; --n) days.emplace_back(today.addDays(-n), QTime(0, 0));
    return days;
}

QCoro::Task<std::vector<DailyActivity>> HealthIntegrationService::getStepsAndCaloriesForLast7Days() {
    std::vector<DailyActivity> result;
    try {
        for (const QDateTime &day : lastSevenDays()) {
            const QDateTime end = day.addSecs(kSecondsPerDay);
            DailyActivity entry;
            entry.date = day;
            entry.steps = co_await getStepsCount(day, end);
            entry.calories = truncatedInt(co_await getActiveEnergyBurned(day, end));
            entry.dayName = QString::fromLatin1(dayNameOf(day.date()));
            result.push_back(std::move(entry));
        }
        co_return result;
    } catch (...) {
        const QString error = describeCurrentException();
        KorvellaLogger::log(lcHealth(), QStringLiteral("Error getting steps and calories for the last 7 days: ") + error,
                            EKorvellaLoggerLevels::error, error);
    }
    co_return std::vector<DailyActivity>{};
}

QCoro::Task<SleepSummary> HealthIntegrationService::getSleepDataForLast7Days() {
    SleepSummary summary;
    try {
        int total = 0;
        int counted = 0;
        for (const QDateTime &day : lastSevenDays()) {
            const auto sleep = co_await getSleepData(day, day.addSecs(kSecondsPerDay));
            if (sleep) {
                summary.weeklyData.push_back({day, *sleep});
                total += sleep->totalMinutes;
                ++counted;
            } else {
                summary.weeklyData.push_back({day, SleepDuration{}});
            }
        }
        summary.average = SleepDuration::fromMinutes(counted > 0 ? double(total) / counted : 0.0);
        summary.lastNight = summary.weeklyData.back();
        co_return summary;
    } catch (...) {
        const QString error = describeCurrentException();
        KorvellaLogger::log(lcHealth(), QStringLiteral("Error getting sleep data for the last 7 days: ") + error,
                            EKorvellaLoggerLevels::error, error);
    }
    co_return SleepSummary{};
}

QCoro::Task<bool> HealthIntegrationService::writeWeight(QDateTime date, double kilograms) {
    if (!initialized_ || !store_) {
        healthLog(QStringLiteral("Health not initialized, cannot write weight"), EKorvellaLoggerLevels::warning);
        co_return false;
    }
    try {
        const bool written = co_await store_->writeSample(HealthDataType::body_mass, kilograms, date, date);
        if (written) {
            healthLog(QStringLiteral("Successfully wrote weight (%1 kg) to Apple Health").arg(realText(kilograms)),
                      EKorvellaLoggerLevels::info);
            co_return true;
        }
        healthLog(QStringLiteral("Failed to write weight to Apple Health"), EKorvellaLoggerLevels::error);
    } catch (...) {
        const QString error = describeCurrentException();
        KorvellaLogger::log(lcHealth(), QStringLiteral("Error writing weight to Apple Health: ") + error,
                            EKorvellaLoggerLevels::error, error);
    }
    co_return false;
}

QCoro::Task<bool> HealthIntegrationService::logFood(HealthMealType mealType, QString name, QDateTime date,
                                                    double kilocalories, double carbohydrates, double fat,
                                                    double protein) {
    if (!initialized_ || !store_) {
        healthLog(QStringLiteral("Health not initialized, cannot log food to Apple Health"),
                  EKorvellaLoggerLevels::warning);
        co_return false;
    }
    try {
        healthLog(QStringLiteral("Logging food to Apple Health: ") + name + QStringLiteral(" - ") +
                      realText(kilocalories) + QStringLiteral(" kcal, ") + realText(carbohydrates) +
                      QStringLiteral("g carbs, ") + realText(protein) + QStringLiteral("g protein, ") +
                      realText(fat) + QStringLiteral("g fat"),
                  EKorvellaLoggerLevels::info);
        HealthMeal meal;
        meal.mealType = mealType;
        meal.name = name;
        meal.start = date;
        meal.end = date.addSecs(30 * 60);
        meal.energyKcal = kilocalories;
        meal.carbohydratesGrams = carbohydrates;
        meal.fatGrams = fat;
        meal.proteinGrams = protein;
        if (co_await store_->writeMeal(meal)) {
            healthLog(QStringLiteral("Successfully logged food to Apple Health"), EKorvellaLoggerLevels::info);
            co_return true;
        }
        healthLog(QStringLiteral("Failed to log food to Apple Health - writeMeal returned false"),
                  EKorvellaLoggerLevels::error);
    } catch (...) {
        const QString error = describeCurrentException();
        KorvellaLogger::log(lcHealth(), QStringLiteral("Error logging food to Apple Health: ") + error,
                            EKorvellaLoggerLevels::error, error);
    }
    co_return false;
}

QCoro::Task<void> HealthIntegrationService::saveWorkout(Measurement caloriesBurned, UnitSystem unitSystem,
                                                        WorkoutSessionItemPtr session) {
    if (!initialized_ || !store_) {
        healthLog(QStringLiteral("Health not initialized, cannot save workout"), EKorvellaLoggerLevels::warning);
        co_return;
    }
    try {
        if (!session || !session->startTime || !session->endTime)
            throw HealthStoreError("a workout needs its start and end time");
        const int energy = truncatedInt(std::trunc(caloriesBurned.value));
        HealthWorkout workout;
        workout.activityType = QStringLiteral("traditional_strength_training");
        workout.start = *session->startTime;
        workout.end = *session->endTime;
        workout.totalEnergyKcal = energy;
        workout.title = QString::fromLatin1(kKorvellaWorkoutTitle);
        if (defaultLongDistanceUnit(unitSystem) == UnitKilometers::instance()) {
            workout.totalDistance = 0.0;
            workout.distanceUnit = QStringLiteral("m");
        } else {
            workout.distanceUnit = QStringLiteral("mi");
        }
        healthLog(QStringLiteral("Saving workout to Apple Health: ") + session->workoutName.value_or(QStringLiteral("null")) +
                      QStringLiteral(" from ") + healthLogDate(workout.start) + QStringLiteral(" to ") + healthLogDate(workout.end),
                  EKorvellaLoggerLevels::info);
        if (!co_await store_->writeWorkout(workout)) {
            healthLog(QStringLiteral("Failed to save workout to Apple Health - writeWorkoutData returned false"),
                      EKorvellaLoggerLevels::error);
            co_return;
        }
        healthLog(QStringLiteral("Successfully saved workout to Apple Health"), EKorvellaLoggerLevels::info);
        if (energy <= 0) co_return;
        try {
            if (co_await store_->writeSample(HealthDataType::active_energy_burned, energy, workout.start, workout.end)) {
                healthLog(QStringLiteral("Successfully wrote activeEnergyBurned (%1 kcal) to Apple Health").arg(energy),
                          EKorvellaLoggerLevels::info);
            } else {
                healthLog(QStringLiteral("Failed to write activeEnergyBurned to Apple Health"),
                          EKorvellaLoggerLevels::warning);
            }
        } catch (...) {
            healthLog(QStringLiteral("Error writing activeEnergyBurned to Apple Health: ") + describeCurrentException(),
                      EKorvellaLoggerLevels::warning);
        }
    } catch (...) {
        healthLog(QStringLiteral("Error saving workout to Apple Health: ") + describeCurrentException(),
                  EKorvellaLoggerLevels::error);
    }
}

}  // namespace korvella
