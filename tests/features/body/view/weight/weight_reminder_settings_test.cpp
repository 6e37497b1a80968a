// The weight settings sheet's reminder over the notification service and
// its desktop local-notification layer, on virtual time in Berlin (a
// Wednesday): what is stored, and what ends up scheduled as 999440.

#include "features/body/view/weight/reminder_settings_model.h"
#include "l10n/translations.h"
#include "services/notifications/notification_fixture.h"
#include "services/notifications/reminder_schedule.h"

#include <gtest/gtest.h>

namespace korvella::test::weight_reminder_settings_test {
namespace {

namespace ids = notification_ids;

class WeightReminderSettings : public NotificationServiceTest {
public:
    std::unique_ptr<ReminderSettingsModel> open(ReminderSettingsKind kind = ReminderSettingsKind::weighIn()) {
        return std::make_unique<ReminderSettingsModel>(
            std::move(kind), ReminderSettingsModel::Services{.prefs = prefs,
                                                             .notifications = *service,
                                                             .clock = time,
                                                             .texts = Translations(),
                                                             .close = [this] { ++closes; }});
    }
    void SetUp() override {
        NotificationServiceTest::SetUp();
        makeService();
        settle();
    }
    int closes = 0;
};

TEST_F(WeightReminderSettings, OffByDefaultThenEveryDayAtSevenOnceSwitchedOn) {
    auto model = open();
    EXPECT_FALSE(model->enabled());
    EXPECT_EQ(model->day(), 0);
    EXPECT_EQ(model->frequencyLabel(), QStringLiteral("Every day"));
    EXPECT_EQ(model->time(), QTime(7, 0));
    EXPECT_TRUE(model->healthEnabled());
    EXPECT_FALSE(pendingWithId(ids::weightReminder));

    model->setEnabled(true);
    settle();
    EXPECT_EQ(prefs.getBool(QStringLiteral("weight_reminder_enabled")), true);
    const auto n = pendingWithId(ids::weightReminder);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->repeat, NotificationRepeat::daily);
    EXPECT_EQ(n->moment, berlin(3, 28, 7, 0));
}

TEST_F(WeightReminderSettings, AWeekdayMakesItWeeklyAndEveryDayDailyAgain) {
    auto model = open();
    model->setEnabled(true);
    model->chooseDay(1);
    settle();
    EXPECT_EQ(model->frequencyLabel(), QStringLiteral("Monday"));
    EXPECT_EQ(pendingWithId(ids::weightReminder)->repeat, NotificationRepeat::weekly);
    EXPECT_EQ(pendingWithId(ids::weightReminder)->moment, berlin(4, 1, 7, 0));
    model->setTime(6, 45);
    settle();
    EXPECT_EQ(pendingWithId(ids::weightReminder)->moment, berlin(4, 1, 6, 45));
    model->chooseDay(0);
    settle();
    EXPECT_EQ(pendingWithId(ids::weightReminder)->repeat, NotificationRepeat::daily);
    // The choices: every day, then Monday to Sunday, the current one marked.
    const QVariantList options = model->frequencyOptions();
    ASSERT_EQ(options.size(), 8);
    EXPECT_EQ(options[0].toMap()[QStringLiteral("selected")], true);
    EXPECT_EQ(options[7].toMap()[QStringLiteral("label")], QStringLiteral("Sunday"));
}

TEST_F(WeightReminderSettings, OffCancelsAndKeepsTheDayAndTime) {
    auto model = open();
    model->setEnabled(true);
    model->chooseDay(5);
    model->setTime(8, 15);
    settle();
    ASSERT_TRUE(pendingWithId(ids::weightReminder));
    model->setEnabled(false);
    settle();
    EXPECT_FALSE(pendingWithId(ids::weightReminder));
    auto reopened = open();
    EXPECT_FALSE(reopened->enabled());
    EXPECT_EQ(reopened->day(), 5);
    EXPECT_EQ(reopened->time(), QTime(8, 15));
}

TEST_F(WeightReminderSettings, StoredValuesOutOfRangeReadAsTheDefaults) {
    prefs.setInt(QStringLiteral("weight_reminder_day"), 9);
    prefs.setInt(QStringLiteral("weight_reminder_hour"), 24);
    prefs.setInt(QStringLiteral("weight_reminder_minute"), -1);
    auto model = open();
    EXPECT_EQ(model->day(), 0);
    EXPECT_EQ(model->time(), QTime(7, 0));
    // The measurement twin has no "every day": its day 0 is out of range.
    prefs.setInt(QStringLiteral("measurement_reminder_day"), 0);
    auto twin = open(ReminderSettingsKind::measurement());
    EXPECT_EQ(twin->day(), 6);
    EXPECT_EQ(twin->time(), QTime(9, 0));
    EXPECT_EQ(twin->frequencyOptions().size(), 7);
    EXPECT_FALSE(twin->showHealth());
}

TEST_F(WeightReminderSettings, TheHealthSwitchStoresItsPreference) {
    auto model = open();
    model->setHealthEnabled(false);
    EXPECT_EQ(prefs.getBool(ReminderSettingsModel::healthKey), false);
    EXPECT_FALSE(open()->healthEnabled());
    model->pop();
    model->pop();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace korvella::test::weight_reminder_settings_test
