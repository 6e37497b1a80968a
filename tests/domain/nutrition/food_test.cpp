#include "domain/nutrition/food.h"

#include "domain/record_reading.h"
#include "support/fake_record_texts.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace food_test {

using namespace korvella;

TEST(Serving, ReadsNumbersTolerantlyAndPrintsItsWeightAsAReal) {
    const Serving slice = Serving::fromJson(Json::parse(R"({"label":"slice","weight":"30"})"));
    EXPECT_EQ(slice, (Serving{QStringLiteral("slice"), 30}));
    EXPECT_EQ(Serving::fromJson(Json::parse(R"({"weight":"abc"})")), (Serving{QString(), 0}));
    EXPECT_EQ(Serving::fromJson(Json::parse(R"({"weight":"Infinity"})")).weight, 0);
    EXPECT_EQ(Serving::fromJson(Json::parse(R"({"weight":" 1e2 "})")).weight, 100);
    EXPECT_THROW(Serving::fromJson(Json::parse(R"({"label":5})")), RecordReadError);
    EXPECT_EQ((Serving{QStringLiteral("cup"), 240}).toString(), QStringLiteral("Measure{label: cup, weight: 240.0}"));
    EXPECT_EQ((Serving{QStringLiteral("oz"), 28.3495}).toString(),
              QStringLiteral("Measure{label: oz, weight: 28.3495}"));
}

TEST(Nutrients, KeepsReadableValuesAndPrefersDatabaseCodes) {
    const Nutrients n = Nutrients::fromJson(Json::parse(R"({"PROCNT":"12.5","FAT":null,"X":true})"));
    EXPECT_EQ(n.toJson().dump(), R"({"PROCNT":12.5})");

    Nutrients both = Nutrients::fromJson(Json::parse(R"({"FAT":0.1,"total_fat":0.3})"));
    EXPECT_EQ(both.fat(), 0.1);
    both.setFat(0.5);
    EXPECT_EQ(both.fat(), 0.1);
    EXPECT_EQ(both.values().dump(), R"({"FAT":0.1,"total_fat":0.5})");

    EXPECT_EQ(Nutrients::fromJson(Json::parse(R"({"calories":2.0})")).getNutrientValue(Nutrient::energy), 2.0);
    EXPECT_EQ(Nutrients().getNutrientValue(Nutrient::energy), 0);
    const Nutrients zinc = Nutrients::fromJson(Json::parse(R"({"zinc":3,"ZN":0.5})"));
    EXPECT_EQ(zinc.getNutrientValue(Nutrient::zinc), 0.5);
    EXPECT_EQ(Nutrients::fromJson(Json::parse(R"({"zinc":3})")).getNutrientValue(Nutrient::zinc), 0);
    EXPECT_EQ(Nutrients::getNutrientKey(Nutrient::vitaminE), QStringLiteral("TOCPHA"));
}

TEST(Nutrients, NamesAndUnitsComeFromTheCatalogue) {
    test::FakeRecordTexts texts;
    EXPECT_EQ(Nutrients::getNutrientText(QStringLiteral("total_fat")), texts.text("fat"));
    EXPECT_EQ(Nutrients::getNutrientUnit(QStringLiteral("ENERC_KCAL")), texts.text("caloriesSymbol"));
    EXPECT_EQ(Nutrients::getNutrientUnit(QStringLiteral("PROCNT")), texts.text("gramsSymbol"));
    EXPECT_EQ(Nutrients::getNutrientText(QStringLiteral("ZN")), std::nullopt);
    EXPECT_EQ(Nutrients::getNutrientUnit(QStringLiteral("ZN")), std::nullopt);
}

