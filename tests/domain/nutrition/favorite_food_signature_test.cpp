#include "domain/nutrition/favorite_food_signature.h"

#include "core/constants.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace favorite_food_signature_test {

using namespace korvella;
namespace sig = korvella::FavoriteFoodSignature;

// Expected identifiers were computed outside this code base: SHA-1 over the
// URL namespace bytes and the name's bytes (low byte of each UTF-16 unit),
// with the version-5 and variant bits set.

TEST(FavoriteFoodSignature, QuickAddEntryDropsInstanceKeysAndSortsKeys) {
    const Json entry = Json::parse(R"({
        "calories": 200.0, "description": "Protein bar", "protein": 20.0, "carbs": 10.0, "fats": 5.0,
        "identifier": "abc", "type": "calories", "user_id": "u1", "date_created": "2024-01-01 00:00:00 ",
        "last_date_updated": "2024-01-01 00:00:00 ", "share_link": "x", "visibility": "public",
        "previous_user_id": "p", "previous_user_first_name": "Ann", "created_by_app_version": "1.0"})");
    const QString signature = sig::signatureOfEntryMap(entry);
    EXPECT_EQ(signature, QStringLiteral(R"({"calories":200.0,"carbs":10.0,"description":"Protein bar",)"
                                        R"("fats":5.0,"protein":20.0,"type":"calories"})"));
    EXPECT_EQ(sig::storageIdentifierForSignature(signature), QStringLiteral("6cef48fe-53d3-5426-add0-4d2f227afe99"));
}

TEST(FavoriteFoodSignature, NameBytesAreLowBytesOfUtf16Units) {
    const QString signature = QString::fromUtf8(
        R"({"calories":90.0,"carbs":0.0,"description":"Crème brûlée €","fats":0.0,"protein":0.0,"type":"calories"})");
    EXPECT_EQ(sig::storageIdentifierForSignature(signature), QStringLiteral("c443694c-f0cb-5508-a50d-1e3ae7b6b049"));
    EXPECT_EQ(sig::storageIdentifierForSignature(QString()), QStringLiteral("369a01eb-038f-55f7-878a-a2b9920b133a"));
}

TEST(FavoriteFoodSignature, NestedMapsSortedListsKeptNestedKeysKept) {
    const Json entry = Json::parse(R"({"type":"food","quantity":2,"food":{"name":"Oats","foodId":"f1",
        "nutrientsPerGram":{"calories":3.8,"ENERC_KCAL":3.9,"Zinc":1},"servings":[{"weight":40.0,"label":"b"},
        {"label":"a","weight":1}]},"identifier":"i"})");
    EXPECT_EQ(sig::signatureOfEntryMap(entry),
              QStringLiteral(R"({"food":{"foodId":"f1","name":"Oats","nutrientsPerGram":{"ENERC_KCAL":3.9,"Zinc":1,)"
                             R"("calories":3.8},"servings":[{"label":"b","weight":40.0},{"label":"a","weight":1}]},)"
                             R"("quantity":2,"type":"food"})"));
}

struct TextCase {
    const char *name;
    Json value;
    const char *text;
};
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

class CompactJsonText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CompactJsonText, WritesLikeTheStoredForm) {
    EXPECT_EQ(sig::compactJsonText(GetParam().value), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Values, CompactJsonText,
    ::testing::Values(TextCase{"WholeReal", Json(100.0), "100.0"}, TextCase{"Integer", Json(100), "100"},
                      TextCase{"Fraction", Json(28.3495), "28.3495"}, TextCase{"Tenth", Json(0.1), "0.1"},
                      TextCase{"NegativeReal", Json(-2.5), "-2.5"}, TextCase{"Zero", Json(0.0), "0.0"},
                      TextCase{"Small", Json(0.000001), "0.000001"}, TextCase{"Tiny", Json(1e-7), "1e-7"},
                      TextCase{"Large", Json(1e20), "100000000000000000000.0"},
                      TextCase{"Huge", Json(1.5e21), "1.5e+21"},
                      TextCase{"Escapes", Json("a\"b\\c\nd\x01/é"), "\"a\\\"b\\\\c\\nd\\u0001/é\""},
                      TextCase{"Literals", Json::parse(R"([true,false,null,[]])"), "[true,false,null,[]]"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CompactJsonText, NonFiniteRealCannotBeWritten) {
    EXPECT_THROW(sig::compactJsonText(Json(std::numeric_limits<double>::infinity())), FormatError);
}

}  // namespace favorite_food_signature_test
