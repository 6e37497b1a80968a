#include "services/data_analysis/data_analysis_service.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/random_source.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"
#include "services/data_analysis/calorie_estimate.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <algorithm>
#include <optional>

namespace korvella {

namespace {

// Newest first by `instantOf`; those without an instant after all others, in
// their order. The instants are read once.
template <typename T, typename InstantOf>
void sortNewestFirst(std::vector<T> &list, InstantOf instantOf) {
    std::vector<std::pair<std::optional<qint64>, T>> keyed;
    keyed.reserve(list.size());
    for (auto &item : list) keyed.emplace_back(instantOf(item), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        if (!a.first || !b.first) return a.first.has_value() && !b.first.has_value();
        return *a.first > *b.first;
    });
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = std::move(keyed[i].second);
}

std::optional<qint64> sessionInstant(const WorkoutSessionItemPtr &session) {
    if (!session || !session->startTime || !session->startTime->isValid()) return std::nullopt;
    return session->startTime->toMSecsSinceEpoch();
}

std::optional<qint64> dayLogInstant(const std::shared_ptr<NutritionDayLogItem> &dayLog) {
    if (!dayLog || !dayLog->dateCreated.isValid()) return std::nullopt;
    return dayLog->dateCreated.toMSecsSinceEpoch();
}

// The muscle group a primary muscle counts for.
SplitCategory groupOf(SplitCategory category) {
    switch (category) {
    case SplitCategory::lower_back:
    case SplitCategory::lats:
    case SplitCategory::middle_back: return SplitCategory::back;
    case SplitCategory::glutes:
    case SplitCategory::hamstrings:
    case SplitCategory::quadriceps: return SplitCategory::legs;
    case SplitCategory::abs:
    case SplitCategory::obliques: return SplitCategory::core;
    default: return category;
    }
}

template <typename Key>
double &entryOf(std::vector<std::pair<Key, double>> &map, const Key &key) {
    for (auto &[k, v] : map) {
        if (k == key) return v;
    }
    return map.emplace_back(key, 0.0).second;
}

// Every value into 0.1..1.0: 1.0 when all are equal.
void rescale(DataAnalysisServiceProtocol::MuscleShares &map) {
    if (map.empty()) return;
    const auto [low, high] = std::ranges::minmax_element(map, {}, &std::pair<SplitCategory, double>::second);
    const double min = low->second;
    const double max = high->second;
    for (auto &[category, value] : map) value = max == min ? 1.0 : (value - min) * (0.9 / (max - min)) + 0.1;
}

}  // namespace

DataAnalysisService::DataAnalysisService(ExerciseLogServiceProtocol &exerciseLogService,
                                         NutritionServiceProtocol &nutritionService, UserServiceProtocol &userService,
                                         WorkoutPlanServiceProtocol &workoutPlanService, Clock &clock,
                                         RandomSource &random, std::optional<NutritionDayLogFeed> nutritionFeed)
    : exerciseLogService_(exerciseLogService),
      nutritionService_(nutritionService),
      userService_(userService),
      workoutPlanService_(workoutPlanService),
      clock_(clock),
      random_(random),
      nutritionFeed_(std::move(nutritionFeed)) {
    userListener_ = connect(&userService_, &UserServiceProtocol::changed, this, [this] { userServiceListener(); },
                            Qt::DirectConnection);
    if (nutritionFeed_ && nutritionFeed_->listen && nutritionFeed_->dayLogs) {
        nutritionListener_ = nutritionFeed_->listen(this, [this] { nutritionServiceListener(); });
    } else {
        nutritionFeed_.reset();
        KorvellaLogger::log(QStringLiteral("DataAnalysisService: no nutrition day logs to follow; the calorie "
                                           "chart has no data"),
                            EKorvellaLoggerLevels::info);
    }
    exerciseLogListener_ = connect(&exerciseLogService_, &ExerciseLogServiceProtocol::changed, this,
                                   [this] { exerciseLogServiceListener(); }, Qt::DirectConnection);
    workoutPlanListener_ = connect(&workoutPlanService_, &WorkoutPlanServiceProtocol::changed, this,
                                   [this] { workoutPlanServiceListener(); }, Qt::DirectConnection);

    nutritionServiceListener();
    exerciseLogServiceListener();
    prioritizeCharts();
}

