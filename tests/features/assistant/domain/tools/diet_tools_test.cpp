#include "features/assistant/domain/tools/nutrition_tools_fixture.h"

#include "domain/nutrition/diet_rules.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"

#include <functional>
#include <string>
#include <vector>

namespace diet_tools_test {

using namespace korvella;
using namespace korvella::test;

Json errorOf(const std::string &message) { return Json{{"status", "error"}, {"message", message}}; }

// Tuesday 2 April 2024 09:30 in Berlin: one day back is Monday, two and three
// days back the weekend of the change to summer time.
class DietTools : public NutritionToolsTest {
public:
    // A day log at noon `back` days ago: a quarter of everything at
    // breakfast and lunch, half at dinner; `title` names the breakfast entry.
    std::shared_ptr<NutritionDayLogItem> day(int back, double kcal, double protein = 0, double carbs = 0,
                                             double fat = 0, const char *title = "Meal") {
        return dayLog(daysAgo(back), {{title, kcal / 4, protein / 4, carbs / 4, fat / 4}},
                      {{"Meal", kcal / 4, protein / 4, carbs / 4, fat / 4}},
                      {{"Meal", kcal / 2, protein / 2, carbs / 2, fat / 2}});
    }
    // A 2000 kcal plan with the ratio 0.4, 0.3, 0.3 (200 g carbs, 150 g protein, 67 g fat).
    NutritionPlanPtr standardPlan(NutritionNutrientRatio diet = NutritionNutrientRatio::standard) {
        auto held = givePlan(2000, diet);
        held->nutrientRatioArray = {0.4, 0.3, 0.3};
        return held;
    }
};

// --- analyze_diet_patterns -------------------------------------------------

struct PatternCase {
    const char *name;
    Json args;
    std::function<void(DietTools &)> seed;
    long long period;
    long long daysLogged;
    std::vector<std::string> categories;  // the whole list, in order, when `exact`
    bool exact;
    std::vector<std::string> without;
    Json focus;  // the insight of its category, exactly; null: none
};
void PrintTo(const PatternCase &c, std::ostream *os) { *os << c.name; }

const char *const kSpikeTip = "Try planning weekend meals in advance to stay closer to your target. Pre-logging helps.";
const char *const kDipTip = "You're eating less on weekends \u2014 make sure you're fueling enough for recovery.";
const char *const kLowAdherence =
    "Significant variance from target. Consider adjusting your calorie goal or simplifying your meal plan.";

const PatternCase kPatterns[] = {
    {"ThreeGivesSeven",
     Json{{"days_back", 3}},
     [](DietTools &) {},
     7,
     0,
     {"no_data"},
     true,
     {},
     Json{{"category", "no_data"},
          {"severity", "info"},
          {"title", "No nutrition data"},
          {"description", "No food has been logged in the past 7 days."},
          {"recommendation", "Start logging meals to get personalized diet insights."}}},
    {"SixtyGivesThirtyAndEmptyDays",
     Json{{"days_back", 60}},
     [](DietTools &t) { t.dayLog(t.daysAgo(20), {}); },
     30,
     0,
     {"no_data"},
     true,
     {},
     Json{{"category", "no_data"},
          {"severity", "info"},
          {"title", "No meals logged"},
          {"description", "Days exist but no meals have been logged in the past 30 days."},
          {"recommendation", "Log your meals to unlock diet insights."}}},
    {"FractionIsCut",
     Json{{"days_back", 10.8}},
     [](DietTools &t) {
         t.day(9, 2000, 150);
         t.day(11, 2000, 150);
     },
     10,
     1,
     {"deficit_adherence"},
     true,
     {},
     nullptr},
    {"FourteenByDefault",
     Json::object(),
     [](DietTools &t) {
         t.day(13, 2000, 150);
         t.day(15, 2000, 150);
     },
     14,
     1,
     {"deficit_adherence"},
     true,
     {},
     nullptr},
    // No plan: 2000 kcal and 150 g protein, no macro or diet insight.
    {"NoPlan",
     Json::object(),
     [](DietTools &t) {
         for (int d = 1; d <= 7; ++d) t.day(d, 1000, 10, 300, 10);
     },
     14,
     7,
     {"deficit_adherence", "protein_consistency"},
     true,
     {},
     Json{{"category", "deficit_adherence"},
          {"severity", "critical"},
          {"title", "Calorie target adherence: 0%"},
          {"description", "0 of 7 days within 10% of your 2000 kcal target. 0 day(s) over, 7 day(s) under."},
          {"recommendation", kLowAdherence},
          {"data", {{"adherence_pct", 0}, {"days_on_target", 0}, {"days_over", 0}, {"days_under", 7}}}}},
    {"EveryDayOnTarget",
     Json::object(),
     [](DietTools &t) {
         t.standardPlan();
         for (int d = 1; d <= 3; ++d) t.day(d, 2000, 150, 200, 2000 * 0.3 / 9);
     },
     14,
     3,
     {"deficit_adherence"},
     true,
     {},
     Json{{"category", "deficit_adherence"},
          {"severity", "info"},
          {"title", "Calorie target adherence: 100%"},
          {"description", "3 of 3 days within 10% of your 2000 kcal target. 0 day(s) over, 0 day(s) under."},
          {"recommendation", "Excellent consistency! Keep it up."},
          {"data", {{"adherence_pct", 100}, {"days_on_target", 3}, {"days_over", 0}, {"days_under", 0}}}}},
    {"WeekendSpike",
     Json::object(),
     [](DietTools &t) {
         for (int d : {1, 4, 5}) t.day(d, 2000, 150);
         for (int d : {2, 3}) t.day(d, 2400, 150);
     },
     14,
     5,
     {"weekend_vs_weekday", "deficit_adherence"},
     true,
     {},
     Json{{"category", "weekend_vs_weekday"},
          {"severity", "info"},
          {"title", "Weekend calorie spike"},
          {"description", "Weekday avg: 2000 kcal, Weekend avg: 2400 kcal (+20%)."},
          {"recommendation", kSpikeTip},
          {"data", {{"weekday_avg", 2000}, {"weekend_avg", 2400}, {"difference_pct", 20}}}}},
    {"WeekendDip",
     Json::object(),
     [](DietTools &t) {
         for (int d : {1, 4, 5}) t.day(d, 2000, 150);
         for (int d : {2, 3}) t.day(d, 1600, 150);
     },
     14,
     5,
     {"weekend_vs_weekday", "deficit_adherence"},
     true,
     {},
     Json{{"category", "weekend_vs_weekday"},
          {"severity", "info"},
          {"title", "Weekend calorie dip"},
          {"description", "Weekday avg: 2000 kcal, Weekend avg: 1600 kcal (-20%)."},
          {"recommendation", kDipTip},
          {"data", {{"weekday_avg", 2000}, {"weekend_avg", 1600}, {"difference_pct", -20}}}}},
    {"WeekdaysOnly",
     Json::object(),
     [](DietTools &t) {
         t.day(1, 1000, 150);
         for (int d : {4, 5, 6}) t.day(d, 3000, 150);
     },
     14,
     4,
     {},
     false,
     {"weekend_vs_weekday"},
     nullptr},
    // 4 of 7 is more than half; 3 of 6 is not.
    {"BreakfastSkippedFourOfSeven",
     Json::object(),
     [](DietTools &t) {
         for (int d = 1; d <= 7; ++d) {
             auto log = t.day(d, 2000, 150);
             if (d <= 4) log->breakfast->foodLogs.clear();
         }
     },
     14,
     7,
     {"meal_skipping"},
     false,
     {},
     Json{{"category", "meal_skipping"},
          {"severity", "info"},
          {"title", "Frequent meal skipping"},
          {"description", "You skipped breakfast more than half the time in this period."},
          {"recommendation",
           "Skipping meals can lead to overeating later. Try to spread your calories across meals "
           "for better energy and recovery."},
          {"data", {{"breakfast_skipped", 4}, {"lunch_skipped", 0}, {"dinner_skipped", 0}, {"total_days", 7}}}}},
    {"BreakfastSkippedThreeOfSix",
     Json::object(),
     [](DietTools &t) {
         for (int d = 1; d <= 6; ++d) {
             auto log = t.day(d, 2000, 150);
             if (d <= 3) log->breakfast->foodLogs.clear();
         }
     },
     14,
     6,
     {},
     false,
     {"meal_skipping"},
     nullptr},
    {"TwoMealsSkipped",
     Json::object(),
     [](DietTools &t) {
         for (int d = 1; d <= 2; ++d) {
             auto log = t.day(d, 2000, 150);
             log->breakfast->foodLogs.clear();
             log->dinner->foodLogs.clear();
         }
     },
     14,
     2,
     {},
     false,
     {},
     nullptr},
    {"FourDaysHaveNoVarianceInsight",
     Json::object(),
     [](DietTools &t) {
         for (int d = 1; d <= 4; ++d) t.day(d, d % 2 ? 1000 : 3000, 150);
     },
     14,
     4,
     {},
     false,
     {"calorie_consistency"},
     nullptr},
    {"FiveDaysVary",
     Json::object(),
     [](DietTools &t) {
         for (int d = 1; d <= 5; ++d) t.day(d, d % 2 ? 1000 : 3000, 150);
     },
     14,
     5,
     {"calorie_consistency"},
     false,
     {},
     Json{{"category", "calorie_consistency"},
          {"severity", "warning"},
          {"title", "High calorie variance"},
          {"description",
           "Your daily calories vary a lot (\u00b1980 kcal around 1800 avg). Consistency helps your body "
           "adapt."},
          {"recommendation",
           "Try to eat within a similar range each day. Large swings can affect energy, recovery, and progress."},
          {"data", {{"mean_calories", 1800}, {"std_dev", 980}, {"cv_pct", 54}}}}},
    {"TwoDaysHaveNoProteinInsight",
     Json::object(),
     [](DietTools &t) {
         for (int d = 1; d <= 2; ++d) t.day(d, 2000, 0);
     },
     14,
     2,
     {},
     false,
     {"protein_consistency"},
     nullptr},
    {"ThreeDaysLowProtein",
     Json::object(),
     [](DietTools &t) {
         for (int d = 1; d <= 3; ++d) t.day(d, 2000, 0);
     },
     14,
     3,
     {"protein_consistency"},
     false,
     {},
     Json{{"category", "protein_consistency"},
          {"severity", "warning"},
          {"title", "Protein target frequently missed"},
          {"description", "You were below 80% of your protein target on 3 of 3 days (100%)."},
          {"recommendation",
           "Prioritize protein at every meal. Quick options: Greek yogurt, protein shake, eggs, "
           "chicken breast, cottage cheese."}}},
    {"AlternatingIsCritical",
     Json::object(),
     [](DietTools &t) {
         t.standardPlan();
         for (int d = 1; d <= 4; ++d) t.day(d, d % 2 ? 1500 : 2500, 150, 200, 2000 * 0.3 / 9);
     },
     14,
     4,
     {"deficit_adherence"},
     false,
     {},
     Json{{"category", "deficit_adherence"},
          {"severity", "critical"},
          {"title", "Calorie target adherence: 0%"},
          {"description", "0 of 4 days within 10% of your 2000 kcal target. 2 day(s) over, 2 day(s) under."},
          {"recommendation", kLowAdherence},
          {"data", {{"adherence_pct", 0}, {"days_on_target", 0}, {"days_over", 2}, {"days_under", 2}}}}},
    {"ProteinOffTarget",
     Json::object(),
     [](DietTools &t) {
         t.standardPlan();
         for (int d = 1; d <= 3; ++d) t.day(d, 2000, 96, 200, 2000 * 0.3 / 9);
     },
     14,
     3,
     {"macro_imbalance", "deficit_adherence", "protein_consistency"},
     true,
     {},
     Json{{"category", "macro_imbalance"},
          {"severity", "info"},
          {"title", "Macro imbalance detected"},
          {"description", "Off-target on: protein (96g vs 150g target)."},
          {"recommendation",
           "Adjust your food choices to better hit your macro targets. Focus on protein-rich foods "
           "if protein is low."}}},
    {"KetoOverOnThreeOfSeven",
     Json::object(),
     [](DietTools &t) {
         t.standardPlan(NutritionNutrientRatio::keto);
         for (int d = 1; d <= 7; ++d) t.day(d, 2000, 150, d <= 3 ? 30 : 10, 2000 * 0.3 / 9);
     },
     14,
     7,
     {"diet_compliance_net_carbs"},
     false,
     {"diet_compliance_protein"},
     Json{{"category", "diet_compliance_net_carbs"},
          {"severity", "info"},
          {"title", "Net carb limit exceeded"},
          {"description", "You went over 25g net carbs on 3 of 7 days (43%). Worst day: 30g."},
          {"recommendation",
           "Check for hidden carbs in sauces and condiments. Swap starchy sides for leafy greens to "
           "stay under your limit."},
          {"data", {{"days_over_limit", 3}, {"carb_limit", 25.0}, {"worst_day_carbs", 30}}}}},
    {"HighProteinAt176Pounds",
     Json::object(),
     [](DietTools &t) {
         t.standardPlan(NutritionNutrientRatio::highProtein);
         t.service->currentUser()->bodyMetrics->weight = TrackedValue::fromValueAndUnit(176, UnitPounds::instance());
         for (int d = 1; d <= 5; ++d) t.day(d, 2000, 127, 200, 2000 * 0.3 / 9);
     },
     14,
     5,
     {"diet_compliance_protein"},
     false,
     {},
     Json{{"category", "diet_compliance_protein"},
          {"severity", "warning"},
          {"title", "Protein minimum not met"},
          {"description",
           "Your highProtein diet targets 128g protein/day (1.6g/kg). You fell short on 5 of 5 days "
           "(100%)."},
          {"recommendation",
           "Add a protein source to every meal. Consider a protein shake if struggling to hit your "
           "target."},
          {"data", {{"min_protein_target", 128}, {"days_below", 5}}}}},
    {"HighProteinWithoutWeight",
     Json::object(),
     [](DietTools &t) {
         t.standardPlan(NutritionNutrientRatio::highProtein);
         t.service->currentUser()->bodyMetrics->weight.reset();
         for (int d = 1; d <= 3; ++d) t.day(d, 2000, d == 1 ? 111 : 112, 200, 2000 * 0.3 / 9);
     },
     14,
     3,
     {"diet_compliance_protein"},
     false,
     {},
     Json{{"category", "diet_compliance_protein"},
          {"severity", "info"},
          {"title", "Protein minimum not met"},
          {"description",
           "Your highProtein diet targets 112g protein/day (1.6g/kg). You fell short on 1 of 3 days "
           "(33%)."},
          {"recommendation",
           "Add a protein source to every meal. Consider a protein shake if struggling to hit your "
           "target."},
          {"data", {{"min_protein_target", 112}, {"days_below", 1}}}}},
    {"CheeseOmeletteOnVegan",
     Json::object(),
     [](DietTools &t) {
         t.standardPlan(NutritionNutrientRatio::vegan);
         t.day(1, 2000, 150, 200, 2000 * 0.3 / 9, "Cheese omelette");
     },
     14,
     1,
     {"diet_compliance_foods"},
     false,
     {},
     Json{{"category", "diet_compliance_foods"},
          {"severity", "info"},
          {"title", "Diet-incompatible foods detected"},
          {"description", "1 food items across 1 days contained ingredients restricted on the vegan diet."},
          {"recommendation",
           "Review the restricted foods for your diet and look for compliant alternatives when "
           "shopping and cooking."},
          {"data", {{"total_violations", 1}, {"diet_type", "vegan"}}}}},
    {"MoreViolationsThanDays",
     Json::object(),
     [](DietTools &t) {
         t.standardPlan(NutritionNutrientRatio::vegan);
         t.dayLog(t.daysAgo(1), {{"Cheese omelette", 1000, 75, 100, 33}}, {{"Beef stew", 1000, 75, 100, 34}});
     },
     14,
     1,
     {"diet_compliance_foods"},
     false,
     {},
     Json{{"category", "diet_compliance_foods"},
          {"severity", "warning"},
          {"title", "Diet-incompatible foods detected"},
          {"description", "2 food items across 1 days contained ingredients restricted on the vegan diet."},
          {"recommendation",
           "Review the restricted foods for your diet and look for compliant alternatives when "
           "shopping and cooking."},
          {"data", {{"total_violations", 2}, {"diet_type", "vegan"}}}}},
};

class DietPatterns : public DietTools, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(DietPatterns, GivesTheInsightsInOrder) {
    const PatternCase &c = GetParam();
    c.seed(*this);
    const Json result = run("analyze_diet_patterns", c.args);
    ASSERT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(result["period_days"], c.period);
    EXPECT_EQ(result["total_days_logged"], c.daysLogged);
    std::vector<std::string> categories;
    for (const Json &insight : result["insights"]) categories.push_back(insight["category"].get<std::string>());
    if (c.exact) {
        EXPECT_EQ(categories, c.categories) << result.dump();
    }
    for (const std::string &category : c.categories) {
        EXPECT_NE(std::find(categories.begin(), categories.end(), category), categories.end()) << category;
    }
    for (const std::string &category : c.without) {
        EXPECT_EQ(std::find(categories.begin(), categories.end(), category), categories.end()) << category;
    }
    if (c.focus.is_null()) return;
    const auto it = std::find_if(result["insights"].begin(), result["insights"].end(),
                                 [&](const Json &insight) { return insight["category"] == c.focus["category"]; });
    ASSERT_NE(it, result["insights"].end());
    EXPECT_EQ(*it, c.focus);
}
INSTANTIATE_TEST_SUITE_P(Table, DietPatterns, ::testing::ValuesIn(kPatterns),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DietTools, TwoSkippedMealsAreAWarning) {
    for (int d = 1; d <= 2; ++d) {
        auto log = day(d, 2000, 150);
        log->breakfast->foodLogs.clear();
        log->dinner->foodLogs.clear();
    }
    const Json insights = run("analyze_diet_patterns")["insights"];
    ASSERT_FALSE(insights.empty());
    EXPECT_EQ(insights[0]["category"], "meal_skipping");
    EXPECT_EQ(insights[0]["severity"], "warning");
    EXPECT_EQ(insights[0]["description"], "You skipped breakfast and dinner more than half the time in this period.");
}

TEST_F(DietTools, PatternFailures) {
    day(1, 2000, 150);
    EXPECT_EQ(run("analyze_diet_patterns", Json{{"days_back", "14"}}),
              errorOf("Failed to analyze diet patterns: days_back must be a whole number."));
    givePlan(2000)->nutrientRatioArray = {0.5, 0.5};
    EXPECT_EQ(run("analyze_diet_patterns"),
              errorOf("Failed to analyze diet patterns: the macro ratio has fewer than three fractions"));
}

// --- check_diet_compliance -------------------------------------------------

const char *const kStandardMessage =
    "User is on a standard/unrestricted diet. No specific compliance rules apply. All foods are acceptable.";

TEST_F(DietTools, ComplianceOfStandardDietsAndPeriods) {
    day(1, 2000, 150);
    EXPECT_EQ(run("check_diet_compliance"),
              (Json{{"status", "success"}, {"diet_type", "standard"}, {"message", kStandardMessage}}));
    givePlan(2000, NutritionNutrientRatio::none);
    EXPECT_EQ(run("check_diet_compliance"),
              (Json{{"status", "success"}, {"diet_type", "none"}, {"message", kStandardMessage}}));

    standardPlan(NutritionNutrientRatio::vegan);
    nutrition.logs.clear();
    day(0, 2000, 150);  // today at noon is after now: a 1-day period holds nothing
    day(2, 2000, 150);
    day(20, 2000, 150);
    EXPECT_EQ(run("check_diet_compliance", Json{{"days_back", 0}}),
              (Json{{"status", "success"},
                    {"diet_type", "vegan"},
                    {"period_days", 1},
                    {"total_days_logged", 0},
                    {"message",
                     "No food has been logged in the past 1 days. Cannot assess diet compliance without "
                     "data."}}));
    const Json week = run("check_diet_compliance");
    EXPECT_EQ(week["period_days"], 7);
    EXPECT_EQ(week["total_days_logged"], 1);
    const Json month = run("check_diet_compliance", Json{{"days_back", 45}});
    EXPECT_EQ(month["period_days"], 30);
    EXPECT_EQ(month["total_days_logged"], 2);
}

TEST_F(DietTools, VeganWithTwoRestrictedFoods) {
    Json veganRules = Json::array();
    for (const QString &rule : DietRules::forDietType(NutritionNutrientRatio::vegan).foodRules) {
        veganRules.push_back(rule.toStdString());
    }
    ASSERT_FALSE(veganRules.empty());
    standardPlan(NutritionNutrientRatio::vegan);
    dayLog(daysAgo(1), {{"Cheese omelette", 400, 20, 10, 30}, {"Tofu bowl", 500, 30, 40, 10}},
           {{"Lentil soup", 300, 15, 40, 5}}, {{"Rice", 300, 5, 60, 1}});
    dayLog(daysAgo(2), {{"Oat porridge", 300, 10, 50, 5}}, {{"Milk shake", 400, 10, 50, 10}},
           {{"Bean chili", 500, 25, 60, 10}});
    dayLog(daysAgo(3), {{"Fruit", 100, 1, 25, 0}}, {{"Salad", 200, 5, 10, 15}}, {{"Quinoa", 300, 10, 49.2, 5}});
    EXPECT_EQ(run("check_diet_compliance"),
              (Json{{"status", "success"},
                    {"diet_type", "vegan"},
                    {"period_days", 7},
                    {"total_days_logged", 3},
                    {"total_food_items", 10},
                    {"compliance_score", 80},
                    {"compatible_count", 8},
                    {"caution_count", 0},
                    {"incompatible_count", 2},
                    {"violations",
                     {"\"Cheese omelette\" contains \"cheese\" which is restricted on vegan diet.",
                      "\"Milk shake\" contains \"milk\" which is restricted on vegan diet."}},
                    {"diet_rules", veganRules},
                    {"recommendations", {"Good compliance overall. A few adjustments could improve adherence."}},
                    {"net_carbs_avg_daily", "131.4"}}));
}

TEST_F(DietTools, KetoOverItsNetCarbLimit) {
    standardPlan(NutritionNutrientRatio::keto);
    for (int d = 1; d <= 3; ++d) dayLog(daysAgo(d), {{"Steak", 600, 50, 20, 40}}, {{"Eggs", 400, 30, 10, 30}});
    const Json result = run("check_diet_compliance");
    EXPECT_EQ(result["net_carbs_avg_daily"], "30.0");
    EXPECT_EQ(result["max_net_carbs_limit"], 25.0);
    EXPECT_EQ(result["compliance_score"], 100);
    EXPECT_EQ(result["violations"], Json::array({"Net carbs (30g) exceed the 25g daily limit."}));
    EXPECT_EQ(result["recommendations"],
              Json::array({"Excellent compliance with your keto diet! Keep it up.",
                           "Your average daily net carbs (30g) exceed the 25g limit. Focus on reducing starchy and "
                           "sugary foods."}));
}

TEST_F(DietTools, ComplianceFailures) {
    standardPlan(NutritionNutrientRatio::vegan);
    EXPECT_EQ(run("check_diet_compliance", Json{{"days_back", true}}),
              errorOf("Failed to check diet compliance: days_back must be a whole number."));
}

// --- get_eating_window_status ----------------------------------------------

struct WindowCase {
    const char *name;
    Moment2024 now;
    EatingStyle style;
    std::function<void(EatingStyleConfig &)> settings;  // null: the plan has none
    bool workoutToday;
    Json expected;  // these keys, exactly
};
void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }

