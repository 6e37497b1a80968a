// The record map type: parsing and writing a text back gives the very bytes
// the stored forms have always had (key order, 5 vs 5.0, exponent and escape
// forms), and edits keep insertion order.

#include "core/json.h"
#include "core/json_write.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

namespace korvella::json_test {
namespace {

struct RoundTripCase {
    const char *name;
    std::string input;
    std::string compact;
};
void PrintTo(const RoundTripCase &c, std::ostream *os) { *os << c.name; }

const RoundTripCase kRoundTrips[] = {
    {"Nesting", R"({"b":{"z":[1,{"y":null,"a":true}],"a":{}},"a":[],"c":[[[]],{}]})",
     R"({"b":{"z":[1,{"y":null,"a":true}],"a":{}},"a":[],"c":[[[]],{}]})"},
    {"IntegerVersusReal",
     R"({"i":5,"r":5.0,"neg":-5,"negr":-5.0,"z":-0.0,"u":18446744073709551615,"min":-9223372036854775808,"over":18446744073709551616})",
     R"({"i":5,"r":5.0,"neg":-5,"negr":-5.0,"z":-0.0,"u":18446744073709551615,"min":-9223372036854775808,"over":1.8446744073709552e+19})"},
    {"Exponents",
     R"({"e":1e20,"f":1.5e-7,"g":1E+2,"h":0.1,"k":1e21,"l":123456789012345678901234567890,"m":2.5e-308,"n":1.7976931348623157e308})",
     R"({"e":1e+20,"f":1.5e-07,"g":100.0,"h":0.1,"k":1e+21,"l":1.2345678901234568e+29,"m":2.5e-308,"n":1.7976931348623157e+308})"},
    {"Escapes", R"({"s":"a\"b\\c\/d\b\f\n\r\t\u0001\u001f)" "\x7f" R"(","k\"ey":"v"})",
     R"({"s":"a\"b\\c/d\b\f\n\r\t\u0001\u001f)" "\x7f" R"(","k\"ey":"v"})"},
    {"Unicode", R"({"u":"\u00e9\u4e2d\ud83d\ude00","raw":"é中😀","ключ":"значение"})",
     R"({"u":"é中😀","raw":"é中😀","ключ":"значение"})"},
    // The last value of a repeated key wins, in the place of its first.
    {"DuplicateKeys", R"({"a":1,"b":2,"a":3,"c":{"x":1,"x":[2]}})", R"({"a":3,"b":2,"c":{"x":[2]}})"},
    {"Scalars", R"([null,true,false,"",0,-1,0.5,[],{}])", R"([null,true,false,"",0,-1,0.5,[],{}])"},
    {"Whitespace", " { \"a\" : [ 1 , 2 ] ,\n\t\"b\" : { } } ", R"({"a":[1,2],"b":{}})"},
};

class JsonRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(JsonRoundTrip, WritesTheSameBytes) {
    const auto &c = GetParam();
    const Json parsed = Json::parse(c.input);
    EXPECT_EQ(parsed.dump(), c.compact);
    EXPECT_EQ(jsonText(parsed), c.compact);
    // A copy and a moved map write the same, and read back equal.
    Json copy = parsed;
    const Json moved = std::move(copy);
    EXPECT_EQ(moved.dump(), c.compact);
    EXPECT_EQ(Json::parse(parsed.dump()), parsed);
}
INSTANTIATE_TEST_SUITE_P(Table, JsonRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto &info) { return std::string(info.param.name); });

// The direct writer against the library's dump, on values made in code
// (reals and texts no parser hands over as such).
struct WriteCase {
    const char *name;
    Json value;
};
void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.name; }

std::string allControlCharacters() {
    std::string text;
    for (int c = 0; c < 0x20; ++c) text += char(c);
    return text + "\x7f\"\\/";
}

