#include "core/helper_functions.h"

#include <gtest/gtest.h>

namespace helper_functions_test {

using namespace korvella;

namespace {
enum class Goal { weight_loss, muscle_gain };
std::string_view toString(Goal g) { return g == Goal::weight_loss ? "weight_loss" : "muscle_gain"; }
const std::array<Goal, 2> kGoals{Goal::weight_loss, Goal::muscle_gain};
}  // namespace

TEST(TryCast, KindsAreStrict) {
    EXPECT_EQ(tryCast<int>(Json(5)), 5);
    EXPECT_EQ(tryCast<int>(Json("5")), std::nullopt);
    EXPECT_EQ(tryCast<int>(Json(5.0)), std::nullopt);
    EXPECT_EQ(tryCast<double>(Json(5)), std::nullopt);
    EXPECT_EQ(tryCast<double>(Json(5.5)), 5.5);
    EXPECT_EQ(tryCast<Number>(Json(5))->value, 5.0);
    EXPECT_EQ(tryCast<Number>(Json(5.5))->value, 5.5);
    EXPECT_EQ(tryCast<QString>(Json(nullptr)), std::nullopt);
    EXPECT_EQ(tryCast<bool>(Json(1)), std::nullopt);
}

TEST(TryCast, MapComesBackAsCopy) {
    Json source = Json::parse(R"({"b":1,"a":2})");
    auto copy = tryCast<JsonMap>(source);
    ASSERT_TRUE(copy);
    source["b"] = 9;  // the copy is not the same object
    EXPECT_EQ(copy->value.dump(), R"({"b":1,"a":2})");
}

TEST(TryCast, MapAskedForAsAnotherKindIsATypeError) {
    const Json map = Json::parse(R"({"a":1})");
    EXPECT_THROW(tryCast<int>(map), TypeError);
    EXPECT_THROW(tryCast<QString>(map), TypeError);
    EXPECT_THROW(tryCast<Number>(map), TypeError);
    EXPECT_THROW(tryCastAt<bool>(Json::parse(R"({"k":{}})"), "k"), TypeError);
    EXPECT_EQ(tryCast<Json>(map), map);  // any value, maps included
    // A list is another kind, not a map: none.
    EXPECT_EQ(tryCast<int>(Json::array({1})), std::nullopt);
}

TEST(TryCastList, DropsOtherKinds) {
    EXPECT_EQ(tryCastList<std::string>(Json::parse(R"(["a",1,null,"b"])")), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(tryCastList<std::string>(Json("a")).empty());
}

TEST(CastMapArray, KeepsOnlyMaps) {
    const auto maps = castMapArray(Json::parse(R"([{"x":1},"text",{"y":2}])"));
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[1].dump(), R"({"y":2})");
    EXPECT_TRUE(castMapArray(Json()).empty());
    EXPECT_FALSE(castMap(Json(3)).has_value());
}

TEST(RemoveNull, TopLevelOnlyAndOrderKept) {
    EXPECT_EQ(removeNull(Json::parse(R"({"a":null})")).dump(), "{}");
    EXPECT_EQ(removeNull(Json::object()).dump(), "{}");
    EXPECT_EQ(removeNull(Json::parse(R"({"z":1,"a":null,"m":{"n":null}})")).dump(), R"({"z":1,"m":{"n":null}})");
}

TEST(EnumFromString, ExactNameOrDefault) {
    EXPECT_EQ(enumFromString(kGoals, std::string_view("muscle_gain"), Goal::weight_loss), Goal::muscle_gain);
    EXPECT_EQ(enumFromString(kGoals, std::string_view("Muscle_Gain"), Goal::weight_loss), Goal::weight_loss);
    EXPECT_EQ(enumFromString(kGoals, std::nullopt, Goal::muscle_gain), Goal::muscle_gain);
}

TEST(JsonAt, MissingKeyOrNonObjectIsNull) {
    const Json m = Json::parse(R"({"a":1})");
    EXPECT_TRUE(jsonAt(m, "b").is_null());
    EXPECT_TRUE(jsonAt(Json(3), "a").is_null());
    EXPECT_EQ(tryCastAt<int>(m, "a"), 1);
}

TEST(TolerantReaders, MapNumberAndTextsOrTheirEmptyForms) {
    const Json m = Json::parse(R"({"map":{"x":1},"notMap":[1],"int":5,"real":2.5,"text":"7",
                                   "texts":["a",1,"b",null],"notList":"a"})");
    EXPECT_EQ(mapAt(m, "map"), Json::parse(R"({"x":1})"));
    EXPECT_TRUE(mapAt(m, "notMap").is_object() && mapAt(m, "notMap").empty());
    EXPECT_TRUE(mapAt(Json(3), "map").empty());
    EXPECT_EQ(numberAt(m, "int"), 5.0);  // an integer reads as the same real
    EXPECT_EQ(numberAt(m, "real"), 2.5);
    EXPECT_EQ(numberAt(m, "text"), std::nullopt);
    EXPECT_EQ(numberAt(m, "missing"), std::nullopt);
    EXPECT_EQ(textsAt(m, "texts"), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(textsAt(m, "notList").isEmpty());
    EXPECT_TRUE(textsAt(m, "missing").isEmpty());
}

}  // namespace helper_functions_test