TEST(Food, LocalFormRoundTripsAndCopiesDeeply) {
    const Json stored = Json::parse(R"({"foodId":"f1","name":"Oats","brand":"Mill","caloriesPerGram":3.8,
        "nutrientsPerGram":{"PROCNT":0.13,"total_fat":0.07},"servings":[{"label":"cup","weight":80.0}],
        "isCustomFood":true,"customDefaultServing":{"label":"g","weight":1.0}})");
    const FoodPtr food = Food::fromLocalDictionary(stored);
    EXPECT_EQ(food->toJson(), stored);

    const FoodPtr copy = food->copyObject();
    EXPECT_EQ(copy->foodId, QStringLiteral("f1"));
    copy->servings.front().weight = 1;
    copy->nutrientsPerGram.setProtein(9);
    EXPECT_EQ(food->servings.front().weight, 80);
    EXPECT_EQ(food->nutrientsPerGram.protein(), 0.13);

    Food blank;
    blank.caloriesPerGram = std::numeric_limits<double>::quiet_NaN();
    const Json written = blank.toJson();
    EXPECT_TRUE(written["caloriesPerGram"].is_number_integer());
    EXPECT_TRUE(written["customDefaultServing"].is_null());
}

TEST(Food, LocalFormRejectsWrongKinds) {
    for (const char *bad : {R"({"name":"x"})", R"({"foodId":"f","name":1})",
                            R"({"foodId":"f","name":"x","caloriesPerGram":"3"})",
                            R"({"foodId":"f","name":"x","servings":{}})",
                            R"({"foodId":"f","name":"x","servings":[1]})"}) {
        EXPECT_THROW(Food::fromLocalDictionary(Json::parse(bad)), RecordReadError) << bad;
    }
}

TEST(Food, AppRecordUsesPerHundredGramsAndAddsUnitServings) {
    test::FakeRecordTexts texts;
    const Json record = Json::parse(R"({"name":"Rice","nutrition_per_gram":{"calories":2},
        "nutrition_per_hundred_grams":{"calories":150,"protein":"x"},
        "servings":[{"name":"cup","grams":240},{"label":"bad","weight":0},null]})");
    const FoodPtr a = Food::fromKorvellaDictionary(record);
    EXPECT_DOUBLE_EQ(a->caloriesPerGram, 1.5);
    EXPECT_EQ(a->nutrientsPerGram.protein(), 0.0);
    ASSERT_EQ(a->servings.size(), 8u);
    EXPECT_EQ(a->servings[0], (Serving{QStringLiteral("cup"), 240}));
    EXPECT_EQ(a->servings[1], (Serving{texts.text("gram"), 1}));
    EXPECT_EQ(a->servings[7], (Serving{texts.text("fluid_ounce"), 29.5735}));
    EXPECT_NE(Food::fromKorvellaDictionary(record)->foodId, a->foodId);

    const FoodPtr perGram = Food::fromKorvellaDictionary(Json::parse(R"({"nutrition_per_gram":{"ENERC_KCAL":"3"}})"));
    EXPECT_EQ(perGram->caloriesPerGram, 3);
    EXPECT_THROW(Food::fromKorvellaDictionary(Json::parse(R"({"servings":[5]})")), RecordReadError);
}

TEST(Food, DatabaseHitScalesPerHundredGrams) {
    const FoodPtr hit = Food::fromHit(Json::parse(R"({"food":{"foodId":"h1","label":"Bread",
        "nutrients":{"ENERC_KCAL":250,"PROCNT":"9"}},"measures":[{"label":"slice","weight":30}]})"));
    EXPECT_EQ(hit->foodId, QStringLiteral("h1"));
    EXPECT_EQ(hit->name, QStringLiteral("Bread"));
    EXPECT_DOUBLE_EQ(hit->caloriesPerGram, 2.5);
    EXPECT_DOUBLE_EQ(*hit->nutrientsPerGram.protein(), 0.09);
    ASSERT_EQ(hit->servings.size(), 1u);

    const FoodPtr textEnergy = Food::fromHit(Json::parse(R"({"food":{"nutrients":{"ENERC_KCAL":"250"}}})"));
    EXPECT_EQ(textEnergy->caloriesPerGram, 0);
    EXPECT_DOUBLE_EQ(*textEnergy->nutrientsPerGram.calories(), 2.5);

    const FoodPtr noFood = Food::fromHit(Json::parse(R"({"measures":[{"label":"slice","weight":30}]})"));
    EXPECT_TRUE(noFood->servings.empty());
    EXPECT_TRUE(noFood->name.isEmpty());
}

}  // namespace food_test