DataAnalysisService::~DataAnalysisService() { dispose(); }

void DataAnalysisService::dispose() {
    disconnect(userListener_);
    disconnect(nutritionListener_);
    disconnect(exerciseLogListener_);
    disconnect(workoutPlanListener_);
}

void DataAnalysisService::nutritionServiceListener() {
    if (nutritionFeed_) {
        auto &dayLogs = nutritionFeed_->dayLogs();
        sortNewestFirst(dayLogs, dayLogInstant);
        DayLogList withFood;
        for (const auto &dayLog : dayLogs) {
            if (dayLog && dayLog->getCaloriesEaten() > 0) withFood.push_back(dayLog);
        }
        nutritionDayLogs_ = std::move(withFood);
    }
    prioritizeCharts();
}

void DataAnalysisService::exerciseLogServiceListener() {
    std::shared_ptr<SessionList> sessions = exerciseLogService_.workoutSessions();
    if (!sessions) sessions = std::make_shared<SessionList>();
    sortNewestFirst(*sessions, sessionInstant);
    workoutSessions_ = std::move(sessions);
    invalidateWorkoutCaches();
    prioritizeCharts();
}

void DataAnalysisService::workoutPlanServiceListener() { prioritizeCharts(); }

void DataAnalysisService::invalidateWorkoutCaches() {
    ++dataVersion_;
    workoutStatisticsCache_.clear();
    equipmentCache_.clear();
    muscleCache_.clear();
}

void DataAnalysisService::prioritizeCharts() {
    std::vector<ChartType> workoutGroup{ChartType::workoutStatistics, ChartType::muscleBalance,
                                        ChartType::muscleHeatmap, ChartType::mainEquipmentUsed};
    for (std::size_t i = workoutGroup.size() - 1; i > 0; --i) {
        std::swap(workoutGroup[i], workoutGroup[random_.uniformIndex(i + 1)]);
    }
    // A missing date counts as older than any other.
    const auto newerSession = [&] {
        const auto session = sessionInstant(workoutSessions_->front());
        const auto dayLog = dayLogInstant(nutritionDayLogs_.front());
        return session && (!dayLog || *session > *dayLog);
    };
    const bool workoutFirst = workoutPlanService_.workoutPlan() &&
                              (workoutSessions_->empty() || nutritionDayLogs_.empty() || newerSession());
    std::vector<ChartType> charts;
    charts.reserve(5);
    if (!workoutFirst) charts.push_back(ChartType::calorieDistribution);
    charts.insert(charts.end(), workoutGroup.begin(), workoutGroup.end());
    if (workoutFirst) charts.push_back(ChartType::calorieDistribution);
    prioritizedCharts_ = std::move(charts);
    Q_EMIT changed(QString());
}

QString DataAnalysisService::buildCacheKey(const char *kind, const QString &rangeKey,
                                           const SessionList &sessions) const {
    std::size_t fingerprint = sessions.size();
    for (const auto &session : sessions) {
        const QString id = session && session->sessionId ? *session->sessionId : QString();
        fingerprint = ::qHash(id, fingerprint);
    }
    return QLatin1String(kind) + QLatin1Char(':') + QString::number(dataVersion_) + QLatin1Char(':') + rangeKey +
           QLatin1Char(':') + QString::number(sessions.size()) + QLatin1Char('-') + QString::number(fingerprint, 16);
}

