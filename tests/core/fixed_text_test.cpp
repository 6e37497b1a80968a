#include "core/fixed_text.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace fixed_text_test {

using namespace korvella;

struct FixedCase {
    const char *name;
    double value;
    int decimals;
    const char *expected;
};
void PrintTo(const FixedCase &c, std::ostream *os) { *os << c.name; }

const FixedCase kCases[] = {
    {"WholeWithPoint", 3, 1, "3.0"},
    {"NoPointForZeroDecimals", 1799.6, 0, "1800"},
    {"ExactHalfAwayFromZero", 112.5, 0, "113"},
    {"NegativeHalfAwayFromZero", -2.5, 0, "-3"},
    {"BinaryBelowHalfStaysDown", 1.005, 2, "1.00"},  // 1.005 is 1.00499999999999989...
    {"BinaryBelowHalfOfATenth", 0.15, 1, "0.1"},     // 0.1499999999999999944...
    {"BinaryAboveHalfGoesUp", 0.45, 1, "0.5"},       // 0.4500000000000000111...
    {"ExactHalfOfAHundredth", 0.125, 2, "0.13"},
    {"CarryThroughNines", 9.996, 2, "10.00"},
    {"CarryIntoNewDigit", 99.96, 1, "100.0"},
    {"NegativeRoundingToZeroHasNoSign", -0.04, 1, "0.0"},
    {"NegativeZero", -0.0, 2, "0.00"},
    {"Huge", 1e21, 0, "1000000000000000000000"},
    {"Tiny", 1e-300, 2, "0.00"},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), 1, "NaN"},
    {"Infinity", -std::numeric_limits<double>::infinity(), 1, "-Infinity"},
};

class FixedDecimals : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedDecimals, RoundsTheExactValue) {
    EXPECT_EQ(fixedDecimals(GetParam().value, GetParam().decimals), QString::fromLatin1(GetParam().expected));
}
INSTANTIATE_TEST_SUITE_P(Table, FixedDecimals, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FixedText, IgnoresTheLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(fixedDecimals(12345.678, 2), QStringLiteral("12345.68"));
    QLocale::setDefault(before);
}

TEST(FixedText, LocalIsoTextWithMilliseconds) {
    const QDateTime utc(QDate(2024, 3, 31), QTime(1, 5, 7, 250), Qt::UTC);
    EXPECT_EQ(isoLocalDateTime(utc), QStringLiteral("2024-03-31T01:05:07.250"));  // tests run in UTC
    EXPECT_EQ(isoDate(QDate(987, 1, 2)), QStringLiteral("0987-01-02"));
}

}  // namespace fixed_text_test
