#include "shell/frame/time_ago_locale.h"
#include "core/relative_time.h"
#include "support/locale_scopes.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace relative_time_test {

using namespace korvella;
using namespace std::chrono_literals;
using korvella::test::AppLocaleScope;

namespace {

struct AgoCase {
    const char *name;
    std::chrono::seconds elapsed;
    const char *english;
};
void PrintTo(const AgoCase &c, std::ostream *os) { *os << c.name; }

constexpr auto kDay = 24h;
const AgoCase kAgo[] = {
    {"Now", 0s, "a moment ago"},
    {"Future", -3600s, "a moment ago"},
    {"Under45Seconds", 44s, "a moment ago"},
    {"At45Seconds", 45s, "a minute ago"},
    {"Under90Seconds", 89s, "a minute ago"},
    {"At90Seconds", 90s, "2 minutes ago"},
    {"44Minutes", 44min, "44 minutes ago"},
    {"45Minutes", 45min, "about an hour ago"},
    {"89Minutes", 89min, "about an hour ago"},
    {"90Minutes", 90min, "2 hours ago"},
    {"ThreeHours", 3h, "3 hours ago"},
    {"23Hours", 23h, "23 hours ago"},
    {"24Hours", 24h, "a day ago"},
    {"47Hours", 47h, "a day ago"},
    {"TwoDays", 48h, "2 days ago"},
    {"29Days", 29 * kDay, "29 days ago"},
    {"30Days", 30 * kDay, "about a month ago"},
    {"59Days", 59 * kDay, "about a month ago"},
    {"60Days", 60 * kDay, "2 months ago"},
    {"364Days", 364 * kDay, "12 months ago"},
    {"365Days", 365 * kDay, "about a year ago"},
    {"729Days", 729 * kDay, "about a year ago"},
    {"730Days", 730 * kDay, "2 years ago"},
};

class TimeAgo : public ::testing::TestWithParam<AgoCase> {
protected:
    test::VirtualTime time{QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC)};
    void SetUp() override { time.install(); }
};

// The Slovak set the app registers: text before the duration, none after.
RelativeTimeMessages slovak() { return SkMessages(); }

}  // namespace

TEST_P(TimeAgo, EnglishThresholds) {
    const auto &c = GetParam();
    const QDateTime then = time.now().addSecs(-c.elapsed.count());
    EXPECT_EQ(timeAgoFormat(then), QString::fromUtf8(c.english));
}

INSTANTIATE_TEST_SUITE_P(Table, TimeAgo, ::testing::ValuesIn(kAgo),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TimeAgoLanguage, RegisteredSetOfTheBaseLanguageElseEnglish) {
    test::VirtualTime time{QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC)};
    time.install();
    const QDateTime threeHoursAgo = time.now().addSecs(-3 * 3600);
    RelativeTime::setLocaleMessages(QStringLiteral("sk"), slovak());
    {
        AppLocaleScope app(QStringLiteral("sk"));
        EXPECT_EQ(timeAgoFormat(threeHoursAgo), QStringLiteral("pred 3 hodín"));
        EXPECT_EQ(timeAgoFormat(time.now().addSecs(-10)), QStringLiteral("pred chvíľu"));
    }
    {
        // The base language decides: a regional app locale finds the set too.
        AppLocaleScope app(QStringLiteral("sk_SK"));
        EXPECT_EQ(timeAgoFormat(threeHoursAgo), QStringLiteral("pred 3 hodín"));
    }
    {
        AppLocaleScope app(QStringLiteral("fi"));
        ASSERT_FALSE(RelativeTime::hasLocaleMessages(QStringLiteral("fi")));
        EXPECT_EQ(timeAgoFormat(threeHoursAgo), QStringLiteral("3 hours ago"));
    }
    EXPECT_FALSE(RelativeTime::hasLocaleMessages(QStringLiteral("en")));
    EXPECT_EQ(timeAgoFormat(threeHoursAgo), QStringLiteral("3 hours ago"));
}

TEST(TimeAgoLanguage, ARegistrationReplacesTheEarlierSet) {
    RelativeTimeMessages first = slovak();
    RelativeTime::setLocaleMessages(QStringLiteral("xx"), first);
    RelativeTimeMessages second = slovak();
    second.prefixAgo = QStringLiteral("before");
    RelativeTime::setLocaleMessages(QStringLiteral("xx"), second);
    EXPECT_EQ(RelativeTime::messagesFor(QStringLiteral("xx")), second);
    EXPECT_EQ(RelativeTime::format(3 * 3600 * 1000, second), QStringLiteral("before 3 hodín"));
}

}  // namespace relative_time_test
