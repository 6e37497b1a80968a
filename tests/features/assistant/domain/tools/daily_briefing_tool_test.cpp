#include "features/assistant/domain/tools/nutrition_tools_fixture.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/daily_briefing_tool.h"

#include <functional>
#include <string>
#include <vector>

namespace daily_briefing_tool_test {

using namespace korvella;
using namespace korvella::test;

// Tuesday 2 April 2024 09:30 in Berlin, two days after the change to summer
// time.
class Briefing : public NutritionToolsTest {
public:
    Json brief(std::optional<Json> withMemory = std::nullopt) {
        return briefWith(nutritionServices(), std::move(withMemory));
    }
    Json briefWith(GeminiToolHandler::Services s, std::optional<Json> withMemory = std::nullopt) {
        GeminiToolHandler handler(std::move(s), QStringLiteral("u1"), nullptr, std::move(withMemory));
        return awaitTask(
            handler.handle(ModelFunctionCall{QStringLiteral("generate_daily_briefing"), Json::object(), QString()}));
    }
    void session(const QDateTime &start) { history.session(QStringLiteral("w"), start, QStringLiteral("Chest"), 3600); }
    void weighIn(double kg, const QDateTime &date) {
        auto entry = TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance());
        entry->dateAdded = StoredDateTime(date);
        service->currentUser()->bodyMetrics->weightHistory.push_back(entry);
    }
    void streak(int weeks) { users.user->korvella->currentStreak = weeks; }
    static WorkoutPtr workout(const char *name) {
        auto w = Workout::create(nullptr, nullptr);
        if (name) w->name = QString::fromUtf8(name);
        return w;
    }
    // A plan of `type` with three weeks; the first week's slots (0 Sunday)
    // hold the named workouts. The plan is in its third week.
    WorkoutPlanPtr schedule(WorkoutPlanType type, std::vector<std::pair<int, std::vector<const char *>>> slots) {
        plans.plan = WorkoutPlan::create(nullptr, nullptr);
        plans.plan->planType = type;
        for (int w = 0; w < 3; ++w) plans.plan->schedule.push_back(WorkoutPlanWeek::create(nullptr, nullptr));
        for (const auto &[index, names] : slots) {
            auto day = WorkoutPlanDay::create(nullptr, nullptr);
            std::vector<WorkoutPtr> workouts;
            for (const char *name : names) workouts.push_back(workout(name));
            day->setWorkouts(workouts);
            plans.plan->schedule.front()->setWorkoutPlanDay(index, day);
        }
        plans.plan->settings.currentWeekIndex = 2;
        return plans.plan;
    }
    std::optional<Json> memory;
};

struct BriefingCase {
    const char *name;
    Moment2024 now;
    std::function<void(Briefing &)> seed;
    Json expected;                    // these keys, exactly
    std::vector<std::string> absent;  // and these keys left out
};
void PrintTo(const BriefingCase &c, std::ostream *os) { *os << c.name; }

constexpr Moment2024 kTuesday{4, 2, 9, 30};

Json context(const char *day, const char *time, bool training) {
    return Json{{"day_of_week", day}, {"time_of_day", time}, {"is_training_day", training}, {"is_rest_day", !training}};
}

