#include "ui/date_picker_model.h"

#include "core/number_formatters.h"
#include "l10n/translations.h"

#include <QLocale>

#include <algorithm>

namespace korvella {

DatePickerModel::DatePickerModel(QDate initialDate, QDate today, QObject *parent)
    : QObject(parent),
      firstDate_(kFirstYear, 1, 1),
      lastDate_(std::max(kFirstYear, (today.isValid() ? today.year() : QDate::currentDate().year()) - kYoungestAge), 12,
                31),
      latestYear_(lastDate_.year()),
      result_(initialDate) {
    fillWheels(initialDate);
}

DatePickerModel::DatePickerModel(QDate initialDate, QDate firstDate, QDate lastDate, QObject *parent)
    : QObject(parent),
      firstDate_(firstDate.isValid() ? firstDate : QDate(kFirstYear, 1, 1)),
      lastDate_(lastDate.isValid() && lastDate >= firstDate_ ? lastDate : firstDate_),
      latestYear_(lastDate_.year()),
      result_(initialDate) {
    fillWheels(initialDate);
    if (result_.isValid()) result_ = std::clamp(result_, firstDate_, lastDate_);
}

void DatePickerModel::fillWheels(QDate initialDate) {
    const NumberFormatter integer = integerNumberFormatter();
    for (int d = 1; d <= 31; ++d) dayItems_ << integer.format(static_cast<long long>(d));
    const AppLocale &app = currentAppLocale();
    const QLocale locale(app.countryCode.isEmpty() ? app.languageCode : app.languageCode + QLatin1Char('_') + app.countryCode);
    for (int m = 1; m <= 12; ++m) monthItems_ << locale.standaloneMonthName(m, QLocale::LongFormat);
    // Years are written as digits with no grouping, as the formatter does.
    for (int y = firstDate_.year(); y <= latestYear_; ++y) yearItems_ << integer.format(static_cast<long long>(y));
    shown_ = initialDate.isValid() ? onWheels(initialDate.year(), initialDate.month(), initialDate.day())
                                   : QDate(latestYear_, 1, 1);
}

QDate DatePickerModel::onWheels(int year, int month, int day) const {
    const int y = std::clamp(year, firstDate_.year(), latestYear_);
    const int m = std::clamp(month, 1, 12);
    const int last = QDate(y, m, 1).daysInMonth();
    return std::clamp(QDate(y, m, std::clamp(day, 1, last)), firstDate_, lastDate_);
}

void DatePickerModel::show(QDate date, Requested requested) {
    const QDate before = shown_;
    shown_ = date;
    result_ = date;
    // A day, month or year that was lowered or raised to keep the date
    // valid tells its wheel to move back, even when the shown one itself
    // stays.
    if (before.day() != shown_.day() || requested.day != shown_.day()) Q_EMIT dayIndexChanged();
    if (before.month() != shown_.month() || requested.month != shown_.month()) Q_EMIT monthIndexChanged();
    if (before.year() != shown_.year() || requested.year != shown_.year()) Q_EMIT yearIndexChanged();
}

void DatePickerModel::selectDay(int index) {
    // The 1st of the month stands for the wheel's row when the month lacks it.
    const int day = std::clamp(index + 1, 1, 31);
    show(onWheels(shown_.year(), shown_.month(), day), Requested{shown_.year(), shown_.month(), day});
}

void DatePickerModel::selectMonth(int index) {
    const int month = std::clamp(index + 1, 1, 12);
    show(onWheels(shown_.year(), month, shown_.day()), Requested{shown_.year(), month, shown_.day()});
}

void DatePickerModel::selectYear(int index) {
    const int year = std::clamp(firstDate_.year() + index, firstDate_.year(), latestYear_);
    show(onWheels(year, shown_.month(), shown_.day()), Requested{year, shown_.month(), shown_.day()});
}

}  // namespace korvella
