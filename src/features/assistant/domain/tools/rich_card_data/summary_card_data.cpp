#include "features/assistant/domain/tools/rich_card_data/summary_card_data.h"

#include "features/assistant/domain/tools/rich_card_data/card_reader.h"

namespace korvella {

std::shared_ptr<const WeeklyStatsCardData> WeeklyStatsCardData::fromToolResult(const Json &result) {
    const CardReader r("WeeklyStatsCardData", result);
    auto d = std::make_shared<WeeklyStatsCardData>();
    d->workoutCount = r.whole("workout_count", 0);
    d->totalWorkoutMinutes = r.whole("total_workout_minutes", 0);
    d->totalSets = r.whole("total_sets", 0);
    d->avgDailyCalories = r.whole("avg_daily_calories", 0);
    d->currentStreak = r.whole("current_streak", 0);
    d->weeklyXp = r.whole("weekly_xp", 0);
    return d;
}

std::shared_ptr<const ComparisonCardData> ComparisonCardData::fromToolResult(const Json &result) {
    const CardReader r("ComparisonCardData", result);
    auto d = std::make_shared<ComparisonCardData>();
    d->thisWeek = r.map("this_week");
    d->lastWeek = r.map("last_week");
    d->changes = r.map("changes");
    // The rows are drawn truncated, so their values must be whole-number readable.
    const CardReader thisWeek("ComparisonCardData.this_week", d->thisWeek);
    const CardReader lastWeek("ComparisonCardData.last_week", d->lastWeek);
    const CardReader changes("ComparisonCardData.changes", d->changes);
    for (int i = 0; i < 4; ++i) {
        (void)thisWeek.whole(kRowKeys[i]);
        (void)lastWeek.whole(kRowKeys[i]);
        (void)changes.decimal(kChangeKeys[i]);
    }
    return d;
}

std::shared_ptr<const AchievementCardData> AchievementCardData::fromToolResult(const Json &result) {
    const CardReader r("AchievementCardData", result);
    auto d = std::make_shared<AchievementCardData>();
    d->totalXp = r.whole("total_xp", 0);
    d->weeklyXp = r.whole("weekly_xp", 0);
    d->rank = r.text("rank", QStringLiteral("rookie"));
    d->rankProgress = r.decimal("rank_progress", 0);
    d->xpToNextRank = r.whole("xp_to_next_rank", 0);
    d->currentStreak = r.whole("current_streak", 0);
    d->totalWorkouts = r.whole("total_workouts", 0);
    d->badgeCount = r.whole("badge_count", 0);
    return d;
}

}  // namespace korvella
