#include "features/assistant/domain/tools/coach_history_fixture.h"
#include "features/assistant/domain/tools/workout_history_tools.h"

#include <gtest/gtest.h>

namespace workout_history_tools_test {

using namespace korvella;
using namespace korvella::test;

class WorkoutHistoryToolsTest : public CoachHistoryTest {
protected:
    // Three sessions in the last 30 days, stored out of date order, one
    // older and one without a start (which the store drops).
    void threeSessions() {
        session(QStringLiteral("s3"), daysAgo(10), {}, QStringLiteral("Back"), 90);
        session(QStringLiteral("s1"), daysAgo(1), QStringLiteral("Push"), QStringLiteral("Chest, Triceps"), 89);
        session(QStringLiteral("s2"), daysAgo(5), QStringLiteral("Legs"), QStringLiteral("Quadriceps"), 29);
        session(QStringLiteral("s4"), daysAgo(40), QStringLiteral("Old"), QStringLiteral("Chest"));
        session(QStringLiteral("s5"), std::nullopt, QStringLiteral("Undated"), QStringLiteral("Chest"));
    }
    static QStringList names(const Json &result) {
        QStringList out;
        for (const Json &s : result["sessions"]) out << QString::fromStdString(s["name"].get<std::string>());
        return out;
    }
    // A bench press log of `sets` in session `sessionId`.
    void bench(const QString &sessionId, std::optional<QDateTime> date, std::vector<HistorySet> sets) {
        log(sessionId + QStringLiteral("-%1").arg(++logs), exercise("Bench_Press", "Bench Press", sets), date, sessionId);
    }
    int logs = 0;
};

TEST_F(WorkoutHistoryToolsTest, QueryWorkoutsDefaults) {
    threeSessions();
    const Json result = call("query_workouts");
    EXPECT_EQ(result["period_days"], 30);
    EXPECT_EQ(result["total_sessions"], 3);
    EXPECT_EQ(names(result), (QStringList{"Push", "Legs", "Workout"}));
    EXPECT_EQ(result["sessions"][0].dump(),
              R"({"date":"2024-04-02T12:00:00.000","name":"Push","duration_minutes":1,"target_muscles":"Chest, Triceps","days_ago":1,"completed_sets_count":0})");
    // 29 seconds round to 0 minutes, 90 to 2.
    EXPECT_EQ(result["sessions"][1]["duration_minutes"], 0);
    EXPECT_EQ(result["sessions"][2]["duration_minutes"], 2);
    EXPECT_EQ(result["sessions"][2]["days_ago"], 10);
}

struct FilterCase {
    const char *name;
    const char *args;
    QStringList sessions;
};
void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.name; }
const FilterCase kFilters[] = {
    {"LimitOne", R"({"limit": 1})", {"Push"}},
    {"LimitZeroChangesNothing", R"({"limit": 0})", {"Push", "Legs", "Workout"}},
    {"LimitAboveCount", R"({"limit": 3})", {"Push", "Legs", "Workout"}},
    {"ChestInCapitals", R"({"muscle_group": "CHEST"})", {"Push"}},
    {"EmptyMuscleGroup", R"({"muscle_group": ""})", {"Push", "Legs", "Workout"}},
    {"OneWeek", R"({"days_back": 7})", {"Push", "Legs"}},
    {"HugeWindowIsClamped", R"({"days_back": 1e300})", {"Push", "Legs", "Workout", "Old"}},
};
class QueryWorkoutsFilters : public WorkoutHistoryToolsTest, public ::testing::WithParamInterface<FilterCase> {};
TEST_P(QueryWorkoutsFilters, KeepTheirSessions) {
    const FilterCase &c = GetParam();
    threeSessions();
    const Json result = call("query_workouts", c.args);
    EXPECT_EQ(names(result), c.sessions) << result.dump();
    EXPECT_EQ(result["total_sessions"], c.sessions.size());
}
INSTANTIATE_TEST_SUITE_P(Table, QueryWorkoutsFilters, ::testing::ValuesIn(kFilters),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutHistoryToolsTest, WrongKindsFailTheQuery) {
    EXPECT_EQ(call("query_workouts", R"({"days_back": "7"})")["message"],
              "Failed to query workouts: days_back must be a whole number.");
    EXPECT_EQ(call("query_workouts", R"({"include_sets": "yes"})")["message"],
              "Failed to query workouts: include_sets must be true or false.");
    EXPECT_EQ(call("query_exercise_history", R"({"exercise_name": 7})")["message"],
              "Failed to query exercise history: exercise_name must be text.");
}

