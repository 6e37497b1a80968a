#include "shell/app_config.h"
#include "shell/startup/korvella_app.h"
#include "platform/device/shared_prefs.h"

#include "services/database/local_document_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace korvella_app_test {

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

// --- Start-up on a damaged data folder ---

namespace {

// Ends the test program if start-up hangs, so that a hang fails at once
// rather than at the test's time-out.
class HangWatchdog {
public:
    explicit HangWatchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fputs("start-up hung on a damaged data folder\n", stderr);
                  std::_Exit(1);
              }
          }) {}
    ~HangWatchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

struct DamageCase {
    const char *name;
    // Damages the data folder; gives the path the error must name.
    std::function<QString(const QString &dataDir)> damage;
    // For damage made of permission bits: whether they bind this process
    // (they do not bind root).
    std::function<bool(const QString &path)> binds;
};
void PrintTo(const DamageCase &c, std::ostream *os) { *os << c.name; }

QString inData(const QString &dataDir, const char *name) { return QDir(dataDir).filePath(QString::fromLatin1(name)); }

QString writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;

const DamageCase kDamageCases[] = {
    {"PrefsWithAnUnclosedSection",
     [](const QString &d) { return writeFile(inData(d, "preferences.ini"), "[General\nflag=b:true\n"); }, nullptr},
    {"PrefsIsAFolder",
     [](const QString &d) {
         QDir().mkpath(inData(d, "preferences.ini"));
         return inData(d, "preferences.ini");
     },
     nullptr},
    {"PrefsCannotBeRead",
     [](const QString &d) {
         const QString path = writeFile(inData(d, "preferences.ini"), "[General]\nflag=b:true\n");
         QFile::setPermissions(path, QFileDevice::Permissions());
         return path;
     },
     [](const QString &path) { return !QFile(path).open(QIODevice::ReadOnly); }},
    {"DatabaseIsReadOnly",
     [](const QString &d) {
         const QString path = inData(d, "local_documents.sqlite");
         { LocalDocumentStore store(path); }
         QFile::setPermissions(path, QFileDevice::ReadOwner);
         return path;
     },
     [](const QString &path) { return !QFile(path).open(QIODevice::ReadWrite); }},
    {"DataFolderIsReadOnly",
     [](const QString &d) {
         QFile::setPermissions(d, readOnly);
         return d;
     },
     [](const QString &path) { return !QFile(QDir(path).filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly); }},
};

class DamagedDataFolder : public KorvellaAppTest, public ::testing::WithParamInterface<DamageCase> {};

}  // namespace

TEST_P(DamagedDataFolder, StopsStartUpWithOneLineNamingTheFile) {
    const DamageCase &c = GetParam();
    const QString dataDir = dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(dataDir));
    const QString named = c.damage(dataDir);
    if (c.binds && !c.binds(named)) {
        QFile::setPermissions(dataDir, readOnly | QFileDevice::WriteOwner);
        GTEST_SKIP() << "permission bits do not bind this process (running as root)";
    }
    QElapsedTimer timer;
    timer.start();
    {
        HangWatchdog watchdog(std::chrono::seconds(10));
        try {
            KorvellaApp app({dataDir, {}});
            ADD_FAILURE() << "start-up went on";
        } catch (const StartupError &e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(named.toStdString()), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
    EXPECT_LT(timer.elapsed(), 1000);
    QFile::setPermissions(dataDir, readOnly | QFileDevice::WriteOwner);
}
INSTANTIATE_TEST_SUITE_P(Table, DamagedDataFolder, ::testing::ValuesIn(kDamageCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace korvella_app_test
