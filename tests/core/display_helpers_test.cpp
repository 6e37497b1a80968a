#include "core/display_helpers.h"
#include "support/locale_scopes.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace display_helpers_test {

using namespace korvella;
using korvella::test::DeviceLocaleScope;

namespace {

struct DurationCase {
    const char *name;
    long long seconds;
    const char *full;       // secondsToHoursMinutesSecondsString, English catalogue
    const char *hoursMins;  // secondsToHoursMinutesString
};
void PrintTo(const DurationCase &c, std::ostream *os) { *os << c.name; }

const DurationCase kDurations[] = {
    {"Zero", 0, "0s", "0min"},
    {"UnderAMinute", 59, "59s", "0min"},
    {"OneMinute", 60, "1min", "1min"},
    {"MinuteAndSecond", 61, "1m 1s", "1min"},
    {"OneHour", 3600, "1h", "1h"},
    {"HourAndSecondsHidesSeconds", 3630, "1h", "1h"},
    {"HourAndMinute", 3660, "1h 1m", "1h 1m"},
    {"HourMinuteSecond", 3661, "1h 1m 1s", "1h 1m"},
    {"TwoHours", 7200, "2h", "2h"},
    {"LongNoGrouping", 36000000, "10000h", "10000h"},
    // floor(-30 / 3600) = -1 hours, 59 min 30 s: odd, but no throw.
    {"NegativeNeverThrows", -30, "59m 30s", "59min"},
};

class Durations : public ::testing::TestWithParam<std::tuple<DurationCase, std::string>> {};

}  // namespace

TEST_P(Durations, MessageChosenByTheNonZeroParts) {
    const auto &[c, locale] = GetParam();
    DeviceLocaleScope device(QString::fromStdString(locale));
    EXPECT_EQ(secondsToHoursMinutesSecondsString(c.seconds), QString::fromUtf8(c.full));
    EXPECT_EQ(secondsToHoursMinutesString(c.seconds), QString::fromUtf8(c.hoursMins));
}

INSTANTIATE_TEST_SUITE_P(Table, Durations,
                         ::testing::Combine(::testing::ValuesIn(kDurations), ::testing::ValuesIn(test::kNumberLocales)),
                         test::CaseAndLocaleName());

TEST(Durations, SplitFloorsHoursAndKeepsTheRestNonNegative) {
    EXPECT_EQ(secondsToHoursMinutesSeconds(3661), (HoursMinutesSeconds{1, 1, 1}));
    EXPECT_EQ(secondsToHoursMinutesSeconds(-1), (HoursMinutesSeconds{-1, 59, 59}));
    EXPECT_EQ(secondsToHoursMinutesSeconds(-3600), (HoursMinutesSeconds{-1, 0, 0}));
}

TEST(TitleCase, EveryPieceBetweenBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"sports conditioning", "Sports Conditioning"},
        {"a", "A"},
        {"", ""},
        {"ab", "Ab"},
        {"chest and arms", "Chest And Arms"},
        {"double  blank", "Double  Blank"},  // the empty piece stays
        {"already Upper-case", "Already Upper-case"},
        {"ünïcode word", "Ünïcode Word"},
    };
    for (const auto &[in, out] : cases) EXPECT_EQ(convertToTitleCase(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(CompareDate, SameCalendarDayWhenGiven) {
    const QDateTime morning(QDate(2024, 5, 3), QTime(0, 0), Qt::LocalTime);
    const QDateTime night(QDate(2024, 5, 3), QTime(23, 59, 59), Qt::LocalTime);
    EXPECT_TRUE(compareDate(morning, night));
    EXPECT_FALSE(compareDate(morning, night.addSecs(1)));
    EXPECT_FALSE(compareDate(std::nullopt, night));
}

}  // namespace display_helpers_test
