#include "core/constants.h"
#include "core/number_formatters.h"
#include "support/locale_scopes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

namespace number_formatters_test {

using namespace korvella;
using korvella::test::DeviceLocaleScope;
using korvella::test::inLocale;

namespace {

struct FormatCase {
    const char *name;
    int digits;
    double value;
    const char *text;  // as en_US writes it
};
void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.name; }

const FormatCase kFormatCases[] = {
    {"DecimalDropsTrailingZeros", 2, 22.50, "22.5"},
    {"DecimalNoGrouping", 2, 1234567.891, "1234567.89"},
    {"DecimalWholeNumber", 2, 20.0, "20"},
    {"DecimalZero", 2, 0.0, "0"},
    {"DecimalNegativeZero", 2, -0.0, "0"},
    {"DecimalRoundsToZeroWithoutSign", 2, -0.004, "0"},
    {"DecimalNegative", 2, -2.345678, "-2.35"},
    {"DecimalHalfAwayFromZero", 2, 0.125, "0.13"},
    {"WeightOneDecimal", 1, 62.25, "62.3"},
    {"WeightHalfAwayFromZero", 1, 2.25, "2.3"},
    {"IntegerRoundsHalfUp", 0, 2.5, "3"},
    {"IntegerNoGrouping", 0, 1000000.0, "1000000"},
};

class NumberFormat : public ::testing::TestWithParam<std::tuple<FormatCase, std::string>> {};

}  // namespace

