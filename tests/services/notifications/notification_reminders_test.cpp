// The reminders the notification service schedules, on virtual time in
// Berlin around the start of summer time (Sunday 2024-03-31).

#include "services/notifications/notification_fixture.h"
#include "services/notifications/reminder_schedule.h"

namespace korvella::test::notification_reminders_test {
namespace {

using namespace std::chrono_literals;
namespace ids = notification_ids;

const QString kTitle = QStringLiteral("Ana, get ready for your workout scheduled in 15 mins!");

struct ReminderCase {
    const char *name;
    int id;
    QDateTime moment;  // the first one
};

class PlanDayReminders : public NotificationServiceTest {};

TEST_F(PlanDayReminders, FixedPlanGetsOneWeeklyReminderPerWorkoutWithATime) {
    makeService();
    plans.setPlan(fixedPlan({
        {0, {QStringLiteral("18:00")}},                                  // Sunday
        {1, {QStringLiteral("07:00"), QStringLiteral("18:30")}},         // two on Monday
        {2, {QStringLiteral("off:09:00"), QStringLiteral("-")}},         // reminder off; no time
        {4, {QStringLiteral("00:10")}},                                  // Thursday just after midnight
    }));
    settle();

    const ReminderCase expected[] = {
        // Sunday 17:45 in summer time: the wall-clock time survives the change.
        {"Sunday1800", *fixedPlanReminderId(0, 0), berlin(3, 31, 17, 45)},
        {"Monday0700", *fixedPlanReminderId(1, 0), berlin(4, 1, 6, 45)},
        {"Monday1830", *fixedPlanReminderId(1, 1), berlin(4, 1, 18, 15)},
        // 00:10 on Thursday: reminded on Wednesday evening, today.
        {"Thursday0010", *fixedPlanReminderId(4, 0), berlin(3, 27, 23, 55)},
    };
    std::vector<int> planDayIds;
    for (int id : pendingIds())
        if (isPlanDayReminderId(id)) planDayIds.push_back(id);
    EXPECT_EQ(planDayIds, (std::vector<int>{10000, 10100, 10101, 10400}));
    for (const ReminderCase &c : expected) {
        SCOPED_TRACE(c.name);
        const auto n = pendingWithId(c.id);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->moment, c.moment);
        EXPECT_EQ(n->moment.time(), c.moment.time());
        EXPECT_EQ(n->repeat, NotificationRepeat::weekly);
        EXPECT_EQ(n->title, kTitle);
        EXPECT_EQ(n->channel.id, QStringLiteral("scheduled"));
        EXPECT_FALSE(n->payload);
    }
    // The Sunday reminder comes every Sunday at 17:45.
    time.advance(std::chrono::milliseconds(berlin(3, 31, 17, 46).toMSecsSinceEpoch() - time.nowMs()));
    EXPECT_EQ(pendingWithId(10000)->moment, berlin(4, 7, 17, 45));
}

TEST_F(PlanDayReminders, DynamicPlanRemindsEveryWorkoutDayAtTheStoredTimeOr0645) {
    makeService();
    plans.setPlan(dynamicPlan({"monday", "friday", "sunday"}, {{"friday", "2024-03-01 18:00:00 "}}));
    settle();

    EXPECT_EQ(pendingIds(), (std::vector<int>{1, 5, 7, ids::dailyBriefing}));
    EXPECT_EQ(pendingWithId(1)->moment, berlin(4, 1, 6, 45));
    EXPECT_EQ(pendingWithId(5)->moment, berlin(3, 29, 17, 45));
    EXPECT_EQ(pendingWithId(7)->moment, berlin(3, 31, 6, 45));
    EXPECT_EQ(pendingWithId(7)->title, kTitle);
    EXPECT_EQ(pendingWithId(7)->repeat, NotificationRepeat::weekly);
}

TEST_F(PlanDayReminders, WithoutAPlanOnlyTheBriefingAndTheWeeklyReport) {
    prefs.setBool(NotificationService::kWeeklyReportEnabled, true);
    makeService();
    plans.setPlan(fixedPlan({{1, {QStringLiteral("07:00")}}}));
    plans.setPlan(nullptr);
    settle();
    EXPECT_EQ(pendingIds(), (std::vector<int>{ids::weeklyReport, ids::dailyBriefing}));
}

TEST_F(PlanDayReminders, ResetCancelsEveryWorkoutOfADayIncludingTheSixth) {
    makeService();
    std::vector<QString> six;
    for (int h = 6; h < 12; ++h) six.push_back(QTime(h, 0).toString(QStringLiteral("HH:mm")));
    plans.setPlan(fixedPlan({{1, six}}));
    settle();
    EXPECT_TRUE(pendingWithId(*fixedPlanReminderId(1, 5)));

    service->resetAllReminderNotifications();
    settle();
    EXPECT_EQ(pendingIds(), (std::vector<int>{ids::dailyBriefing}));

    // A plan change replaces the reminders of the old plan wholly too.
    plans.setPlan(fixedPlan({{1, six}}));
    plans.setPlan(fixedPlan({{3, {QStringLiteral("10:00")}}}));
    settle();
    EXPECT_EQ(pendingIds(), (std::vector<int>{*fixedPlanReminderId(3, 0), ids::dailyBriefing}));
}

class OtherReminders : public NotificationServiceTest {
protected:
    // Saturday before the change to summer time.
    OtherReminders() : NotificationServiceTest(berlin(3, 30, 12)) {}
};

TEST_F(OtherReminders, WeeklyReportKeepsNineOClockAcrossTheChange) {
    prefs.setBool(NotificationService::kWeeklyReportEnabled, true);
    makeService();
    awaitTask(service->scheduleWeeklyReportReminderNotification());
    const auto report = pendingWithId(ids::weeklyReport);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->moment, berlin(3, 31, 9));  // 07:00 UTC: a day later in summer time
    EXPECT_EQ(report->repeat, NotificationRepeat::weekly);
    EXPECT_EQ(report->payload, QStringLiteral("{\"weekly_report_reminder\": true}"));
    EXPECT_EQ(report->title, QStringLiteral("Your Weekly Report is Ready"));
}

