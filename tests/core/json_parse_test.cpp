#include "core/json_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace json_parse_test {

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

namespace {

// The same kind at every place, which Json's == does not check (5 equals 5u).
void expectSameKinds(const Json &a, const Json &b, const std::string &where) {
    ASSERT_EQ(a.type(), b.type()) << where;
    if (a.is_object()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            ASSERT_EQ(i.key(), j.key()) << where;
            expectSameKinds(i.value(), j.value(), where + "/" + i.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (std::size_t k = 0; k < a.size(); ++k) expectSameKinds(a[k], b[k], where + "/" + std::to_string(k));
    }
}

struct ReferenceCase {
    const char *name;
    std::string text;
};
void PrintTo(const ReferenceCase &c, std::ostream *os) { *os << c.name; }

std::string wideMapWithRepeat() {
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    return text + "\"k7\":[true],\"k39\":{}}";
}

// Texts the fast reader reads, texts it leaves to the reference parser
// (which must still give the same answer), and texts both refuse.
const ReferenceCase kReference[] = {
    {"Record", R"({"workout_item":{"exercise_id":"bench","working_sets":[{"reps":10,"set_logged":true,"weight":62.5,)"
               R"("time_stamp":"2024-03-01 10:00:00 ","tracked_value":{}}]},"workout_session_id":"s-0","n":null})"},
    {"IntegerKinds", R"([0,1,-1,9223372036854775807,9223372036854775808,18446744073709551615,-9223372036854775808])"},
    {"NumbersPastIntegers", R"([18446744073709551616,-9223372036854775809,123456789012345678901234567890])"},
    {"MinusZero", "[-0, 0, -0.0, 0.0, -0e3, -0E-2]"},
    {"MinusZeroInMap", R"({"a":-0,"b":0})"},
    {"MinusZeroAlone", "-0"},
    {"MinusZeroAfterBlank", "[ -0]"},
    {"MinusZeroOnlyInText", R"({"t":"x: -0, [-0","z":0})"},
    {"Reals", "[5.0,1e20,1.5e-7,1E+2,0.1,2.5e-308,1.7976931348623157e308,4.9e-324,1e-400,-1e-400]"},
    {"RealOverflow", "[1e400]"},
    {"Escapes", R"(["a\"b\\c\/d\b\f\n\r\t\u0001\u001f\u0000", "\u00e9\u4e2d\ud83d\ude00", "é中😀", ""])"},
    {"RepeatedKeysNarrow", R"({"a":1,"b":2,"a":{"x":1,"x":[2]},"c":3,"b":null})"},
    {"RepeatedKeysWide", wideMapWithRepeat()},
    {"EmptyContainers", R"({"a":{},"b":[],"c":[[],{}]})"},
    {"Scalars", "true"},
    {"Blanks", " \t\r\n{ \"a\" : [ 1 , 2 ] } \n"},
    {"ByteOrderMark", "\xef\xbb\xbf{\"a\":1}"},
    {"DepthAtLimit", nested(maxJsonDepth)},
    {"DepthPastLimit", nested(maxJsonDepth + 1)},
    {"DepthPastFastReaderLimit", nested(2000)},
    {"Empty", ""},
    {"OnlyBlanks", "  \n"},
    {"TrailingGarbage", "{} x"},
    {"TwoValues", "1 2"},
    {"Unclosed", "{\"a\": [1, 2}"},
    {"LeadingZero", "[01]"},
    {"BareMinus", "[-]"},
    {"ControlCharacterInText", "[\"a\x01" "b\"]"},
    {"InvalidUtf8", "[\"\xff\"]"},
    {"OverlongUtf8", "[\"\xc0\xaf\"]"},
    {"EncodedSurrogate", "[\"\xed\xa0\x80\"]"},
    {"LoneHighSurrogate", R"(["\ud800"])"},
    {"LoneLowSurrogate", R"(["\udc00"])"},
    {"BadEscape", R"(["\x41"])"},
    {"NulAfterValue", std::string("{}\0", 3)},
    {"Comment", "{} // no"},
    {"SingleQuotes", "{'a':1}"},
    {"TrailingComma", "[1,]"},
};
class ReadsAsReference : public ::testing::TestWithParam<ReferenceCase> {};

}  // namespace

TEST_P(ReadsAsReference, SameValueKindsAndError) {
    const std::string &text = GetParam().text;
    std::string error, referenceError;
    const auto ours = parseJson(text, &error);
    const auto reference = detail::parseJsonReference(text, &referenceError);
    ASSERT_EQ(ours.has_value(), reference.has_value()) << error << " / " << referenceError;
    if (!ours) {
        EXPECT_EQ(error, referenceError);
        return;
    }
    EXPECT_EQ(*ours, *reference);
    EXPECT_EQ(ours->dump(), reference->dump());
    expectSameKinds(*ours, *reference, "");
}
INSTANTIATE_TEST_SUITE_P(Table, ReadsAsReference, ::testing::ValuesIn(kReference),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StoredParseKinds, UnsignedSignedAndRealAsTheReferenceReads) {
    const auto v = parseJson("[5, -5, 5.0, -0, 18446744073709551615, 1e-400]");
    ASSERT_TRUE(v);
    EXPECT_TRUE((*v)[0].is_number_unsigned());
    EXPECT_TRUE((*v)[1].is_number_integer() && !(*v)[1].is_number_unsigned());
    EXPECT_TRUE((*v)[2].is_number_float());
    EXPECT_TRUE((*v)[3].is_number_integer() && !(*v)[3].is_number_unsigned());
    EXPECT_EQ((*v)[4].get<std::uint64_t>(), 18446744073709551615u);
    EXPECT_EQ(v->dump(), "[5,-5,5.0,0,18446744073709551615,0.0]");
}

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

}  // namespace json_parse_test
