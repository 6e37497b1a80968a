#include "features/assistant/domain/tools/tool_argument_limits.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tool_arguments_test {

using namespace korvella;
using Reason = ToolArgumentError::Reason;
using Kind = ToolArgumentKind;
using Rule = ToolArgumentRule;

constexpr std::array<std::string_view, 2> kChoices = {"a", "b"};
// Rows of every kind and rule, as a tool would declare them.
constexpr std::array<ToolArgumentLimit, 9> kRows = {{
    {.tool = "t", .argument = "weight", .kind = Kind::number, .rule = Rule::refuse, .low = 20, .high = 500,
     .unit = "kg"},
    {.tool = "t", .argument = "ratio", .kind = Kind::number, .rule = Rule::refuse, .low = 0.5, .high = 2.5},
    {.tool = "t", .argument = "reps", .kind = Kind::wholeNumber, .rule = Rule::clamp, .low = 1, .high = 5},
    {.tool = "t", .argument = "days", .kind = Kind::wholeNumber, .rule = Rule::clamp, .low = -kMaxWindowDays,
     .high = kMaxWindowDays},
    {.tool = "t", .argument = "name", .kind = Kind::text, .maxLength = kMaxNameUnits},
    {.tool = "t", .argument = "notes", .kind = Kind::text, .rule = Rule::cut, .maxLength = 10},
    {.tool = "t", .argument = "tags", .kind = Kind::list, .maxLength = 3},
    {.tool = "t", .argument = "flag", .kind = Kind::flag},
    {.tool = "t", .argument = "choice", .kind = Kind::oneOf, .choices = kChoices},
}};

