#include "domain/nutrition/meal_log_item.h"

#include "domain/nutrition/nutrition_plan.h"
#include "domain/record_reading.h"
#include "core/korvella_logger.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace meal_log_item_test {

using namespace korvella;

namespace {
const char *kDay = R"({
  "identifier": "stored-id",
  "breakfast": {"type": "breakfast", "foodLogs": [
      {"identifier": "f1", "type": "food", "quantity": 2,
       "food": {"foodId": "oats", "name": "Oats", "caloriesPerGram": 2.5, "nutrientsPerGram": {"PROCNT": 0.1}},
       "trackedServing": {"label": "bowl", "weight": 40}},
      {"identifier": "bad", "type": "food", "quantity": "two"},
      "not a map",
      {"identifier": "q1", "type": "food", "calories": 120, "protein": 3}]},
  "lunch": {"foodLogs": [{"identifier": "s1", "type": "scannedFood", "name": "Soup", "calories": 80, "fats": 2}]},
  "water": {"type": "water", "foodLogs": [{"identifier": "w1", "type": "calories", "calories": 300}]},
  "plannedCalories": 2000,
  "actualCalories": 1234.5
})";

struct LogCapture {
    LogCapture() {
        KorvellaLogger::setSink([this](const LogEntry &e) { entries.push_back(e.message); });
    }
    ~LogCapture() { KorvellaLogger::setSink(nullptr); }
    QStringList entries;
};
}  // namespace

TEST(NutritionDayLog, ReadsAStoredDaySkippingTheOneBadEntry) {
    LogCapture log;
    const NutritionDayLogItem day(Json::parse(kDay), QStringLiteral("key-id"));
    EXPECT_EQ(day.identifier, QStringLiteral("key-id"));

    ASSERT_EQ(day.breakfast->foodLogs.size(), 2u);
    EXPECT_EQ(day.breakfast->foodLogs[0]->type(), FoodLogType::food);
    EXPECT_EQ(day.breakfast->foodLogs[1]->type(), FoodLogType::calories);  // a "calories" value makes a quick add
    EXPECT_EQ(log.entries.size(), 1);
    EXPECT_TRUE(log.entries.value(0).contains(QStringLiteral("MealLogItem")));

    EXPECT_EQ(day.lunch->type, MealType::lunch);  // no "type": the slot's type
    EXPECT_EQ(day.dinner->type, MealType::dinner);
    EXPECT_EQ(day.plannedCalories, 2000.0);
    EXPECT_EQ(day.plannedCarbs, std::nullopt);
    EXPECT_EQ(day.actualCalories, 1234.5);

    EXPECT_DOUBLE_EQ(day.getCaloriesEaten(), 2.5 * 40 * 2 + 120 + 80);  // water never counts
    EXPECT_DOUBLE_EQ(day.getProteinEaten(), 0.1 * 40 * 2 + 3);
    EXPECT_DOUBLE_EQ(day.getFatEaten(), 2);
    ASSERT_EQ(day.allLoggedFoods().size(), 1u);
    EXPECT_EQ(day.allLoggedFoods()[0]->identifier, QStringLiteral("f1"));
    EXPECT_FALSE(day.hasNoLogs());
}

TEST(NutritionDayLog, WritesEveryKeyAndReadsItBack) {
    const NutritionDayLogItem day(Json::parse(kDay), QStringLiteral("key-id"));
    const Json written = day.dictionaryObject();
    const std::vector<std::string> keys{"identifier",     "breakfast",      "lunch",         "dinner",
                                        "snacks",         "water",          "plannedCalories", "plannedCarbs",
                                        "plannedFat",     "plannedProtein", "actualCalories", "actualCarbs",
                                        "actualFat",      "actualProtein",  "date_created",  "last_date_updated"};
    std::vector<std::string> got;
    for (auto it = written.begin(); it != written.end(); ++it) got.push_back(it.key());
    EXPECT_EQ(got, keys);
    EXPECT_TRUE(written["plannedCarbs"].is_null());
    EXPECT_EQ(written["lunch"]["type"], "lunch");

    const NutritionDayLogItem again(written, QStringLiteral("key-id"));
    EXPECT_TRUE(again == day);
    EXPECT_EQ(again.hashCode(), day.hashCode());
    EXPECT_EQ(again.dictionaryObject(), written);
}

