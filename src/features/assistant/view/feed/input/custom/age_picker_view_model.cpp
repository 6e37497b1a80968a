#include "features/assistant/view/feed/input/custom/age_picker_view_model.h"

#include "core/clock.h"
#include "core/extensions.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"
#include "ui/date_picker_model.h"

#include <algorithm>
#include <stdexcept>

namespace korvella {

QDate AgePickerViewModel::latestDate(QDate today) {
    const int year = today.year() - DatePickerModel::kYoungestAge;
    const QDate first(year, today.month(), 1);
    return QDate(year, today.month(), std::min(today.day(), first.daysInMonth()));
}

AgePickerViewModel::AgePickerViewModel(AgePickerInputs inputs, QObject *parent)
    : QObject(parent), in_(std::move(inputs)) {
    if (!in_.clock || !in_.frames) throw std::invalid_argument("the age picker needs a clock and a frame scheduler");
    today_ = in_.clock->now().date();
    const QDate latest = latestDate(today_);
    QDate start = in_.initialDate.isValid() ? in_.initialDate.date() : latest;
    // The wheels end with the latest year: a start in a later year (the coach
    // passes today when it has no record) is outside them.
    const bool clamped = start.year() > latest.year();
    if (clamped) start = latest;
    picker_ = new DatePickerModel(start, today_, this);
    date_ = picker_->shownDate();
    in_.frames->addPostFrameCallback([this, clamped, alive = std::weak_ptr<bool>(alive_)] {
        const auto living = alive.lock();
        if (!living || !*living) return;
        if (in_.showNextButton) in_.showNextButton();
        if (clamped && in_.onBirthDateChanged) in_.onBirthDateChanged(QDateTime(date_, QTime(0, 0)));
    });
}

AgePickerViewModel::~AgePickerViewModel() { *alive_ = false; }

int AgePickerViewModel::age() const {
    return DateTimeExtension::age(QDateTime(date_, QTime(0, 0)), QDateTime(today_, QTime(12, 0)));
}

QString AgePickerViewModel::ageText() const { return integerNumberFormatter().format(static_cast<long long>(age())); }
QString AgePickerViewModel::subtitle() const { return Translations().assistant_birthday_subtitle(); }

void AgePickerViewModel::selectDay(int index) {
    picker_->selectDay(index);
    picked();
}
void AgePickerViewModel::selectMonth(int index) {
    picker_->selectMonth(index);
    picked();
}
void AgePickerViewModel::selectYear(int index) {
    picker_->selectYear(index);
    picked();
}

void AgePickerViewModel::picked() {
    const QDate shown = picker_->shownDate();
    if (shown != date_) {
        date_ = shown;
        Q_EMIT dateChanged();
    }
    if (in_.onBirthDateChanged) in_.onBirthDateChanged(QDateTime(date_, QTime(0, 0)));
}

}  // namespace korvella