TEST_F(OtherReminders, WeeklyReportPastTodayGoesToNextWeek) {
    prefs.setBool(NotificationService::kWeeklyReportEnabled, true);
    prefs.setInt(NotificationService::kWeeklyReportDay, 6);  // Saturday, today
    prefs.setInt(NotificationService::kWeeklyReportHour, 11);
    makeService();
    awaitTask(service->scheduleWeeklyReportReminderNotification());
    EXPECT_EQ(pendingWithId(ids::weeklyReport)->moment, berlin(4, 6, 11));

    prefs.setInt(NotificationService::kWeeklyReportHour, 13);
    awaitTask(service->scheduleWeeklyReportReminderNotification());
    EXPECT_EQ(pendingWithId(ids::weeklyReport)->moment, berlin(3, 30, 13));
}

TEST_F(OtherReminders, BriefingIsOnByDefaultAndSwitchesOffDoNothing) {
    makeService();
    settle();
    notifications.calls.clear();
    awaitTask(service->scheduleDailyBriefingNotification());
    EXPECT_EQ(notifications.calls, (QStringList{QStringLiteral("cancel 999600"), QStringLiteral("schedule 999600")}));
    const auto briefing = pendingWithId(ids::dailyBriefing);
    ASSERT_TRUE(briefing);
    EXPECT_EQ(briefing->moment, berlin(3, 31, 8));  // 08:00 passed today; tomorrow, summer time
    EXPECT_EQ(briefing->repeat, NotificationRepeat::daily);
    EXPECT_EQ(briefing->channel.importance, NotificationImportance::high);

    prefs.setBool(NotificationService::kDailyBriefingEnabled, false);
    notifications.calls.clear();
    awaitTask(service->scheduleDailyBriefingNotification());
    awaitTask(service->scheduleWeeklyReportReminderNotification());
    awaitTask(service->scheduleWeightReminderNotification(0, 7, 0));
    awaitTask(service->scheduleMeasurementReminderNotification(1, 7, 0));
    awaitTask(service->schedulePhotoReminderNotification());
    EXPECT_TRUE(notifications.calls.isEmpty()) << notifications.calls.join(u", ").toStdString();
    EXPECT_TRUE(pendingWithId(ids::dailyBriefing));  // nothing was cancelled either
}