TEST(NutritionDayLog, StructuralErrorsStillFail) {
    EXPECT_THROW(NutritionDayLogItem(Json::parse(R"({"lunch": []})"), QStringLiteral("k")), RecordReadError);
    EXPECT_THROW(NutritionDayLogItem(Json::parse(R"({"lunch": {"foodLogs": {}}})"), QStringLiteral("k")),
                 RecordReadError);
    EXPECT_THROW(NutritionDayLogItem(Json::parse(R"({"plannedCalories": "2000"})"), QStringLiteral("k")),
                 RecordReadError);
}

TEST(NutritionDayLog, NewLogHasFreshIdAndEmptySlots) {
    const NutritionDayLogItem a, b;
    EXPECT_NE(a.identifier, b.identifier);
    EXPECT_TRUE(a.hasNoLogs());
    for (const auto type : EnumTraits<MealType>::values) EXPECT_EQ(a.mealLogItemForType(type)->type, type);

    NutritionDayLogItem waterOnly;
    waterOnly.water->addFoodLog(std::make_shared<LoggedCalories>(Json::parse(R"({"calories":300})")));
    EXPECT_TRUE(waterOnly.hasNoLogs());
    EXPECT_EQ(waterOnly.getCaloriesEaten(), 0);
    EXPECT_TRUE(waterOnly.allLoggedFoods().empty());
}

TEST(NutritionDayLog, PlannedValuesFromThePlan) {
    NutritionPlan plan;
    plan.calories = 2000;
    NutritionDayLogItem day;
    day.setPlannedNutritionValuesFromNutritionPlan(plan);
    EXPECT_DOUBLE_EQ(*day.plannedCarbs, 200);
    EXPECT_DOUBLE_EQ(*day.plannedProtein, 150);
    EXPECT_DOUBLE_EQ(*day.plannedFat, 2000 * 0.3 / 9);
    EXPECT_EQ(day.plannedCalories, 2000.0);
    plan.nutrientRatioArray = {0.5, 0.5};
    EXPECT_THROW(day.setPlannedNutritionValuesFromNutritionPlan(plan), FormatError);
}

TEST(MealLogItem, AddSkipsAKnownIdWhileUpdateAndRemoveAlwaysNotify) {
    MealLogItem meal(MealType::snacks);
    int notified = 0;
    meal.addListener([&](const auto &) { ++notified; });

    auto quick = std::make_shared<LoggedCalories>(Json::parse(R"({"calories":100})"), QStringLiteral("q"));
    meal.addFoodLog(quick);
    meal.addFoodLog(std::make_shared<LoggedCalories>(Json::parse(R"({"calories":5})"), QStringLiteral("q")));
    EXPECT_EQ(meal.foodLogs.size(), 1u);
    EXPECT_EQ(notified, 1);

    auto edited = std::make_shared<LoggedCalories>(Json::parse(R"({"calories":250})"), QStringLiteral("q"));
    meal.updateFoodLog(edited);
    EXPECT_EQ(meal.foodLogs.front(), edited);
    meal.updateFoodLog(std::make_shared<LoggedCalories>(Json::parse(R"({"calories":1})"), QStringLiteral("n")));
    EXPECT_EQ(meal.foodLogs.size(), 2u);
    EXPECT_EQ(notified, 3);

    // An edited copy of a quick-add entry removes the entry it was copied from.
    meal.removeFoodLog(std::make_shared<LoggedCalories>(Json::parse(R"({"calories":999})"), QStringLiteral("q")));
    EXPECT_EQ(meal.foodLogs.size(), 1u);
    meal.removeFoodLog(std::make_shared<LoggedCalories>(Json(), QStringLiteral("absent")));
    EXPECT_EQ(meal.foodLogs.size(), 1u);
    EXPECT_EQ(notified, 5);
}

TEST(MealLogItem, EqualByTypeAndEntries) {
    const Json stored = Json::parse(R"({"type":"dinner","foodLogs":[{"identifier":"a","type":"calories","calories":5}]})");
    const MealLogItem a(MealType::breakfast, stored);
    const MealLogItem b(MealType::dinner, stored);
    EXPECT_EQ(a.type, MealType::dinner);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_FALSE(a == MealLogItem(MealType::dinner));
}

}  // namespace meal_log_item_test
