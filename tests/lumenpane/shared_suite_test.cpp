#include "shared_suite.h"
#include "lumenpane/suite_fixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumenpane::test {
namespace {

const QString kId = QStringLiteral("6F1C2B3A-4D5E-4F60-8172-93A4B5C6D7E8");

// One stored value read through each of the four readers.
struct ReadCase {
    const char *name;
    const char *kind;  // nullptr: nothing stored
    QVariant stored;
    double number;
    qint64 integer;
    bool flag;
    std::optional<QString> text;
};
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

const ReadCase kReadCases[] = {
    {"Absent", nullptr, {}, 0, 0, false, std::nullopt},
    {"Integer", "integer", qint64(1765000000000), 1765000000000.0, 1765000000000, true, QStringLiteral("1765000000000")},
    {"IntegerZero", "integer", qint64(0), 0, 0, false, QStringLiteral("0")},
    {"Real", "real", 0.75, 0.75, 0, true, QStringLiteral("0.75")},
    {"NegativeRealTowardsZero", "real", -2.5, -2.5, -2, true, QStringLiteral("-2.5")},
    {"FlagTrue", "flag", qint64(1), 1, 1, true, std::nullopt},
    {"FlagFalse", "flag", qint64(0), 0, 0, false, std::nullopt},
    {"Text", "text", QStringLiteral("Squat"), 0, 0, false, QStringLiteral("Squat")},
    {"EmptyText", "text", QStringLiteral(""), 0, 0, false, QStringLiteral("")},
    {"NumericTextIsNoNumber", "text", QStringLiteral("12"), 0, 0, false, QStringLiteral("12")},
};

class SharedSuiteReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SharedSuiteReading, FollowsTheSuiteRules) {
    const ReadCase &c = GetParam();
    SuiteFixture fixture;
    const auto a = fixture.addActivity(kId);
    if (c.kind) fixture.set(a, QStringLiteral("value"), QLatin1String(c.kind), c.stored);

    SharedSuite suite(fixture.suitePath());
    suite.read([&](SharedSuite::Snapshot &s) {
        const QString key = a.key(QStringLiteral("value"));
        EXPECT_EQ(s.contains(key), c.kind != nullptr);
        EXPECT_DOUBLE_EQ(s.number(key), c.number);
        EXPECT_EQ(s.integer(key), c.integer);
        EXPECT_EQ(s.flag(key), c.flag);
        EXPECT_EQ(s.text(key), c.text);
    });
}
INSTANTIATE_TEST_SUITE_P(Table, SharedSuiteReading, ::testing::ValuesIn(kReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SharedSuite, RealThatIsNotANumberIsKeptAsNull) {
    SuiteFixture fixture;
    const auto a = fixture.addActivity(kId);
    fixture.set(a, QStringLiteral("p"), QStringLiteral("real"), QVariant(QMetaType::fromType<double>()));
    SharedSuite suite(fixture.suitePath());
    suite.read([&](SharedSuite::Snapshot &s) {
        EXPECT_TRUE(std::isnan(s.number(a.key(QStringLiteral("p")))));
        EXPECT_EQ(s.integer(a.key(QStringLiteral("p"))), 0);
        EXPECT_FALSE(s.text(a.key(QStringLiteral("p"))).has_value());
    });
}

TEST(SharedSuite, ListsActivitiesOldestFirstAndSkipsUnreadableAttributes) {
    SuiteFixture fixture;
    fixture.addActivity(QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002"), 20);
    fixture.addActivity(QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"), 30);
    fixture.exec(QStringLiteral("INSERT INTO activities VALUES ('X', '{\"name\":\"x\"}', '{}', 'bad', 0, 10, 10)"));

    SharedSuite suite(fixture.suitePath());
    QStringList warnings;
    const auto list = suite.read([&](SharedSuite::Snapshot &s) { return s.activities(&warnings); });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].canonicalId(), QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002"));
    EXPECT_EQ(list[1].canonicalId(), QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QLatin1String("X")));
}

// A file that cannot serve as the suite gives one line saying why.
struct BadSuiteCase {
    const char *name;
    const char *fileContent;  // nullptr: no file at all
    const char *expected;
};
void PrintTo(const BadSuiteCase &c, std::ostream *os) { *os << c.name; }

const BadSuiteCase kBadSuites[] = {
    {"Missing", nullptr, "no shared suite at"},
    {"Garbage", "this is not a database, only some text that is long enough to fill a header page", "is damaged"},
    {"Empty", "", "is not a Live Activity suite"},
};

class SharedSuiteFailure : public ::testing::TestWithParam<BadSuiteCase> {};

TEST_P(SharedSuiteFailure, ThrowsOneClearLine) {
    const BadSuiteCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared_suite.sqlite"));
    if (c.fileContent) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(c.fileContent).repeated(64));
    }
    SharedSuite suite(path);
    try {
        suite.read([](SharedSuite::Snapshot &s) { return s.activities(); });
        FAIL() << "read an unusable suite";
    } catch (const SuiteError &e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(QLatin1String(c.expected))) << e.what();
        EXPECT_TRUE(text.contains(path)) << e.what();
        EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, SharedSuiteFailure, ::testing::ValuesIn(kBadSuites),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SharedSuite, LockedSuiteIsReportedNotWaitedOnForever) {
    SuiteFixture fixture;
    fixture.addActivity(kId);
    fixture.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    SharedSuite suite(fixture.suitePath());
    EXPECT_THROW(
        {
            try {
                suite.read([](SharedSuite::Snapshot &s) { return s.activities(); });
            } catch (const SuiteError &e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("locked"))) << e.what();
                throw;
            }
        },
        SuiteError);
    fixture.exec(QStringLiteral("ROLLBACK"));
    // Once the lock is gone the same suite object reads again.
    EXPECT_EQ(suite.read([](SharedSuite::Snapshot &s) { return s.activities(); }).size(), 1u);
}

