#include "domain/nutrition/favorite_food_snapshot.h"

#include "domain/record_reading.h"
#include "core/id_generator.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace favorite_food_snapshot_test {

using namespace korvella;

namespace {
// Expected signatures and identifiers were computed outside this code base
// (sorted compact JSON and a version-5 UUID over the URL namespace).
const char *kSignatureQuantity2 =
    R"({"food":{"brand":"","caloriesPerGram":2.5,"customDefaultServing":null,"foodId":"oats","isCustomFood":false,)"
    R"("name":"Oats","nutrientsPerGram":{"PROCNT":0.08,"calories":2.5},"servings":[{"label":"bowl","weight":30.0}]},)"
    R"("quantity":2.0,"trackedServing":{"label":"bowl","weight":30.0},"type":"food"})";

std::shared_ptr<LoggedFood> oats(const char *identifier, double quantity, const char *date) {
    Json map = Json::parse(R"({"type":"food","food":{"foodId":"oats","name":"Oats","caloriesPerGram":2.5,
        "nutrientsPerGram":{"PROCNT":0.08,"calories":2.5},"servings":[{"label":"bowl","weight":30}]},
        "trackedServing":{"label":"bowl","weight":30}})");
    map["identifier"] = identifier;
    map["quantity"] = quantity;
    map["date_created"] = date;
    map["user_id"] = "someone";
    return std::make_shared<LoggedFood>(map);
}

class FavoriteFood : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&ids);
    }
    void TearDown() override { setAppIdGenerator(nullptr); }
    test::VirtualTime time{QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC)};
    test::SequentialIds ids;
};
}  // namespace

TEST_F(FavoriteFood, SameFoodSameServingSameFavourite) {
    const auto a = FavoriteFoodSnapshot::fromFoodLog(*oats("e1", 2, "2024-01-01 08:00:00 "));
    const auto b = FavoriteFoodSnapshot::fromFoodLog(*oats("e2", 2, "2024-02-02 09:00:00 "));
    EXPECT_EQ(a.signature, QString::fromUtf8(kSignatureQuantity2));
    EXPECT_EQ(a.identifier, QStringLiteral("aa3f47f7-1f23-5e15-8671-f2ffdafb444a"));
    EXPECT_EQ(b.signature, a.signature);
    EXPECT_EQ(b.identifier, a.identifier);
    const auto c = FavoriteFoodSnapshot::fromFoodLog(*oats("e1", 3, "2024-01-01 08:00:00 "));
    EXPECT_EQ(c.identifier, QStringLiteral("ec880389-fd97-5ac4-aaec-c111aa56a7e0"));
}

TEST_F(FavoriteFood, QuickAddSignatureIsItsValuesAsSortedJsonWithRealsAndType) {
    const LoggedCalories quick(Json::parse(R"({"calories":200,"description":"Protein bar","protein":20,"carbs":10,
        "fats":5})"));
    const auto s = FavoriteFoodSnapshot::fromFoodLog(quick);
    EXPECT_EQ(s.signature, QStringLiteral(R"({"calories":200.0,"carbs":10.0,"description":"Protein bar",)"
                                          R"("fats":5.0,"protein":20.0,"type":"calories"})"));
    EXPECT_EQ(s.identifier, QStringLiteral("6cef48fe-53d3-5426-add0-4d2f227afe99"));
}

TEST_F(FavoriteFood, MapFormRoundTripAndDefaults) {
    const auto s = FavoriteFoodSnapshot::fromFoodLog(*oats("e1", 2, "2024-01-01 08:00:00 "));
    const Json written = s.dictionaryObject();
    EXPECT_EQ(written["record_type"], "favorite_food");
    EXPECT_EQ(written["date_created"], "2024-05-01T12:00:00.000Z");
    const auto read = FavoriteFoodSnapshot::fromDictionary(written);
    EXPECT_EQ(read.identifier, s.identifier);
    EXPECT_EQ(read.signature, s.signature);
    EXPECT_EQ(read.dateCreated, s.dateCreated);
    EXPECT_EQ(read.foodLog, s.foodLog);

    Json bare = written;
    bare.erase("identifier");
    bare.erase("signature");
    bare.erase("date_created");
    time.advance(std::chrono::hours(1));
    const auto defaults = FavoriteFoodSnapshot::fromDictionary(bare);
    EXPECT_NE(defaults.identifier, s.identifier);  // a random id, not the signature's
    EXPECT_EQ(defaults.signature, s.signature);
    EXPECT_EQ(defaults.dateCreated, time.now());

    Json badId = written;
    badId["identifier"] = 5;
    EXPECT_THROW(FavoriteFoodSnapshot::fromDictionary(badId), RecordReadError);
    Json noFood = written;
    noFood["food_log"].erase("food");
    EXPECT_THROW(FavoriteFoodSnapshot::fromDictionary(noFood), RecordReadError);
}

