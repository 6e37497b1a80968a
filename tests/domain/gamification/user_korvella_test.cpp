#include "domain/gamification/user_korvella.h"

#include "core/constants.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace user_korvella_test {

using namespace korvella;

TEST(UserKorvella, EmptyMapGivesDefaultsAndWritesNoOptionalKeys) {
    const UserKorvella record(Json::object());
    EXPECT_EQ(record.totalXp, 0);
    EXPECT_EQ(record.streakWeeklyWorkoutGoal, std::nullopt);
    EXPECT_FALSE(record.countExternalWorkoutsForStreak);
    EXPECT_EQ(record.dictionaryObject().dump(),
              R"({"streak_count_history":{},"current_streak":0,"longest_streak":0,"total_xp":0,"grace_days_used":0,)"
              R"("weekly_xp":0,"completed_exercise_ids":[],"total_workouts":0,"unlocked_badge_ids":[],)"
              R"("count_external_workouts_for_streak":false})");
}

TEST(UserKorvella, StoredFormRoundTrips) {
    const Json stored = Json::parse(R"({
        "streak_count_history": {"2024-03-04 00:00:00 ": 3, "2024-03-11 00:00:00 ": 1},
        "streak_weekly_workout_goal": 4, "current_streak": 2, "longest_streak": 7, "total_xp": 1126,
        "grace_days_used": 1, "last_workout_date": 1709900000123, "weekly_xp": 90,
        "week_start_date": 1709510400000, "completed_exercise_ids": ["squat", "bench"], "total_workouts": 31,
        "unlocked_badge_ids": ["first_workout"], "count_external_workouts_for_streak": true})");
    const UserKorvella record(stored);
    EXPECT_EQ(record.lastWorkoutDate->toMSecsSinceEpoch(), 1709900000123);
    EXPECT_EQ(record.lastWorkoutDate->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(record.streakCount(Constants::parseDatabaseDate(QStringLiteral("2024-03-11 00:00:00 "))), 1);
    EXPECT_EQ(record.dictionaryObject(), stored);
}

TEST(UserKorvella, UnreadableValuesFallBackOneByOne) {
    const UserKorvella record(Json::parse(R"({
        "streak_count_history": {"2024-03-04 00:00:00 ": 3, "last monday": 2, "2024-03-11 00:00:00 ": "1"},
        "total_xp": 12.0, "current_streak": "2", "last_workout_date": "yesterday",
        "completed_exercise_ids": ["squat", "squat", 5, 2.5], "longest_streak": 7})"));
    ASSERT_EQ(record.streakCountHistory.size(), 1u);
    EXPECT_EQ(record.streakCountHistory[0].second, 3);
    EXPECT_EQ(record.totalXp, 0);
    EXPECT_EQ(record.currentStreak, 0);
    EXPECT_EQ(record.longestStreak, 7);
    EXPECT_EQ(record.lastWorkoutDate, std::nullopt);
    EXPECT_EQ(record.completedExerciseIds,
              (std::vector<QString>{QStringLiteral("squat"), QStringLiteral("5"), QStringLiteral("2.5")}));
}

// Totals no one can earn (and ones an int cannot hold) read as zero, so the
// points left to the next rank cannot overflow.
TEST(UserKorvella, OutOfRangeStoredTotalsReadAsZero) {
    const Json extremes[] = {Json(std::numeric_limits<std::int32_t>::min()), Json(std::int64_t(2147483648)),
                             Json(std::numeric_limits<std::int32_t>::max()), Json(-1),
                             Json(std::numeric_limits<std::int64_t>::min()),
                             Json(std::numeric_limits<std::uint64_t>::max())};
    const int toFirstRank = UserKorvella(Json::object()).xpToNextRank();
    for (const Json &v : extremes) {
        const UserKorvella record(Json{{"total_xp", v}, {"weekly_xp", v}, {"current_streak", v},
                                       {"longest_streak", v}, {"grace_days_used", v}, {"total_workouts", v}});
        EXPECT_EQ(record.totalXp, 0) << v.dump();
        EXPECT_EQ(record.weeklyXp, 0) << v.dump();
        EXPECT_EQ(record.currentStreak, 0) << v.dump();
        EXPECT_EQ(record.totalWorkouts, 0) << v.dump();
        EXPECT_EQ(record.xpToNextRank(), toFirstRank) << v.dump();
    }
    const UserKorvella high(Json{{"total_xp", 1000000000}});  // the largest total kept
    EXPECT_EQ(high.totalXp, 1000000000);
    EXPECT_GE(high.rankProgress(), 0.0);
}

}  // namespace user_korvella_test
