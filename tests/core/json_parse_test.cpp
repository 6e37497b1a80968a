#include "core/json_parse.h"

#include <gtest/gtest.h>

#include <string>

using namespace korvella;

namespace {

std::string nested(int depth) { return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']'); }

struct SameAsLibraryCase {
    const char *name;
    const char *text;
};
void PrintTo(const SameAsLibraryCase &c, std::ostream *os) { *os << c.name; }
const SameAsLibraryCase kSame[] = {
    {"Scalars", R"([null, true, false, 0, -7, 18446744073709551615, -9223372036854775808, 5.0, 1e300, "a\u00e9\ud83d\ude00"])"},
    {"NestedMapsKeepKeyOrder", R"({"z": {"b": 1, "a": [1, {"y": 2, "x": 3}]}, "a": {}})"},
    {"RepeatedKeyKeepsFirstPlaceLastValue", R"({"a": 1, "b": 2, "a": 3})"},
    {"TopLevelText", R"("just text")"},
};
class StoredParse : public ::testing::TestWithParam<SameAsLibraryCase> {};

}  // namespace

TEST_P(StoredParse, ReadsWhatTheLibraryReads) {
    const auto ours = parseJson(GetParam().text);
    ASSERT_TRUE(ours);
    const Json theirs = Json::parse(GetParam().text);
    EXPECT_EQ(*ours, theirs);
    EXPECT_EQ(ours->dump(), theirs.dump());  // same order, same number forms
}
INSTANTIATE_TEST_SUITE_P(Table, StoredParse, ::testing::ValuesIn(kSame),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StoredParseLimits, RefusesNestingPastTheLimitInOneLine) {
    EXPECT_TRUE(parseJson(nested(maxJsonDepth)));
    std::string error;
    EXPECT_FALSE(parseJson(nested(maxJsonDepth + 1), &error));
    EXPECT_EQ(error, "nested deeper than 512 levels");
    EXPECT_FALSE(parseJson(nested(200000), &error));  // would overflow the stack when copied or written
    EXPECT_EQ(error, "nested deeper than 512 levels");
    const std::string deepMap = "{\"a\":" + nested(200000) + "}";
    EXPECT_FALSE(parseJsonObject(deepMap));
}

TEST(StoredParseLimits, RefusesWhatIsNotJsonOrNotAMap) {
    std::string error;
    EXPECT_FALSE(parseJson("{\"a\": ", &error));
    EXPECT_EQ(error.rfind("not valid JSON at byte", 0), 0u) << error;
    EXPECT_FALSE(parseJson("{} trailing", &error));
    EXPECT_FALSE(parseJson("", &error));
    EXPECT_FALSE(parseJsonObject("[1, 2]", &error));
    EXPECT_EQ(error, "not a map");
    EXPECT_EQ(parseJsonObject("{\"a\": 1}"), (Json{{"a", 1}}));
}

TEST(StoredParseLimits, WideMapsKeepOrderAndRepeatedKeys) {
    std::string text = "{";
    const int keys = 20000;
    for (int i = 0; i < keys; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"k5\":\"again\",\"k19999\":\"last\"}";  // repeats, found through the wide map's key index
    const auto value = parseJsonObject(text);
    ASSERT_TRUE(value);
    ASSERT_EQ(value->size(), std::size_t(keys));
    EXPECT_EQ(value->begin().key(), "k0");
    EXPECT_EQ((*value)["k5"], "again");
    EXPECT_EQ((*value)["k19999"], "last");
    EXPECT_EQ(std::next(value->begin(), 5).key(), "k5");
}