const BriefingCase kCases[] = {
    // Plans.
    {"NoPlan", kTuesday, [](Briefing &t) { t.streak(6); },
     Json{{"todays_workout", "No active plan"},
          {"context", context("Tuesday", "morning", false)},
          {"upcoming", {{"streak_milestone_distance", 2}, {"streak_milestone_target", 8}}}},
     {}},
    {"FixedPlanReadsItsFirstWeek", Moment2024{4, 3, 9, 30},
     [](Briefing &t) { t.schedule(WorkoutPlanType::fixed, {{3, {"Push", nullptr}}, {4, {"Legs", nullptr}}}); },
     Json{{"todays_workout", {"Push", "Workout"}},
          {"context", context("Wednesday", "morning", true)},
          {"upcoming", {{"next_workout_preview", "Legs, Workout"}}}},
     {}},
    {"EmptySlotIsARestDay", kTuesday, [](Briefing &t) { t.schedule(WorkoutPlanType::periodized, {{3, {"Push"}}}); },
     Json{{"todays_workout", "Rest day"}, {"context", context("Tuesday", "morning", false)},
          {"upcoming", {{"next_workout_preview", "Push"}}}},
     {}},
    {"DynamicPlanWithoutAWorkout", kTuesday,
     [](Briefing &t) {
         t.schedule(WorkoutPlanType::dynamic, {});
         t.plans.plan->settings.workoutDays->push_back(WeekDay::tuesday);
         t.plans.plan->dynamicWorkout.reset();
     },
     Json{{"todays_workout", {"Workout scheduled"}}, {"context", context("Tuesday", "morning", true)}}, {"upcoming"}},
    {"DynamicPlanUnnamedWorkout", kTuesday,
     [](Briefing &t) {
         t.schedule(WorkoutPlanType::dynamic, {});
         t.plans.plan->settings.workoutDays->push_back(WeekDay::tuesday);
         t.plans.plan->dynamicWorkout = Briefing::workout(nullptr);
     },
     Json{{"todays_workout", {"Dynamic Workout"}}}, {}},
    {"DynamicPlanOffDay", kTuesday,
     [](Briefing &t) {
         t.schedule(WorkoutPlanType::dynamic, {{2, {"Push"}}});
         t.plans.plan->settings.workoutDays->push_back(WeekDay::monday);
         t.plans.plan->dynamicWorkout = Briefing::workout("Full body");
     },
     Json{{"todays_workout", "Rest day"}, {"context", context("Tuesday", "morning", false)}}, {}},
    // Sessions.
    {"NoneTodayIsNoRun", kTuesday,
     [](Briefing &t) {
         t.session(t.daysAgo(1, 18));
         t.session(t.daysAgo(2, 18));
     },
     Json{{"workouts_this_week", 2}, {"consecutive_training_days", 0}}, {}},
    // Today, and the two days before across the change of the clock.
    {"DaysInARowAcrossTheClockChange", kTuesday,
     [](Briefing &t) {
         t.session(t.hoursAgo(2));
         t.session(t.daysAgo(1, 0));
         t.session(berlin(2024, 3, 31, 23, 30));
         t.session(t.daysAgo(4, 8));
         t.session(t.daysAgo(9, 8));
     },
     Json{{"workouts_this_week", 4}, {"consecutive_training_days", 3}}, {}},
    // Weight.
    {"OneWeighIn", kTuesday, [](Briefing &t) { t.weighIn(80.04, t.daysAgo(1)); }, Json{{"current_weight", "80.0"}},
     {"weight_trend"}},
    {"StableAgainstTheFirst", kTuesday,
     [](Briefing &t) {
         t.weighIn(80, t.daysAgo(20));
         t.weighIn(80.2, t.daysAgo(1));
     },
     Json{{"weight_trend", {{"direction", "stable"}, {"delta_30d", "0.2"}, {"current_kg", "80.2"}}}}, {}},
    {"Gaining", kTuesday,
     [](Briefing &t) {
         t.weighIn(80, t.daysAgo(20));
         t.weighIn(80.4, t.daysAgo(1));
     },
     Json{{"weight_trend", {{"direction", "gaining"}, {"delta_30d", "0.4"}, {"current_kg", "80.4"}}}}, {}},
    {"Losing", kTuesday,
     [](Briefing &t) {
         t.weighIn(80, t.daysAgo(20));
         t.weighIn(79.6, t.daysAgo(1));
     },
     Json{{"weight_trend", {{"direction", "losing"}, {"delta_30d", "-0.4"}, {"current_kg", "79.6"}}}}, {}},
    {"AgainstTheLastOlderThan30Days", kTuesday,
     [](Briefing &t) {
         t.weighIn(70, t.daysAgo(40));
         t.weighIn(78, t.daysAgo(35));
         t.weighIn(79, t.daysAgo(5));
         auto pounds = TrackedValue::fromValueAndUnit(176.37, UnitPounds::instance());
         pounds->dateAdded = StoredDateTime(t.daysAgo(1));
         t.service->currentUser()->bodyMetrics->weightHistory.push_back(pounds);
     },
     Json{{"current_weight", "80.0"},
          {"weight_trend", {{"direction", "gaining"}, {"delta_30d", "2.0"}, {"current_kg", "80.0"}}}},
     {}},
    // Streaks.
    {"StreakOfSevenWithAWorkoutTomorrow", kTuesday,
     [](Briefing &t) {
         t.streak(7);
         t.users.user->korvella->totalXp = 300;
         t.schedule(WorkoutPlanType::fixed, {{3, {"Pull"}}});
     },
     Json{{"streak_weeks", 7},
          {"total_xp", 300},
          {"upcoming",
           {{"next_workout_preview", "Pull"}, {"streak_milestone_distance", 1}, {"streak_milestone_target", 8}}}},
     {}},
    {"StreakOfTwelve", kTuesday, [](Briefing &t) { t.streak(12); }, Json{{"streak_weeks", 12}}, {"upcoming"}},
    {"StreakOfSixty", kTuesday, [](Briefing &t) { t.streak(60); }, Json{{"streak_weeks", 60}}, {"upcoming"}},
    // Calories against 2000 kcal.
    {"ElevenPercentOverIsOut", kTuesday,
     [](Briefing &t) {
         t.givePlan(2000);
         t.dayLog(t.daysAgo(1), {{"Meal", 2200}});
         t.dayLog(t.daysAgo(2), {{"Meal", 2201}});
     },
     Json{{"nutrition_adherence",
           {{"days_met_target", 1}, {"total_days_logged", 2}, {"avg_calories", "2201"}, {"avg_adherence_pct", 50}}}},
     {}},
    // Training volume.
    {"NoSessionsLastWeek", kTuesday,
     [](Briefing &t) {
         for (int d = 1; d <= 3; ++d) t.session(t.daysAgo(d, 8));
     },
     Json{{"training_volume", {{"this_week", 3}, {"last_week", 0}, {"change_pct", 0}}}}, {}},
    {"FourLastWeek", kTuesday,
     [](Briefing &t) {
         for (int d = 1; d <= 3; ++d) t.session(t.daysAgo(d, 8));
         for (int d = 8; d <= 11; ++d) t.session(t.daysAgo(d, 12));
     },
     Json{{"training_volume", {{"this_week", 3}, {"last_week", 4}, {"change_pct", -25}}}}, {}},
    // Memory.
    {"MemoryHighlights", kTuesday,
     [](Briefing &t) {
         t.memory = Json{
             {"injuries",
              {{{"body_part", "knee"}, {"severity", "mild"}, {"status", "active"},
                {"last_updated", isoLocalDateTime(t.time.now().addDays(-6)).toStdString()}},
               {{"body_part", "wrist"}, {"severity", "severe"}, {"status", "active"}},
               {{"body_part", "back"}, {"severity", "mild"}, {"status", "healed"}}}},
             {"mood_entries", {{{"date", "2024-03-30"}, {"energy", 2}, {"mood", 3}}, {{"date", "2024-04-01"}, {"energy", 4}, {"mood", 5}, {"notes", "good"}}}},
             {"milestones",
              {{{"description", "m1"}}, {{"description", "m2"}}, {{"description", "m3"}}, {{"description", "m4"}},
               {{"description", "m5"}}}}};
     },
     Json{{"memory_highlights",
           {{"active_injuries", {"knee (mild)", "wrist (severe)"}},
            {"stale_injuries", {"wrist"}},
            {"last_mood", {{"date", "2024-04-01"}, {"energy", 4}, {"mood", 5}}},
            {"recent_milestones", {"m4", "m5"}}}}},
     {}},
    {"MemoryWithNothingToShow", kTuesday,
     [](Briefing &t) { t.memory = Json{{"injuries", Json::object()}, {"mood_entries", {1, "x"}}, {"milestones", Json::array()}}; },
     Json::object(), {"memory_highlights"}},
    // Body tracking.
    {"BodyNotLoaded", kTuesday,
     [](Briefing &t) {
         t.body.loaded = false;
         t.body.measure(BodyMeasurementType::waist, 80, t.hoursAgo(1));
         t.body.photo(PhotoPose::front, t.daysAgo(3));
     },
     Json::object(), {"measurement_streak_weeks", "measurements_due", "days_since_last_photo", "total_photos"}},
    {"BodyTracking", kTuesday,
     [](Briefing &t) {
         t.body.prefs = BodyTrackingPreferences({BodyMeasurementType::waist, BodyMeasurementType::chest});
         t.body.measure(BodyMeasurementType::waist, 80, t.daysAgo(1, 0));   // this week's Monday 00:00
         t.body.measure(BodyMeasurementType::waist, 81, t.daysAgo(8, 10));  // last week
         t.body.measure(BodyMeasurementType::chest, 100, t.daysAgo(22));    // three weeks back: the run has ended
         t.body.photo(PhotoPose::front, t.daysAgo(3, 10));
         t.body.photo(PhotoPose::side, t.daysAgo(9));
     },
     Json{{"measurement_streak_weeks", 2}, {"measurements_due", {"chest"}}, {"days_since_last_photo", 2}, {"total_photos", 2}},
     {}},
    {"NoMeasurementThisWeek", kTuesday,
     [](Briefing &t) { t.body.measure(BodyMeasurementType::waist, 81, berlin(2024, 3, 31, 23, 59)); },
     Json{{"measurement_streak_weeks", 0}}, {"measurements_due"}},
    // Time of day.
    {"JustBeforeNoon", Moment2024{4, 2, 11, 59}, [](Briefing &) {}, Json{{"context", context("Tuesday", "morning", false)}}, {}},
    {"Noon", Moment2024{4, 2, 12, 0}, [](Briefing &) {}, Json{{"context", context("Tuesday", "afternoon", false)}}, {}},
    {"Evening", Moment2024{4, 2, 17, 0}, [](Briefing &) {}, Json{{"context", context("Tuesday", "evening", false)}}, {}},
    // A step whose service fails leaves its own keys out.
    {"StreakServiceFails", kTuesday,
     [](Briefing &t) {
         t.users.user.reset();
         t.session(t.hoursAgo(1));
     },
     Json{{"workouts_this_week", 1}, {"context", context("Tuesday", "morning", false)}},
     {"streak_weeks", "total_xp", "rank", "upcoming"}},
    {"MeasurementsFail", kTuesday,
     [](Briefing &t) {
         t.body.failAfterReads = 0;
         t.body.photo(PhotoPose::front, t.daysAgo(3));
         t.session(t.hoursAgo(1));
     },
     Json{{"workouts_this_week", 1}}, {"measurement_streak_weeks", "days_since_last_photo", "total_photos"}},
    // Yesterday is the calendar day: a log from today at 01:00 is not it.
    {"TodaysEarlyLogIsNotYesterday", kTuesday,
     [](Briefing &t) {
         t.givePlan(2000);
         t.dayLog(berlin(2024, 4, 2, 1, 0), {{"Meal", 500, 20}});
     },
     Json::object(), {"yesterday_nutrition"}},
    {"YesterdaysLog", kTuesday,
     [](Briefing &t) {
         t.givePlan(2000.4);
         t.dayLog(berlin(2024, 4, 2, 1, 0), {{"Meal", 500, 20}});
         t.dayLog(berlin(2024, 4, 1, 23, 30), {{"Meal", 1800.5, 120.4}});
         t.dayLog(berlin(2024, 3, 31, 12, 0), {{"Meal", 900, 20}});
     },
     Json{{"yesterday_nutrition", {{"calories_eaten", "1801"}, {"calorie_target", "2000"}, {"protein", "120"}}}}, {}},
    // Diet compliance of yesterday's log.
    {"KetoYesterday", kTuesday,
     [](Briefing &t) {
         auto plan = t.givePlan(2000, NutritionNutrientRatio::keto, EatingStyle::if_16_8);
         plan->eatingStyleConfig = EatingStyleConfig::defaultConfigForStyle(EatingStyle::if_16_8);
         t.dayLog(t.daysAgo(1), {{"Bread roll", 300, 10, 50, 5}}, {{"Steak", 700, 60, 0, 40}});
     },
     Json{{"diet_compliance",
           {{"diet_type", "keto"},
            {"yesterday_compliance_score", 50},
            {"yesterday_violations", 2},
            {"yesterday_violation_details",
             {"\"Bread roll\" contains \"bread\" which is restricted on keto diet.",
              "Net carbs (50g) exceed the 25g daily limit."}},
            {"today_effective_calorie_target", "2000"},
            {"is_modified_calorie_day", false},
            {"eating_style", "if_16_8"}}}},
     {}},
    {"CyclingRestDayWithoutViolations", kTuesday,
     [](Briefing &t) {
         auto plan = t.givePlan(2200, NutritionNutrientRatio::vegan, EatingStyle::calorieCycling);
         plan->eatingStyleConfig = EatingStyleConfig::defaultConfigForStyle(EatingStyle::calorieCycling);
         t.dayLog(t.daysAgo(1), {{"Tofu", 300, 30, 10, 5}});
     },
     Json{{"diet_compliance",
           {{"diet_type", "vegan"},
            {"yesterday_compliance_score", 100},
            {"yesterday_violations", 0},
            {"yesterday_violation_details", nullptr},
            {"today_effective_calorie_target", "1900"},
            {"is_modified_calorie_day", true},
            {"eating_style", "calorieCycling"}}}},
     {}},
};

