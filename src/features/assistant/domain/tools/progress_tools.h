#pragma once

// get_progress_trends: workouts per week, weight entries and one exercise's
// heaviest weights over a period; get_achievements: the user's experience
// points, rank, streaks, badges and workout and exercise counts. They read
// only and never throw: a failure is an error result. get_health_data reads
// steps, heart rate or sleep from the health store.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>

#include <optional>

namespace korvella {

class ExerciseLogServiceProtocol;
class ExerciseService;
class GamificationServiceProtocol;
class HealthKitServiceProtocol;
class ToolArguments;
class UserServiceProtocol;

class GetProgressTrendsTool {
public:
    GetProgressTrendsTool() = delete;

    struct Arguments {
        long long periodDays = 30;  // within +-36,500
        std::optional<QString> exerciseName;
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, ExerciseLogServiceProtocol &exerciseLogs,
                                     const ExerciseService &exercises, UserServiceProtocol &users);

    // "2025-W2": the year, and the whole days since its 1 January 00:00
    // divided by 7, plus 1.
    static QString weekKey(const QDateTime &time);
};

class GetAchievementsTool {
public:
    GetAchievementsTool() = delete;
    static QCoro::Task<Json> execute(ExerciseLogServiceProtocol &exerciseLogs, GamificationServiceProtocol &gamification,
                                     UserServiceProtocol &users);
};

class GetHealthDataTool {
public:
    GetHealthDataTool() = delete;

    struct Arguments {
        QString dataType = QStringLiteral("steps");
    };
    static Arguments readArguments(ToolArguments &arguments);

    // Reads nothing from the health store unless access was granted; the
    // reads are awaited one after another.
    static QCoro::Task<Json> execute(Json arguments, HealthKitServiceProtocol &health);
};

}  // namespace korvella