TEST_F(WorkoutHistoryToolsTest, SetsInTheUsersUnitsLoggedOnly) {
    session(QStringLiteral("s1"), daysAgo(1), QStringLiteral("Push"), QStringLiteral("Chest"));
    bench(QStringLiteral("s1"), daysAgo(1),
          {{.weight = 40, .reps = 10, .warmup = true},
           {.weight = 100, .reps = 8, .record = true, .unit = &UnitPounds::instance()},
           {.weight = 0, .reps = 5},
           {.weight = std::nullopt, .reps = 6},
           {.weight = 60, .reps = 8, .logged = false}});
    const Json exercises = call("query_workouts", R"({"include_exercises": true})")["sessions"][0]["exercises"];
    EXPECT_EQ(exercises.dump(), R"([{"name":"Bench Press","muscles":[],"logged_sets":4}])");

    const Json sets = call("query_workouts", R"({"include_sets": true})")["sessions"][0]["exercises"][0];
    EXPECT_EQ(sets["counter_type"], "reps_and_weight");
    ASSERT_EQ(sets["sets"].size(), 4u);  // the unlogged set is not listed
    EXPECT_EQ(sets["sets"][0].dump(), R"({"warmup":true,"is_pr":false,"weight":40.0,"weight_unit":"kg","reps":10})");
    EXPECT_TRUE(sets["sets"][1]["is_pr"].get<bool>());
    EXPECT_NEAR(sets["sets"][1]["weight"].get<double>(), 45.3592, 1e-4);
    EXPECT_EQ(sets["sets"][2].dump(), R"({"warmup":false,"is_pr":false,"weight":0.0,"weight_unit":"kg","reps":5})");
    EXPECT_EQ(sets["sets"][3].dump(), R"({"warmup":false,"is_pr":false,"reps":6})");
}

TEST_F(WorkoutHistoryToolsTest, ImperialDistanceAndASupersetsMembers) {
    imperial();
    session(QStringLiteral("s1"), daysAgo(1), QStringLiteral("Mixed"), QStringLiteral("Cardio"));
    auto ride = exercise("Outdoor_Cycling", "Outdoor Cycling", {{.weight = 5, .unit = &UnitKilometers::instance()}},
                         "time_and_distance");
    ride->workingSets()[0]->actualExerciseTime = 1200;
    log(QStringLiteral("l1"), ride, daysAgo(1), QStringLiteral("s1"));
    log(QStringLiteral("l2"),
        superSet({exercise("Crunch", "Crunch", {{.reps = 20}}, "reps_only"),
                  exercise("Plank", "Plank", {{.reps = 0}}, "time_and_sets")}),
        daysAgo(1), QStringLiteral("s1"));
    const Json exercises = call("query_workouts", R"({"include_sets": true})")["sessions"][0]["exercises"];
    ASSERT_EQ(exercises.size(), 3u);
    const Json set = exercises[0]["sets"][0];
    EXPECT_NEAR(set["distance"].get<double>(), 3.10686, 1e-4);
    EXPECT_EQ(set["distance_unit"], "mi");
    EXPECT_EQ(set["duration_seconds"], 1200);
    EXPECT_EQ(exercises[1]["name"], "Crunch");
    EXPECT_EQ(exercises[1]["sets"][0]["reps"], 20);
    EXPECT_EQ(exercises[2]["name"], "Plank");
}

TEST_F(WorkoutHistoryToolsTest, ExerciseHistoryRefusalsAndTheEmptyWindow) {
    EXPECT_EQ(call("query_exercise_history", R"({"exercise_name": ""})").dump(),
              R"({"status":"error","message":"exercise_name is required"})");
    EXPECT_EQ(call("query_exercise_history", R"({"exercise_name": "Zercher Carry"})")["message"],
              "Could not find exercise matching \"Zercher Carry\". Try a more specific name.");
    bench(QStringLiteral("old"), daysAgo(120), {{.weight = 100, .reps = 5}});
    EXPECT_EQ(call("query_exercise_history", R"({"exercise_name": "bench"})").dump(),
              R"({"status":"success","exercise_name":"Bench Press","exercise_id":"Bench_Press","total_sessions":0,)"
              R"("message":"No logged sessions found for \"Bench Press\" in the last 90 days.","sessions":[]})");
}

