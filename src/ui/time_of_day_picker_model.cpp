#include "ui/time_of_day_picker_model.h"

#include "core/extensions.h"
#include "l10n/translations.h"

#include <QLocale>

namespace korvella {

namespace {

const QColor kAppBackground(0x2D, 0x2D, 0x68);

QLocale appQLocale() {
    const AppLocale &app = currentAppLocale();
    return QLocale(app.countryCode.isEmpty() ? app.languageCode : app.languageCode + QLatin1Char('_') + app.countryCode);
}

// The digits of `text` only, at most two.
QString digitsOf(const QString &text) {
    QString out;
    for (QChar c : text) {
        if (c.isDigit() && out.size() < 2) out.append(QChar(u'0' + c.digitValue()));
    }
    return out;
}

}  // namespace

bool TimeOfDayPickerModel::localeUses12Hour() {
    const QString format = appQLocale().timeFormat(QLocale::ShortFormat);
    return format.contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

TimeOfDayPickerModel::TimeOfDayPickerModel(QTime initial, std::optional<bool> uses12Hour, QObject *parent)
    : QObject(parent), uses12Hour_(uses12Hour.value_or(localeUses12Hour())) {
    const QTime t = initial.isValid() ? initial : QTime(0, 0);
    pm_ = t.hour() >= 12;
    const int hour = uses12Hour_ ? (t.hour() % 12 == 0 ? 12 : t.hour() % 12) : t.hour();
    hourText_ = QString::number(hour);
    minuteText_ = QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
}

QString TimeOfDayPickerModel::amText() const { return appQLocale().amText(); }
QString TimeOfDayPickerModel::pmText() const { return appQLocale().pmText(); }

QColor TimeOfDayPickerModel::sheetColor() const { return ColorBrightness::lighten(kAppBackground, 0.2); }
QColor TimeOfDayPickerModel::fieldColor() const { return kAppBackground; }
QColor TimeOfDayPickerModel::selectedPeriodColor() const { return ColorBrightness::lighten(kAppBackground, 0.3); }

void TimeOfDayPickerModel::setHourText(const QString &text) {
    const QString digits = digitsOf(text);
    if (digits == hourText_) return;
    hourText_ = digits;
    Q_EMIT changed();
}

void TimeOfDayPickerModel::setMinuteText(const QString &text) {
    const QString digits = digitsOf(text);
    if (digits == minuteText_) return;
    minuteText_ = digits;
    Q_EMIT changed();
}

void TimeOfDayPickerModel::setPm(bool pm) {
    if (pm == pm_ || !uses12Hour_) return;
    pm_ = pm;
    Q_EMIT changed();
}

std::optional<QTime> TimeOfDayPickerModel::typed() const {
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = hourText_.toInt(&hourOk);
    const int minute = minuteText_.toInt(&minuteOk);
    if (!hourOk || !minuteOk || minute < 0 || minute > 59) return std::nullopt;
    if (uses12Hour_) {
        if (hour < 1 || hour > 12) return std::nullopt;
        return QTime(hour % 12 + (pm_ ? 12 : 0), minute);
    }
    if (hour < 0 || hour > 23) return std::nullopt;
    return QTime(hour, minute);
}

bool TimeOfDayPickerModel::confirm() {
    const auto time = typed();
    if (!time) return false;
    result_ = time;
    return true;
}

}  // namespace korvella
