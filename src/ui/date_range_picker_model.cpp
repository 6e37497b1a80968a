#include "ui/date_range_picker_model.h"

#include "core/date_pattern_formatter.h"
#include "l10n/translations.h"
#include "ui/theme/app_theme.h"

#include <QTime>

namespace korvella {

namespace {

QDate firstOfMonth(const QDate &day) { return QDate(day.year(), day.month(), 1); }

QString dayText(const QDate &day) {
    return formatDateWithSkeleton(QDateTime(day, QTime(12, 0)), QStringLiteral("yMMMd"));
}

}  // namespace

DateRangePickerModel::DateRangePickerModel(QObject *parent) : QObject(parent) {
    const QDate today = QDate::currentDate();
    reset(today.addYears(-1), today, today.addDays(-7), today);
}

DateRangePickerModel::DateRangePickerModel(QDate firstDate, QDate lastDate, QDate initialStart, QDate initialEnd,
                                           QObject *parent)
    : QObject(parent) {
    reset(firstDate, lastDate, initialStart, initialEnd);
}

void DateRangePickerModel::reset(QDate first, QDate last, QDate start, QDate end) {
    if (last < first) std::swap(first, last);
    first_ = first;
    last_ = last;
    const auto clamp = [&](const QDate &d) { return d < first_ ? first_ : (last_ < d ? last_ : d); };
    start = clamp(start.isValid() ? start : last_);
    end = clamp(end.isValid() ? end : last_);
    if (end < start) std::swap(start, end);
    start_ = start;
    end_ = end;
    confirmed_ = false;
    shown_ = firstOfMonth(end);
    ++revision_;
    Q_EMIT monthChanged();
    Q_EMIT selectionChanged();
}

void DateRangePickerModel::setUp(const QString &first, const QString &last, const QString &start, const QString &end) {
    const auto read = [](const QString &text) { return QDate::fromString(text, Qt::ISODate); };
    const QDate a = read(first), b = read(last);
    if (!a.isValid() || !b.isValid()) return;
    reset(a, b, read(start), read(end));
}

QString DateRangePickerModel::monthTitle() const {
    return formatDateWithSkeleton(QDateTime(shown_, QTime(12, 0)), QStringLiteral("yMMMM"));
}

bool DateRangePickerModel::canGoBack() const { return firstOfMonth(first_) < shown_; }
bool DateRangePickerModel::canGoForward() const { return shown_ < firstOfMonth(last_); }

void DateRangePickerModel::showMonth(QDate month) {
    month = firstOfMonth(month);
    if (month < firstOfMonth(first_) || firstOfMonth(last_) < month || month == shown_) return;
    shown_ = month;
    Q_EMIT monthChanged();
}

void DateRangePickerModel::showPreviousMonth() { showMonth(shown_.addMonths(-1)); }
void DateRangePickerModel::showNextMonth() { showMonth(shown_.addMonths(1)); }

QString DateRangePickerModel::rangeText() const {
    if (!start_) return QString();
    if (!end_) return dayText(*start_) + QStringLiteral(" - ");
    return dayText(*start_) + QStringLiteral(" - ") + dayText(*end_);
}

QString DateRangePickerModel::confirmText() { return Translations().confirm(); }
QString DateRangePickerModel::cancelText() { return Translations().cancel(); }
QString DateRangePickerModel::title() { return Translations().custom(); }
QColor DateRangePickerModel::selectedFill() { return AppTheme::scheme().primary; }
QColor DateRangePickerModel::rangeFill() { return AppTheme::scheme().primaryContainer; }

bool DateRangePickerModel::selectable(const QDate &day) const {
    return day.isValid() && !(day < first_) && !(last_ < day);
}

int DateRangePickerModel::dayRole(int year, int month, int day, bool inShownMonth) const {
    if (!inShownMonth) return Outside;
    const QDate d(year, month, day);
    if (!selectable(d)) return Disabled;
    if (!start_) return Plain;
    if (!end_) return d == *start_ ? RangeStart : Plain;
    if (*start_ == *end_ && d == *start_) return SingleDay;
    if (d == *start_) return RangeStart;
    if (d == *end_) return RangeEnd;
    if (*start_ < d && d < *end_) return InRange;
    return Plain;
}

QColor DateRangePickerModel::dayTextColor(int role) const {
    const ColorScheme &scheme = AppTheme::scheme();
    switch (role) {
    case Outside: return QColor(Qt::transparent);
    case Disabled: {
        QColor c = scheme.onSurface;
        c.setAlphaF(0.38);
        return c;
    }
    case RangeStart:
    case RangeEnd:
    case SingleDay: return scheme.onPrimary;
    case InRange: return scheme.onPrimaryContainer;
    default: return scheme.onSurface;
    }
}

bool DateRangePickerModel::tapDay(int year, int month, int day) {
    const QDate d(year, month, day);
    if (!selectable(d)) return false;
    if (!start_ || end_ || d < *start_) {
        // A new range begins: with nothing picked, after a whole range, or
        // at a day before the start.
        start_ = d;
        end_.reset();
    } else {
        end_ = d;
    }
    ++revision_;
    Q_EMIT selectionChanged();
    return true;
}

void DateRangePickerModel::confirm() {
    if (!canConfirm()) return;
    confirmed_ = true;
    Q_EMIT finished();
}

void DateRangePickerModel::cancel() {
    confirmed_ = false;
    Q_EMIT finished();
}

std::optional<std::pair<QDate, QDate>> DateRangePickerModel::result() const {
    if (!confirmed_ || !start_ || !end_) return std::nullopt;
    return std::make_pair(*start_, *end_);
}

}  // namespace korvella
