#include "platform/apple/local_notifications.h"

#include "core/korvella_logger.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace korvella::local_notifications_test {
namespace {

using test::awaitTask;
using namespace std::chrono_literals;

// Berlin leaves winter time on 2024-03-31 at 02:00 (clocks go to 03:00).
const QTimeZone kBerlin("Europe/Berlin");

QDateTime berlin(int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2024, month, day), QTime(hour, minute), kBerlin);
}

LocalNotification notification(int id, QDateTime moment, NotificationRepeat repeat = NotificationRepeat::none,
                               std::optional<QString> payload = std::nullopt) {
    LocalNotification n;
    n.id = id;
    n.title = QStringLiteral("Title %1").arg(id);
    n.body = QStringLiteral("Body %1").arg(id);
    n.moment = std::move(moment);
    n.repeat = repeat;
    n.payload = std::move(payload);
    n.channel = {QStringLiteral("daily_briefing"), QStringLiteral("Daily Briefing"),
                 QStringLiteral("Daily briefing notification"), NotificationImportance::high};
    n.presentation.sound = true;
    n.presentation.soundFile = QStringLiteral("ding.mp3");
    return n;
}

class LocalNotificationsTest : public ::testing::Test {
protected:
    LocalNotificationsTest() : time(berlin(3, 30, 7)) {}

    std::unique_ptr<DesktopLocalNotifications> open(QByteArray zoneName = "Europe/Berlin") {
        DesktopLocalNotifications::Options o;
        o.databaseFile = dir.filePath(QStringLiteral("notifications.sqlite"));
        o.bus = bus;
        o.deviceZoneName = [zoneName] { return zoneName; };
        o.askUser = [this](NotificationPermissionRequest) -> QCoro::Task<bool> {
            ++asked;
            co_return answer;
        };
        o.clock = &time;
        o.scheduler = &time;
        return std::make_unique<DesktopLocalNotifications>(std::move(o));
    }

    std::vector<LocalNotification> pending(DesktopLocalNotifications &layer) {
        return awaitTask(layer.pendingNotifications());
    }

    QTemporaryDir dir;
    test::VirtualTime time;
    std::shared_ptr<LoggingNotificationBus> bus = std::make_shared<LoggingNotificationBus>();
    int asked = 0;
    bool answer = true;
};

TEST_F(LocalNotificationsTest, TheScheduleSurvivesARestartOfTheLayer) {
    auto layer = open();
    awaitTask(layer->schedule(notification(999600, berlin(3, 30, 8), NotificationRepeat::daily,
                                           QStringLiteral("{\"daily_briefing\":true}"))));
    LocalNotification plain = notification(808, berlin(3, 30, 7, 30));
    plain.presentation = {};
    plain.channel = {};
    awaitTask(layer->schedule(plain));
    const auto before = pending(*layer);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0].id, 808) << "soonest first";
    layer.reset();

    layer = open();
    EXPECT_FALSE(layer->isVolatile());
    const auto after = pending(*layer);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after, before) << "every field, the absent payload and presentation flags included";
    EXPECT_EQ(after[1].moment, berlin(3, 30, 8));
}

TEST_F(LocalNotificationsTest, AOneShotMissedWhileClosedIsDroppedAndARepeatWaitsForItsNextTime) {
    auto layer = open();
    awaitTask(layer->schedule(notification(808, berlin(3, 30, 7, 30))));
    awaitTask(layer->schedule(notification(999440, berlin(3, 30, 7, 45), NotificationRepeat::daily)));
    awaitTask(layer->schedule(notification(999420, berlin(3, 30, 9))));
    layer.reset();

    time.setNow(berlin(3, 30, 8));  // the app was closed past the first two
    layer = open();
    const auto left = pending(*layer);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].id, 999420) << "still ahead: kept as it was";
    EXPECT_EQ(left[1].id, 999440);
    EXPECT_EQ(left[1].moment, berlin(3, 31, 7, 45)) << "next day, same wall-clock time, after the DST change";
    EXPECT_TRUE(bus->shown().empty()) << "missed notifications are not shown late";

    // And the drop is kept: a further restart does not bring it back.
    layer = open();
    EXPECT_EQ(pending(*layer).size(), 2u);
}

TEST_F(LocalNotificationsTest, RepeatsKeepTheirWallClockTimeAcrossTheDstChange) {
    auto layer = open();
    awaitTask(layer->schedule(notification(999600, berlin(3, 30, 8), NotificationRepeat::daily)));
    awaitTask(layer->schedule(notification(999460, berlin(3, 31, 9), NotificationRepeat::weekly)));

    time.advance(1h);  // 08:00 on the 30th: the daily one is shown
    ASSERT_EQ(bus->shown().size(), 1u);
    auto next = pending(*layer);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0].moment, berlin(3, 31, 8));
    EXPECT_EQ(next[0].moment.time(), QTime(8, 0));
    // Only 23 hours pass between the two 08:00s.
    EXPECT_EQ(berlin(3, 30, 8).secsTo(next[0].moment), 23 * 3600);

    time.advance(24h);  // 09:00 on the 31st, an hour later by the clock on the wall
    ASSERT_EQ(bus->shown().size(), 2u);
    next = pending(*layer);
    EXPECT_EQ(next[0].moment, berlin(4, 1, 8));
    EXPECT_EQ(next[1].id, 999460);
    EXPECT_EQ(next[1].moment, berlin(4, 7, 9)) << "a week later at 09:00";

    EXPECT_EQ(nextOccurrence(berlin(4, 7, 2, 30), NotificationRepeat::weekly), berlin(4, 14, 2, 30));
}