TEST_F(OtherReminders, WeightReminderEveryDayStartsTomorrowWhenTodaysTimeHasPassed) {
    prefs.setBool(NotificationService::kWeightReminderEnabled, true);
    makeService();
    awaitTask(service->scheduleWeightReminderNotification(0, 7, 30));
    auto weight = pendingWithId(ids::weightReminder);
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight->moment, berlin(3, 31, 7, 30));
    EXPECT_EQ(weight->repeat, NotificationRepeat::daily);
    EXPECT_EQ(weight->channel.name, QStringLiteral("Weight Reminders"));
    EXPECT_EQ(weight->payload, QStringLiteral("{\"weight_reminder\": true}"));

    time.advance(std::chrono::milliseconds(berlin(3, 31, 8).toMSecsSinceEpoch() - time.nowMs()));
    EXPECT_EQ(pendingWithId(ids::weightReminder)->moment, berlin(4, 1, 7, 30));
    ASSERT_FALSE(bus->shown().empty());
    EXPECT_EQ(bus->shown().back().id, ids::weightReminder);

    // On a weekday: weekly, on the next such day.
    awaitTask(service->scheduleWeightReminderNotification(3, 7, 30));
    EXPECT_EQ(pendingWithId(ids::weightReminder)->moment, berlin(4, 3, 7, 30));
    EXPECT_EQ(pendingWithId(ids::weightReminder)->repeat, NotificationRepeat::weekly);
}

TEST_F(OtherReminders, MeasurementAndPhotoRemindersAreWeekly) {
    prefs.setBool(NotificationService::kMeasurementReminderEnabled, true);
    prefs.setBool(NotificationService::kPhotoReminderEnabled, true);
    makeService();
    awaitTask(service->scheduleMeasurementReminderNotification(1, 19, 0));
    awaitTask(service->schedulePhotoReminderNotification());
    EXPECT_EQ(pendingWithId(ids::measurementReminder)->moment, berlin(4, 1, 19));
    EXPECT_EQ(pendingWithId(ids::photoReminder)->moment, berlin(3, 31, 10));
    EXPECT_EQ(pendingWithId(ids::photoReminder)->repeat, NotificationRepeat::weekly);

    awaitTask(service->cancelMeasurementReminderNotification());
    awaitTask(service->cancelPhotoReminderNotification());
    EXPECT_FALSE(pendingWithId(ids::measurementReminder));
    EXPECT_FALSE(pendingWithId(ids::photoReminder));
}

class WorkoutNotifications : public NotificationServiceTest {};

TEST_F(WorkoutNotifications, ShortRestIsOnlyCancelled) {
    makeService();
    settle();
    notifications.calls.clear();
    awaitTask(service->setRestTimerNotification(3));
    settle();
    EXPECT_EQ(notifications.calls, QStringList{QStringLiteral("cancel 808")});

    awaitTask(service->setRestTimerNotification(90));
    const auto rest = pendingWithId(ids::restTimer);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->moment, time.now().addSecs(90));
    EXPECT_EQ(rest->presentation.soundFile, QStringLiteral("ding.mp3"));
    EXPECT_EQ(rest->channel.id, QStringLiteral("rest_timer_high_priority"));
}