class BriefingTable : public Briefing, public ::testing::WithParamInterface<BriefingCase> {};

TEST_P(BriefingTable, GathersEachStepOnItsOwn) {
    const BriefingCase &c = GetParam();
    time.setNow(c.now.moment());
    c.seed(*this);
    const Json result = brief(memory);
    ASSERT_EQ(result["status"], "success") << result.dump();
    for (const auto &[key, value] : c.expected.items()) {
        EXPECT_EQ(result.value(key, Json()), value) << key << " in " << result.dump();
    }
    for (const std::string &key : c.absent) EXPECT_FALSE(result.contains(key)) << key << " in " << result.dump();
}
INSTANTIATE_TEST_SUITE_P(Table, BriefingTable, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The keys in their order, for a user with data for every step.
TEST_F(Briefing, KeysComeInTheirOrder) {
    schedule(WorkoutPlanType::fixed, {{2, {"Push"}}});
    session(hoursAgo(1));
    auto plan = givePlan(2000, NutritionNutrientRatio::keto);
    dayLog(daysAgo(1), {{"Steak", 2000, 150, 10, 150}});
    weighIn(80, daysAgo(3));
    weighIn(81, daysAgo(1));
    streak(3);
    body.measure(BodyMeasurementType::waist, 80, hoursAgo(1));
    body.photo(PhotoPose::front, daysAgo(1));
    const Json result = brief(Json{{"milestones", {{{"description", "first"}}}}});
    std::vector<std::string> keys;
    for (const auto &[key, value] : result.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"status", "todays_workout", "workouts_this_week", "consecutive_training_days",
                                        "yesterday_nutrition", "current_weight", "weight_trend", "streak_weeks",
                                        "total_xp", "rank", "nutrition_adherence", "training_volume", "context",
                                        "memory_highlights", "measurement_streak_weeks", "days_since_last_photo",
                                        "total_photos", "diet_compliance", "upcoming"}));
    EXPECT_EQ(result["rank"], "rookie");
}