TEST_F(WorkoutHistoryToolsTest, ExerciseHistoryGroupsBySessionWithRecordAndSets) {
    // Twice in one session: one session with the sets of both occurrences.
    bench(QStringLiteral("s1"), daysAgo(2), {{.weight = 80, .reps = 10, .warmup = true}, {.weight = 100, .reps = 5}});
    bench(QStringLiteral("s1"), daysAgo(2), {{.weight = 100, .reps = 6, .record = true}, {.weight = 60, .reps = 12}});
    // The same top weight in an older session: the record is the newer one's.
    bench(QStringLiteral("s0"), daysAgo(9), {{.weight = 100, .reps = 3}});
    const Json result = call("query_exercise_history", R"({"exercise_name": "Bench Press", "include_sets": true})");
    EXPECT_EQ(result["total_sessions"], 2);
    EXPECT_EQ(result["personal_record"].dump(), R"({"weight":100.0,"reps":5,"date":"2024-04-01T12:00:00.000"})");
    const Json newest = result["sessions"][0];
    EXPECT_EQ(newest["days_ago"], 2);
    EXPECT_EQ(newest["best_weight"], 100.0);
    EXPECT_EQ(newest["best_reps"], 5);
    EXPECT_EQ(newest["total_volume"], 800.0 + 500.0 + 600.0 + 720.0);
    ASSERT_EQ(newest["sets"].size(), 4u);
    EXPECT_EQ(newest["sets"][0].dump(), R"({"weight":80.0,"reps":10,"warmup":true,"is_pr":false})");
    EXPECT_TRUE(newest["sets"][2]["is_pr"].get<bool>());
    // Both collections hold the same two sessions.
    EXPECT_EQ(result["trend"], "plateau");
    EXPECT_EQ(result["trend_change_pct"], "+0.0%");
}

TEST_F(WorkoutHistoryToolsTest, UndatedLogAndSetsWithoutWeight) {
    bench(QStringLiteral("s1"), std::nullopt, {{.weight = std::nullopt, .reps = 12}, {.weight = 0, .reps = 15}});
    const Json result = call("query_exercise_history", R"({"exercise_name": "bench press"})");
    ASSERT_EQ(result["sessions"].size(), 1u);
    EXPECT_EQ(result["sessions"][0].dump(),
              R"({"date":"2024-04-03T12:00:00.000","days_ago":0,"best_weight":null,"best_reps":15,"total_volume":0.0})");
    EXPECT_FALSE(result.contains("personal_record"));
    EXPECT_FALSE(result.contains("trend"));
}

struct TrendCase {
    const char *name;
    std::vector<double> bestNewestFirst;
    const char *limit;
    std::size_t listed;
    const char *trend;  // null: none written
    const char *change;
};
void PrintTo(const TrendCase &c, std::ostream *os) { *os << c.name; }
const TrendCase kTrends[] = {
    {"OneSessionNoTrend", {100}, nullptr, 1, nullptr, nullptr},
    {"FourSessionsIncreasing", {110, 100, 100, 90}, nullptr, 4, "increasing", "+6.9%"},
    {"Decreasing", {90, 100, 100, 110}, nullptr, 4, "decreasing", "-6.5%"},
    // Recent 120, 110, 100 against older 90, 100, 100: (110 - 96.67) / 96.67.
    {"LimitTwoOfFiveKeepsTheTrend", {120, 110, 100, 100, 90}, "2", 2, "increasing", "+13.8%"},
    {"LimitBelowOneKeepsAll", {100, 100, 100}, "0", 3, "plateau", "+0.0%"},
};
class ExerciseTrends : public WorkoutHistoryToolsTest, public ::testing::WithParamInterface<TrendCase> {};
TEST_P(ExerciseTrends, ComeFromTheBestWeights) {
    const TrendCase &c = GetParam();
    for (std::size_t i = 0; i < c.bestNewestFirst.size(); ++i) {
        bench(QStringLiteral("s%1").arg(i), daysAgo(double(i + 1) * 3), {{.weight = c.bestNewestFirst[i], .reps = 5}});
    }
    const std::string args = std::string(R"({"exercise_name": "bench press")") +
                             (c.limit ? std::string(R"(, "limit": )") + c.limit : std::string()) + "}";
    const Json result = call("query_exercise_history", args.c_str());
    EXPECT_EQ(result["total_sessions"], c.bestNewestFirst.size());
    EXPECT_EQ(result["sessions"].size(), c.listed);
    EXPECT_EQ(result.contains("trend"), c.trend != nullptr);
    if (c.trend) {
        EXPECT_EQ(result["trend"], c.trend);
        EXPECT_EQ(result["trend_change_pct"], c.change);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, ExerciseTrends, ::testing::ValuesIn(kTrends),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace workout_history_tools_test
