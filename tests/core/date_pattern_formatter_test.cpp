// Dates written by a fixed pattern in a locale.

#include "core/date_pattern_formatter.h"

#include <gtest/gtest.h>

namespace date_pattern_formatter_test {

using korvella::formatDateWithPattern;
using korvella::formatDateWithSkeleton;

struct PatternCase {
    const char *name;
    const char *pattern;
    const char *locale;
    const char *text;
};
void PrintTo(const PatternCase &c, std::ostream *os) { *os << c.name; }
const PatternCase kPatterns[] = {
    {"EnglishFullYear", "d MMM yyyy", "en_US", "5 Jun 2025"},
    {"EnglishShortPatternYear", "d MMM y", "en_US", "5 Jun 2025"},
    {"German", "d MMM yyyy", "de", "5 Juni 2025"},
    {"French", "d MMM y", "fr_FR", "5 juin 2025"},
};
class DatePattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DatePattern, WritesTheLocalesMonth) {
    const auto &c = GetParam();
    const QDateTime date(QDate(2025, 6, 5), QTime(23, 30));
    EXPECT_EQ(formatDateWithPattern(date, QString::fromUtf8(c.pattern), QString::fromUtf8(c.locale)),
              QString::fromUtf8(c.text));
}
INSTANTIATE_TEST_SUITE_P(Table, DatePattern, ::testing::ValuesIn(kPatterns),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DatePatternFormatter, KeepsTheDatesOwnDayAtAnyOffset) {
    // 23:30 at UTC+10 is still the 5th there, whatever the process zone.
    const QDateTime east(QDate(2025, 6, 5), QTime(23, 30), Qt::OffsetFromUTC, 10 * 3600);
    EXPECT_EQ(formatDateWithPattern(east, QStringLiteral("d MMM yyyy"), QStringLiteral("en_US")),
              QStringLiteral("5 Jun 2025"));
}

TEST(DatePatternFormatter, InvalidInputGivesNothing) {
    EXPECT_TRUE(formatDateWithPattern(QDateTime(), QStringLiteral("d MMM y"), QStringLiteral("en_US")).isEmpty());
    EXPECT_TRUE(formatDateWithPattern(QDateTime(QDate(2025, 1, 1), QTime()), QString(), QStringLiteral("en_US")).isEmpty());
    // The app locale by default.
    EXPECT_EQ(formatDateWithPattern(QDateTime(QDate(2025, 1, 1), QTime(0, 0)), QStringLiteral("d MMM y")),
              QStringLiteral("1 Jan 2025"));
}

// A skeleton names the fields; the locale orders and punctuates them. Taken
// as a bare pattern, "yMMMd" would read "2025Mar7".
TEST(DatePatternFormatter, SkeletonsFollowTheLocalesOrder) {
    const QDateTime date(QDate(2025, 3, 7), QTime(8, 0));
    EXPECT_EQ(formatDateWithSkeleton(date, QStringLiteral("yMMMd"), QStringLiteral("en_US")),
              QStringLiteral("Mar 7, 2025"));
    EXPECT_EQ(formatDateWithSkeleton(date, QStringLiteral("yMMMd"), QStringLiteral("de_DE")),
              QStringLiteral("7. März 2025"));
    EXPECT_EQ(formatDateWithSkeleton(date, QStringLiteral("yMMMd")), QStringLiteral("Mar 7, 2025"));
    EXPECT_TRUE(formatDateWithSkeleton(QDateTime(), QStringLiteral("yMMMd"), QStringLiteral("en_US")).isEmpty());
    EXPECT_TRUE(formatDateWithSkeleton(date, QString(), QStringLiteral("en_US")).isEmpty());
}

}  // namespace date_pattern_formatter_test