// The hostile values every kind is fed.
Json hostile(const char *which) {
    const std::string w = which;
    if (w == "null") return nullptr;
    if (w == "true") return true;
    if (w == "+0") return 0;
    if (w == "-0") return -0.0;
    if (w == "80") return 80;
    if (w == "2.9") return 2.9;
    if (w == "-2.9") return -2.9;
    if (w == "1e308") return 1e308;
    if (w == "-1e308") return -1e308;
    if (w == "inf") return std::numeric_limits<double>::infinity();
    if (w == "-inf") return -std::numeric_limits<double>::infinity();
    if (w == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (w == "2^63") return std::uint64_t(1) << 63;
    if (w == "text12") return "12";
    if (w == "nested") return Json::array({Json::array({1})});
    if (w == "map") return Json{{"a", 1}};
    if (w == "1MB") return std::string(1 << 20, 'x');
    if (w == "lone surrogate") return std::string("a\xED\xA0\x80z");  // not valid UTF-8
    ADD_FAILURE() << "no hostile value " << which;
    return nullptr;
}

enum class Outcome { absent, value, wrongKind, tooLong, outOfRange };

struct ReadCase {
    const char *name;
    const char *argument;
    const char *value;  // a hostile value by name
    Outcome outcome;
    Json expected = nullptr;   // the value read
    const char *message = "";  // the error's text
};
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

const ReadCase kReadCases[] = {
    // A fact about the user: refused outside its range, on the real value.
    {"RefuseNull", "weight", "null", Outcome::absent},
    {"RefuseInRange", "weight", "80", Outcome::value, 80.0},
    {"RefuseFlag", "weight", "true", Outcome::wrongKind, nullptr, "weight must be a number."},
    {"RefuseZero", "weight", "+0", Outcome::outOfRange, nullptr, "weight must be between 20 and 500 kg."},
    {"RefuseNegativeZero", "weight", "-0", Outcome::outOfRange, nullptr, "weight must be between 20 and 500 kg."},
    {"RefuseHuge", "weight", "1e308", Outcome::outOfRange, nullptr, "weight must be between 20 and 500 kg."},
    {"RefuseHugeNegative", "weight", "-1e308", Outcome::outOfRange, nullptr, "weight must be between 20 and 500 kg."},
    {"RefuseTwoToThe63", "weight", "2^63", Outcome::outOfRange, nullptr, "weight must be between 20 and 500 kg."},
    {"RefuseInfinity", "weight", "inf", Outcome::wrongKind, nullptr, "weight must be a finite number."},
    {"RefuseMinusInfinity", "weight", "-inf", Outcome::wrongKind, nullptr, "weight must be a finite number."},
    {"RefuseNaN", "weight", "nan", Outcome::wrongKind, nullptr, "weight must be a finite number."},
    {"RefuseNumberAsText", "weight", "text12", Outcome::wrongKind, nullptr, "weight must be a number."},
    {"RefuseNestedList", "weight", "nested", Outcome::wrongKind, nullptr, "weight must be a number."},
    {"RefuseRealBounds", "ratio", "2.9", Outcome::outOfRange, nullptr, "ratio must be between 0.5 and 2.5."},
    {"RefuseNegativeReal", "ratio", "-2.9", Outcome::outOfRange, nullptr, "ratio must be between 0.5 and 2.5."},
    // A value that only shapes: clamped on the real value, then cut toward zero.
    {"ClampNull", "reps", "null", Outcome::absent},
    {"ClampFlag", "reps", "true", Outcome::wrongKind, nullptr, "reps must be a whole number."},
    {"ClampZero", "reps", "+0", Outcome::value, 1},
    {"ClampNegativeZero", "reps", "-0", Outcome::value, 1},
    {"ClampCutsTowardZero", "reps", "2.9", Outcome::value, 2},
    {"ClampNegativeReal", "reps", "-2.9", Outcome::value, 1},
    {"ClampHuge", "reps", "1e308", Outcome::value, 5},
    {"ClampHugeNegative", "reps", "-1e308", Outcome::value, 1},
    {"ClampTwoToThe63", "reps", "2^63", Outcome::value, 5},
    {"ClampInfinity", "reps", "inf", Outcome::wrongKind, nullptr, "reps must be a finite number."},
    {"ClampNaN", "reps", "nan", Outcome::wrongKind, nullptr, "reps must be a finite number."},
    {"ClampNumberAsText", "reps", "text12", Outcome::wrongKind, nullptr, "reps must be a whole number."},
    {"ClampMap", "reps", "map", Outcome::wrongKind, nullptr, "reps must be a whole number."},
    {"WindowHuge", "days", "1e308", Outcome::value, 36500},
    {"WindowHugeNegative", "days", "-1e308", Outcome::value, -36500},
    {"WindowNegativeReal", "days", "-2.9", Outcome::value, -2},
    {"WindowNegativeZero", "days", "-0", Outcome::value, 0},
    // Texts count UTF-16 units.
    {"TextNull", "name", "null", Outcome::absent},
    {"TextNumber", "name", "+0", Outcome::wrongKind, nullptr, "name must be text."},
    {"TextFlag", "name", "true", Outcome::wrongKind, nullptr, "name must be text."},
    {"TextList", "name", "nested", Outcome::wrongKind, nullptr, "name must be text."},
    {"TextTooLong", "name", "1MB", Outcome::tooLong, nullptr, "name must be at most 200 characters."},
    {"TextNumberText", "name", "text12", Outcome::value, "12"},
    {"CutTextKeepsItsStart", "notes", "1MB", Outcome::value, "xxxxxxxxxx"},
    // Lists.
    {"ListNumber", "tags", "+0", Outcome::wrongKind, nullptr, "tags must be a list."},
    {"ListNested", "tags", "nested", Outcome::value, Json::array({Json::array({1})})},
    // Flags are not numbers and numbers not flags.
    {"FlagNumber", "flag", "+0", Outcome::wrongKind, nullptr, "flag must be true or false."},
    {"FlagTrue", "flag", "true", Outcome::value, true},
    {"ChoiceOther", "choice", "text12", Outcome::wrongKind, nullptr, "choice must be one of: a, b."},
    {"ChoiceNumber", "choice", "+0", Outcome::wrongKind, nullptr, "choice must be text."},
};

Json readArgument(ToolArguments &reader, const ToolArgumentLimit &row) {
    const auto wrap = [](auto v) -> Json {
        if (!v) return nullptr;
        if constexpr (std::is_same_v<std::decay_t<decltype(*v)>, QString>) return v->toStdString();
        else return *v;
    };
    switch (row.kind) {
    case Kind::text: return wrap(reader.text(row.argument));
    case Kind::number: return wrap(reader.number(row.argument));
    case Kind::wholeNumber: return wrap(reader.wholeNumber(row.argument));
    case Kind::flag: return wrap(reader.flag(row.argument));
    case Kind::list: return wrap(reader.list(row.argument));
    case Kind::map: return wrap(reader.map(row.argument));
    case Kind::oneOf: return wrap(reader.oneOf(row.argument));
    }
    return nullptr;
}

class ReadHostile : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadHostile, ChecksKindRangeAndLength) {
    const ReadCase &c = GetParam();
    Json arguments = Json::object();
    arguments[c.argument] = hostile(c.value);
    ToolArguments reader(arguments, "t", kRows);
    const ToolArgumentLimit &row = reader.row(c.argument);
    try {
        const Json read = readArgument(reader, row);
        ASSERT_TRUE(c.outcome == Outcome::absent || c.outcome == Outcome::value) << "read " << read.dump();
        EXPECT_EQ(read, c.expected);
        if (c.outcome == Outcome::value) {
            ASSERT_EQ(reader.reads().size(), 1u);
            EXPECT_TRUE(ToolArguments::withinLimits(row, reader.reads()[0].value));
            EXPECT_NO_THROW((void)reader.reads()[0].value.dump());
        } else {
            EXPECT_TRUE(reader.reads().empty());
        }
    } catch (const ToolArgumentError &e) {
        const Reason expected = c.outcome == Outcome::wrongKind ? Reason::wrongKind
                                : c.outcome == Outcome::tooLong ? Reason::tooLong
                                                                : Reason::outOfRange;
        ASSERT_TRUE(c.outcome != Outcome::absent && c.outcome != Outcome::value) << e.what();
        EXPECT_EQ(e.reason(), expected);
        EXPECT_EQ(e.argument(), c.argument);
        EXPECT_STREQ(e.what(), c.message);
        // A wrong kind goes after the tool's phrase; a refusal is the whole answer.
        EXPECT_EQ(toolFailure(QStringLiteral("Failed to x: "), std::make_exception_ptr(e))["message"],
                  (c.outcome == Outcome::wrongKind ? std::string("Failed to x: ") : std::string()) + c.message);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, ReadHostile, ::testing::ValuesIn(kReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ToolArguments, InvalidTextReadsAsReplacementCharacters) {
    // A lone surrogate in UTF-8 form is not valid UTF-8: it reads as
    // replacement characters, never as bytes that cannot be written back.
    const Json arguments = {{"name", hostile("lone surrogate")}};
    ToolArguments reader(arguments, "t", kRows);
    const QString name = reader.text("name").value();
    EXPECT_TRUE(name.startsWith(QLatin1Char('a')) && name.endsWith(QLatin1Char('z')));
    EXPECT_TRUE(name.contains(QChar(QChar::ReplacementCharacter)));
    ASSERT_EQ(reader.reads().size(), 1u);
    EXPECT_NO_THROW((void)reader.reads()[0].value.dump());
}

TEST(ToolArguments, CutNeverSplitsASurrogatePair) {
    // Nine units, then an emoji (two units): the cut at ten keeps nine.
    const Json arguments = {{"notes", "123456789\xF0\x9F\x98\x80"}};
    ToolArguments reader(arguments, "t", kRows);
    EXPECT_EQ(reader.text("notes"), QStringLiteral("123456789"));
    EXPECT_EQ(trailingUnits(QString::fromUtf8("\xF0\x9F\x98\x80" "abc"), 4), QStringLiteral("abc"));
    EXPECT_EQ(leadingUnits(QString::fromUtf8("ab\xF0\x9F\x98\x80"), 4), QString::fromUtf8("ab\xF0\x9F\x98\x80"));
}

TEST(ToolArguments, ListCapAndMissingRows) {
    const Json arguments = {{"tags", {1, 2, 3, 4}}, {"other", 1}};
    ToolArguments reader(arguments, "t", kRows);
    try {
        (void)reader.list("tags");
        ADD_FAILURE() << "four tags read";
    } catch (const ToolArgumentError &e) {
        EXPECT_EQ(e.reason(), Reason::tooLong);
        EXPECT_STREQ(e.what(), "tags must hold at most 3 items.");
    }
    // Reading an argument without a row is the tool's mistake, not the model's.
    EXPECT_THROW((void)reader.number("other"), std::logic_error);
    // A map that is not an object has no arguments.
    const Json notAMap = Json::array({1});
    ToolArguments none(notAMap, "t", kRows);
    EXPECT_EQ(none.number("weight"), std::nullopt);
}

TEST(ToolArguments, BoundedMapsRefuseDepthWidthAndLongTexts) {
    const ToolArgumentLimit row{.tool = "t", .argument = "data", .kind = Kind::map, .maxDepth = 2, .maxItems = 3,
                                .maxTextUnits = 5};
    EXPECT_EQ(ToolArguments::boundedCopy(row, Json{{"a", {{"b", "x\ty\nz"}}}}), (Json{{"a", {{"b", "xy\nz"}}}}));
    const auto reasonOf = [&](const Json &value) -> std::string {
        try {
            (void)ToolArguments::boundedCopy(row, value);
            return "accepted";
        } catch (const ToolArgumentError &e) {
            EXPECT_EQ(e.reason(), Reason::tooLarge);
            return e.what();
        }
    };
    EXPECT_EQ(reasonOf(Json{{"a", {{"b", {{"c", 1}}}}}}), "data may nest at most 2 levels.");
    EXPECT_EQ(reasonOf(Json{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}), "data may hold at most 3 keys or items per level.");
    EXPECT_EQ(reasonOf(Json{{"a", "123456"}}), "data texts must be at most 5 characters.");
    EXPECT_EQ(reasonOf(Json{{"123456", 1}}), "data texts must be at most 5 characters.");
}

Json nestedMaps(int depth) {
    Json value = 1;
    for (int i = 0; i < depth; ++i) value = Json{{"a", value}};
    return value;
}

TEST(ToolArguments, WholeArgumentMapSize) {
    EXPECT_FALSE(argumentsTooLarge(nestedMaps(kMaxArgumentDepth)));
    EXPECT_TRUE(argumentsTooLarge(nestedMaps(kMaxArgumentDepth + 1)));
    Json wide = Json::object();
    wide["list"] = Json::array();
    for (int i = 0; i < kMaxArgumentValues - 2; ++i) wide["list"].push_back(i);
    EXPECT_FALSE(argumentsTooLarge(wide));  // the map, the list and its items: 5,000 values
    wide["list"].push_back(0);
    EXPECT_TRUE(argumentsTooLarge(wide));
}

TEST(ToolArguments, ControlCharactersOtherThanLineFeeds) {
    EXPECT_EQ(withoutControlCharacters(QString::fromUtf8("a\r\nb\x1B[2Jc\xC2\x85" "d\x7F")), QStringLiteral("a\nb[2Jcd"));
}

TEST(ToolArgumentLimits, EveryRowIsUsable) {
    for (const ToolArgumentLimit &row : toolArgumentLimits()) {
        SCOPED_TRACE(std::string(row.tool) + "." + std::string(row.argument));
        EXPECT_EQ(toolArgumentLimit(row.tool, row.argument), &row);
        if (row.kind == Kind::wholeNumber || row.kind == Kind::number) {
            EXPECT_TRUE(row.rule == Rule::clamp || row.rule == Rule::refuse);
            EXPECT_LE(row.low, row.high);
        }
        if (row.kind == Kind::text) {
            EXPECT_GT(row.maxLength, 0);
        }
    }
}

}  // namespace tool_arguments_test
