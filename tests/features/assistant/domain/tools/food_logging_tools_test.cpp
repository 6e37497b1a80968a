#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "core/json_parse.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace food_logging_tools_test {

using namespace korvella;
using namespace korvella::test;

Json j(const std::string &text) { return *parseJson(text); }

class FoodToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        time.setNow(berlin(2024, 4, 3, 13));
        time.install();
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
    }
    void TearDown() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    Json run(const char *tool, const std::string &args) {
        GeminiToolHandler::Services s;
        s.nutrition = withNutrition ? &nutrition : nullptr;
        s.users = &users;
        GeminiToolHandler handler(s, QStringLiteral("u1"), nullptr, std::nullopt);
        return awaitTask(handler.handle(ModelFunctionCall{QString::fromUtf8(tool), j(args), QString()}));
    }
    NutritionPlanPtr plan(NutritionNutrientRatio diet, double calories = 2000) {
        auto p = std::make_shared<NutritionPlan>();
        p->calories = calories;
        p->nutrientRatio = diet;
        users.user->bodyMetrics->nutritionPlan = p;
        return p;
    }
    std::shared_ptr<NutritionDayLogItem> today() { return nutrition.nutritionDayLogForDate(time.now()); }
    size_t entries(MealType meal) {
        return nutrition.logs.empty() ? 0 : today()->mealLogItemForType(meal)->foodLogs.size();
    }

    VirtualTime time;
    FakeUserService users;
    DayLogs nutrition;
    bool withNutrition = true;
};

const char *kRice = R"({"name": "Rice", "quantity_string": "1 cup", "calories": 200, "protein": 4, "carbs": 45, "fats": 0.5})";

struct MealCase {
    const char *name;
    const char *mealType;  // JSON, "" for absent
    MealType meal;
};
void PrintTo(const MealCase &c, std::ostream *os) { *os << c.name; }
const MealCase kMeals[] = {
    {"CapitalisedIsSnacks", R"("Lunch")", MealType::snacks},
    {"UnknownIsSnacks", R"("brunch")", MealType::snacks},
    {"AbsentIsSnacks", "", MealType::snacks},
    {"Breakfast", R"("breakfast")", MealType::breakfast},
    {"Water", R"("water")", MealType::water},
};
class LogFoodMeal : public FoodToolsTest, public ::testing::WithParamInterface<MealCase> {};
TEST_P(LogFoodMeal, LogsUnderTheExactMeal) {
    const MealCase &c = GetParam();
    std::string args = std::string(R"({"food_items": [)") + kRice + "]";
    if (*c.mealType) args += std::string(R"(, "meal_type": )") + c.mealType;
    const Json result = run("log_food", args + "}");
    ASSERT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(result["meal_type"], std::string(toString(c.meal)));
    EXPECT_EQ(entries(c.meal), 1u);
    EXPECT_EQ(result["total_consumed_today"], c.meal == MealType::water ? "0" : "200");
}
INSTANTIATE_TEST_SUITE_P(Table, LogFoodMeal, ::testing::ValuesIn(kMeals),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FoodToolsTest, ResultShapeNormalisationAndRepeats) {
    plan(NutritionNutrientRatio::standard, 1800);
    const std::string args = std::string(R"({"meal_type": "lunch", "food_items": [)") + kRice +
                             R"(, {"name": "Bad estimate", "calories": -50},
                                 {"name": "Lemon water", "quantity_string": "2 cups", "calories": 10, "carbs": 2},
                                 {"name": "Lemonade", "quantity_string": "1 glass", "calories": 120, "carbs": 30}]})";
    Json result = run("log_food", args);
    ASSERT_EQ(result["status"], "success") << result.dump();
    std::vector<std::string> keys;
    for (auto it = result.begin(); it != result.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"status", "items_logged", "meal_type", "foods", "total_consumed_today",
                                              "calorie_target", "remaining_calories"}));
    EXPECT_EQ(result["items_logged"], 4);
    EXPECT_EQ(result["foods"][0].dump(),
              R"({"name":"Rice","quantity_string":"1 cup","calories":200.0,"protein":4.0,"carbs":45.0,"fats":0.5})");
    EXPECT_EQ(result["foods"][1]["calories"], 0.0);
    EXPECT_EQ(result["foods"][1]["quantity_string"], "1 serving");
    EXPECT_EQ(result["foods"][2]["quantity_string"], "2 cups");
    EXPECT_EQ(result["foods"][2]["calories"], 10.0);
    EXPECT_EQ(result["foods"][2]["carbs"], 2.0);
    EXPECT_EQ(result["foods"][3]["calories"], 120.0);
    EXPECT_EQ(result["total_consumed_today"], "330");
    EXPECT_EQ(result["calorie_target"], "1800");
    EXPECT_EQ(result["remaining_calories"], "1470");
    // The same description again logs again: nothing is merged.
    result = run("log_food", args);
    EXPECT_EQ(entries(MealType::lunch), 8u);
    EXPECT_EQ(result["total_consumed_today"], "660");
    EXPECT_EQ(nutrition.saves, 2);
}

