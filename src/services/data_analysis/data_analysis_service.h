#pragma once

// The insights service: follows the exercise log, nutrition and workout plan
// services, keeps the sessions newest first and the day logs with food in
// them, orders the chart kinds, and computes (and caches per range until
// the workout data changes) the workout statistics and the equipment and
// muscle shares of the charts.

#include "services/data_analysis/data_analysis_service_protocol.h"

#include <QHash>
#include <QMetaObject>

#include <functional>
#include <optional>

namespace korvella {

class Clock;
class ExerciseLogServiceProtocol;
class NutritionServiceProtocol;
class RandomSource;
class UserServiceProtocol;
class WorkoutPlanServiceProtocol;

// What the service follows of a nutrition service that notifies and holds
// its day logs: `listen` connects `listener` to its change signal with
// `context` as the context and a direct connection; `dayLogs` gives its own
// list of day logs, which the service sorts in place.
struct NutritionDayLogFeed {
    std::function<QMetaObject::Connection(QObject *context, std::function<void()> listener)> listen;
    std::function<std::vector<std::shared_ptr<NutritionDayLogItem>> &()> dayLogs;
};

class DataAnalysisService : public DataAnalysisServiceProtocol {
    Q_OBJECT
public:
    // Without `nutritionFeed` the nutrition side is absent: the day logs stay
    // empty and no nutrition listener is registered (logged once).
    DataAnalysisService(ExerciseLogServiceProtocol &exerciseLogService, NutritionServiceProtocol &nutritionService,
                        UserServiceProtocol &userService, WorkoutPlanServiceProtocol &workoutPlanService,
                        Clock &clock, RandomSource &random, std::optional<NutritionDayLogFeed> nutritionFeed = {});
    ~DataAnalysisService() override;

    // Removes the four listeners.
    void dispose();

    // Raised by one whenever the caches are emptied.
    int dataVersion() const { return dataVersion_; }

    void prioritizeCharts() override;
    WorkoutStatisticsSummary calculateWorkoutStatistics(const QString &rangeKey, std::shared_ptr<KorvellaUser> user,
                                                        const SessionList &sessions,
                                                        WorkoutPlanGeneratorServiceProtocol &generator) override;
    QCoro::Task<EquipmentShares> calculateEquipmentDistribution(QString rangeKey,
                                                                WorkoutPlanGeneratorServiceProtocol *generator,
                                                                SessionList sessions) override;
    QCoro::Task<MuscleShares> calculateMuscleDistribution(QString rangeKey,
                                                          WorkoutPlanGeneratorServiceProtocol *generator,
                                                          SessionList sessions) override;
    Measurement calculateCaloriesBurned(std::shared_ptr<KorvellaUser> user, int durationSeconds,
                                        int averageHeartRateBPM = 0) const override;
    Measurement calculateCaloriesBurnedForWorkoutSessions(std::shared_ptr<KorvellaUser> user,
                                                          const SessionList &sessions) const override;

    // The computations without the task, for callers on the same thread.
    EquipmentShares equipmentDistribution(const QString &rangeKey, WorkoutPlanGeneratorServiceProtocol &generator,
                                          const SessionList &sessions);
    MuscleShares muscleDistribution(const QString &rangeKey, WorkoutPlanGeneratorServiceProtocol &generator,
                                    const SessionList &sessions);

private:
    void userServiceListener() {}
    void nutritionServiceListener();
    void exerciseLogServiceListener();
    void workoutPlanServiceListener();
    void invalidateWorkoutCaches();
    // The kind, the data version, the caller's range key and a fingerprint
    // of the sessions (their count and identifiers, in order), joined by ":".
    QString buildCacheKey(const char *kind, const QString &rangeKey, const SessionList &sessions) const;

    ExerciseLogServiceProtocol &exerciseLogService_;
    NutritionServiceProtocol &nutritionService_;
    UserServiceProtocol &userService_;
    WorkoutPlanServiceProtocol &workoutPlanService_;
    Clock &clock_;
    RandomSource &random_;
    std::optional<NutritionDayLogFeed> nutritionFeed_;
    int dataVersion_ = 0;
    QHash<QString, WorkoutStatisticsSummary> workoutStatisticsCache_;
    QHash<QString, EquipmentShares> equipmentCache_;
    QHash<QString, MuscleShares> muscleCache_;
    QMetaObject::Connection userListener_;
    QMetaObject::Connection nutritionListener_;
    QMetaObject::Connection exerciseLogListener_;
    QMetaObject::Connection workoutPlanListener_;
};

}  // namespace korvella
