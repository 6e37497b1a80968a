#include "core/extensions.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace DateTimeExtension {

int age(const QDateTime &birth, const QDateTime &today) {
    const QDate b = birth.date();
    const QDate t = today.date();
    int years = t.year() - b.year();
    if (t.month() < b.month() || (t.month() == b.month() && t.day() < b.day())) --years;
    return years;
}

QDateTime startOfDay(const QDateTime &date) { return QDateTime(date.date(), QTime(0, 0), date.timeSpec()); }

QDateTime endOfDay(const QDateTime &date) {
    return QDateTime(date.date(), QTime(23, 59, 59, 999), date.timeSpec());
}

QDateTime set(const QDateTime &date) {
    const qint64 sinceMidnight = date.time().msecsSinceStartOfDay();
    return date.addMSecs(-sinceMidnight).addSecs(7 * 3600);
}

QDateTime startOfWeek(const QDateTime &date, int firstDay) {
    const int weekday = date.date().dayOfWeek();  // Monday 1 ... Sunday 7
    const int d = ((weekday - firstDay + 7) % 7 + 7) % 7;
    const QDateTime shifted = date.addSecs(-qint64(d) * 24 * 3600);
    return startOfDay(shifted);
}

QDateTime shiftWeekForward(const QDateTime &date) { return shiftWeeksBy(date, 1); }

QDateTime shiftWeeksBy(const QDateTime &date, int weeks) { return date.addSecs(qint64(weeks) * 604800); }

bool isBetween(const QDateTime &date, const QDateTime &end, const QDateTime &start) {
    if (date < start) return false;
    return !(date > end);
}

bool isSameDate(const QDateTime &a, const QDateTime &b) { return a.date() == b.date(); }

}  // namespace DateTimeExtension

namespace ColorBrightness {

namespace {
QColor withLightness(const QColor &color, double delta) {
    const QColor hsl = color.toHsl();
    float h, s, l, a;
    hsl.getHslF(&h, &s, &l, &a);
    const double lightness = std::clamp(double(l) + delta, 0.0, 1.0);
    QColor out = QColor::fromHslF(h, s, float(lightness), a);
    return out.toRgb();
}
}  // namespace

QColor lighten(const QColor &color, double amount) { return withLightness(color, amount); }
QColor darken(const QColor &color, double amount) { return withLightness(color, -amount); }

}  // namespace ColorBrightness

const QColor &kRecordSetColor() {
    static const QColor color = ColorBrightness::darken(QColor::fromRgba(0xFFFFEB3B), 0.3);
    return color;
}

QString toSentenceCase(const QString &text, const QString &localeName) {
    if (text.isEmpty()) return text;
    const QString language = localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    QString first = text.left(1);
    if (first == QLatin1String("i") && (language == QLatin1String("tr") || language == QLatin1String("az"))) {
        first = QString(QChar(0x0130));
    } else {
        first = first.toUpper();
    }
    return first + text.mid(1);
}

namespace OffsetUtils {

QPointF toAlignment(const QPointF &offset, const QSizeF &size) {
    return {offset.x() / size.width() * 2 - 1, offset.y() / size.height() * 2 - 1};
}

AxisDirection toAxisDirection(const QPointF &offset) {
    const double dx = offset.x();
    const double dy = offset.y();
    if (std::isnan(dx) || std::abs(dx) >= std::abs(dy)) {
        return std::signbit(dx) && !std::isnan(dx) ? AxisDirection::left : AxisDirection::right;
    }
    return dy < 0 ? AxisDirection::up : AxisDirection::down;
}

}  // namespace OffsetUtils

}  // namespace korvella