void window12to20(EatingStyleConfig &c) {
    c.eatingWindowStart = TimeOfDay{12, 0};
    c.eatingWindowEnd = TimeOfDay{20, 0};
}

const WindowCase kWindows[] = {
    {"BeforeTheWindow", Moment2024{4, 2, 11, 59}, EatingStyle::if_16_8, window12to20, false,
     Json{{"currently_in_eating_window", false}, {"currently_fasting", true}, {"is_fasting_day", false}}},
    {"WindowOpens", Moment2024{4, 2, 12, 0}, EatingStyle::if_16_8, window12to20, false,
     Json{{"currently_in_eating_window", true}, {"currently_fasting", false}, {"effective_calorie_target", 2200.0}}},
    {"WindowClosed", Moment2024{4, 2, 20, 0}, EatingStyle::if_16_8, window12to20, false,
     Json{{"currently_in_eating_window", false}, {"currently_fasting", true}, {"eating_window_end", "20:00"}}},
    {"NoSettingsIsAlwaysOpen", Moment2024{4, 2, 3, 0}, EatingStyle::omad, nullptr, false,
     Json{{"currently_in_eating_window", true}, {"currently_fasting", false}}},
    {"CyclingWorkoutDay", Moment2024{4, 2, 9, 30}, EatingStyle::calorieCycling,
     [](EatingStyleConfig &c) { c.style = EatingStyle::calorieCycling; }, true,
     Json{{"is_workout_day", true}, {"effective_calorie_target", 2500.0}, {"is_fasting_day", false}}},
    {"CyclingRestDay", Moment2024{4, 3, 9, 30}, EatingStyle::calorieCycling,
     [](EatingStyleConfig &c) { c.style = EatingStyle::calorieCycling; }, true,
     Json{{"is_workout_day", false}, {"effective_calorie_target", 1900.0}}},
    {"EatStopEatFastingDay", Moment2024{4, 1, 9, 30}, EatingStyle::eatStopEat,
     [](EatingStyleConfig &c) {
         c.style = EatingStyle::eatStopEat;
         c.fastingDays = std::vector<int>{1};
     },
     false, Json{{"effective_calorie_target", 0.0}, {"is_fasting_day", true}, {"fasting_days", {"Monday"}}}},
    {"OddFastingDaysLeftOut", Moment2024{4, 2, 9, 30}, EatingStyle::eatStopEat,
     [](EatingStyleConfig &c) {
         c.style = EatingStyle::eatStopEat;
         c.fastingDays = std::vector<int>{0, 7, 8, 2};
     },
     false, Json{{"is_fasting_day", true}, {"fasting_days", {"Sunday", "Tuesday"}}}},
};

