// The date picker between two dates with its confirm button, and the
// time-of-day picker in text entry: bounds, typed values, and the answer
// given only when confirmed.

#include "core/blocking_wait.h"
#include "ui/date_picker_model.h"
#include "ui/time_of_day_picker_model.h"
#include "ui/value_pickers.h"

#include <gtest/gtest.h>

namespace bounded_pickers_test {

using namespace korvella;

namespace {

// Shows nothing: hands the sheet's picker to `act`, then reports it closed.
class ClosingPresenter : public ModalSheetPresenterProtocol {
public:
    explicit ClosingPresenter(std::function<void(QObject *)> act) : act_(std::move(act)) {}
    QCoro::Task<void> showModalSheet(QUrl source, QVariantMap properties) override {
        shown = source.fileName();
        confirmable = properties.value(QStringLiteral("confirmable")).toBool();
        if (act_) act_(properties.value(QStringLiteral("picker")).value<QObject *>());
        co_return;
    }
    QString shown;
    bool confirmable = false;

private:
    std::function<void(QObject *)> act_;
};

TEST(BoundedDatePicker, StaysBetweenItsDatesAndAnswersOnlyWhenConfirmed) {
    const QDate today(2026, 12, 19);
    DatePickerModel model(QDate(2024, 3, 3), QDate(1900, 1, 1), today);
    EXPECT_EQ(model.yearItems().front(), QStringLiteral("1900"));
    EXPECT_EQ(model.yearItems().back(), QStringLiteral("2026"));
    EXPECT_EQ(model.yearIndex(), 2024 - 1900);
    // The last year's last month and day: no later than today.
    model.selectYear(int(model.yearItems().size()) - 1);
    model.selectMonth(11);
    model.selectDay(30);
    EXPECT_EQ(model.shownDate(), today);
    model.selectYear(0);
    model.selectMonth(0);
    model.selectDay(0);
    EXPECT_EQ(model.shownDate(), QDate(1900, 1, 1));

    auto cancel = std::make_shared<ClosingPresenter>([](QObject *picker) {
        qobject_cast<DatePickerModel *>(picker)->selectDay(10);
    });
    EXPECT_EQ(blockingWait(showTheDatePicker(cancel, QDate(2024, 3, 3), QStringLiteral("Date"), QDate(1900, 1, 1), today)),
              std::nullopt);
    EXPECT_TRUE(cancel->confirmable);
    auto confirm = std::make_shared<ClosingPresenter>([](QObject *picker) {
        auto *m = qobject_cast<DatePickerModel *>(picker);
        m->selectDay(4);
        m->confirm();
    });
    EXPECT_EQ(blockingWait(showTheDatePicker(confirm, QDate(2024, 3, 3), QStringLiteral("Date"), QDate(1900, 1, 1), today)),
              QDate(2024, 3, 5));
    // The birth-date picker keeps its latest year and its answer on any close.
    DatePickerModel birth(QDate(2000, 6, 1), today);
    EXPECT_EQ(birth.yearItems().back(), QStringLiteral("2013"));
    auto close = std::make_shared<ClosingPresenter>(nullptr);
    EXPECT_EQ(blockingWait(showTheDatePicker(close, QDate(2000, 6, 1), QStringLiteral("Birthday"), today)),
              QDate(2000, 6, 1));
    EXPECT_FALSE(close->confirmable);
}

TEST(TimeOfDayPicker, TypedHoursAndMinutesWithAmAndPm) {
    TimeOfDayPickerModel twelve(QTime(18, 45, 30), true);
    EXPECT_EQ(twelve.hourText(), QStringLiteral("6"));
    EXPECT_EQ(twelve.minuteText(), QStringLiteral("45"));
    EXPECT_TRUE(twelve.isPm());
    twelve.setHourText(QStringLiteral("13"));
    EXPECT_FALSE(twelve.valid());
    EXPECT_FALSE(twelve.confirm());
    twelve.setHourText(QStringLiteral("12"));
    twelve.setPm(false);
    ASSERT_TRUE(twelve.confirm());
    EXPECT_EQ(twelve.result(), QTime(0, 45)) << "12 AM is midnight";
    twelve.setHourText(QStringLiteral("7a"));  // digits only
    EXPECT_EQ(twelve.hourText(), QStringLiteral("7"));

    TimeOfDayPickerModel day(QTime(9, 5), false);
    EXPECT_EQ(day.hourText(), QStringLiteral("9"));
    EXPECT_EQ(day.minuteText(), QStringLiteral("05"));
    day.setHourText(QStringLiteral("23"));
    day.setMinuteText(QStringLiteral("60"));
    EXPECT_FALSE(day.valid());
    day.setMinuteText(QStringLiteral("59"));
    ASSERT_TRUE(day.confirm());
    EXPECT_EQ(day.result(), QTime(23, 59));

    // Closed without confirming: no time.
    auto close = std::make_shared<ClosingPresenter>([](QObject *picker) {
        qobject_cast<TimeOfDayPickerModel *>(picker)->setMinuteText(QStringLiteral("10"));
    });
    EXPECT_EQ(blockingWait(showTimeOfDayPicker(close, QTime(8, 0), QStringLiteral("Start"))), std::nullopt);
    EXPECT_EQ(close->shown, QStringLiteral("TimeOfDayPickerSheet.qml"));
}

}  // namespace
}  // namespace bounded_pickers_test
