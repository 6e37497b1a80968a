#include "features/assistant/domain/tools/nutrition_tools_fixture.h"

#include "accounts/accounts_fixture.h"
#include "features/assistant/domain/tools/nutrition_plan_tool.h"
#include "features/assistant/domain/tools/tool_arguments.h"

#include <optional>
#include <vector>

namespace nutrition_tools_test {

using namespace korvella;
using namespace korvella::test;

Json errorOf(const std::string &message) { return Json{{"status", "error"}, {"message", message}}; }

Json summary(long long calories, long long protein, long long carbs, long long fat, Json target, bool hasLogs) {
    return Json{{"calories_eaten", calories},          {"protein", protein}, {"carbs", carbs}, {"fat", fat},
                {"calorie_target", std::move(target)}, {"has_logs", hasLogs}};
}

// --- get_nutrition_history -------------------------------------------------

struct LogAt {
    double hoursAgo;
    double calories;  // below 0: a day log without any entry
    std::optional<double> planned = std::nullopt;
};

struct HistoryCase {
    const char *name;
    int nowHour;
    Json args;
    std::vector<LogAt> logs;
    Json expected;
};
void PrintTo(const HistoryCase &c, std::ostream *os) { *os << c.name; }

const HistoryCase kHistoryCases[] = {
    // 7 x 24 hours: 6 days ago is in, 8 days ago is out.
    {"SevenDaysByDefault",
     12,
     Json::object(),
     {{6 * 24, 1800.4, 2000}, {8 * 24, 1500}},
     Json{{"status", "success"},
          {"period_days", 7},
          {"days_logged", 1},
          {"daily_summaries", Json::array({summary(1800, 10, 20, 5, 2000, true)})}}},
    // At noon one day back reaches noon yesterday: yesterday 08:00 is out.
    {"OneDayAtNoon",
     12,
     Json{{"days_back", 1}},
     {{28, 900}, {23, 1000}},
     Json{{"status", "success"},
          {"period_days", 1},
          {"days_logged", 1},
          {"daily_summaries", Json::array({summary(1000, 10, 20, 5, nullptr, true)})}}},
    {"ZeroIsOnlyNow",
     12,
     Json{{"days_back", 0}},
     {{0, 700}, {0.01, 800}},
     Json{{"status", "success"},
          {"period_days", 0},
          {"days_logged", 1},
          {"daily_summaries", Json::array({summary(700, 10, 20, 5, nullptr, true)})}}},
    {"NegativeIsEmpty",
     12,
     Json{{"days_back", -3}},
     {{1, 700}},
     Json{{"status", "success"}, {"period_days", -3}, {"days_logged", 0}, {"daily_summaries", Json::array()}}},
    {"CutTowardZero",
     12,
     Json{{"days_back", 2.9}},
     {{47, 600}, {49, 700}},
     Json{{"status", "success"},
          {"period_days", 2},
          {"days_logged", 1},
          {"daily_summaries", Json::array({summary(600, 10, 20, 5, nullptr, true)})}}},
    // A day log without entries is listed with zeros and does not count.
    {"EmptyDayIsListed",
     12,
     Json::object(),
     {{2, -1, 1999.5}, {30, 1200}},
     Json{{"status", "success"},
          {"period_days", 7},
          {"days_logged", 1},
          {"daily_summaries",
           Json::array({summary(0, 0, 0, 0, 2000, false), summary(1200, 10, 20, 5, nullptr, true)})}}},
    {"HugePeriodIsClamped",
     12,
     Json{{"days_back", 1e300}},
     {{24 * 3000, 500}},
     Json{{"status", "success"},
          {"period_days", 36500},
          {"days_logged", 1},
          {"daily_summaries", Json::array({summary(500, 10, 20, 5, nullptr, true)})}}},
    {"DaysAsTextFails",
     12,
     Json{{"days_back", "7"}},
     {},
     errorOf("Failed to get nutrition history: days_back must be a whole number.")},
};

class NutritionHistory : public NutritionToolsTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(NutritionHistory, SummarisesTheDayLogsOfThePeriod) {
    const HistoryCase &c = GetParam();
    time.setNow(berlin(2024, 4, 2, c.nowHour));
    for (const LogAt &at : c.logs) {
        const QDateTime date = hoursAgo(at.hoursAgo);
        if (at.calories < 0) {
            auto log = dayLog(date, {});
            log->plannedCalories = at.planned;
        } else {
            auto log = dayLog(date, {{"Meal", at.calories, 10, 20, 5}});
            log->plannedCalories = at.planned;
        }
    }
    EXPECT_EQ(run("get_nutrition_history", c.args), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Table, NutritionHistory, ::testing::ValuesIn(kHistoryCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- get_calorie_summary ---------------------------------------------------

TEST_F(NutritionToolsTest, CalorieSummaryOfADayWithNothingSaved) {
    dayLog(daysAgo(1), {{"Yesterday", 2100, 90, 200, 70}})->plannedCalories = 2000;
    EXPECT_EQ(run("get_calorie_summary"), (Json{{"status", "success"},
                                                {"calories_consumed", 0},
                                                {"calorie_target", nullptr},
                                                {"calories_remaining", nullptr},
                                                {"protein", 0},
                                                {"carbs", 0},
                                                {"fat", 0},
                                                {"has_logs", false}}));
    EXPECT_EQ(nutrition.logs.size(), 1u);  // the fresh log is not stored
}

TEST_F(NutritionToolsTest, CalorieSummaryRoundsBeforeItSubtracts) {
    auto log = dayLog(hoursAgo(1), {{"Oats", 1000.3, 40.5, 100.49, 20.5}}, {{"Soup", 499.3, 0, 0, 0}});
    log->plannedCalories = 2000.4;
    EXPECT_EQ(run("get_calorie_summary"), (Json{{"status", "success"},
                                                {"calories_consumed", 1500},
                                                {"calorie_target", 2000},
                                                {"calories_remaining", 500},
                                                {"protein", 41},
                                                {"carbs", 100},
                                                {"fat", 21},
                                                {"has_logs", true}}));
    log->plannedCalories = 1200;
    EXPECT_EQ(run("get_calorie_summary")["calories_remaining"], -300);
}

// --- update_calorie_goal ---------------------------------------------------

struct GoalCase {
    const char *name;
    bool withPlan;
    Json args;
    Json answer;
    std::optional<double> storedCalories;  // none: no plan afterwards
};
void PrintTo(const GoalCase &c, std::ostream *os) { *os << c.name; }

const char *const kInvalidGoal = "Invalid calorie goal. Must be a positive number.";

const GoalCase kGoalCases[] = {
    {"Zero", true, Json{{"new_calorie_goal", 0}}, errorOf(kInvalidGoal), 2000},
    {"Negative", true, Json{{"new_calorie_goal", -100}}, errorOf(kInvalidGoal), 2000},
    {"Absent", true, Json::object(), errorOf(kInvalidGoal), 2000},
    {"StoredUnrounded", true, Json{{"new_calorie_goal", 1800.6}},
     Json{{"status", "success"}, {"new_calorie_goal", 1801}}, 1800.6},
    {"NineHundred", true, Json{{"new_calorie_goal", 900}}, Json{{"status", "success"}, {"new_calorie_goal", 900}}, 900},
    {"LowEnd", true, Json{{"new_calorie_goal", 800}}, Json{{"status", "success"}, {"new_calorie_goal", 800}}, 800},
    // No plan: nothing to set, and no success that claims it was set.
    {"NoPlan", false, Json{{"new_calorie_goal", 1800}}, errorOf("User has no nutrition plan set up."), std::nullopt},
    {"FarTooHigh", true, Json{{"new_calorie_goal", 100000}},
     errorOf("new_calorie_goal must be between 800 and 8000 kcal."), 2000},
    {"JustTooLow", true, Json{{"new_calorie_goal", 799.9}},
     errorOf("new_calorie_goal must be between 800 and 8000 kcal."), 2000},
    {"Huge", true, Json{{"new_calorie_goal", 1e308}}, errorOf("new_calorie_goal must be between 800 and 8000 kcal."),
     2000},
    {"Text", true, Json{{"new_calorie_goal", "1800"}},
     errorOf("Failed to update calorie goal: new_calorie_goal must be a number."), 2000},
};

class UpdateCalorieGoal : public NutritionToolsTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(UpdateCalorieGoal, StoresOrRefuses) {
    const GoalCase &c = GetParam();
    if (c.withPlan) givePlan(2000);
    EXPECT_EQ(run("update_calorie_goal", c.args), c.answer);
    if (!c.storedCalories) {
        EXPECT_FALSE(plan());
        return;
    }
    ASSERT_TRUE(plan());
    EXPECT_DOUBLE_EQ(plan()->calories, *c.storedCalories);
}
INSTANTIATE_TEST_SUITE_P(Table, UpdateCalorieGoal, ::testing::ValuesIn(kGoalCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- recalculate_nutrition: the suggestions ---------------------------------

struct SuggestionCase {
    const char *name;
    double calories;
    const char *adjustment;
    const char *suggestedCalories;
    const char *suggestedRatio;
};
void PrintTo(const SuggestionCase &c, std::ostream *os) { *os << c.name; }

const SuggestionCase kSuggestions[] = {
    {"IncreaseHasNoCeiling", 4900, "increase_calories", "5100", "standard"},
    {"DecreaseFloor", 1300, "decrease_calories", "1200", "standard"},
    {"DecreaseCeiling", 5300, "decrease_calories", "5000", "standard"},
    {"Decrease", 2000, "DECREASE_calories", "1800", "standard"},
    {"CapitalsAreUnderstood", 2000, "Increase_Protein", "2000", "highProtein"},
    {"LowCarb", 2000, "low_carb", "2000", "lowCarb"},
    {"Maintenance", 2000.5, "maintenance", "2001", "standard"},
    {"UnknownKeepsThePlan", 2000, "more_fiber", "2000", "standard"},
    {"EmptyKeepsThePlan", 2000, "", "2000", "standard"},
};

class RecalculateSuggestion : public NutritionToolsTest, public ::testing::WithParamInterface<SuggestionCase> {};

TEST_P(RecalculateSuggestion, SuggestsAndStoresNothing) {
    const SuggestionCase &c = GetParam();
    const NutritionPlanPtr held = givePlan(c.calories);
    const NutritionPlan before = *held;
    const Json result = run("recalculate_nutrition", Json{{"adjustment", c.adjustment}, {"reason", "asked"}});
    EXPECT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(result["suggested_adjustment"], c.adjustment);  // the case received
    EXPECT_EQ(result["suggested_calories"], c.suggestedCalories);
    EXPECT_EQ(result["suggested_ratio"], c.suggestedRatio);
    EXPECT_EQ(result["reason"], "asked");
    EXPECT_EQ(plan(), held);
    EXPECT_EQ(*plan(), before);
}
INSTANTIATE_TEST_SUITE_P(Table, RecalculateSuggestion, ::testing::ValuesIn(kSuggestions),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NutritionToolsTest, SuggestionShowsThePlanInWholeNumberTexts) {
    auto held = givePlan(2000, NutritionNutrientRatio::highProtein);  // 0.25, 0.4, 0.35
    held->goal = NutritionGoalType::lose_weight;
    EXPECT_EQ(run("recalculate_nutrition", Json{{"adjustment", "maintenance"}}),
              (Json{{"status", "success"},
                    {"current_plan",
                     {{"calories", "2000"},
                      {"protein", "200"},
                      {"carbs", "125"},
                      {"fat", "78"},
                      {"ratio", "highProtein"},
                      {"goal", "lose_weight"}}},
                    {"suggested_adjustment", "maintenance"},
                    {"suggested_calories", "2000"},
                    {"suggested_ratio", "highProtein"},
                    {"reason", ""},
                    {"note",
                     "To apply changes, use update_calorie_goal or advise the user to update their "
                     "nutrition settings."}}));
    // A suggestion stores nothing; update_calorie_goal then does.
    EXPECT_EQ(run("update_calorie_goal", Json{{"new_calorie_goal", 1800}})["status"], "success");
    EXPECT_DOUBLE_EQ(plan()->calories, 1800);
}

// --- recalculate_nutrition: the changes -------------------------------------

TEST_F(NutritionToolsTest, SwitchDietReplacesTheRatio) {
    givePlan(2000)->nutrientRatioArray = {0.5, 0.25, 0.25};  // a ratio the user tuned
    EXPECT_EQ(run("recalculate_nutrition",
                  Json{{"adjustment", "switch_diet"}, {"new_diet_type", "keto"}, {"reason", "wants keto"}}),
              (Json{{"status", "success"},
                    {"adjustment", "switch_diet"},
                    {"previous_diet", "standard"},
                    {"new_diet", "keto"},
                    {"new_macros", {{"carbs", "25"}, {"protein", "100"}, {"fat", "167"}}},
                    {"calories", "2000"},
                    {"reason", "wants keto"}}));
    EXPECT_EQ(plan()->nutrientRatio, NutritionNutrientRatio::keto);
    EXPECT_EQ(plan()->nutrientRatioArray, (std::vector<double>{0.05, 0.2, 0.75}));
    EXPECT_DOUBLE_EQ(plan()->calories, 2000);

    EXPECT_EQ(
        run("recalculate_nutrition", Json{{"adjustment", "switch_diet"}, {"new_diet_type", "none"}})["new_macros"],
        (Json{{"carbs", "0"}, {"protein", "0"}, {"fat", "0"}}));
    EXPECT_EQ(plan()->nutrientRatio, NutritionNutrientRatio::none);
    EXPECT_EQ(plan()->nutrientRatioArray, (std::vector<double>{0, 0, 0}));
}

TEST_F(NutritionToolsTest, SwitchDietRefusesWhatItCannotName) {
    givePlan(2000);
    EXPECT_EQ(run("recalculate_nutrition", Json{{"adjustment", "switch_diet"}, {"new_diet_type", "Keto"}}),
              errorOf("Invalid diet type \"Keto\". Valid types: standard, highProtein, lowCarb, vegetarian, vegan, "
                      "keto, paleo, carnivore, mediterranean, scanadavian, zone, whole30, dukan, atkins, flexitarian, "
                      "rawFood, antiInflammatory, dash, fodmap, none"));
    EXPECT_EQ(run("recalculate_nutrition", Json{{"adjustment", "switch_diet"}, {"new_diet_type", ""}}),
              errorOf("Missing required parameter: new_diet_type"));
    EXPECT_EQ(run("recalculate_nutrition", Json{{"adjustment", "switch_diet"}}),
              errorOf("Missing required parameter: new_diet_type"));
    EXPECT_EQ(run("recalculate_nutrition", Json{{"adjustment", "switch_diet"}, {"new_diet_type", 3}}),
              errorOf("Failed to recalculate nutrition: new_diet_type must be text."));
    EXPECT_EQ(plan()->nutrientRatio, NutritionNutrientRatio::standard);
}

struct WindowCase {
    const char *name;
    std::optional<EatingStyle> style;
    bool withSettings;  // the style's default settings stored in the plan
    Json args;
    Json answer;  // the whole result
    EatingStyle storedStyle;
    const char *storedStart;  // null: nothing stored
    const char *storedEnd;
};
void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }

Json windowArgs(Json values) {
    values["adjustment"] = "adjust_eating_window";
    return values;
}
Json windowAnswer(const char *style, const char *start, const char *end) {
    return Json{{"status", "success"},
                {"adjustment", "adjust_eating_window"},
                {"eating_style", style},
                {"eating_window", {{"start", start}, {"end", end}}},
                {"reason", ""}};
}

const WindowCase kWindowCases[] = {
    {"StandardBecomesIf168", EatingStyle::standard, false,
     windowArgs({{"start_hour", 20}, {"start_minute", 0}, {"end_hour", 12}, {"end_minute", 0}}),
     windowAnswer("if_16_8", "20:00", "12:00"), EatingStyle::if_16_8, "20:00", "12:00"},
    {"NoStyleBecomesIf168", std::nullopt, false, windowArgs({{"start_hour", 8}, {"end_hour", 16}, {"end_minute", 5}}),
     windowAnswer("if_16_8", "08:00", "16:05"), EatingStyle::if_16_8, "08:00", "16:05"},
    {"FiveTwoKeepsItsStyle", EatingStyle::fiveTwo, true,
     windowArgs({{"start_hour", 20}, {"start_minute", 0}, {"end_hour", 12}, {"end_minute", 0}}),
     windowAnswer("fiveTwo", "20:00", "12:00"), EatingStyle::fiveTwo, "20:00", "12:00"},
    {"OnlyStartHour", EatingStyle::standard, false, windowArgs({{"start_hour", 20}}),
     errorOf("Missing required parameters: start_hour and end_hour"), EatingStyle::standard, nullptr, nullptr},
    {"HourOutOfRange", EatingStyle::standard, false, windowArgs({{"start_hour", 25}, {"end_hour", 12}}),
     errorOf("start_hour must be between 0 and 23."), EatingStyle::standard, nullptr, nullptr},
    {"MinuteOutOfRange", EatingStyle::standard, false,
     windowArgs({{"start_hour", 8}, {"end_hour", 12}, {"end_minute", 60}}),
     errorOf("end_minute must be between 0 and 59."), EatingStyle::standard, nullptr, nullptr},
    {"HourAsText", EatingStyle::standard, false, windowArgs({{"start_hour", "12"}, {"end_hour", 20}}),
     errorOf("Failed to recalculate nutrition: start_hour must be a whole number."), EatingStyle::standard, nullptr,
     nullptr},
};

class EatingWindowChange : public NutritionToolsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(EatingWindowChange, StoresTheWindowOrNothing) {
    const WindowCase &c = GetParam();
    auto held = givePlan(2000, NutritionNutrientRatio::standard, c.style);
    if (c.withSettings) held->eatingStyleConfig = EatingStyleConfig::defaultConfigForStyle(*c.style);
    EXPECT_EQ(run("recalculate_nutrition", c.args), c.answer);
    EXPECT_EQ(plan()->eatingStyle.value_or(EatingStyle::standard), c.storedStyle);
    if (!c.storedStart) {
        EXPECT_EQ(plan()->eatingStyleConfig != nullptr, c.withSettings);
        return;
    }
    ASSERT_TRUE(plan()->eatingStyleConfig);
    EXPECT_EQ(plan()->eatingStyleConfig->style, c.storedStyle);
    EXPECT_EQ(plan()->eatingStyleConfig->eatingWindowStart->toString(), QString::fromLatin1(c.storedStart));
    EXPECT_EQ(plan()->eatingStyleConfig->eatingWindowEnd->toString(), QString::fromLatin1(c.storedEnd));
    if (c.withSettings) {
        EXPECT_EQ(plan()->eatingStyleConfig->fastingDays, (std::vector<int>{1, 4}));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, EatingWindowChange, ::testing::ValuesIn(kWindowCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NutritionToolsTest, CalorieCyclingOnAndOff) {
    givePlan(2200, NutritionNutrientRatio::standard, EatingStyle::if_16_8)->eatingStyleConfig =
        EatingStyleConfig::defaultConfigForStyle(EatingStyle::if_16_8);
    EXPECT_EQ(run("recalculate_nutrition", Json{{"adjustment", "toggle_calorie_cycling"}, {"enabled", true}}),
              (Json{{"status", "success"},
                    {"adjustment", "toggle_calorie_cycling"},
                    {"enabled", true},
                    {"high_day_calories", "2500"},
                    {"low_day_calories", "1900"},
                    {"base_calories", "2200"},
                    {"surplus", "300"},
                    {"deficit", "300"},
                    {"reason", ""}}));
    ASSERT_TRUE(plan()->eatingStyleConfig);
    EatingStyleConfig expected;
    expected.style = EatingStyle::calorieCycling;
    expected.highCalDaySurplus = 300;
    expected.lowCalDayDeficit = 300;
    EXPECT_EQ(*plan()->eatingStyleConfig, expected);  // no window, no fasting days
    EXPECT_EQ(plan()->eatingStyle, EatingStyle::calorieCycling);

    EXPECT_EQ(run("recalculate_nutrition",
                  Json{{"adjustment", "toggle_calorie_cycling"}, {"enabled", true}, {"surplus", 5000}}),
              errorOf("surplus must be between 0 and 2000 kcal."));
    EXPECT_EQ(run("recalculate_nutrition", Json{{"adjustment", "toggle_calorie_cycling"}, {"enabled", "yes"}}),
              errorOf("Failed to recalculate nutrition: enabled must be true or false."));
    EXPECT_EQ(plan()->eatingStyle, EatingStyle::calorieCycling);

    EXPECT_EQ(run("recalculate_nutrition", Json{{"adjustment", "toggle_calorie_cycling"}, {"reason", "done"}}),
              (Json{{"status", "success"},
                    {"adjustment", "toggle_calorie_cycling"},
                    {"enabled", false},
                    {"base_calories", "2200"},
                    {"reason", "done"}}));
    EXPECT_EQ(plan()->eatingStyle, EatingStyle::standard);
    EXPECT_FALSE(plan()->eatingStyleConfig);
}

TEST_F(NutritionToolsTest, RecalculateWithoutAPlanOrWithABrokenRatio) {
    EXPECT_EQ(run("recalculate_nutrition", Json{{"adjustment", "switch_diet"}, {"new_diet_type", "keto"}}),
              errorOf("User has no nutrition plan set up."));
    EXPECT_FALSE(plan());
    givePlan(2000)->nutrientRatioArray = {0.5, 0.5};
    EXPECT_EQ(run("recalculate_nutrition", Json{{"adjustment", "maintenance"}}),
              errorOf("Failed to recalculate nutrition: the macro ratio has fewer than three fractions"));
}

TEST(RecalculateNutritionArguments, LongTextsAreCut) {
    const Json args = {
        {"adjustment", "switch_diet"}, {"new_diet_type", std::string(100000, 'k')}, {"reason", std::string(5000, 'r')}};
    ToolArguments reader(args, "recalculate_nutrition");
    const auto read = RecalculateNutritionTool::readArguments(reader);
    EXPECT_EQ(read.newDietType->size(), kMaxNameUnits);
    EXPECT_EQ(read.reason.size(), kMaxFreeTextUnits);
}

// A save that fails after the plan was changed in memory: the answer is the
// error, and the change stays in memory.
class RecalculateSaveFails : public AccountsTest {};

TEST_F(RecalculateSaveFails, AnswersTheErrorAndKeepsTheChangeInMemory) {
    const QString uid = signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    ASSERT_TRUE(service.currentUser());
    auto plan = std::make_shared<NutritionPlan>();
    plan->calories = 2000;
    service.currentUser()->bodyMetrics->nutritionPlan = plan;
    fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("set") && op.path.startsWith(QLatin1String("users/"))) {
            return Fault::failure(CloudErrorCode::unavailable);
        }
        return std::nullopt;
    });
    GeminiToolHandler::Services s;
    s.users = &service;
    GeminiToolHandler handler(s, uid, nullptr, std::nullopt);
    const Json result = awaitTask(
        handler.handle(ModelFunctionCall{QStringLiteral("recalculate_nutrition"),
                                         Json{{"adjustment", "switch_diet"}, {"new_diet_type", "vegan"}}, QString()}));
    ASSERT_EQ(result["status"], "error");
    EXPECT_EQ(result["message"].get<std::string>().rfind("Failed to recalculate nutrition: ", 0), 0u) << result.dump();
    EXPECT_EQ(plan->nutrientRatio, NutritionNutrientRatio::vegan);

    const Json goal = awaitTask(handler.handle(
        ModelFunctionCall{QStringLiteral("update_calorie_goal"), Json{{"new_calorie_goal", 1700}}, QString()}));
    EXPECT_EQ(goal["status"], "error");
    EXPECT_EQ(goal["message"].get<std::string>().rfind("Failed to update calorie goal: ", 0), 0u) << goal.dump();
    EXPECT_DOUBLE_EQ(plan->calories, 1700);
}

}  // namespace nutrition_tools_test
