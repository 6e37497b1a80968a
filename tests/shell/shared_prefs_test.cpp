#include "core/blocking_wait.h"
#include "platform/device/shared_prefs.h"

#include "support/qt_printers.h"

#include <QCoreApplication>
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

}  // namespace shared_prefs_test
