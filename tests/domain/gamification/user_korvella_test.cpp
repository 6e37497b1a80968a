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

TEST(UserKorvella, TheGamificationMapsReadTolerantlyAndKeepAbsentApartFromEmpty) {
    const Json stored = Json::parse(R"({
        "workout_day_counts": {"2024-04-01 00:00:00 ": 1, "2024-04-03 00:00:00 ": 2, "soon": 3,
                               "2024-04-04 00:00:00 ": 1.5, "2024-04-05 00:00:00 ": "2"},
        "weekly_xp_history": {"2024-03-25 00:00:00 ": 300, "2024-04-01": 10},
        "processed_session_ids": ["s1", 7, "s2"]})");
    const UserKorvella record(stored);
    ASSERT_TRUE(record.workoutDayCounts);
    ASSERT_EQ(record.workoutDayCounts->size(), 2u);
    EXPECT_EQ(record.workoutDayCounts->at(1).second, 2);
    ASSERT_EQ(record.weeklyXpHistory.size(), 1u);
    EXPECT_EQ(record.weeklyXpHistory[0].second, 300);
    EXPECT_EQ(record.processedSessionIds, (std::vector<QString>{"s1", "s2"}));
    const Json written = record.dictionaryObject();
    EXPECT_EQ(written["workout_day_counts"],
              Json::parse(R"({"2024-04-01 00:00:00 ": 1, "2024-04-03 00:00:00 ": 2})"));
    EXPECT_EQ(written["processed_session_ids"], Json::parse(R"(["s1", "s2"])"));

    // Present but empty stays present; absent stays absent.
    const UserKorvella empty(Json::parse(R"({"workout_day_counts": {}})"));
    ASSERT_TRUE(empty.workoutDayCounts);
    EXPECT_EQ(empty.dictionaryObject()["workout_day_counts"], Json::object());
    const UserKorvella before(Json::object());
    EXPECT_FALSE(before.workoutDayCounts);
    EXPECT_FALSE(before.dictionaryObject().contains("workout_day_counts"));
    const UserKorvella notAMap(Json::parse(R"({"workout_day_counts": [1]})"));
    EXPECT_FALSE(notAMap.workoutDayCounts);
}

}  // namespace user_korvella_test