// --- services this build lacks ---------------------------------------------

struct AbsentCase {
    const char *tool;
    const char *missing;
    const char *message;  // null: the tool still works
};
void PrintTo(const AbsentCase &c, std::ostream *os) { *os << c.tool << " " << c.missing; }

const AbsentCase kAbsent[] = {
    {"get_nutrition_history", "nutrition",
     "Failed to get nutrition history: the nutrition service is not available in this build"},
    {"get_calorie_summary", "nutrition",
     "Failed to get calorie summary: the nutrition service is not available in this build"},
    {"analyze_diet_patterns", "nutrition",
     "Failed to analyze diet patterns: the nutrition service is not available in this build"},
    {"check_diet_compliance", "nutrition",
     "Failed to check diet compliance: the nutrition service is not available in this build"},
    {"update_calorie_goal", "nutrition", nullptr},
    {"get_eating_window_status", "nutrition", nullptr},
    {"recalculate_nutrition", "nutrition", nullptr},
    {"get_eating_window_status", "workout plans",
     "Failed to get eating window status: the workout plan service is not available in this build"},
    {"update_calorie_goal", "a user service that stores",
     "Failed to update calorie goal: the user service is not available in this build"},
};

class NutritionAbsentServices : public Briefing, public ::testing::WithParamInterface<AbsentCase> {};

