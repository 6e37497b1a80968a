#include "core/blocking_wait.h"
#include "core/korvella_logger.h"
#include "platform/device/shared_prefs.h"

#include "support/event_loop.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace shared_prefs_test {

using namespace korvella;

namespace {
class SharedPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedPrefs::resetForTests();
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
    }
    void TearDown() override { SharedPrefs::resetForTests(); }
    static void open(SharedPrefs &p) { blockingWait(p.init()); }
    QString file() const { return dir.filePath(QStringLiteral("prefs.ini")); }
    // The value of `key` as a new start reads the file now.
    QVariant onDisk(const QString &key) const { return QSettings(file(), QSettings::IniFormat).value(key); }
    QTemporaryDir dir;
};
}  // namespace

TEST_F(SharedPrefsTest, ClosedStoreReadsNoneAndIgnoresWrites) {
    SharedPrefs prefs;
    prefs.setBool(QStringLiteral("flag"), true);
    prefs.setInt(QStringLiteral("n"), 3);
    prefs.setString(QStringLiteral("s"), QStringLiteral("x"));
    EXPECT_FALSE(prefs.getBool(QStringLiteral("flag")).has_value());
    open(prefs);
    EXPECT_FALSE(prefs.getBool(QStringLiteral("flag")).has_value());
    EXPECT_FALSE(prefs.getInt(QStringLiteral("n")).has_value());
    EXPECT_FALSE(prefs.getString(QStringLiteral("s")).has_value());
}

TEST_F(SharedPrefsTest, ObjectsShareTheStoreAndKindsAreKept) {
    SharedPrefs a, b;
    open(a);
    open(b);  // already open: nothing happens
    a.setString(QStringLiteral("early_fcm_token"), QStringLiteral("tok"));
    a.setInt(QStringLiteral("GlobalRestTime"), 90);
    a.setBool(QStringLiteral("daily_briefing_enabled"), false);
    EXPECT_EQ(b.getString(QStringLiteral("early_fcm_token")), QStringLiteral("tok"));
    EXPECT_EQ(b.getInt(QStringLiteral("GlobalRestTime")), 90);
    EXPECT_EQ(b.getBool(QStringLiteral("daily_briefing_enabled")), false);
    EXPECT_FALSE(b.getString(QStringLiteral("GlobalRestTime")).has_value());  // an integer is not a text
    b.remove(QStringLiteral("absent"));
    b.remove(QStringLiteral("early_fcm_token"));
    EXPECT_FALSE(a.getString(QStringLiteral("early_fcm_token")).has_value());
}

TEST_F(SharedPrefsTest, ValuesSurviveReopening) {
    {
        SharedPrefs p;
        open(p);
        p.setString(QStringLiteral("last_daily_briefing_date"), QStringLiteral("2024-05-03"));
        p.setInt(QStringLiteral("count"), -7);
        QCoreApplication::processEvents();  // the background write
    }
    SharedPrefs::resetForTests();
    SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
    SharedPrefs p;
    open(p);
    EXPECT_EQ(p.getString(QStringLiteral("last_daily_briefing_date")), QStringLiteral("2024-05-03"));
    EXPECT_EQ(p.getInt(QStringLiteral("count")), -7);
}

TEST_F(SharedPrefsTest, ABurstOfWritesGoesToDiskAsOneSnapshotOfTheLastValues) {
    SharedPrefs prefs;
    open(prefs);
    prefs.setString(QStringLiteral("gone"), QStringLiteral("soon"));
    SharedPrefs::flush();
    ASSERT_EQ(onDisk(QStringLiteral("gone")).toString(), QStringLiteral("s:soon"));

    const quint64 before = SharedPrefs::fileWrites();
    // One answer's worth of writes in one turn of the event loop: the draft
    // rewritten again and again, a flag, a removal.
    for (int i = 0; i < 50; ++i) prefs.setString(QStringLiteral("draft"), QStringLiteral("answer %1").arg(i));
    prefs.setBool(QStringLiteral("seen"), true);
    prefs.remove(QStringLiteral("gone"));
    EXPECT_EQ(prefs.getString(QStringLiteral("draft")), QStringLiteral("answer 49"));  // from memory at once
    EXPECT_FALSE(prefs.getString(QStringLiteral("gone")).has_value());

    // Written by the writer thread once the event loop turns.
    EXPECT_TRUE(test::settleEventLoop([&] { return SharedPrefs::fileWrites() > before; }));
    test::drainEventLoop();
    SharedPrefs::flush();
    EXPECT_EQ(SharedPrefs::fileWrites() - before, 1u);
    EXPECT_EQ(onDisk(QStringLiteral("draft")).toString(), QStringLiteral("s:answer 49"));
    EXPECT_EQ(onDisk(QStringLiteral("seen")).toString(), QStringLiteral("b:true"));
    EXPECT_FALSE(onDisk(QStringLiteral("gone")).isValid());

    // Nothing changed, nothing written.
    prefs.remove(QStringLiteral("absent"));
    test::drainEventLoop();
    SharedPrefs::flush();
    EXPECT_EQ(SharedPrefs::fileWrites() - before, 1u);
}

TEST_F(SharedPrefsTest, AQuitRightAfterAWriteKeepsIt) {
    SharedPrefs prefs;
    open(prefs);
    prefs.setInt(QStringLiteral("GlobalRestTime"), 120);
    // The application's end, before the event loop turns again.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(onDisk(QStringLiteral("GlobalRestTime")).toString(), QStringLiteral("i:120"));
}

TEST_F(SharedPrefsTest, AFailedWriteIsLoggedAndTheValuesGoWithTheNextOne) {
    SharedPrefs prefs;
    open(prefs);
    QStringList warnings;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        if (e.level == EKorvellaLoggerLevels::warning) warnings << e.message;
    });
    // A folder where the file should be: nothing can be written over it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("prefs.ini/blocked")));
    prefs.setString(QStringLiteral("early_fcm_token"), QStringLiteral("tok"));
    SharedPrefs::flush();
    test::settleEventLoop([&] { return !warnings.isEmpty(); });
    KorvellaLogger::setSink(nullptr);
    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.first().contains(file())) << warnings.first().toStdString();
    EXPECT_EQ(prefs.getString(QStringLiteral("early_fcm_token")), QStringLiteral("tok"));

    ASSERT_TRUE(QDir(file()).removeRecursively());
    prefs.setBool(QStringLiteral("daily_briefing_enabled"), true);
    SharedPrefs::flush();
    EXPECT_EQ(onDisk(QStringLiteral("early_fcm_token")).toString(), QStringLiteral("s:tok"));
    EXPECT_EQ(onDisk(QStringLiteral("daily_briefing_enabled")).toString(), QStringLiteral("b:true"));
}

}  // namespace shared_prefs_test
