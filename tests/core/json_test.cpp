// The record map type: parsing and writing a text back gives the very bytes
// the stored forms have always had (key order, 5 vs 5.0, exponent and escape
// forms), and edits keep insertion order.

#include "core/json.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

namespace korvella {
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
    // A copy and a moved map write the same, and read back equal.
    Json copy = parsed;
    const Json moved = std::move(copy);
    EXPECT_EQ(moved.dump(), c.compact);
    EXPECT_EQ(Json::parse(parsed.dump()), parsed);
}
INSTANTIATE_TEST_SUITE_P(Table, JsonRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto &info) { return std::string(info.param.name); });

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
}  // namespace korvella