TEST_F(WorkoutNotifications, RestWhoseCustomSoundFailsUsesTheDefaultSound) {
    makeService();
    settle();
    notifications.failSchedule = [](const LocalNotification &n) { return n.presentation.soundFile.has_value(); };
    notifications.calls.clear();
    awaitTask(service->setRestTimerNotification(60));
    EXPECT_EQ(notifications.calls, (QStringList{QStringLiteral("cancel 808"), QStringLiteral("schedule 808"),
                                                QStringLiteral("schedule 808")}));
    const auto rest = pendingWithId(ids::restTimer);
    ASSERT_TRUE(rest);
    EXPECT_FALSE(rest->presentation.soundFile);
    EXPECT_EQ(rest->presentation.sound, true);
}

TEST_F(WorkoutNotifications, InactivityRemindersComeInOrderAfterTheirCancellations) {
    makeService();
    settle();
    notifications.calls.clear();
    awaitTask(service->setWorkoutInactivityNotification());
    QStringList expected;
    for (int id = 212; id <= 216; ++id) expected << QStringLiteral("cancel %1").arg(id);
    for (int id = 212; id <= 216; ++id) expected << QStringLiteral("schedule %1").arg(id);
    EXPECT_EQ(notifications.calls, expected);
    for (int i = 0; i < 5; ++i) {
        const auto n = pendingWithId(212 + i);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->moment, time.now().addSecs((i + 1) * 300));
        EXPECT_EQ(n->title, QStringLiteral("Active Workout Session"));
        EXPECT_EQ(n->repeat, NotificationRepeat::none);
    }
    awaitTask(service->resetWorkoutInactivityNotification());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(pendingWithId(212 + i));
}

TEST_F(WorkoutNotifications, ScheduleSurvivesARestartAndAMissedOneShotIsDropped) {
    makeService();
    plans.setPlan(fixedPlan({{1, {QStringLiteral("07:00")}}}));
    awaitTask(service->setRestTimerNotification(60));
    settle();
    const auto before = pending();
    ASSERT_TRUE(pendingWithId(ids::restTimer));

    // The app closes; the rest period ends while it is closed.
    service.reset();
    layer.reset();
    time.setNow(time.now().addSecs(3600));
    openLayer();
    EXPECT_FALSE(pendingWithId(ids::restTimer));
    std::vector<LocalNotification> repeating;
    for (const auto &n : before)
        if (n.id != ids::restTimer) repeating.push_back(n);
    EXPECT_EQ(pending(), repeating);
}

// The calendar helpers at their edges.
TEST(ReminderSchedule, MomentsMoveByCalendarDays) {
    const QDateTime saturdayNoon = berlin(3, 30, 12);
    EXPECT_EQ(nextWallClockMoment(saturdayNoon, 0, QTime(12, 0)), saturdayNoon);  // not earlier than now: today
    EXPECT_EQ(nextWallClockMoment(saturdayNoon, 0, QTime(11, 59)), berlin(3, 31, 11, 59));
    // A time the change skips moves forward by the gap, on that day.
    EXPECT_EQ(nextWallClockMoment(saturdayNoon, 7, QTime(2, 30)), berlin(3, 31, 3, 30));
    EXPECT_FALSE(nextWallClockMoment(saturdayNoon, 8, QTime(9, 0)).isValid());
    EXPECT_FALSE(nextWallClockMoment(saturdayNoon, 1, QTime()).isValid());
    // Monday 00:00: Sunday 23:45.
    EXPECT_EQ(planDayReminderMoment(saturdayNoon, 1, QTime(0, 0)), berlin(3, 31, 23, 45));
    EXPECT_EQ(planDayReminderMoment(saturdayNoon, 1, QTime(0, 15)), berlin(4, 1, 0, 0));
    EXPECT_EQ(fixedPlanReminderId(6, 99), 10699);
    EXPECT_FALSE(fixedPlanReminderId(6, 100));
    EXPECT_FALSE(isPlanDayReminderId(ids::restTimer));
}

}  // namespace
}  // namespace korvella::test::notification_reminders_test
