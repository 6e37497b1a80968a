#pragma once

// The insights service as its readers see it: the workout sessions newest
// first, the day logs that have food in them, the order in which the chart
// kinds are offered, the numbers behind the charts, and the energy a workout
// burned. A QObject whose `changed` signal reaches its listeners
// synchronously once the chart order was made again (after every change of
// the workout data, the food logs or the plan).

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "services/data_analysis/chart_range.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korvella {

class KorvellaUser;
class NutritionDayLogItem;
class WorkoutPlanGeneratorServiceProtocol;

// The workout statistics of the sessions of a range: volume in kilograms,
// calories in kilocalories, durations in seconds, in total and for the
// sessions dated today.
struct WorkoutStatisticsSummary {
    Measurement totalVolume{0, UnitKilograms::instance()};
    Measurement todayVolume{0, UnitKilograms::instance()};
    Measurement totalCalories{0, UnitKilocalories::instance()};
    Measurement todayCalories{0, UnitKilocalories::instance()};
    int totalDuration = 0;
    int todayDuration = 0;
    int totalWorkouts = 0;
    int todayWorkouts = 0;
    bool operator==(const WorkoutStatisticsSummary &) const = default;
};

class DataAnalysisServiceProtocol : public QObject {
    Q_OBJECT
public:
    using SessionList = std::vector<WorkoutSessionItemPtr>;
    using DayLogList = std::vector<std::shared_ptr<NutritionDayLogItem>>;
    // Keys in the order they were first added.
    using EquipmentShares = std::vector<std::pair<QString, double>>;
    using MuscleShares = std::vector<std::pair<SplitCategory, double>>;

    explicit DataAnalysisServiceProtocol(QObject *parent = nullptr) : QObject(parent) {}
    ~DataAnalysisServiceProtocol() override = default;

    // The workout sessions, newest first, undated ones last: the exercise log
    // service's own list object (shared, never copied).
    const std::shared_ptr<SessionList> &workoutSessions() const { return workoutSessions_; }
    // The day logs with calories eaten above 0, newest first.
    const DayLogList &nutritionDayLogs() const { return nutritionDayLogs_; }
    // The chart kinds in display order.
    const std::vector<ChartType> &prioritizedCharts() const { return prioritizedCharts_; }

    // Orders the chart kinds again and notifies.
    virtual void prioritizeCharts() { unavailable(); }
    // The statistics of `sessions` (already filtered to the range whose
    // cache key is `rangeKey`), cached until the workout data changes.
    virtual WorkoutStatisticsSummary calculateWorkoutStatistics(const QString &rangeKey,
                                                                std::shared_ptr<KorvellaUser> user,
                                                                const SessionList &sessions,
                                                                WorkoutPlanGeneratorServiceProtocol &generator) {
        unavailable();
    }
    // Each main equipment's share of all exercises of `sessions`. The task
    // completes without suspending.
    virtual QCoro::Task<EquipmentShares> calculateEquipmentDistribution(QString rangeKey,
                                                                        WorkoutPlanGeneratorServiceProtocol *generator,
                                                                        SessionList sessions) {
        unavailable();
    }
    // Each muscle group's training share, between 0.1 and 1.0. The task
    // completes without suspending.
    virtual QCoro::Task<MuscleShares> calculateMuscleDistribution(QString rangeKey,
                                                                  WorkoutPlanGeneratorServiceProtocol *generator,
                                                                  SessionList sessions) {
        unavailable();
    }

    // The energy burned over `durationSeconds` in the user's energy unit
    // (kilocalories), a whole number, never negative. A heart rate of 0 is
    // estimated from the user's age.
    virtual Measurement calculateCaloriesBurned(std::shared_ptr<KorvellaUser> user, int durationSeconds,
                                                int averageHeartRateBPM = 0) const = 0;
    // The per-session estimates of `sessions` added up (cardio by its
    // metabolic equivalent, the rest by the duration formula).
    virtual Measurement calculateCaloriesBurnedForWorkoutSessions(std::shared_ptr<KorvellaUser> user,
                                                                  const SessionList &sessions) const {
        unavailable();
    }

Q_SIGNALS:
    void changed(const QString &property);

protected:
    [[noreturn]] static void unavailable() {
        throw std::runtime_error("the data analysis service is not available in this build");
    }

    std::shared_ptr<SessionList> workoutSessions_ = std::make_shared<SessionList>();
    DayLogList nutritionDayLogs_;
    std::vector<ChartType> prioritizedCharts_;
};

}  // namespace korvella
