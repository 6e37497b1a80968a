#pragma once

// The coach's four summaries of recent training, over fixed windows counted
// back from now: how often each muscle group was trained in 14 days, how long
// ago each muscle was last trained, this week's workouts and food log with
// the streak, and this week set against last week. They read only, take no
// argument and never throw: a failure is an error result.

#include "core/json.h"

#include <qcoro/qcorotask.h>

namespace korvella {

class ExerciseLogServiceProtocol;
class GamificationServiceProtocol;
class NutritionServiceProtocol;

class GetMuscleBalanceTool {
public:
    GetMuscleBalanceTool() = delete;
    static QCoro::Task<Json> execute(ExerciseLogServiceProtocol &exerciseLogs);
};

class GetRecoveryStatusTool {
public:
    GetRecoveryStatusTool() = delete;
    static QCoro::Task<Json> execute(ExerciseLogServiceProtocol &exerciseLogs);
};

class GetWeeklySummaryTool {
public:
    GetWeeklySummaryTool() = delete;
    static QCoro::Task<Json> execute(ExerciseLogServiceProtocol &exerciseLogs, GamificationServiceProtocol &gamification,
                                     NutritionServiceProtocol &nutrition);
};

class ComparePerformanceTool {
public:
    ComparePerformanceTool() = delete;
    static QCoro::Task<Json> execute(ExerciseLogServiceProtocol &exerciseLogs, NutritionServiceProtocol &nutrition);
};

}  // namespace korvella