TEST_F(LocalNotificationsTest, DeliveryByTimerAndActivationGiveTheResponse) {
    auto layer = open();
    std::vector<NotificationResponse> responses;
    ASSERT_TRUE(awaitTask(layer->initialize({}, [&](const NotificationResponse &r) { responses.push_back(r); }, {})));
    awaitTask(layer->schedule(notification(999460, berlin(3, 30, 7, 10), NotificationRepeat::none,
                                           QStringLiteral("{\"weekly_report_reminder\":true}"))));
    time.advance(9min);
    EXPECT_TRUE(bus->shown().empty());
    time.advance(1min);
    ASSERT_EQ(bus->shown().size(), 1u);
    EXPECT_EQ(bus->shown()[0].title, QStringLiteral("Title 999460"));
    EXPECT_TRUE(pending(*layer).empty()) << "a one-shot is gone once shown";

    bus->activate(999460, QStringLiteral("open"));
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0], (NotificationResponse{999460, QStringLiteral("open"), std::nullopt,
                                                   QStringLiteral("{\"weekly_report_reminder\":true}")}));
    EXPECT_TRUE(bus->shown().empty()) << "activated notifications leave the bus";
    bus->activate(999460);  // already handled
    EXPECT_EQ(responses.size(), 1u);
}

TEST_F(LocalNotificationsTest, ReplacingAndCancelling) {
    auto layer = open();
    awaitTask(layer->schedule(notification(212, berlin(3, 30, 7, 5))));
    LocalNotification replaced = notification(212, berlin(3, 30, 7, 20));
    replaced.title = QStringLiteral("replaced");
    awaitTask(layer->schedule(replaced));
    awaitTask(layer->schedule(notification(213, berlin(3, 30, 7, 10))));
    awaitTask(layer->schedule(notification(214, berlin(3, 30, 7, 15))));
    awaitTask(layer->cancel(213));
    awaitTask(layer->cancel(4242));  // nothing pending: no error

    time.advance(30min);
    ASSERT_EQ(bus->shown().size(), 2u);
    EXPECT_EQ(bus->shown()[0].id, 214);
    EXPECT_EQ(bus->shown()[1].title, QStringLiteral("replaced"));

    awaitTask(layer->schedule(notification(1, berlin(3, 30, 9))));
    awaitTask(layer->cancelAll());
    EXPECT_TRUE(pending(*layer).empty());
    EXPECT_TRUE(bus->shown().empty());
    time.advance(3h);
    EXPECT_TRUE(bus->shown().empty());
    layer = open();
    EXPECT_TRUE(pending(*layer).empty());
}

TEST_F(LocalNotificationsTest, ThePermissionIsAskedOnceAndKept) {
    answer = false;
    auto layer = open();
    EXPECT_EQ(awaitTask(layer->notificationsEnabled()), std::nullopt) << "never asked: no answer";
    EXPECT_EQ(awaitTask(layer->requestPermissions({})), std::optional<bool>(false));
    answer = true;
    EXPECT_EQ(awaitTask(layer->requestPermissions({})), std::optional<bool>(false));
    layer = open();
    EXPECT_EQ(awaitTask(layer->notificationsEnabled()), std::optional<bool>(false));
    awaitTask(layer->initialize({.requestOnInitialize = NotificationPermissionRequest{}}, {}, {}));
    EXPECT_EQ(asked, 1);
}

TEST_F(LocalNotificationsTest, LaunchDetailsAndBackgroundResponses) {
    auto layer = open();
    EXPECT_FALSE(awaitTask(layer->launchDetails()).didLaunchApp);
    layer->setLaunchResponse({5, std::nullopt, std::nullopt, QStringLiteral("x")});
    const auto details = awaitTask(layer->launchDetails());
    EXPECT_TRUE(details.didLaunchApp);
    EXPECT_EQ(details.response->id, 5);

    std::optional<NotificationResponse> background;
    awaitTask(layer->initialize({}, {}, [&](const NotificationResponse &r) { background = r; }));
    layer->deliverBackgroundResponse({6, std::nullopt, std::nullopt, std::nullopt});
    ASSERT_TRUE(background);
    EXPECT_EQ(background->id, 6);
}

TEST_F(LocalNotificationsTest, AnUnreadableScheduleGivesAnEmptyOneAndALogLine) {
    {
        QFile f(dir.filePath(QStringLiteral("notifications.sqlite")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    std::vector<LogEntry> logged;
    KorvellaLogger::setSink([&](const LogEntry &e) { logged.push_back(e); });
    auto layer = open();
    KorvellaLogger::setSink(nullptr);
    EXPECT_TRUE(layer->isVolatile());
    EXPECT_TRUE(pending(*layer).empty());
    ASSERT_FALSE(logged.empty());
    EXPECT_TRUE(logged.back().message.contains(QStringLiteral("cannot be read")));

    // It still works for this run.
    awaitTask(layer->schedule(notification(808, berlin(3, 30, 7, 1))));
    time.advance(1min);
    EXPECT_EQ(bus->shown().size(), 1u);
}

TEST_F(LocalNotificationsTest, AnUnknownZoneFallsBackToTheSystemZone) {
    std::vector<LogEntry> logged;
    KorvellaLogger::setSink([&](const LogEntry &e) { logged.push_back(e); });
    auto layer = open("Mars/Olympus_Mons");
    EXPECT_EQ(layer->deviceZone(), QTimeZone::systemTimeZone());
    KorvellaLogger::setSink(nullptr);
    ASSERT_FALSE(logged.empty());
    EXPECT_TRUE(logged.back().message.contains(QStringLiteral("Mars/Olympus_Mons")));
}

}  // namespace
}  // namespace korvella::local_notifications_test
