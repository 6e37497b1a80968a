#include "utilities/components/date_picker_model.h"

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

void DatePickerModel::show(QDate date, int requestedDay) {
    const QDate before = shown_;
    shown_ = date;
    result_ = date;
    // A lowered day tells the day wheel to move back, even when the shown
    // day itself stays.
    if (before.day() != shown_.day() || requestedDay != shown_.day()) Q_EMIT dayIndexChanged();
    if (before.month() != shown_.month()) Q_EMIT monthIndexChanged();
    if (before.year() != shown_.year()) Q_EMIT yearIndexChanged();
}

void DatePickerModel::selectDay(int index) {
    show(onWheels(shown_.year(), shown_.month(), index + 1), std::clamp(index + 1, 1, 31));
}

void DatePickerModel::selectMonth(int index) {
    show(onWheels(shown_.year(), index + 1, shown_.day()), shown_.day());
}

void DatePickerModel::selectYear(int index) {
    show(onWheels(firstDate_.year() + index, shown_.month(), shown_.day()), shown_.day());
}

}  // namespace korvella
