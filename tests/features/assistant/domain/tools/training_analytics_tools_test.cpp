#include "features/assistant/domain/tools/coach_tools_fixture.h"

#include "domain/workout_plan/workout_super_set.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/progress_tools.h"
#include "support/coach_fixture_catalogue.h"
#include "support/fake_record_texts.h"
#include "services/workout_plan/fake_health_kit.h"

namespace training_analytics_tools_test {

using namespace korvella;
using namespace korvella::test;

class TrainingAnalytics : public CoachToolsTest {
protected:
    void session(const QDateTime &start, const char *muscles, int seconds = 3600, Json sets = Json::object()) {
        history.session(QStringLiteral("w"), start, QString::fromUtf8(muscles), seconds);
        history.workoutSessions()->back()->completedSets = std::move(sets);
    }
    static Json groupsOf(const Json &result) {
        Json out = Json::object();
        for (const Json &entry : result["muscle_distribution"]) out[entry["muscle_group"].get<std::string>()] = entry["sessions"];
        return out;
    }
    static std::vector<std::string> groupOrder(const Json &result) {
        std::vector<std::string> out;
        for (const Json &entry : result["muscle_distribution"]) out.push_back(entry["muscle_group"].get<std::string>());
        return out;
    }
};

TEST_F(TrainingAnalytics, MuscleBalanceWithoutSessionsListsTheSixGroupsInTheirOrder) {
    session(time.now().addDays(-15), "Chest");  // outside the 14 days
    const Json result = call("get_muscle_balance");
    EXPECT_EQ(result["status"], "success");
    EXPECT_EQ(result["period_days"], 14);
    EXPECT_EQ(result["total_sessions"], 0);
    EXPECT_EQ(groupOrder(result), (std::vector<std::string>{"chest", "back", "shoulders", "legs", "arms", "core"}));
    EXPECT_EQ(result["most_trained"], "chest");
    EXPECT_EQ(result["least_trained"], "core");
    EXPECT_EQ(result["raw_frequency"], Json::object());
}

struct BalanceCase {
    const char *name;
    const char *muscles;
    Json raw;
    Json groups;
    const char *most;
};
void PrintTo(const BalanceCase &c, std::ostream *os) { *os << c.name; }

const BalanceCase kBalanceCases[] = {
    {"English", "Chest, Triceps", Json{{"chest", 1}, {"triceps", 1}},
     Json{{"chest", 1}, {"back", 0}, {"shoulders", 0}, {"legs", 0}, {"arms", 0}, {"core", 0}}, "chest"},
    {"TwoBackNames", "Lower back, Middle back", Json{{"lower back", 1}, {"middle back", 1}},
     Json{{"back", 2}, {"chest", 0}, {"shoulders", 0}, {"legs", 0}, {"arms", 0}, {"core", 0}}, "back"},
    // Sessions saved in another language count by category.
    {"German", "Brust, Trizeps", Json{{"chest", 1}, {"triceps", 1}},
     Json{{"chest", 1}, {"back", 0}, {"shoulders", 0}, {"legs", 0}, {"arms", 0}, {"core", 0}}, "chest"},
    {"ArabicComma", "Chest\xD8\x8C Back", Json{{"chest", 1}, {"back", 1}},
     Json{{"chest", 1}, {"back", 1}, {"shoulders", 0}, {"legs", 0}, {"arms", 0}, {"core", 0}}, "chest"},
};

class MuscleBalanceTable : public TrainingAnalytics, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(MuscleBalanceTable, CountsGroupsByTheirWord) {
    session(time.now().addDays(-13), GetParam().muscles);
    const Json result = call("get_muscle_balance");
    EXPECT_EQ(result["total_sessions"], 1);
    EXPECT_EQ(result["raw_frequency"], GetParam().raw);
    EXPECT_EQ(groupsOf(result), GetParam().groups);
    EXPECT_EQ(groupOrder(result).front(), GetParam().most);
    EXPECT_EQ(result["most_trained"], GetParam().most);
    EXPECT_EQ(result["least_trained"], "core");
}
INSTANTIATE_TEST_SUITE_P(Table, MuscleBalanceTable, ::testing::ValuesIn(kBalanceCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TrainingAnalytics, MuscleBalanceCountsANameListedTwiceTwice) {
    session(hoursAgo(5), "Chest, Chest");
    session(hoursAgo(30), "Quads, Abs, Core");
    const Json result = call("get_muscle_balance");
    EXPECT_EQ(result["raw_frequency"], (Json{{"chest", 2}, {"quads", 1}, {"abs", 1}, {"core", 1}}));
    EXPECT_EQ(groupOrder(result), (std::vector<std::string>{"chest", "core", "back", "shoulders", "legs", "arms"}));
}

struct RecoveryCase {
    double hours;
    long long whole;
    const char *status;
};

TEST_F(TrainingAnalytics, RecoveryStatusByHoursSinceTheLatestSession) {
    const RecoveryCase cases[] = {
        {23 + 59 / 60.0, 23, "fatigued"}, {24, 24, "recovering"}, {71, 71, "almost_recovered"}, {72, 72, "recovered"}};
    for (const RecoveryCase &c : cases) {
        history.workoutSessions()->clear();
        session(hoursAgo(c.hours + 24), "Chest");  // the earlier session of the same muscle
        session(hoursAgo(c.hours), "Chest");
        const Json result = call("get_recovery_status");
        ASSERT_EQ(result["muscle_recovery"].size(), 1u) << c.hours;
        EXPECT_EQ(result["muscle_recovery"][0],
                  (Json{{"muscle_group", "chest"}, {"hours_since_last_trained", c.whole}, {"status", c.status}}))
            << c.hours;
    }
}

TEST_F(TrainingAnalytics, RecoveryStatusCountsTheWindowsAndSortsByHours) {
    session(hoursAgo(100), "Legs");
    session(hoursAgo(80), "");
    session(hoursAgo(10), "Chest, Brust, Trizeps", 89);
    EXPECT_EQ(call("get_recovery_status")["ready_to_train"], true);
    session(hoursAgo(2), "Back", 29 * 60 + 29);
    session(hoursAgo(200), "Arms");  // outside the seven days
    const Json result = call("get_recovery_status");
    EXPECT_EQ(result["sessions_last_3_days"], 2);
    EXPECT_EQ(result["sessions_last_7_days"], 4);
    EXPECT_EQ(result["total_recent_minutes"], 1 + 29);
    EXPECT_EQ(result["ready_to_train"], false);
    std::vector<std::string> order;
    for (const Json &m : result["muscle_recovery"]) order.push_back(m["muscle_group"].get<std::string>());
    EXPECT_EQ(order, (std::vector<std::string>{"back", "chest", "triceps", "legs"}));
}

TEST_F(TrainingAnalytics, WeeklySummaryStartsOnSunday) {
    users.user->korvella->currentStreak = 4;
    users.user->korvella->totalXp = 300;
    users.user->korvella->weeklyXp = 120;
    // Sunday 10:00, the day summer time starts.
    time.setNow(berlin(2024, 3, 31, 10, 0));
    session(berlin(2024, 3, 30, 23, 30), "Chest");  // Saturday: last week
    session(berlin(2024, 3, 31, 0, 0), "Chest", 89, Json{{"s1", 1}, {"s2", 1}});
    session(berlin(2024, 3, 31, 9, 0), "Back", 29);
    nutrition.add(berlin(2024, 3, 31, 8, 0), 2001.4, 100.4);
    nutrition.add(berlin(2024, 3, 31, 9, 0), 1500.6, 50.5);
    auto water = std::make_shared<NutritionDayLogItem>();  // water only: no day with logs
    water->dateCreated = StoredDateTime(berlin(2024, 3, 31, 9, 30));
    nutrition.logs.push_back(water);
    const Json result = call("get_weekly_summary");
    EXPECT_EQ(result, (Json{{"status", "success"},
                            {"workout_count", 2},
                            {"total_workout_minutes", 1},
                            {"total_sets", 2},
                            {"days_nutrition_logged", 2},
                            {"avg_daily_calories", 1751},
                            {"avg_daily_protein", 75}, // (100 + 51) / 2, cut
                            {"current_streak", 4},
                            {"total_xp", 300},
                            {"weekly_xp", 120},
                            {"rank", "grinder"}}));
    // On Saturday the week reaches back to the Sunday before.
    time.setNow(berlin(2024, 4, 6, 22, 0));
    EXPECT_EQ(call("get_weekly_summary")["workout_count"], 2);
    time.setNow(berlin(2024, 4, 7, 0, 30));
    EXPECT_EQ(call("get_weekly_summary")["workout_count"], 0);
}

TEST_F(TrainingAnalytics, ComparePerformanceSetsMondayWeeksSideBySide) {
    // Tuesday 2024-04-02: this week from Monday 00:00; last week from 7 x 24
    // hours before, which is Sunday 23:00 in winter time.
    session(berlin(2024, 3, 24, 22, 30), "Chest");  // before last week
    session(berlin(2024, 3, 24, 23, 30), "Chest", 600, Json{{"a", 1}});
    session(berlin(2024, 3, 27, 18, 0), "Back", 1200);
    session(berlin(2024, 4, 1, 0, 0), "Legs", 1800);  // at this week's start: both weeks
    nutrition.add(berlin(2024, 3, 26, 12, 0), 2000, 100);
    nutrition.add(berlin(2024, 4, 1, 12, 0), 2500, 100);
    const Json result = call("compare_performance");
    EXPECT_EQ(result["this_week"], (Json{{"workouts", 1}, {"total_minutes", 30}, {"total_sets", 0}, {"avg_daily_calories", 2500}}));
    EXPECT_EQ(result["last_week"], (Json{{"workouts", 3}, {"total_minutes", 60}, {"total_sets", 1}, {"avg_daily_calories", 2000}}));
    EXPECT_EQ(result["changes"],
              (Json{{"workouts_diff", -2}, {"minutes_diff", -30}, {"sets_diff", -1}, {"avg_calories_diff", 500}}));
}

TEST_F(TrainingAnalytics, AStreakNotLoadedIsAFailure) {
    users.user.reset();
    EXPECT_EQ(call("get_weekly_summary"),
              (Json{{"status", "error"}, {"message", "Failed to get weekly summary: user not loaded"}}));
}

// A tool whose service this build lacks names it, never answering as if the
// user had no data.
struct AbsentCase {
    const char *tool;
    const char *missing;  // "gamification", "nutrition" (null pointer) or "exercise logs"
    const char *message;
};
void PrintTo(const AbsentCase &c, std::ostream *os) { *os << c.tool << " " << c.missing; }

const AbsentCase kAbsentCases[] = {
    {"get_weekly_summary", "gamification",
     "Failed to get weekly summary: the gamification service is not available in this build"},
    {"get_weekly_summary", "nutrition", "Failed to get weekly summary: the nutrition service is not available in this build"},
    {"compare_performance", "nutrition",
     "Failed to compare performance: the nutrition service is not available in this build"},
    {"get_muscle_balance", "exercise logs", "Failed to get muscle balance: the exercise log service is not available in this build"},
};

class AbsentServices : public TrainingAnalytics, public ::testing::WithParamInterface<AbsentCase> {};

TEST_P(AbsentServices, AnswerTheMissingCapability) {
    const AbsentCase &c = GetParam();
    GeminiToolHandler::Services s = services();
    const std::string missing = c.missing;
    if (missing == "gamification") s.gamification = nullptr;
    if (missing == "nutrition") s.nutrition = nullptr;
    if (missing == "exercise logs") s.exerciseLogs = nullptr;
    session(hoursAgo(1), "Chest");
    EXPECT_EQ(callWith(s, c.tool), (Json{{"status", "error"}, {"message", c.message}}));
}
INSTANTIATE_TEST_SUITE_P(Table, AbsentServices, ::testing::ValuesIn(kAbsentCases));

}  // namespace training_analytics_tools_test

namespace achievements_test {

using namespace korvella;
using namespace korvella::test;

class Achievements : public CoachToolsTest {
protected:
    void logExercise(const char *id) {
        history.log(QString::fromUtf8(id), QString::fromUtf8(id), QStringLiteral("barbell"), {}, time.now());
    }
    void logSuperSet(std::initializer_list<const char *> ids) {
        auto superSet = WorkoutSuperSet::create(nullptr);
        for (const char *id : ids) {
            auto e = WorkoutExercise::create(nullptr);
            e->exerciseId = QString::fromUtf8(id);
            superSet->exercises.push_back(e);
        }
        auto log = std::make_shared<AdvancedExerciseLogItem>(nullptr);
        log->workoutItem = superSet;
        history.advancedExerciseLogs()->push_back(log);
    }
};

TEST_F(Achievements, RankAndProgressFromTheRecord) {
    auto &record = *users.user->korvella;
    record.totalXp = 300;
    record.weeklyXp = 40;
    record.currentStreak = 2;
    record.longestStreak = 5;
    record.unlockedBadgeIds = {QStringLiteral("first_workout"), QStringLiteral("early_bird")};
    EXPECT_EQ(call("get_achievements"), (Json{{"status", "success"},
                                              {"total_xp", 300},
                                              {"weekly_xp", 40},
                                              {"rank", "grinder"},
                                              {"rank_progress", 0.098},
                                              {"xp_to_next_rank", 451},
                                              {"current_streak", 2},
                                              {"longest_streak", 5},
                                              {"total_workouts", 0},
                                              {"unlocked_badges", Json::array({"first_workout", "early_bird"})},
                                              {"badge_count", 2},
                                              {"unique_exercises", 0}}));
    record.totalXp = 70000;
    const Json top = call("get_achievements");
    EXPECT_EQ(top["rank"], "goat");
    EXPECT_EQ(top["rank_progress"], 1);
    EXPECT_EQ(top["xp_to_next_rank"], 0);
}

TEST_F(Achievements, CountsTakeTheLargerOfRecordAndHistory) {
    auto &record = *users.user->korvella;
    record.totalWorkouts = 3;
    for (int i = 0; i < 10; ++i) history.session(QStringLiteral("w"), time.now().addDays(-i), QString(), 60);
    for (int i = 0; i < 12; ++i) record.completedExerciseIds.push_back(QStringLiteral("done-%1").arg(i));
    for (const char *id : {"a", "b", "c", "a"}) logExercise(id);
    logSuperSet({"d", "e", "a"});
    Json result = call("get_achievements");
    EXPECT_EQ(result["total_workouts"], 10);
    EXPECT_EQ(result["unique_exercises"], 12);
    record.totalWorkouts = 11;
    record.completedExerciseIds.resize(2);
    result = call("get_achievements");
    EXPECT_EQ(result["total_workouts"], 11);
    EXPECT_EQ(result["unique_exercises"], 5);  // a, b, c and the superset's d and e
}

TEST_F(Achievements, WithoutGamificationItNamesTheService) {
    GeminiToolHandler::Services s = services();
    s.gamification = nullptr;
    EXPECT_EQ(callWith(s, "get_achievements"),
              (Json{{"status", "error"},
                    {"message", "Failed to get achievements: the gamification service is not available in this build"}}));
}

}  // namespace achievements_test

namespace progress_trends_test {

using namespace korvella;
using namespace korvella::test;

class ProgressTrends : public CoachToolsTest {
protected:
    FakeRecordTexts texts;  // "kg" for the kilogram symbol
    Json trends(Json args = Json::object()) {
        CoachFixtureCatalogue catalogue(users, time);
        GeminiToolHandler::Services s = services();
        s.exercises = &catalogue.service();
        return callWith(s, "get_progress_trends", std::move(args));
    }
    void weighIn(double kg, const QDateTime &date) {
        auto entry = TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance());
        entry->dateAdded = StoredDateTime(date);
        users.user->bodyMetrics->weightHistory.push_back(entry);
    }
};

TEST_F(ProgressTrends, WeekKeysCountFromTheFirstOfJanuary) {
    EXPECT_EQ(GetProgressTrendsTool::weekKey(berlin(2025, 1, 10, 12)), "2025-W2");
    EXPECT_EQ(GetProgressTrendsTool::weekKey(berlin(2023, 12, 31, 12)), "2023-W53");
    time.setNow(berlin(2025, 1, 9, 12));
    history.session(QStringLiteral("a"), berlin(2024, 12, 31, 20), QString(), 60);
    history.session(QStringLiteral("b"), berlin(2025, 1, 1, 0), QString(), 60);
    history.session(QStringLiteral("c"), berlin(2025, 1, 8, 9), QString(), 60);
    history.session(QStringLiteral("d"), berlin(2025, 1, 7, 23, 59), QString(), 60);
    const Json result = trends(Json{{"period_days", 10.9}});
    EXPECT_EQ(result["period_days"], 10);
    EXPECT_EQ(result["total_sessions"], 4);
    EXPECT_EQ(result["weekly_frequency"], (Json{{"2024-W53", 1}, {"2025-W1", 2}, {"2025-W2", 1}}));
}

TEST_F(ProgressTrends, DefaultPeriodAndWeightEntries) {
    history.session(QStringLiteral("in"), time.now().addDays(-29), QString(), 60);
    history.session(QStringLiteral("out"), time.now().addSecs(-30 * 86400 - 1), QString(), 60);
    const QDateTime start = time.now().addSecs(-30 * 86400);
    weighIn(80, start);  // exactly at the start: left out
    weighIn(79.5, start.addSecs(1));
    weighIn(79, time.now().addDays(1));  // tomorrow: listed
    auto bare = std::make_shared<TrackedValue>();
    bare->measurement.reset();
    bare->dateAdded = StoredDateTime(time.now());
    users.user->bodyMetrics->weightHistory.push_back(bare);
    const Json result = trends();
    EXPECT_EQ(result["period_days"], 30);
    EXPECT_EQ(result["total_sessions"], 1);
    EXPECT_EQ(result["weight_entries"],
              Json::array({Json{{"date", isoLocalDateTime(start.addSecs(1)).toStdString()}, {"value", 79.5}, {"unit", "kg"}},
                           Json{{"date", "2024-04-03T09:30:00.000"}, {"value", 79}, {"unit", "kg"}},
                           Json{{"date", "2024-04-02T09:30:00.000"}, {"value", nullptr}, {"unit", nullptr}}}));
    EXPECT_FALSE(result.contains("strength_trend"));
    EXPECT_FALSE(result.contains("exercise_name"));
}

TEST_F(ProgressTrends, AnUnknownExerciseAddsNoSeries) {
    const Json result = trends(Json{{"exercise_name", "Underwater Basket Weaving"}});
    EXPECT_EQ(result["status"], "success");
    EXPECT_FALSE(result.contains("strength_trend"));
    EXPECT_FALSE(result.contains("exercise_name"));
}

TEST_F(ProgressTrends, PeriodIsClampedAndMustBeANumber) {
    EXPECT_EQ(trends(Json{{"period_days", 1e300}})["period_days"], 36500);
    const Json text = trends(Json{{"period_days", "30"}});
    EXPECT_EQ(text["status"], "error");
    EXPECT_EQ(text["message"].get<std::string>().rfind("Failed to get progress trends: ", 0), 0u) << text.dump();
}

}  // namespace progress_trends_test

