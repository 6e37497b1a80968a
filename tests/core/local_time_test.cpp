// Stored dates across daylight-saving changes write what they always wrote,
// the cached zone follows a change of zone, and an operation reads "now" once.

#include "core/constants.h"
#include "core/local_time.h"
#include "support/virtual_time.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <vector>

#include <QDateTime>

#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

namespace korvella::local_time_test {
namespace {

// Sets TZ for one test and puts the test zone back after it.
class ZoneGuard {
public:
    explicit ZoneGuard(const char *zone) { use(zone); }
    ~ZoneGuard() { use("UTC"); }
    static void use(const char *zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
};

// The stored form as it was written before the zone cache: through Qt's own
// conversion to local time.
QString qtLocalText(const QDateTime &date) {
    const QDateTime local = date.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d ", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second());
}

struct InstantCase {
    const char *name;
    qint64 utcSeconds;
    const char *berlin;
};
void PrintTo(const InstantCase &c, std::ostream *os) { *os << c.name; }

// Europe/Berlin: 2024-03-31 02:00 CET -> 03:00 CEST; 2024-10-27 03:00 CEST -> 02:00 CET.
const InstantCase kInstants[] = {
    {"Before1970", -315619200LL, "1960-01-01 01:00:00 "},
    {"BeforeEpoch", -3600LL, "1970-01-01 00:00:00 "},
    {"Epoch", 0LL, "1970-01-01 01:00:00 "},
    {"LastSecondBeforeSpring", 1711846799LL, "2024-03-31 01:59:59 "},
    {"SpringChange", 1711846800LL, "2024-03-31 03:00:00 "},
    {"HalfHourAfterSpring", 1711848600LL, "2024-03-31 03:30:00 "},
    {"BeforeAutumnOverlap", 1729987199LL, "2024-10-27 01:59:59 "},
    {"OverlapFirstPass", 1729989000LL, "2024-10-27 02:30:00 "},
    {"LastSummerSecond", 1729990799LL, "2024-10-27 02:59:59 "},
    {"AutumnChange", 1729990800LL, "2024-10-27 02:00:00 "},
    {"OverlapSecondPass", 1729992600LL, "2024-10-27 02:30:00 "},
    {"AfterOverlap", 1729994400LL, "2024-10-27 03:00:00 "},
    {"After2038Spring", 2216250000LL, "2040-03-25 03:00:00 "},
    {"After2038", 2216253600LL, "2040-03-25 04:00:00 "},
};

class BerlinInstants : public ::testing::TestWithParam<InstantCase> {};

TEST_P(BerlinInstants, WriteTheLocalTimeQtGives) {
    const ZoneGuard zone("Europe/Berlin");
    const auto &c = GetParam();
    for (const QDateTime &date : {QDateTime::fromSecsSinceEpoch(c.utcSeconds, Qt::UTC),
                                  QDateTime::fromSecsSinceEpoch(c.utcSeconds, Qt::OffsetFromUTC, 5 * 3600)}) {
        EXPECT_EQ(Constants::formatDatabaseDate(date), QString::fromLatin1(c.berlin));
        EXPECT_EQ(Constants::formatDatabaseDate(date), qtLocalText(date));
    }
    // The same instant held as local time.
    EXPECT_EQ(Constants::formatDatabaseDate(QDateTime::fromSecsSinceEpoch(c.utcSeconds, Qt::LocalTime)),
              QString::fromLatin1(c.berlin));
}
INSTANTIATE_TEST_SUITE_P(Table, BerlinInstants, ::testing::ValuesIn(kInstants),
                         [](const auto &info) { return std::string(info.param.name); });

struct TextCase {
    const char *name;
    const char *text;
    qint64 utcSeconds;  // the instant a valid local time stands for
    bool valid;
    bool repeated = false;  // in the autumn overlap: either pass is that time
};
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

const TextCase kTexts[] = {
    {"BeforeGap", "2024-03-31 01:59:59 ", 1711846799LL, true},
    {"GapStart", "2024-03-31 02:00:00 ", 0, false},
    {"InGap", "2024-03-31 02:30:00 ", 0, false},
    {"GapEnd", "2024-03-31 02:59:59 ", 0, false},
    {"AfterGap", "2024-03-31 03:00:00 ", 1711846800LL, true},
    {"BeforeOverlap", "2024-10-27 01:59:59 ", 1729987199LL, true},
    {"OverlapStart", "2024-10-27 02:00:00 ", 1729987200LL, true, true},
    {"InOverlap", "2024-10-27 02:30:00 ", 1729989000LL, true, true},
    {"OverlapEnd", "2024-10-27 02:59:59 ", 1729990799LL, true, true},
    {"AfterOverlap", "2024-10-27 03:00:00 ", 1729994400LL, true},
    {"Winter", "2024-01-01 00:00:00 ", 1704063600LL, true},
    {"Summer", "2024-07-01 12:00:00 ", 1719828000LL, true},
    {"GapAfter2038", "2040-03-25 02:30:00 ", 0, false},
};

class BerlinTexts : public ::testing::TestWithParam<TextCase> {};

// A stored text reads back and writes the same text, a time that does not
// exist (spring gap) included.
TEST_P(BerlinTexts, RoundTripUnchanged) {
    const ZoneGuard zone("Europe/Berlin");
    const auto &c = GetParam();
    const QDateTime parsed = Constants::parseDatabaseDate(QString::fromLatin1(c.text));
    EXPECT_EQ(parsed.isValid(), c.valid);
    if (c.repeated) {
        // Which pass Qt picks depends on its earlier conversions; both write
        // the same text.
        EXPECT_TRUE(parsed.toSecsSinceEpoch() == c.utcSeconds || parsed.toSecsSinceEpoch() == c.utcSeconds + 3600)
            << parsed.toSecsSinceEpoch();
    } else if (c.valid) {
        EXPECT_EQ(parsed.toSecsSinceEpoch(), c.utcSeconds);
    }
    EXPECT_EQ(Constants::formatDatabaseDate(parsed), QString::fromLatin1(c.text));
}
INSTANTIATE_TEST_SUITE_P(Table, BerlinTexts, ::testing::ValuesIn(kTexts),
                         [](const auto &info) { return std::string(info.param.name); });

// A stored text kept as its fields builds, when asked, the very date-time the
// text parses to, and writes the text back, gap and overlap included.
TEST_P(BerlinTexts, StoredFieldsBuildWhatTheParserBuilds) {
    const ZoneGuard zone("Europe/Berlin");
    const auto &c = GetParam();
    const QDateTime parsed = Constants::parseDatabaseDate(QString::fromLatin1(c.text));
    const auto stored = StoredDateTime::fromStoredText(c.text);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->holdsFields());
    EXPECT_EQ(stored->storedText(), QString::fromLatin1(c.text));
    std::string appended = "x";
    stored->appendStoredText(appended);
    EXPECT_EQ(appended, std::string("x") + c.text);
    const QDateTime built = stored->dateTime();
    EXPECT_EQ(built.isValid(), parsed.isValid());
    EXPECT_EQ(built.timeSpec(), parsed.timeSpec());
    EXPECT_EQ(built.date(), parsed.date());
    EXPECT_EQ(built.time(), parsed.time());
    if (c.valid && !c.repeated) {
        EXPECT_EQ(built.toMSecsSinceEpoch(), parsed.toMSecsSinceEpoch());
    }
    EXPECT_EQ(built, parsed);
    EXPECT_TRUE(*stored == parsed);
    EXPECT_EQ(Constants::formatDatabaseDate(built), QString::fromLatin1(c.text));
}

struct RefusedText {
    const char *name;
    const char *text;
};
void PrintTo(const RefusedText &c, std::ostream *os) { *os << c.name; }

const RefusedText kRefused[] = {
    {"NoTrailingBlank", "2024-03-01 10:00:00"},
    {"TwoTrailingBlanks", "2024-03-01 10:00:00  "},
    {"Iso", "2024-03-01T10:00:00 "},
    {"February30", "2024-02-30 10:00:00 "},
    {"Month13", "2024-13-01 10:00:00 "},
    {"YearZero", "0000-01-01 10:00:00 "},
    {"Hour24", "2024-03-01 24:00:00 "},
    {"Second60", "2024-03-01 10:00:60 "},
    {"Letter", "2024-03-0a 10:00:00 "},
    {"SignedField", "2024-03-+1 10:00:00 "},
    {"NonAsciiDigit", "2024-03-01 10:00:0\xc3\xa9 "},
    {"Empty", ""},
};

class RefusedTexts : public ::testing::TestWithParam<RefusedText> {};

// The fields reader refuses exactly the texts the stored-date parser refuses.
TEST_P(RefusedTexts, AsTheParserRefusesThem) {
    const auto &c = GetParam();
    EXPECT_FALSE(Constants::tryParseDatabaseDate(QString::fromUtf8(c.text)));
    EXPECT_FALSE(StoredDateTime::fromStoredText(c.text));
}
INSTANTIATE_TEST_SUITE_P(Table, RefusedTexts, ::testing::ValuesIn(kRefused),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StoredDateTime, HoldsAGivenDateTimeAsItIs) {
    const ZoneGuard zone("Europe/Berlin");
    const QDateTime utc(QDate(2024, 7, 1), QTime(10, 0, 0, 250), Qt::UTC);
    const StoredDateTime held = utc;
    EXPECT_FALSE(held.holdsFields());
    EXPECT_EQ(held.dateTime(), utc);
    EXPECT_EQ(held.dateTime().timeSpec(), Qt::UTC);
    EXPECT_EQ(held.storedText(), QStringLiteral("2024-07-01 12:00:00 "));
    // Equal instants are equal, whichever way each is held.
    const auto read = StoredDateTime::fromStoredText("2024-07-01 12:00:00 ");
    EXPECT_TRUE(*read == StoredDateTime(utc.addMSecs(-250)));
    EXPECT_FALSE(*read == held);  // the milliseconds differ
    EXPECT_TRUE(*read == *StoredDateTime::fromStoredText("2024-07-01 12:00:00 "));
    EXPECT_FALSE(*read == *StoredDateTime::fromStoredText("2024-07-01 12:00:01 "));
    EXPECT_FALSE(StoredDateTime().isValid());
}

TEST(LocalZone, SeesAZoneChangeBetweenTwoConversions) {
    const ZoneGuard zone("Europe/Berlin");
    const QDateTime noonUtc(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC);
    EXPECT_EQ(Constants::formatDatabaseDate(noonUtc), QStringLiteral("2024-07-01 12:00:00 "));
    EXPECT_EQ(Constants::formatDatabaseDate(noonUtc), QStringLiteral("2024-07-01 12:00:00 "));  // cached
    setenv("TZ", "America/New_York", 1);  // no tzset: the cache must notice by itself
    EXPECT_EQ(Constants::formatDatabaseDate(noonUtc), QStringLiteral("2024-07-01 06:00:00 "));
    EXPECT_EQ(LocalZone::offsetFromUtc(noonUtc.toMSecsSinceEpoch()), -4 * 3600);
    unsetenv("TZ");  // the system zone
    EXPECT_EQ(Constants::formatDatabaseDate(noonUtc), qtLocalText(noonUtc));
    setenv("TZ", "UTC", 1);
    EXPECT_EQ(Constants::formatDatabaseDate(noonUtc), QStringLiteral("2024-07-01 10:00:00 "));
}

// An unset zone is pinned to the system's id, with the same local times as
// before over a year; a zone already set is left alone.
TEST(LocalZone, PinningAnUnsetZoneKeepsTheSystemsLocalTimes) {
    const ZoneGuard guard("UTC");
    unsetenv("TZ");
    tzset();
    std::vector<int> offsets;
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    for (int day = 0; day < 366; day += 7) offsets.push_back(start.addDays(day).toLocalTime().offsetFromUtc());
    const QByteArray system = QTimeZone::systemTimeZoneId();
    ASSERT_EQ(LocalZone::pinSystemZone(), QTimeZone(system).isValid());
    if (!QTimeZone(system).isValid()) GTEST_SKIP() << "no system zone id here";
    EXPECT_EQ(qgetenv("TZ"), system);
    std::vector<int> pinned;
    for (int day = 0; day < 366; day += 7) pinned.push_back(start.addDays(day).toLocalTime().offsetFromUtc());
    EXPECT_EQ(pinned, offsets);

    ZoneGuard::use("Asia/Tokyo");
    EXPECT_FALSE(LocalZone::pinSystemZone());
    EXPECT_EQ(qgetenv("TZ"), QByteArray("Asia/Tokyo"));
}

// Local wall-clock times every 20 minutes across both changes of 2024 (the
// skipped and the repeated hour included) and over ordinary days, in Berlin
// and New York: the cached offsets give the instant Qt gives.
TEST(LocalZone, InstantsOfLocalTimesAreQts) {
    for (const char *zone : {"Europe/Berlin", "America/New_York"}) {
        const ZoneGuard guard(zone);
        for (const QDate first : {QDate(2024, 3, 9), QDate(2024, 3, 30), QDate(2024, 10, 26), QDate(2024, 11, 2),
                                  QDate(1971, 1, 1), QDate(2036, 12, 30)}) {
            for (int minutes = 0; minutes < 3 * 24 * 60; minutes += 20) {
                const QDate date = first.addDays(minutes / (24 * 60));
                const QTime time = QTime(0, 0).addSecs((minutes % (24 * 60)) * 60 + 7);
                const qint64 qt = QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch();
                ASSERT_EQ(LocalZone::msecsSinceEpoch(date, time), qt)
                    << zone << " " << date.toString(Qt::ISODate).toStdString() << " " << time.toString().toStdString();
                const auto stored = StoredDateTime::fromStoredText(
                    QStringLiteral("%1 %2 ").arg(date.toString(QStringLiteral("yyyy-MM-dd")), time.toString(QStringLiteral("HH:mm:ss")))
                        .toStdString());
                ASSERT_TRUE(stored);
                ASSERT_EQ(stored->toMSecsSinceEpoch(), qt);
            }
        }
    }
}

TEST(NowScope, ReadsTheClockOncePerOperation) {
    test::VirtualTime time;
    time.install();
    const QDateTime start = time.now();
    EXPECT_EQ(operationNow(), start);
    {
        const NowScope operation;
        time.advance(std::chrono::seconds(5));
        const QDateTime first = operationNow();
        EXPECT_EQ(first, start.addSecs(5));
        time.advance(std::chrono::seconds(5));
        {
            const NowScope inner;
            EXPECT_EQ(operationNow(), first);  // the outer operation's reading
        }
        EXPECT_EQ(operationNow(), first);
    }
    EXPECT_EQ(operationNow(), start.addSecs(10));  // outside an operation: the clock itself
}

TEST(NowScope, AGivenReadingServesTheOperationAndInnerScopes) {
    test::VirtualTime time;
    time.install();
    const QDateTime given = time.now().addDays(-3);
    {
        const NowScope operation(given);
        time.advance(std::chrono::seconds(5));
        EXPECT_EQ(operationNow(), given);
        const NowScope inner;
        EXPECT_EQ(operationNow(), given);
    }
    {
        const NowScope outer;
        const QDateTime first = operationNow();
        const NowScope nested(given);  // not outermost: the outer reading holds
        EXPECT_EQ(operationNow(), first);
    }
    EXPECT_EQ(operationNow(), time.now());
}

}  // namespace
}  // namespace korvella::local_time_test
