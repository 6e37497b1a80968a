// The measurement settings sheet's weekly reminder over the notification
// service and its desktop local-notification layer, on virtual time in
// Berlin (Wednesday 27 March 2024, noon): the defaults, what is stored and
// what ends up scheduled as 999430.

#include "features/body/view/weight/reminder_settings_model.h"
#include "l10n/translations.h"
#include "services/notifications/notification_fixture.h"
#include "services/notifications/reminder_schedule.h"

#include <gtest/gtest.h>

namespace korvella::test::measurement_reminder_test {
namespace {

namespace ids = notification_ids;

QDateTime reminderAt(int month, int day, int hour, int minute) {
    return QDateTime(QDate(2024, month, day), QTime(hour, minute), berlinZone());
}

class MeasurementReminder : public NotificationServiceTest {
public:
    std::unique_ptr<ReminderSettingsModel> open() {
        return std::make_unique<ReminderSettingsModel>(
            ReminderSettingsKind::measurement(),
            ReminderSettingsModel::Services{.prefs = prefs, .notifications = *service, .clock = time, .texts = Translations()});
    }
    void SetUp() override {
        NotificationServiceTest::SetUp();
        makeService();
        settle();
    }
};

TEST_F(MeasurementReminder, OffWithoutPreferencesThenSaturdayAtNineWeeklyAtOnce) {
    auto model = open();
    EXPECT_FALSE(model->enabled());
    EXPECT_EQ(model->title(), QStringLiteral("Select Measurements"));
    EXPECT_EQ(model->reminderTitle(), QStringLiteral("Weekly Reminder"));
    EXPECT_EQ(model->frequencyLabel(), QStringLiteral("Saturday"));
    EXPECT_EQ(model->time(), QTime(9, 0));
    model->setEnabled(true);
    EXPECT_EQ(prefs.getBool(QStringLiteral("measurement_reminder_enabled")), true);
    settle();
    const auto n = pendingWithId(ids::measurementReminder);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->repeat, NotificationRepeat::weekly);
    EXPECT_EQ(n->moment, reminderAt(3, 30, 9, 0));
    // Monday to Sunday, Saturday marked.
    const QVariantList days = model->frequencyOptions();
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days[0].toMap().value("label").toString(), QStringLiteral("Monday"));
    EXPECT_TRUE(days[5].toMap().value("selected").toBool());
}

TEST_F(MeasurementReminder, ADayOrTimeChangeReschedulesAndOffKeepsThem) {
    auto model = open();
    model->setEnabled(true);
    model->chooseDay(1);
    settle();
    EXPECT_EQ(prefs.getInt(QStringLiteral("measurement_reminder_day")), 1);
    EXPECT_EQ(pendingWithId(ids::measurementReminder)->moment, reminderAt(4, 1, 9, 0));
    model->setTime(18, 30);
    settle();
    EXPECT_EQ(pendingWithId(ids::measurementReminder)->moment, reminderAt(4, 1, 18, 30));
    model->chooseDay(0);  // no "every day" for measurements
    EXPECT_EQ(model->day(), 1);
    model->setEnabled(false);
    settle();
    EXPECT_FALSE(pendingWithId(ids::measurementReminder));
    auto reopened = open();
    EXPECT_FALSE(reopened->enabled());
    EXPECT_EQ(reopened->day(), 1);
    EXPECT_EQ(reopened->time(), QTime(18, 30));
}

TEST_F(MeasurementReminder, AStoredDayOutsideOneToSevenReadsAsSaturday) {
    for (int stored : {0, 8, -3}) {
        prefs.setInt(QStringLiteral("measurement_reminder_day"), stored);
        EXPECT_EQ(open()->day(), 6) << stored;
    }
}

}  // namespace
}  // namespace korvella::test::measurement_reminder_test