const WriteCase kWrites[] = {
    {"Empty", Json{{"o", Json::object()}, {"a", Json::array()}, {"s", ""}}},
    {"Integers", Json{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                      std::numeric_limits<std::uint64_t>::max(), 0, -0, 7u}},
    {"WholeReals", Json{5.0, -5.0, 0.0, -0.0, 1e15, 1e16, 123456789012345.0, 1e17, 9007199254740993.0}},
    {"SmallReals", Json{0.1, 0.0001, 0.00001, 1e-5, 1.5e-7, 2.5e-308, 4.9e-324, -1e-300}},
    {"OtherReals", Json{62.5, 1.0 / 3.0, 2.0 / 3.0, 1e20, 1e21, 1e22, 1.7976931348623157e308, 0.30000000000000004}},
    {"NonFinite", Json{std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}},
    {"ControlsAndQuotes", Json{{allControlCharacters(), allControlCharacters()}}},
    {"Utf8", Json{"é中😀", "\xf4\x8f\xbf\xbf", "\xef\xbf\xbf", "\xed\x9f\xbf", "\xee\x80\x80", "a\u00e9\n"}},
    {"Nested", Json{{"a", Json{{"b", Json{{"c", Json::array({Json::array(), Json{{"d", nullptr}}})}}}}}, {"t", true}, {"f", false}}},
};
class JsonWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(JsonWrite, WritesWhatDumpWrites) {
    const Json &value = GetParam().value;
    EXPECT_EQ(jsonText(value), value.dump());
    std::string appended = "x";
    appendJsonText(appended, value);
    EXPECT_EQ(appended, "x" + value.dump());
}
INSTANTIATE_TEST_SUITE_P(Table, JsonWrite, ::testing::ValuesIn(kWrites),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(JsonWrite, TextThatIsNotUtf8ThrowsWhatDumpThrows) {
    const char *const bad[] = {"\x80", "a\xc0\xaf", "\xc1\xbf", "\xe0\x9f\xbf", "\xed\xa0\x80", "\xf0\x8f\xbf\xbf",
                               "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xff", "ok\xe4\xb8", "\xe4\xb8x", "\xc3"};
    for (const char *text : bad) {
        for (const Json &value : {Json(text), Json{{text, 1}}, Json{{"k", Json::array({1, text})}}}) {
            std::string dumpError, ourError;
            try {
                (void)value.dump();
            } catch (const Json::type_error &e) {
                dumpError = e.what();
            }
            try {
                (void)jsonText(value);
            } catch (const Json::type_error &e) {
                ourError = e.what();
            }
            EXPECT_FALSE(dumpError.empty()) << text;
            EXPECT_EQ(ourError, dumpError) << text;
        }
    }
}

TEST(Json, IndentedAndAsciiFormsAreUnchanged) {
    EXPECT_EQ(Json::parse(R"({"b":{"z":[1]},"a":{}})").dump(1), "{\n \"b\": {\n  \"z\": [\n   1\n  ]\n },\n \"a\": {}\n}");
    EXPECT_EQ(Json::parse(R"({"u":"é中😀","ключ":1})").dump(-1, ' ', true),
              R"({"u":"\u00e9\u4e2d\ud83d\ude00","\u043a\u043b\u044e\u0447":1})");
}

TEST(Json, EditsKeepInsertionOrder) {
    Json j = Json::parse(R"({"a":1,"b":{"x":1,"y":2},"c":3,"d":4})");
    EXPECT_EQ(j.erase("b"), 1u);
    EXPECT_EQ(j.erase("missing"), 0u);
    j["e"] = 5.0;
    j["a"] = 2;
    j.erase(j.find("c"));
    j["b"] = Json::object();
    j["b"]["q"] = nullptr;
    EXPECT_FALSE(j.emplace("a", 9).second);  // an existing key keeps its value
    EXPECT_TRUE(j.emplace("f", "g").second);
    EXPECT_EQ(j.dump(), R"({"a":2,"d":4,"e":5.0,"b":{"q":null},"f":"g"})");
    EXPECT_EQ(j.size(), 5u);
    EXPECT_TRUE(j.contains("d"));
    EXPECT_EQ(j.at("d"), 4);
    EXPECT_THROW(static_cast<void>(j.at("c")), Json::out_of_range);

    Json u = Json::parse(R"({"a":1,"b":2})");
    u.update(Json::parse(R"({"c":3,"a":4})"));
    EXPECT_EQ(u.dump(), R"({"a":4,"b":2,"c":3})");

    // Equality follows key order, as an ordered map's does.
    EXPECT_NE(Json::parse(R"({"a":1,"b":2})"), Json::parse(R"({"b":2,"a":1})"));
    EXPECT_EQ(Json::parse(R"({"a":1,"b":[2]})"), Json::parse(R"({"a":1,"b":[2]})"));
}

TEST(Json, MembersMoveWithoutCopying) {
    // Growing an object must move its members, not copy them.
    EXPECT_TRUE(std::is_nothrow_move_constructible_v<Json::object_t::value_type>);
    Json big = Json::object();
    for (int i = 0; i < 100; ++i) big[std::to_string(i)] = Json{{"k", i}};
    EXPECT_EQ(big.size(), 100u);
    EXPECT_EQ(big.begin().key(), "0");
    EXPECT_EQ(big["99"]["k"], 99);
}

}  // namespace
}  // namespace korvella::json_test