TEST_P(NutritionAbsentServices, AnswerTheMissingCapability) {
    const AbsentCase &c = GetParam();
    auto plan = givePlan(2000, NutritionNutrientRatio::vegan, EatingStyle::if_16_8);
    dayLog(daysAgo(1), {{"Tofu", 500, 30, 10, 5}});
    GeminiToolHandler::Services s = nutritionServices();
    const std::string missing = c.missing;
    if (missing == "nutrition") s.nutrition = nullptr;
    if (missing == "workout plans") s.plans = nullptr;
    if (missing == "a user service that stores") s.users = &users;
    const Json args = std::string(c.tool) == "update_calorie_goal" ? Json{{"new_calorie_goal", 1900}}
                                                                   : Json{{"adjustment", "maintenance"}};
    const Json result = callWith(s, c.tool, args);
    if (c.message) {
        EXPECT_EQ(result, (Json{{"status", "error"}, {"message", c.message}}));
    } else {
        EXPECT_EQ(result["status"], "success") << result.dump();
    }
}
INSTANTIATE_TEST_SUITE_P(Table, NutritionAbsentServices, ::testing::ValuesIn(kAbsent));

TEST_F(Briefing, WithoutNutritionStreakOrBodyTrackingTheOtherStepsStay) {
    givePlan(2000, NutritionNutrientRatio::keto);
    dayLog(daysAgo(1), {{"Steak", 2000, 150, 10, 150}});
    streak(7);
    schedule(WorkoutPlanType::fixed, {{3, {"Pull"}}});
    body.photo(PhotoPose::front, daysAgo(1));
    session(hoursAgo(1));
    const std::vector<std::string> nutritionKeys = {"yesterday_nutrition", "nutrition_adherence", "diet_compliance"};
    {
        GeminiToolHandler::Services s = nutritionServices();
        s.nutrition = nullptr;
        s.gamification = nullptr;
        s.bodyTracking = [] { return static_cast<BodyTrackingServiceProtocol *>(nullptr); };
        const Json result = briefWith(s);
        ASSERT_EQ(result["status"], "success") << result.dump();
        for (const char *key : {"yesterday_nutrition", "nutrition_adherence", "diet_compliance", "streak_weeks",
                                "total_xp", "rank", "days_since_last_photo", "total_photos"}) {
            EXPECT_FALSE(result.contains(key)) << key;
        }
        EXPECT_EQ(result["workouts_this_week"], 1);
        // The preview stays; without a streak record no milestone is counted.
        EXPECT_EQ(result["upcoming"], (Json{{"next_workout_preview", "Pull"}}));
    }
    const Json all = brief();
    for (const std::string &key : nutritionKeys) EXPECT_TRUE(all.contains(key)) << key;
    EXPECT_EQ(all["upcoming"]["streak_milestone_target"], 8);
}