namespace health_data_test {

using namespace korvella;
using namespace korvella::test;

// The health store's answers, recording each read in order.
class ScriptedHealth : public FakeHealthKit {
public:
    bool accessWasGranted() const override { return granted; }
    QCoro::Task<int> getStepsCount(QDateTime start, QDateTime end) override {
        reads.push_back("steps " + isoLocalDateTime(start).toStdString() + " " + isoLocalDateTime(end).toStdString());
        co_return 4321;
    }
    QCoro::Task<std::optional<int>> getRestingHeartRate(QDateTime start, QDateTime) override {
        reads.push_back("resting " + isoLocalDateTime(start).toStdString());
        co_return resting;
    }
    QCoro::Task<std::optional<double>> getHeartRateVariability(QDateTime start, QDateTime) override {
        reads.push_back("variability " + isoLocalDateTime(start).toStdString());
        co_return 42.5;
    }
    QCoro::Task<std::vector<DailyActivity>> getStepsAndCaloriesForLast7Days() override {
        reads.push_back("week of steps");
        std::vector<DailyActivity> days;
        for (int i = 6; i >= 0; --i) {
            const QDate day = QDate(2024, 4, 2).addDays(-i);
            days.push_back({QDateTime(day, QTime(0, 0)), 1000 * (7 - i), 100 + i, day.toString(QStringLiteral("ddd"))});
        }
        co_return days;
    }
    QCoro::Task<SleepSummary> getSleepDataForLast7Days() override {
        reads.push_back("week of sleep");
        SleepSummary summary;
        summary.weeklyData.push_back({QDateTime(QDate(2024, 4, 2), QTime(0, 0)), SleepDuration::fromMinutes(450)});
        summary.average = SleepDuration::fromMinutes(450);
        co_return summary;
    }
    bool granted = true;
    std::optional<int> resting;
    std::vector<std::string> reads;
};

class HealthData : public CoachToolsTest {
protected:
    Json health(Json args = Json::object()) {
        GeminiToolHandler::Services s = services();
        s.health = &store;
        return callWith(s, "get_health_data", std::move(args));
    }
    ScriptedHealth store;
};

TEST_F(HealthData, NotConnectedReadsNothingForAnyType) {
    store.granted = false;
    for (const char *type : {"steps", "heart_rate", "sleep", "calories"}) {
        EXPECT_EQ(health(Json{{"data_type", type}}),
                  (Json{{"status", "error"}, {"message", "Apple Health is not connected. Please enable it in Settings."}}))
            << type;
    }
    EXPECT_TRUE(store.reads.empty());
}

TEST_F(HealthData, ConnectedAnswersEachType) {
    EXPECT_EQ(health(Json{{"data_type", "calories"}}),
              (Json{{"status", "error"},
                    {"message", "Unknown data type: calories. Supported types: steps, heart_rate, sleep."}}));
    const Json steps = health();
    EXPECT_EQ(steps["data_type"], "steps");
    EXPECT_EQ(steps["today_steps"], 4321);
    ASSERT_EQ(steps["last_7_days"].size(), 7u);
    EXPECT_EQ(steps["last_7_days"][6],
              (Json{{"date", "2024-04-02T00:00:00.000"}, {"steps", 7000}, {"calories", 100}, {"dayName", "Tue"}}));
    EXPECT_EQ(steps["last_7_days"][0]["date"], "2024-03-27T00:00:00.000");

    const Json heart = health(Json{{"data_type", "heart_rate"}});
    EXPECT_EQ(heart, (Json{{"status", "success"},
                           {"data_type", "heart_rate"},
                           {"resting_heart_rate", nullptr},
                           {"heart_rate_variability", 42.5}}));
    const Json sleep = health(Json{{"data_type", "sleep"}});
    const Json night{{"date", "2024-04-02T00:00:00.000"}, {"totalMinutes", 450}, {"hours", 7}, {"minutes", 30}};
    EXPECT_EQ(sleep["last_7_days"],
              (Json{{"weeklyData", Json::array({night})},
                    {"average", Json{{"totalMinutes", 450}, {"hours", 7}, {"minutes", 30}}},
                    {"lastNight", night}}));
    // One read after another, today from local midnight.
    EXPECT_EQ(store.reads, (std::vector<std::string>{"week of steps", "steps 2024-04-02T00:00:00.000 2024-04-02T09:30:00.000",
                                                     "resting 2024-04-02T00:00:00.000",
                                                     "variability 2024-04-02T00:00:00.000", "week of sleep"}));
}

TEST_F(HealthData, DataTypeMustBeText) {
    const Json result = health(Json{{"data_type", 7}});
    EXPECT_EQ(result["status"], "error");
    EXPECT_EQ(result["message"].get<std::string>().rfind("Failed to get health data: ", 0), 0u);
    EXPECT_TRUE(store.reads.empty());
}

}  // namespace health_data_test