class EatingWindowStatus : public DietTools, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(EatingWindowStatus, AnswersTheMoment) {
    const WindowCase &c = GetParam();
    time.setNow(c.now.moment());
    auto held = givePlan(2200, NutritionNutrientRatio::standard, c.style);
    if (c.settings) {
        auto settings = std::make_shared<EatingStyleConfig>();
        settings->style = c.style;
        c.settings(*settings);
        held->eatingStyleConfig = settings;
    }
    if (c.workoutToday) {
        // A workout on Tuesdays (slot 2) of the first week; the plan is in its third.
        plans.plan = WorkoutPlan::create(nullptr, nullptr);
        for (int w = 0; w < 3; ++w) plans.plan->schedule.push_back(WorkoutPlanWeek::create(nullptr, nullptr));
        auto tuesday = WorkoutPlanDay::create(nullptr, nullptr);
        tuesday->setWorkouts({Workout::create(nullptr, nullptr)});
        plans.plan->schedule.front()->setWorkoutPlanDay(2, tuesday);
        plans.plan->settings.currentWeekIndex = 2;
    }
    const Json result = run("get_eating_window_status");
    ASSERT_EQ(result["status"], "success") << result.dump();
    for (const auto &[key, value] : c.expected.items()) EXPECT_EQ(result[key], value) << key << " in " << result.dump();
}
INSTANTIATE_TEST_SUITE_P(Table, EatingWindowStatus, ::testing::ValuesIn(kWindows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DietTools, FiveTwoFastsOnAThursdayInsideTheWindow) {
    time.setNow(berlin(2024, 4, 4, 12, 0));  // Thursday
    auto held = givePlan(2000, NutritionNutrientRatio::standard, EatingStyle::fiveTwo);
    held->eatingStyleConfig = EatingStyleConfig::defaultConfigForStyle(EatingStyle::fiveTwo);
    window12to20(*held->eatingStyleConfig);
    EXPECT_EQ(run("get_eating_window_status"), (Json{{"status", "success"},
                                                     {"eating_style", "fiveTwo"},
                                                     {"currently_fasting", true},
                                                     {"currently_in_eating_window", true},
                                                     {"effective_calorie_target", 500.0},
                                                     {"base_calorie_target", 2000.0},
                                                     {"is_fasting_day", true},
                                                     {"is_workout_day", false},
                                                     {"eating_window_start", "12:00"},
                                                     {"eating_window_end", "20:00"},
                                                     {"fasting_days", {"Monday", "Thursday"}}}));
}

// Across the change to summer time the fasting days still alternate, and the
// fasting flag and the effective target always name the same days.
TEST_F(DietTools, AlternateDaysAgreeAcrossTheClockChange) {
    auto held = givePlan(2000, NutritionNutrientRatio::standard, EatingStyle::alternateDay);
    held->eatingStyleConfig = EatingStyleConfig::defaultConfigForStyle(EatingStyle::alternateDay);
    std::optional<bool> previous;
    for (const QDateTime &moment :
         {berlin(2024, 3, 29, 12), berlin(2024, 3, 30, 12), berlin(2024, 3, 31, 12), berlin(2024, 4, 1, 12),
          berlin(2024, 4, 2, 12), berlin(2024, 3, 31, 0, 30), berlin(2024, 3, 31, 23, 30), berlin(2024, 4, 1, 0, 30)}) {
        time.setNow(moment);
        const Json result = run("get_eating_window_status");
        const bool fasting = result["is_fasting_day"].get<bool>();
        EXPECT_EQ(result["effective_calorie_target"], fasting ? 500.0 : 2000.0) << moment.toString().toStdString();
        if (moment.time().hour() == 12) {
            if (previous) {
                EXPECT_NE(fasting, *previous) << moment.toString().toStdString();
            }
            previous = fasting;
        }
    }
}

TEST_F(DietTools, NoEatingStyleAnswers) {
    EXPECT_EQ(run("get_eating_window_status"),
              (Json{{"status", "no_eating_style"}, {"message", "No nutrition plan configured."}}));
    const Json standard = {
        {"status", "no_eating_style"},
        {"eating_style", "standard"},
        {"message", "No specific eating style configured. The user eats without time restrictions."}};
    givePlan(2000);
    EXPECT_EQ(run("get_eating_window_status"), standard);
    givePlan(2000, NutritionNutrientRatio::standard, EatingStyle::standard);
    EXPECT_EQ(run("get_eating_window_status"), standard);
}

}  // namespace diet_tools_test