TEST(SharedSuite, ReaderSeesAWriteWholeOrNotAtAll) {
    SuiteFixture fixture;
    const auto a = fixture.addActivity(kId);
    fixture.setText(a, QStringLiteral("current_exercise"), QStringLiteral("Squat"));
    fixture.setText(a, QStringLiteral("current_set"), QStringLiteral("100 kg x 5"));
    SharedSuite suite(fixture.suitePath());
    auto pair = [&] {
        return suite.read([&](SharedSuite::Snapshot &s) {
            return std::make_pair(*s.text(a.key(QStringLiteral("current_exercise"))),
                                  *s.text(a.key(QStringLiteral("current_set"))));
        });
    };

    // A write in progress is not seen half done.
    fixture.exec(QStringLiteral("BEGIN IMMEDIATE"));
    fixture.setText(a, QStringLiteral("current_exercise"), QStringLiteral("Deadlift"));
    EXPECT_EQ(pair(), std::make_pair(QStringLiteral("Squat"), QStringLiteral("100 kg x 5")));
    fixture.setText(a, QStringLiteral("current_set"), QStringLiteral("140 kg x 3"));
    fixture.exec(QStringLiteral("COMMIT"));
    EXPECT_EQ(pair(), std::make_pair(QStringLiteral("Deadlift"), QStringLiteral("140 kg x 3")));

    // While a draw reads, a writer cannot commit between two of its values.
    suite.read([&](SharedSuite::Snapshot &s) {
        EXPECT_EQ(*s.text(a.key(QStringLiteral("current_exercise"))), QStringLiteral("Deadlift"));
        QSqlDatabase writer = QSqlDatabase::database(fixture.connection());
        QSqlQuery q(writer);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA busy_timeout = 50")));
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE suite_values SET value = 'Row' WHERE key LIKE '%current_exercise'")));
        EXPECT_FALSE(q.exec(QStringLiteral("COMMIT")));
        EXPECT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
        EXPECT_EQ(*s.text(a.key(QStringLiteral("current_set"))), QStringLiteral("140 kg x 3"));
    });
}

}  // namespace
}  // namespace lumenpane::test
