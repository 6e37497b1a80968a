#include "platform/apple/app_group_suite.h"

#include "support/qt_printers.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <sys/stat.h>

namespace korvella::app_group_suite_test {
namespace {

int modeOf(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return int(info.st_mode & 0777);
}

TEST(AppGroupSuite, CreatesAPrivateFolderAndFile) {
    QTemporaryDir groups;
    const QString folder = QDir(groups.path()).filePath(QStringLiteral("group.test"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);  // left open by someone

    auto suite = AppGroupSuite::open(QStringLiteral("group.test"), groups.path());
    EXPECT_EQ(suite->path(), QDir(folder).filePath(QStringLiteral("shared_suite.sqlite")));
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(suite->path()), 0600);
    suite->write([](AppGroupSuite::Transaction &t) { t.set(QStringLiteral("k"), SuiteValue(std::int64_t(1))); });
    EXPECT_EQ(modeOf(suite->path()), 0600);
}

TEST(AppGroupSuite, GroupIdentifierCannotLeadOutOfTheGroupsFolder) {
    QTemporaryDir groups;
    for (const QString &id : {QStringLiteral(""), QStringLiteral(".."), QStringLiteral("../escape"),
                              QStringLiteral("a/b"), QStringLiteral(".hidden"), QStringLiteral("with space")}) {
        EXPECT_THROW(AppGroupSuite::open(id, groups.path()), AppGroupSuiteError) << id.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(groups.path()).filePath(QStringLiteral("../escape"))));
    EXPECT_TRUE(isValidAppGroupIdentifier(QStringLiteral("group.app.korvella-dev_2")));
}

TEST(AppGroupSuite, KeepsEachKindAndReadsWithTheSuiteRules) {
    QTemporaryDir groups;
    auto suite = AppGroupSuite::open(QStringLiteral("g"), groups.path());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    suite->write([&](AppGroupSuite::Transaction &t) {
        t.set(QStringLiteral("int"), SuiteValue(std::numeric_limits<std::int64_t>::max()));
        t.set(QStringLiteral("real"), SuiteValue(0.25));
        t.set(QStringLiteral("nan"), SuiteValue(nan));
        t.set(QStringLiteral("flag"), SuiteValue(true));
        t.set(QStringLiteral("empty"), SuiteValue(QString()));
        t.set(QStringLiteral("text"), SuiteValue(QStringLiteral("Bench Press \u2192")));
    });
    EXPECT_EQ(suite->value(QStringLiteral("int")), SuiteValue(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(suite->value(QStringLiteral("real")), SuiteValue(0.25));
    EXPECT_TRUE(std::isnan(std::get<double>(*suite->value(QStringLiteral("nan")))));
    EXPECT_EQ(suite->value(QStringLiteral("flag")), SuiteValue(true));
    EXPECT_EQ(suite->value(QStringLiteral("empty")), SuiteValue(QStringLiteral("")));
    EXPECT_EQ(suite->text(QStringLiteral("text")), QStringLiteral("Bench Press \u2192"));
    // Absent: number 0, flag false, text none.
    EXPECT_EQ(suite->number(QStringLiteral("absent")), 0);
    EXPECT_EQ(suite->integer(QStringLiteral("absent")), 0);
    EXPECT_FALSE(suite->flag(QStringLiteral("absent")));
    EXPECT_EQ(suite->text(QStringLiteral("absent")), std::nullopt);
    // Across kinds.
    EXPECT_EQ(suite->number(QStringLiteral("real")), 0.25);
    EXPECT_EQ(suite->integer(QStringLiteral("real")), 0);
    EXPECT_EQ(suite->text(QStringLiteral("real")), QStringLiteral("0.25"));
    EXPECT_EQ(suite->number(QStringLiteral("text")), 0);
    EXPECT_EQ(suite->text(QStringLiteral("flag")), std::nullopt);
}

TEST(AppGroupSuite, AFailedWriteLeavesNothingBehind) {
    QTemporaryDir groups;
    auto suite = AppGroupSuite::open(QStringLiteral("g"), groups.path());
    suite->write([](AppGroupSuite::Transaction &t) { t.set(QStringLiteral("a"), SuiteValue(std::int64_t(1))); });
    EXPECT_THROW(suite->write([](AppGroupSuite::Transaction &t) {
        t.set(QStringLiteral("a"), SuiteValue(std::int64_t(2)));
        t.set(QStringLiteral("b"), SuiteValue(std::int64_t(2)));
        throw std::runtime_error("half way");
    }),
                 std::runtime_error);
    EXPECT_EQ(suite->integer(QStringLiteral("a")), 1);
    EXPECT_EQ(suite->value(QStringLiteral("b")), std::nullopt);
}

TEST(AppGroupSuite, AnotherReaderNeverSeesHalfAWrite) {
    QTemporaryDir groups;
    auto suite = AppGroupSuite::open(QStringLiteral("g"), groups.path());
    suite->write([](AppGroupSuite::Transaction &t) {
        t.set(QStringLiteral("x_current_exercise"), SuiteValue(QStringLiteral("Squat")));
        t.set(QStringLiteral("x_current_set"), SuiteValue(QStringLiteral("100 kg x 5")));
    });
    QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-reader"));
    reader.setDatabaseName(suite->path());
    reader.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    ASSERT_TRUE(reader.open());
    auto read = [&] {
        QSqlQuery q(reader);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT group_concat(value, '|') FROM "
                                          "(SELECT value FROM suite_values ORDER BY key)")));
        return q.next() ? q.value(0).toString() : QString();
    };
    suite->write([&](AppGroupSuite::Transaction &t) {
        t.set(QStringLiteral("x_current_exercise"), SuiteValue(QStringLiteral("Deadlift")));
        EXPECT_EQ(read(), QStringLiteral("Squat|100 kg x 5"));
        t.set(QStringLiteral("x_current_set"), SuiteValue(QStringLiteral("140 kg x 3")));
        EXPECT_EQ(read(), QStringLiteral("Squat|100 kg x 5"));
    });
    EXPECT_EQ(read(), QStringLiteral("Deadlift|140 kg x 3"));
    // The file keeps its rollback journal: a read-only reader could not
    // open a write-ahead log.
    QSqlQuery mode(reader);
    ASSERT_TRUE(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
    EXPECT_EQ(mode.value(0).toString(), QStringLiteral("delete"));
    EXPECT_FALSE(QFileInfo::exists(suite->path() + QStringLiteral("-wal")));
    mode = QSqlQuery();
    reader.close();
    reader = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other-reader"));
}

}  // namespace
}  // namespace korvella::app_group_suite_test