TEST_F(FavoriteFood, LogItemsGetFreshIdentifiersAndTheFavouritesAmounts) {
    const auto s = FavoriteFoodSnapshot::fromFoodLog(*oats("e1", 2, "2024-01-01 08:00:00 "));
    const auto first = s.createLogItem();
    const auto second = s.createLogItem();
    EXPECT_NE(first->identifier, second->identifier);
    EXPECT_NE(first->identifier, QStringLiteral("e1"));
    EXPECT_DOUBLE_EQ(first->getCalories(), 150);
    EXPECT_EQ(first->dateCreated, time.now());
    EXPECT_EQ(s.foodLogItem()->identifier, QStringLiteral("e1"));
}

TEST_F(FavoriteFood, EditableLoggedFoodOfAScannedFood) {
    const auto scanned = ScannedFood::from(QStringLiteral("Banana"), QStringLiteral(" 1 medium "), 105, 27, 0.4, 1.3);
    const auto s = FavoriteFoodSnapshot::fromFoodLog(*scanned);
    const auto editable = s.createEditableLoggedFood();
    ASSERT_TRUE(editable->food);
    EXPECT_EQ(editable->food->name, QStringLiteral("Banana"));
    EXPECT_EQ(editable->food->foodId, QStringLiteral("favorite_") + s.identifier);
    ASSERT_EQ(editable->food->servings.size(), 1u);
    EXPECT_EQ(editable->food->servings[0], (Serving{QStringLiteral("1 medium"), 1}));
    EXPECT_EQ(editable->quantity, 1.0);
    EXPECT_DOUBLE_EQ(editable->getCalories(), 105);
    EXPECT_DOUBLE_EQ(editable->getCarbs(), 27);
    EXPECT_EQ(editable->food->nutrientsPerGram.values().dump(),
              R"({"calories":105.0,"total_carbohydrates":27.0,"protein":1.3,"total_fat":0.4})");

    const LoggedCalories quick(Json::parse(R"({"calories":90,"description":"Snack"})"));
    const auto q = FavoriteFoodSnapshot::fromFoodLog(quick).createEditableLoggedFood();
    EXPECT_EQ(q->trackedServing->label, QStringLiteral("serving"));
    EXPECT_EQ(q->getTitle(), QStringLiteral("Snack"));
}

TEST(FavoriteFoodEntryReader, CaloriesWithFoodIsALoggedFood) {
    const Json withFood = Json::parse(R"({"calories":5,"food":{"foodId":"a","name":"A"}})");
    EXPECT_EQ(FavoriteFoodSnapshot::foodLogItemFromDictionary(withFood)->type(), FoodLogType::food);
    EXPECT_EQ(FavoriteFoodSnapshot::foodLogItemFromDictionary(Json::parse(R"({"calories":5})"))->type(),
              FoodLogType::calories);
    EXPECT_EQ(FavoriteFoodSnapshot::foodLogItemFromDictionary(Json::parse(R"({"type":"scannedFood"})"))->type(),
              FoodLogType::scannedFood);
}

TEST_F(FavoriteFood, SyncIntents) {
    const auto upsert = FavoriteFoodSyncIntent::upsert(FavoriteFoodSnapshot::fromFoodLog(*oats("e", 2, "2024-01-01 08:00:00 ")));
    const Json up = upsert.dictionaryObject();
    EXPECT_EQ(up["action"], "upsert");
    EXPECT_EQ(up["favorite"]["signature"], kSignatureQuantity2);
    EXPECT_TRUE(FavoriteFoodSyncIntent::fromDictionary(up).isValid());

    const Json del = FavoriteFoodSyncIntent::delete_(QStringLiteral("s")).dictionaryObject();
    EXPECT_FALSE(del.contains("favorite"));
    EXPECT_EQ(del["action"], "delete");

    const auto shouting = FavoriteFoodSyncIntent::fromDictionary(Json::parse(R"({"action":"DELETE","signature":"s"})"));
    EXPECT_EQ(shouting.action, FavoriteFoodSyncAction::upsert);
    EXPECT_FALSE(shouting.isValid());
    EXPECT_TRUE(FavoriteFoodSyncIntent::fromDictionary(Json::parse(R"({"action":"delete","signature":"s"})")).isValid());
    EXPECT_FALSE(FavoriteFoodSyncIntent::fromDictionary(Json::parse(R"({"action":"delete"})")).isValid());
    EXPECT_THROW(FavoriteFoodSyncIntent::fromDictionary(Json::parse(R"({"action":1})")), RecordReadError);
}

}  // namespace favorite_food_snapshot_test