WorkoutStatisticsSummary DataAnalysisService::calculateWorkoutStatistics(const QString &rangeKey,
                                                                         std::shared_ptr<KorvellaUser> user,
                                                                         const SessionList &sessions,
                                                                         WorkoutPlanGeneratorServiceProtocol &generator) {
    const QString key = buildCacheKey("workout_stats", rangeKey, sessions);
    if (const auto found = workoutStatisticsCache_.constFind(key); found != workoutStatisticsCache_.cend()) {
        return *found;
    }
    const QDateTime now = clock_.now().toLocalTime();
    const QDate today = now.date();
    WorkoutStatisticsSummary summary;
    for (const auto &session : sessions) {
        if (!session) continue;
        const auto workout = generator.createMockWorkoutFromSession(*session);
        const double volume = workout ? workout->returnTotalTrackedWeightVolumeKg() : 0.0;
        const double calories =
            CalorieEstimate::calculateCaloriesBurnedForSession(user.get(), *session, exerciseLogService_, now).value;
        summary.totalVolume.value += volume;
        summary.totalCalories.value += calories;
        if (session->startTime && session->startTime->toLocalTime().date() == today) {
            summary.todayVolume.value += volume;
            summary.todayCalories.value += calories;
            summary.todayWorkouts += 1;
            summary.todayDuration += session->workoutDuration;
        }
        summary.totalWorkouts += 1;
        summary.totalDuration += session->workoutDuration;
    }
    workoutStatisticsCache_.insert(key, summary);
    return summary;
}

DataAnalysisService::EquipmentShares DataAnalysisService::equipmentDistribution(
    const QString &rangeKey, WorkoutPlanGeneratorServiceProtocol &generator, const SessionList &sessions) {
    const QString key = buildCacheKey("equipment", rangeKey, sessions);
    if (const auto found = equipmentCache_.constFind(key); found != equipmentCache_.cend()) return *found;
    EquipmentShares shares;
    int total = 0;
    for (const auto &session : sessions) {
        if (!session) continue;
        const auto workout = generator.createMockWorkoutFromSession(*session);
        if (!workout) continue;
        const QStringList equipment = workout->returnAllMainEquipment();
        total += int(equipment.size());
        for (const QString &text : equipment) entryOf(shares, text) += 1;
    }
    for (auto &[text, share] : shares) share /= total;
    equipmentCache_.insert(key, shares);
    return shares;
}

DataAnalysisService::MuscleShares DataAnalysisService::muscleDistribution(
    const QString &rangeKey, WorkoutPlanGeneratorServiceProtocol &generator, const SessionList &sessions) {
    const QString key = buildCacheKey("muscle", rangeKey, sessions);
    if (const auto found = muscleCache_.constFind(key); found != muscleCache_.cend()) return *found;
    const auto categoryOf = [](const QString &name) {
        const std::string text = name.toStdString();
        return fromString(std::string_view(text), SplitCategory::custom);
    };
    MuscleShares shares;
    for (const auto &session : sessions) {
        if (!session) continue;
        const auto workout = generator.createMockWorkoutFromSession(*session);
        if (!workout) continue;
        for (const auto &[name, count] : workout->returnTargetPrimaryMusclesFrequencies()) {
            entryOf(shares, groupOf(categoryOf(name))) += count;
        }
        for (const auto &[name, count] : workout->returnTargetSecondaryMusclesFrequencies()) {
            entryOf(shares, categoryOf(name)) += double(count) / 2.0;
        }
        rescale(shares);
    }
    muscleCache_.insert(key, shares);
    return shares;
}

QCoro::Task<DataAnalysisService::EquipmentShares> DataAnalysisService::calculateEquipmentDistribution(
    QString rangeKey, WorkoutPlanGeneratorServiceProtocol *generator, SessionList sessions) {
    co_return equipmentDistribution(rangeKey, *generator, sessions);
}

QCoro::Task<DataAnalysisService::MuscleShares> DataAnalysisService::calculateMuscleDistribution(
    QString rangeKey, WorkoutPlanGeneratorServiceProtocol *generator, SessionList sessions) {
    co_return muscleDistribution(rangeKey, *generator, sessions);
}

Measurement DataAnalysisService::calculateCaloriesBurned(std::shared_ptr<KorvellaUser> user, int durationSeconds,
                                                         int averageHeartRateBPM) const {
    return CalorieEstimate::calculateCaloriesBurned(user.get(), durationSeconds, averageHeartRateBPM,
                                                    clock_.now().toLocalTime());
}

Measurement DataAnalysisService::calculateCaloriesBurnedForWorkoutSessions(std::shared_ptr<KorvellaUser> user,
                                                                           const SessionList &sessions) const {
    return CalorieEstimate::calculateCaloriesBurnedForWorkoutSessions(user.get(), sessions, exerciseLogService_,
                                                                      clock_.now().toLocalTime());
}

}  // namespace korvella
