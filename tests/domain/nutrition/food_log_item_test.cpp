#include "domain/nutrition/food_log_item.h"

#include "domain/record_reading.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace food_log_item_test {

using namespace korvella;

namespace {
const char *kOats = R"({"foodId":"f1","name":"Oats","brand":"","caloriesPerGram":2.5,
    "nutrientsPerGram":{"PROCNT":0.08,"total_carbohydrates":0.6},"servings":[],"isCustomFood":false,
    "customDefaultServing":null})";

Json loggedFoodMap(const char *identifier, double quantity) {
    Json map = Json::object();
    map["identifier"] = identifier;
    map["type"] = "food";
    map["food"] = Json::parse(kOats);
    map["quantity"] = quantity;
    map["trackedServing"] = Json::parse(R"({"label":"bowl","weight":30.0})");
    return map;
}
}  // namespace

TEST(LoggedFood, AmountsArePerGramTimesServingTimesQuantity) {
    const LoggedFood entry(loggedFoodMap("e1", 2));
    EXPECT_DOUBLE_EQ(entry.getCalories(), 150);
    EXPECT_DOUBLE_EQ(entry.getProtein(), 4.8);
    EXPECT_DOUBLE_EQ(entry.getCarbs(), 36);
    EXPECT_DOUBLE_EQ(entry.getFat(), 0);
    EXPECT_EQ(entry.getTitle(), QStringLiteral("Oats"));

    LoggedFood incomplete;  // no food or serving yet
    EXPECT_EQ(incomplete.getCalories(), 0);
    EXPECT_TRUE(incomplete.dictionaryObject()["food"].is_null());
}

TEST(LoggedFood, MissingQuantityReadsAsOneAndIsWrittenAsAReal) {
    Json map = loggedFoodMap("e1", 1);
    map.erase("quantity");
    const Json written = LoggedFood(map).dictionaryObject();
    EXPECT_TRUE(written["quantity"].is_number_float());
    EXPECT_EQ(written["quantity"], 1.0);
    EXPECT_EQ(written["identifier"], "e1");
    EXPECT_EQ(written["type"], "food");
    EXPECT_TRUE(written.contains("date_created"));
}

TEST(LoggedFood, UnreadableMapsFail) {
    Json noFood = loggedFoodMap("e1", 1);
    noFood.erase("food");
    EXPECT_THROW(LoggedFood{noFood}, RecordReadError);
    Json textQuantity = loggedFoodMap("e1", 1);
    textQuantity["quantity"] = "2";
    EXPECT_THROW(LoggedFood{textQuantity}, RecordReadError);
    Json numberId = loggedFoodMap("e1", 1);
    numberId["identifier"] = 7;
    EXPECT_THROW(LoggedFood{numberId}, RecordReadError);
}

TEST(LoggedCalories, LogIdWinsAndAmountsMustBeNumbers) {
    const Json map = Json::parse(R"({"identifier":"b","calories":200,"description":"Bar","protein":20})");
    EXPECT_EQ(LoggedCalories(map, QStringLiteral("a")).identifier, QStringLiteral("a"));
    const LoggedCalories read(map);
    EXPECT_EQ(read.identifier, QStringLiteral("b"));
    EXPECT_EQ(read.getCalories(), 200);
    EXPECT_EQ(read.getTitle(), QStringLiteral("Bar"));
    EXPECT_EQ(read.getFat(), 0);
    EXPECT_EQ(read.dictionaryObject()["fats"], 0.0);
    EXPECT_THROW(LoggedCalories(Json::parse(R"({"calories":"200"})")), RecordReadError);
}

TEST(ScannedFood, ReadsAnythingAsANumberOrZero) {
    const ScannedFood s(Json::parse(R"({"name":"Rice","calories":"abc","protein":-3,"carbs":"12.5","fats":null})"));
    EXPECT_EQ(s.calories, 0);
    EXPECT_EQ(s.protein, 0);
    EXPECT_EQ(s.carbs, 12.5);
    EXPECT_EQ(s.fats, 0);
    EXPECT_EQ(ScannedFood(Json::parse(R"({"calories":"200"})")).calories, 200);
    EXPECT_THROW(ScannedFood(Json::parse(R"({"name":3})")), RecordReadError);

    const auto lemon = ScannedFood::from(QStringLiteral("Lemon water"), QStringLiteral("500 ml"), 0, 0, 0, 0);
    EXPECT_EQ(lemon->quantityString, QStringLiteral("2.1 cups"));
    EXPECT_EQ(lemon->dictionaryObject()["type"], "scannedFood");
}

TEST(FoodLogItem, EntriesAreTheSameByIdentifierInBothDirections) {
    const LoggedFood a(loggedFoodMap("x", 1));
    const LoggedFood b(loggedFoodMap("x", 3));
    EXPECT_TRUE(a == b);
    const LoggedCalories quick(Json::parse(R"({"calories":100})"), QStringLiteral("x"));
    const LoggedCalories edited(Json::parse(R"({"calories":250})"), QStringLiteral("x"));
    EXPECT_TRUE(quick == edited);
    EXPECT_TRUE(quick == a);
    EXPECT_TRUE(a == quick);
    EXPECT_EQ(quick.hashCode(), edited.hashCode());
    EXPECT_FALSE(quick == LoggedCalories(Json::parse(R"({"calories":100})"), QStringLiteral("y")));
}

}  // namespace food_log_item_test
