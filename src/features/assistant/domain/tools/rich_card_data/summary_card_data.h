#pragma once

// The records of the training summary cards: the week's statistics, this
// week against the last, and the achievements. Built once from a tool's
// whole result map; a value of another kind throws CardTypeError.

#include "core/json.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QString>

#include <memory>

namespace korvella {

class WeeklyStatsCardData : public RichCardData {
public:
    static std::shared_ptr<const WeeklyStatsCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("WeeklyStatsCardData.fromToolResult"); }

    qint64 workoutCount = 0;
    qint64 totalWorkoutMinutes = 0;
    qint64 totalSets = 0;
    qint64 avgDailyCalories = 0;
    qint64 currentStreak = 0;
    qint64 weeklyXp = 0;
};

class ComparisonCardData : public RichCardData {
public:
    // The row keys of the week maps and of the changes map, in row order.
    static constexpr const char *kRowKeys[4] = {"workouts", "total_minutes", "total_sets", "avg_daily_calories"};
    static constexpr const char *kChangeKeys[4] = {"workouts_diff", "minutes_diff", "sets_diff", "avg_calories_diff"};

    // Also checks that the row values present in the maps are numbers.
    static std::shared_ptr<const ComparisonCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("ComparisonCardData.fromToolResult"); }

    Json thisWeek = Json::object();
    Json lastWeek = Json::object();
    Json changes = Json::object();
};

class AchievementCardData : public RichCardData {
public:
    static std::shared_ptr<const AchievementCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("AchievementCardData.fromToolResult"); }

    qint64 totalXp = 0;
    qint64 weeklyXp = 0;
    QString rank = QStringLiteral("rookie");
    double rankProgress = 0;
    qint64 xpToNextRank = 0;
    qint64 currentStreak = 0;
    qint64 totalWorkouts = 0;
    qint64 badgeCount = 0;
};

}  // namespace korvella
