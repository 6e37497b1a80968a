#include "app/app_config.h"
#include "app/korvella_app.h"
#include "app/shared_prefs.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korvella;

namespace {
class KorvellaAppTest : public ::testing::Test {
protected:
    void TearDown() override {
        SharedPrefs::resetForTests();
        AppConfig::instance().reset();
    }
    QTemporaryDir dir;
};
}  // namespace

TEST_F(KorvellaAppTest, RootWindowHasTheAlertLayerOnTop) {
    KorvellaApp app({dir.filePath(QStringLiteral("data")), {}});
    QQuickWindow *window = app.showRootWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 390);
    EXPECT_EQ(window->height(), 844);
    auto *alert = window->findChild<QQuickItem *>(QStringLiteral("alertLayer"));
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(sharedPrefs().isOpen());
    EXPECT_TRUE(AppConfig::instance().isVersionGreaterOrEqual());  // the desktop stands in for a recent phone
}

TEST_F(KorvellaAppTest, MalformedConfigStopsStartUpNamingTheFile) {
    const QString path = dir.filePath(QStringLiteral("cloud.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"keys\": [");
    f.close();
    try {
        KorvellaApp app({dir.filePath(QStringLiteral("data")), path});
        ADD_FAILURE() << "start-up went on";
    } catch (const StartupError &e) {
        EXPECT_NE(std::string(e.what()).find(path.toStdString()), std::string::npos) << e.what();
    }
}

TEST_F(KorvellaAppTest, AnUnreadableDatabaseFileStopsStartUpNamingTheFile) {
    const QString dataDir = dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(dataDir));
    const QString path = QDir(dataDir).filePath(QStringLiteral("local_documents.sqlite"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));  // not a database
    f.close();
    try {
        KorvellaApp app({dataDir, {}});
        ADD_FAILURE() << "start-up went on";
    } catch (const StartupError &e) {
        EXPECT_NE(std::string(e.what()).find(path.toStdString()), std::string::npos) << e.what();
    }
}