TEST(BriefingMemory, OddShapesAreReadByTheirOwnRules) {
    const QDateTime now(QDate(2024, 4, 2), QTime(9, 30));
    const Json odd = {{"injuries",
                       {"not a map",
                        {{"status", "active"}, {"body_part", 3}, {"last_updated", "not a date"}},
                        {{"status", "active"},
                         {"body_part", "hip"},
                         {"severity", "mild"},
                         {"last_updated", {{"__timestamp__", "2024-03-30T08:00:00.000Z"}}}}}},
                      {"mood_entries", {{{"mood", 3}}, "last is text"}},
                      {"milestones", {1, nullptr}}};
    EXPECT_EQ(DailyBriefingTool::memoryHighlights(odd, now), (Json{{"active_injuries", {"3 ()", "hip (mild)"}},
                                                                   {"stale_injuries", {"3"}},
                                                                   {"recent_milestones", {nullptr, nullptr}}}));
    EXPECT_EQ(DailyBriefingTool::memoryHighlights(Json{{"injuries", "knee"}}, now), std::nullopt);
    EXPECT_EQ(DailyBriefingTool::memoryHighlights(Json::array(), now), std::nullopt);
    // Exactly 7 x 24 hours is stale.
    const Json week = {{"injuries",
                        {{{"status", "active"},
                          {"body_part", "knee"},
                          {"severity", "mild"},
                          {"last_updated", isoLocalDateTime(now.addDays(-7)).toStdString()}}}}};
    EXPECT_EQ((*DailyBriefingTool::memoryHighlights(week, now))["stale_injuries"], Json::array({"knee"}));
}

}  // namespace daily_briefing_tool_test
