// The desktop wake lock over a private session bus: a stand-in screen saver
// registered by the test records the Inhibit and UnInhibit calls it gets.
// Also a bus without a screen saver and no bus at all: the wish is kept and
// the lack is logged once.

#include "platform/device/desktop_wake_lock.h"

#include "core/blocking_wait.h"
#include "core/korvella_logger.h"
#include "support/private_session_bus.h"
#include "support/qt_printers.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

#include <gtest/gtest.h>

using korvella::DesktopWakeLock;
using korvella::test::PrivateSessionBus;

namespace {

// Answers Inhibit with increasing cookies and keeps which are still held.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;      // "Inhibit <app> <reason>", "UnInhibit <cookie>"
    QList<uint> held;

public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &reason) {
        calls << QStringLiteral("Inhibit %1 %2").arg(application, reason);
        held << ++last_;
        return last_;
    }
    void UnInhibit(uint cookie) {
        calls << QStringLiteral("UnInhibit %1").arg(cookie);
        held.removeOne(cookie);
    }

private:
    uint last_ = 40;
};

// A private bus with the stand-in screen saver on it (when `withScreenSaver`).
struct Desktop {
    explicit Desktop(bool withScreenSaver = true) {
        if (!bus.ready) return;
        if (withScreenSaver) {
            QDBusConnection service = bus.connect(QStringLiteral("screen_saver"));
            registered = service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")) &&
                         service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                                QDBusConnection::ExportAllSlots);
        }
        app = bus.connect(QStringLiteral("app"));
    }
    PrivateSessionBus bus;
    FakeScreenSaver screenSaver;
    bool registered = false;
    QDBusConnection app{QStringLiteral("none")};
};

struct LogCapture {
    LogCapture() {
        korvella::KorvellaLogger::setSink([this](const korvella::LogEntry &e) {
            if (e.message.contains(QStringLiteral("DesktopWakeLock"))) lines << e.message;
        });
    }
    ~LogCapture() { korvella::KorvellaLogger::setSink(nullptr); }
    QStringList lines;
};

}  // namespace

TEST(DesktopWakeLock, HoldsOffTheScreenSaverWhileEnabled) {
    Desktop desktop;
    if (!desktop.bus.ready) GTEST_SKIP() << desktop.bus.why;
    ASSERT_TRUE(desktop.registered);
    QCoreApplication::setApplicationName(QStringLiteral("Korvella"));
    DesktopWakeLock lock(desktop.app);
    EXPECT_FALSE(lock.isEnabled());

    korvella::blockingWait(lock.enable());
    EXPECT_TRUE(lock.isEnabled());
    EXPECT_TRUE(lock.isHeld());
    korvella::blockingWait(lock.enable());  // already held: no second inhibition
    EXPECT_EQ(desktop.screenSaver.calls, QStringList{QStringLiteral("Inhibit Korvella Keeping the screen on")});
    EXPECT_EQ(desktop.screenSaver.held, QList<uint>{41});

    korvella::blockingWait(lock.disable());
    EXPECT_FALSE(lock.isEnabled());
    EXPECT_FALSE(lock.isHeld());
    EXPECT_EQ(desktop.screenSaver.calls.value(1), QStringLiteral("UnInhibit 41"));
    EXPECT_TRUE(desktop.screenSaver.held.isEmpty());

    korvella::blockingWait(lock.toggle(true));
    EXPECT_EQ(desktop.screenSaver.held, QList<uint>{42}) << "enabled again with a new cookie";
}

TEST(DesktopWakeLock, QuickTogglesEndAsTheLastCallAsked) {
    Desktop desktop;
    if (!desktop.bus.ready) GTEST_SKIP() << desktop.bus.why;
    ASSERT_TRUE(desktop.registered);
    struct Case { const char *name; std::vector<bool> calls; bool held; };
    for (const Case &c : {Case{"on off", {true, false}, false}, Case{"on off on", {true, false, true}, true},
                          Case{"off on off on", {false, true, false, true}, true}}) {
        SCOPED_TRACE(c.name);
        desktop.screenSaver.calls.clear();
        desktop.screenSaver.held.clear();
        DesktopWakeLock lock(desktop.app);
        // All calls are made before any answer comes back from the bus.
        std::vector<QCoro::Task<void>> pending;
        for (bool on : c.calls) pending.push_back(lock.toggle(on));
        EXPECT_EQ(lock.isEnabled(), c.held) << "the wish is known at once";
        for (auto &task : pending) korvella::blockingWait(std::move(task));
        EXPECT_EQ(lock.isEnabled(), c.held);
        EXPECT_EQ(lock.isHeld(), c.held);
        EXPECT_EQ(desktop.screenSaver.held.size(), c.held ? 1 : 0) << desktop.screenSaver.calls.join(", ").toStdString();
    }
}

TEST(DesktopWakeLock, ReleasesTheScreenSaverWhenDestroyed) {
    Desktop desktop;
    if (!desktop.bus.ready) GTEST_SKIP() << desktop.bus.why;
    ASSERT_TRUE(desktop.registered);
    {
        DesktopWakeLock lock(desktop.app);
        korvella::blockingWait(lock.enable());
        ASSERT_EQ(desktop.screenSaver.held.size(), 1);
    }
    // The release is sent without waiting; let it arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.screenSaver.held.isEmpty(); }, 5000)) << desktop.screenSaver.calls.join(", ").toStdString();
}

TEST(DesktopWakeLock, WithoutAScreenSaverKeepsTheWishAndLogsOnce) {
    struct Case { const char *name; bool bus; };
    for (const Case &c : {Case{"bus without a screen saver", true}, Case{"no bus at all", false}}) {
        SCOPED_TRACE(c.name);
        Desktop desktop(/*withScreenSaver=*/false);
        if (c.bus && !desktop.bus.ready) GTEST_SKIP() << desktop.bus.why;
        const QDBusConnection bus =
            c.bus ? desktop.app
                  : QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/korvella-bus"),
                                                  QStringLiteral("absent"));
        ASSERT_EQ(bus.isConnected(), c.bus);
        LogCapture log;
        DesktopWakeLock lock(bus);
        korvella::blockingWait(lock.enable(), std::chrono::seconds(10));
        EXPECT_TRUE(lock.isEnabled());
        EXPECT_FALSE(lock.isHeld());
        korvella::blockingWait(lock.disable(), std::chrono::seconds(10));
        EXPECT_FALSE(lock.isEnabled());
        korvella::blockingWait(lock.enable(), std::chrono::seconds(10));
        EXPECT_TRUE(lock.isEnabled());
        EXPECT_EQ(log.lines.size(), 1) << log.lines.join("\n").toStdString();
        EXPECT_TRUE(log.lines.value(0).contains(QStringLiteral("cannot be kept on")));
        if (!c.bus) QDBusConnection::disconnectFromBus(QStringLiteral("absent"));
    }
}

#include "wake_lock_test.moc"
