#include "shell/frame/time_ago_locale.h"
#include "core/relative_time.h"
#include "support/locale_scopes.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace time_ago_locale_test {

using namespace korvella;
using namespace std::chrono_literals;
using korvella::test::AppLocaleScope;

namespace {

constexpr qint64 ms(std::chrono::seconds s) { return qint64(s.count()) * 1000; }
constexpr auto kDay = 24h;

// One elapsed time per slot of a set, with the Greek and Slovak phrases.
struct SlotCase {
    const char *name;
    std::chrono::seconds elapsed;
    const char *greek;
    const char *slovak;
};
void PrintTo(const SlotCase &c, std::ostream *os) { *os << c.name; }

const SlotCase kSlots[] = {
    {"LessThanAMinute", 30s, "πριν λίγο", "pred chvíľu"},
    {"AboutAMinute", 60s, "πριν ένα λεπτό", "pred minútu"},
    {"Minutes", 7min, "πριν 7 λεπτά", "pred 7 minút"},
    {"AboutAnHour", 60min, "πριν περίπου μία ώρα", "pred hodinu"},
    {"Hours", 3h, "πριν 3 ώρες", "pred 3 hodín"},
    {"ADay", 30h, "πριν μία μέρα", "pred deň"},
    {"Days", 4 * kDay, "πριν 4 μέρες", "pred 4 dní"},
    {"AboutAMonth", 40 * kDay, "πριν περίπου ένα μήνα", "pred mesiac"},
    {"Months", 150 * kDay, "πριν 5 μήνες", "pred 5 mesiacov"},
    {"AboutAYear", 400 * kDay, "πριν περίπου ένα χρόνο", "pred rok"},
    {"Years", 3 * 365 * kDay, "πριν 3 χρόνια", "pred 3 rokov"},
};

class OwnSets : public ::testing::TestWithParam<SlotCase> {};

// The codes of the frame's table of relative-time sets.
const char *const kRegisteredCodes[] = {"ar", "ca", "cs", "da", "de", "el", "es", "fi", "fr", "he", "hi",
                                        "hr", "hu", "id", "it", "ja", "ko", "ms", "nl", "no", "pl", "pt",
                                        "ro", "ru", "sk", "sv", "th", "tr", "uk", "vi", "zh"};

}  // namespace

TEST_P(OwnSets, EverySlotOfGreekAndSlovak) {
    const auto &c = GetParam();
    EXPECT_EQ(RelativeTime::format(ms(c.elapsed), ElMessages()), QString::fromUtf8(c.greek));
    EXPECT_EQ(RelativeTime::format(ms(c.elapsed), SkMessages()), QString::fromUtf8(c.slovak));
}
INSTANTIATE_TEST_SUITE_P(Table, OwnSets, ::testing::ValuesIn(kSlots),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TimeAgoLocale, GreekAndSlovakThreeHoursAgoInTheAppLanguage) {
    test::VirtualTime time{QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC)};
    time.install();
    const QDateTime threeHoursAgo = time.now().addSecs(-3 * 3600);
    {
        AppLocaleScope app(QStringLiteral("el"));
        setTimeAgoLocale(QStringLiteral("el"));
        EXPECT_EQ(timeAgoFormat(threeHoursAgo), QStringLiteral("πριν 3 ώρες"));
    }
    {
        AppLocaleScope app(QStringLiteral("sk"));
        setTimeAgoLocale(QStringLiteral("sk"));
        EXPECT_EQ(timeAgoFormat(threeHoursAgo), QStringLiteral("pred 3 hodín"));
    }
}

TEST(TimeAgoLocale, RegistersEveryCodeOfTheTableAndNothingElse) {
    EXPECT_EQ(timeAgoLocaleCodes().size(), int(std::size(kRegisteredCodes)));
    for (const char *code : kRegisteredCodes) {
        const QString language = QString::fromLatin1(code);
        setTimeAgoLocale(language);
        ASSERT_TRUE(RelativeTime::hasLocaleMessages(language)) << code;
        const QString text = RelativeTime::format(ms(3h), RelativeTime::messagesFor(language));
        EXPECT_NE(text, QStringLiteral("3 hours ago")) << code;
        EXPECT_TRUE(text.contains(QLatin1Char('3'))) << code << ": " << text.toStdString();
    }
    for (const char *code : {"en", "fil", "zh-Hans", "", "EL"}) {
        setTimeAgoLocale(QString::fromLatin1(code));
        EXPECT_FALSE(RelativeTime::hasLocaleMessages(QString::fromLatin1(code))) << code;
    }
}

TEST(TimeAgoLocale, MalayAndNorwegianAreFoundUnderTheirCodes) {
    setTimeAgoLocale(QStringLiteral("ms"));
    setTimeAgoLocale(QStringLiteral("no"));
    EXPECT_EQ(RelativeTime::format(ms(3h), RelativeTime::messagesFor(QStringLiteral("ms"))),
              QStringLiteral("3 jam lalu"));
    EXPECT_EQ(RelativeTime::format(ms(3h), RelativeTime::messagesFor(QStringLiteral("no"))),
              QStringLiteral("for 3 timer siden"));
}

TEST(TimeAgoLocale, GeneratedSetsFollowThePluralRulesOfTheirLanguage) {
    const struct {
        const char *code;
        std::chrono::seconds elapsed;
        const char *text;
    } cases[] = {
        {"ru", 3h, "3 часа назад"},   {"ru", 5h, "5 часов назад"},    {"ru", 21h, "21 час назад"},
        {"pl", 22min, "22 minuty temu"}, {"pl", 25min, "25 minut temu"},
        {"ar", 2 * kDay, "قبل يومين"}, {"ar", 5 * kDay, "قبل 5 أيام"},  {"ar", 11 * kDay, "قبل 11 يومًا"},
        {"de", 30s, "jetzt"},         {"de", 60min, "vor 1 Stunde"},  {"ja", 3h, "3 時間前"},
    };
    for (const auto &c : cases) {
        const QString code = QString::fromLatin1(c.code);
        setTimeAgoLocale(code);
        EXPECT_EQ(RelativeTime::format(ms(c.elapsed), RelativeTime::messagesFor(code)), QString::fromUtf8(c.text))
            << c.code << " " << c.elapsed.count() << "s";
    }
}

TEST(TimeAgoLocale, ARegistrationReplacesWhatWasUnderTheCode) {
    RelativeTimeMessages other = ElMessages();
    other.prefixAgo = QStringLiteral("before");
    RelativeTime::setLocaleMessages(QStringLiteral("el"), other);
    setTimeAgoLocale(QStringLiteral("el"));
    EXPECT_EQ(RelativeTime::messagesFor(QStringLiteral("el")), ElMessages());
}

}  // namespace time_ago_locale_test