TEST_F(FoodToolsTest, KetoCautionNamesTodaysTotal) {
    plan(NutritionNutrientRatio::keto);
    run("log_food", R"({"meal_type": "breakfast", "food_items": [{"name": "Plain tea", "carbs": 20}]})");
    const Json result = run("log_food", R"({"meal_type": "lunch", "food_items": [{"name": "Plain tea", "carbs": 10}]})");
    ASSERT_EQ(result["status"], "success") << result.dump();
    ASSERT_EQ(result["diet_compatibility"].size(), 1u);
    EXPECT_EQ(result["diet_compatibility"][0]["compatibility"], "caution");
    EXPECT_EQ(result["diet_compatibility"][0]["reason"],
              "Adding 10g carbs would bring your total to 30g, exceeding the 25g net carb limit.");
    EXPECT_EQ(result["net_carbs_today"], "30.0");
    EXPECT_EQ(result["net_carb_limit"], "25");
    // The standard diet and no plan: no diet keys.
    for (bool withPlan : {true, false}) {
        if (withPlan) {
            plan(NutritionNutrientRatio::standard);
        } else {
            users.user->bodyMetrics->nutritionPlan = nullptr;
        }
        const Json plain = run("log_food", std::string(R"({"food_items": [)") + kRice + "]}");
        EXPECT_FALSE(plain.contains("diet_compatibility")) << plain.dump();
        EXPECT_FALSE(plain.contains("net_carbs_today"));
        if (!withPlan) {
            EXPECT_EQ(plain["calorie_target"], "0");
        }
    }
}

struct WindowCase {
    const char *name;
    int hour;
    const char *start;  // null: none
    const char *end;
    const char *meal;
    bool outside;
    bool times;
};
void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }
const WindowCase kWindows[] = {
    {"AcrossMidnightAt13", 13, "20:00", "12:00", "lunch", true, true},
    {"AcrossMidnightAt23", 23, "20:00", "12:00", "dinner", false, false},
    {"AcrossMidnightAt08", 8, "20:00", "12:00", "breakfast", false, false},
    {"WaterNeverWarns", 13, "20:00", "12:00", "water", false, false},
    {"StartWithoutEnd", 13, "20:00", nullptr, "lunch", false, false},
};
class EatingWindow : public FoodToolsTest, public ::testing::WithParamInterface<WindowCase> {};
TEST_P(EatingWindow, OnlyReportsWhenOutside) {
    const WindowCase &c = GetParam();
    time.setNow(berlin(2024, 4, 3, c.hour));
    auto p = plan(NutritionNutrientRatio::standard);
    p->eatingStyleConfig = std::make_shared<EatingStyleConfig>();
    p->eatingStyleConfig->style = EatingStyle::if_16_8;
    if (c.start) p->eatingStyleConfig->eatingWindowStart = TimeOfDay::fromString(QString::fromUtf8(c.start));
    if (c.end) p->eatingStyleConfig->eatingWindowEnd = TimeOfDay::fromString(QString::fromUtf8(c.end));
    const Json result =
        run("log_food", std::string(R"({"meal_type": ")") + c.meal + R"(", "food_items": [)" + kRice + "]}");
    ASSERT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(result.contains("outside_eating_window"), c.outside) << result.dump();
    EXPECT_EQ(result.contains("eating_window_start"), c.times);
    if (c.times) {
        EXPECT_EQ(result["eating_window_start"], "20:00");
        EXPECT_EQ(result["eating_window_end"], "12:00");
    }
}
INSTANTIATE_TEST_SUITE_P(Table, EatingWindow, ::testing::ValuesIn(kWindows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FoodToolsTest, ScanPreviewsWithoutLogging) {
    run("log_food", std::string(R"({"food_items": [)") + kRice + "]}");
    const int saves = nutrition.saves;
    const Json result = run("scan_food", R"({"food_items": [{"name": "Ramen", "quantity": "1 bowl", "calories": -3}]})");
    ASSERT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(result["items_scanned"], 1);
    EXPECT_EQ(result["foods"][0]["quantity_string"], "1 bowl");
    EXPECT_EQ(result["foods"][0]["calories"], -3.0);  // a preview is not normalised
    EXPECT_EQ(result["total_consumed_today"], "200");
    EXPECT_EQ(nutrition.saves, saves);
    EXPECT_EQ(entries(MealType::snacks), 1u);
    const Json empty = run("log_food", R"({"food_items": []})");
    EXPECT_EQ(empty["items_logged"], 0);
    EXPECT_EQ(empty["total_consumed_today"], "200");
    EXPECT_EQ(run("scan_food", "{}")["items_scanned"], 0);
}

TEST_F(FoodToolsTest, RefusalsLogNothing) {
    std::string many = R"({"food_items": [)";
    for (int i = 0; i < 51; ++i) many += std::string(i ? "," : "") + kRice;
    many += "]}";
    EXPECT_EQ(run("log_food", many)["message"], "food_items must hold at most 50 items.");
    const Json big = run("log_food", std::string(R"({"food_items": [)") + kRice +
                                         R"(, {"name": "Cake", "calories": 10001}]})");
    EXPECT_EQ(big.dump(), Json({{"status", "error"}, {"message", "Food item 2 (Cake): calories must be at most 10000 kcal."}}).dump());
    EXPECT_EQ(run("scan_food", R"({"food_items": [{"name": "Oil", "fats": 1000.5}]})")["message"],
              "Food item 1 (Oil): fats must be at most 1000 g.");
    EXPECT_EQ(run("log_food", R"({"food_items": [{"name": "Rice", "calories": "200"}]})")["message"],
              "Failed to log food: calories must be a number.");
    EXPECT_EQ(run("log_food", R"({"food_items": {"name": "Rice"}})")["message"], "Failed to log food: food_items must be a list.");
    EXPECT_EQ(nutrition.saves, 0);
    EXPECT_TRUE(nutrition.logs.empty());
    // A save the service could not make is no success.
    nutrition.saveSucceeds = false;
    EXPECT_EQ(run("log_food", std::string(R"({"food_items": [)") + kRice + "]}")["message"],
              "Failed to log food: today's food log could not be saved");
    withNutrition = false;
    EXPECT_EQ(run("scan_food", "{}")["message"], "Failed to scan food: the nutrition service is not available in this build");
}

}  // namespace food_logging_tools_test