TEST_P(NumberFormat, FormatsAndReadsBack) {
    const auto &[c, locale] = GetParam();
    DeviceLocaleScope device(QString::fromStdString(locale));
    const NumberFormatter f(c.digits);
    EXPECT_EQ(f.localeName(), QString::fromStdString(locale));
    const QString text = f.format(c.value);
    EXPECT_EQ(text, inLocale(c.text, locale));
    // What it writes, it reads.
    EXPECT_NEAR(f.parse(text), std::round(c.value * std::pow(10, c.digits)) / std::pow(10, c.digits), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberFormat,
                         ::testing::Combine(::testing::ValuesIn(kFormatCases), ::testing::ValuesIn(test::kNumberLocales)),
                         test::CaseAndLocaleName());

TEST(NumberFormatters, PatternsOfTheThreeFormatters) {
    DeviceLocaleScope device(QStringLiteral("en_US"));
    // Rounded as the shortest decimal of the value reads ("1.005"), not as its binary 1.00499...
    EXPECT_EQ(decimalNumberFormatter().format(1.005), QStringLiteral("1.01"));
    EXPECT_EQ(decimalNumberFormatter().format(3.14159), QStringLiteral("3.14"));
    EXPECT_EQ(weightNumberFormatter().format(3.14159), QStringLiteral("3.1"));
    EXPECT_EQ(integerNumberFormatter().format(3.14159), QStringLiteral("3"));
    EXPECT_EQ(integerNumberFormatter().format(-42LL), QStringLiteral("-42"));
    EXPECT_EQ(formatted(0.0), QStringLiteral("0"));
    EXPECT_EQ(formatted(2.5, integerNumberFormatter()), QStringLiteral("3"));
    EXPECT_EQ(formattedInt(1234567), QStringLiteral("1234567"));
}

TEST(NumberFormatters, ReadsTheDeviceLocalesSeparatorOnly) {
    {
        DeviceLocaleScope device(QStringLiteral("de_DE"));
        EXPECT_DOUBLE_EQ(decimalNumberFormatter().parse(QStringLiteral(" 22,5 ")), 22.5);
        // "." is no decimal point in German, and grouping is off.
        EXPECT_THROW(decimalNumberFormatter().parse(QStringLiteral("22.5")), FormatError);
    }
    DeviceLocaleScope device(QStringLiteral("en_US"));
    EXPECT_DOUBLE_EQ(decimalNumberFormatter().parse(QStringLiteral("22.5")), 22.5);
    EXPECT_DOUBLE_EQ(decimalNumberFormatter().parse(QStringLiteral("-3")), -3.0);
}

TEST(NumberFormatters, TextThatIsNotANumberIsAFormatError) {
    DeviceLocaleScope device(QStringLiteral("en_US"));
    for (const char *bad : {"", "   ", "abc", "12abc", "1.2.3", "--1"}) {
        EXPECT_THROW(decimalNumberFormatter().parse(QString::fromLatin1(bad)), FormatError) << bad;
    }
}

TEST(NumberFormatters, ChangeOfDeviceLocaleShowsAtTheNextCall) {
    DeviceLocaleScope device(QStringLiteral("en_US"));
    EXPECT_EQ(formatted(1.5), QStringLiteral("1.5"));
    test::DeviceLocaleScope german(QStringLiteral("de_DE"));
    EXPECT_EQ(formatted(1.5), QStringLiteral("1,5"));
    DeviceLocaleInfo::setLocaleName(QStringLiteral("fr_FR"));
    EXPECT_EQ(decimalNumberFormatter().localeName(), QStringLiteral("fr_FR"));
    EXPECT_EQ(formatted(1.5), QStringLiteral("1,5"));
}

TEST(NumberFormatters, UnknownDeviceLocaleFallsBackToEnUs) {
    DeviceLocaleScope device(QStringLiteral("qq_ZZ"));
    EXPECT_EQ(decimalNumberFormatter().localeName(), QStringLiteral("en_US"));
    EXPECT_EQ(formatted(1234.5), QStringLiteral("1234.5"));
}

TEST(NumberFormatters, SpecialValuesNeverThrow) {
    DeviceLocaleScope device(QStringLiteral("en_US"));
    EXPECT_FALSE(formatted(std::numeric_limits<double>::quiet_NaN()).isEmpty());
    EXPECT_FALSE(formatted(std::numeric_limits<double>::infinity()).isEmpty());
}

// Typed values: "." always, the device's own separator too, nothing else.
TEST(NumberFormatters, TypedDecimalsReadEitherSeparatorAndNothingElse) {
    struct Case {
        const char *locale;
        const char *text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"de_DE", "80,5", 80.5},   {"de_DE", "80.5", 80.5},     {"en_US", "80.5", 80.5},
        {"en_US", " 72 ", 72.0},   {"en_US", "80,5", std::nullopt}, {"de_DE", "1.234,5", std::nullopt},
        {"de_DE", "80,5,1", std::nullopt}, {"en_US", "", std::nullopt}, {"en_US", "abc", std::nullopt},
        {"en_US", ".", std::nullopt},      {"en_US", "-3", -3.0},        {"en_US", "1e5", std::nullopt},
        {"en_US", "12a", std::nullopt},    {"en_US", "1,234", std::nullopt}, {"en_US", ".5", 0.5},
    };
    for (const Case &c : cases) {
        DeviceLocaleScope device(QString::fromLatin1(c.locale));
        EXPECT_EQ(parseTypedDecimal(QString::fromUtf8(c.text)), c.value) << c.locale << " " << c.text;
    }
    DeviceLocaleScope device(QStringLiteral("en_US"));
    EXPECT_EQ(parseTypedDecimal(QString(400, QLatin1Char('9'))), std::nullopt);  // not finite
}

TEST(TimeFormatter, TwelveHourClockInEnglish) {
    DeviceLocaleScope device(QStringLiteral("de_DE"));
    const QDateTime evening(QDate(2024, 3, 9), QTime(18, 5), Qt::LocalTime);
    EXPECT_EQ(Constants::timeFormatter().format(evening), QStringLiteral("6:05 PM"));
    EXPECT_EQ(Constants::timeFormatter().format(QDateTime(QDate(2024, 3, 9), QTime(0, 30), Qt::LocalTime)),
              QStringLiteral("12:30 AM"));
}

TEST(NumberFormatters, GroupedWholeNumbersRoundHalfAwayFromZeroInTheDeviceLocale) {
    {
        DeviceLocaleScope device(QStringLiteral("en_US"));
        EXPECT_EQ(formattedGroupedWhole(12345.6), QStringLiteral("12,346"));
        EXPECT_EQ(formattedGroupedWhole(2.5), QStringLiteral("3"));
        EXPECT_EQ(formattedGroupedWhole(-0.4), QStringLiteral("0"));
        EXPECT_EQ(formattedGroupedWhole(123456789), QStringLiteral("123,456,789"));
    }
    DeviceLocaleScope german(QStringLiteral("de_DE"));
    EXPECT_EQ(formattedGroupedWhole(12345.6), QStringLiteral("12.346"));
}

}  // namespace number_formatters_test
