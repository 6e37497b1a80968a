// The coach's food tools over the app's own nutrition service and stores: a
// logged meal lands in today's day log and the summary reads it back.

#include "core/json_parse.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "services/nutrition/nutrition_store_fixture.h"

#include <gtest/gtest.h>

namespace nutrition_service_tools_test {

using namespace korvella;
using namespace korvella::test;

class CoachToolsOverTheNutritionService : public NutritionStoreTest {
protected:
    void SetUp() override {
        NutritionStoreTest::SetUp();
        time.install();
        startSignedIn();
    }
    Json run(const char *tool, const char *args = "{}") {
        GeminiToolHandler::Services s;
        s.nutrition = store.get();
        s.users = userService.get();
        GeminiToolHandler handler(s, uid, nullptr, std::nullopt);
        return awaitTask(handler.handle(ModelFunctionCall{QString::fromUtf8(tool), *parseJson(args), QString()}));
    }
};

TEST_F(CoachToolsOverTheNutritionService, LogFoodStoresTodaysBreakfastAndTheSummaryReadsItBack) {
    const Json logged = run("log_food", R"({"meal_type": "breakfast", "food_items": [
        {"name": "Two eggs", "quantity_string": "2 large", "calories": 156, "protein": 13, "carbs": 1, "fats": 11},
        {"name": "Toast", "quantity_string": "1 slice", "calories": 80, "protein": 3, "carbs": 15, "fats": 1}]})");
    ASSERT_EQ(logged["status"], "success") << logged.dump();
    settle();
    const auto today = store->returnTodaysNutritionDayLog();
    ASSERT_EQ(today->breakfast->foodLogs.size(), 2u);
    EXPECT_EQ(today->breakfast->foodLogs[0]->getTitle(), QStringLiteral("Two eggs"));
    EXPECT_EQ(localDayLogs(), QStringList{today->identifier});
    EXPECT_EQ(cloudDayLogs(), QStringList{today->identifier});

    const Json summary = run("get_calorie_summary");
    EXPECT_EQ(summary["calories_consumed"], 236) << summary.dump();
    EXPECT_EQ(summary["protein"], 16);
    EXPECT_EQ(summary["has_logs"], true);

    const Json history = run("get_nutrition_history", R"({"days": 7})");
    ASSERT_EQ(history["status"], "success") << history.dump();
    EXPECT_NE(history.dump().find("236"), std::string::npos) << history.dump();
}

}  // namespace nutrition_service_tools_test
