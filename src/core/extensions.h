#pragma once

// Small operations on platform types used across the app: calendar arithmetic
// on local dates, colour shades, sentence case, in-place de-duplication and
// the card swiper's offset helpers.

#include <QColor>
#include <QDateTime>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <unordered_set>
#include <vector>

namespace korvella {

namespace DateTimeExtension {
// Full years from `birth` to `today`.
int age(const QDateTime &birth, const QDateTime &today);
QDateTime startOfDay(const QDateTime &date);
// 23:59:59.999, the last instant the date type can hold on that day.
QDateTime endOfDay(const QDateTime &date);
// The same day at 07:00, reached by subtracting the time of day as a fixed
// duration and adding seven hours (an hour off on a day the clocks change).
QDateTime set(const QDateTime &date);
// Midnight of the first day of the week holding `date`; `firstDay` is the
// week day's position with Sunday = 0 ... Saturday = 6.
QDateTime startOfWeek(const QDateTime &date, int firstDay);
QDateTime shiftWeekForward(const QDateTime &date);
// Fixed durations of 604,800 s per week, not calendar weeks.
QDateTime shiftWeeksBy(const QDateTime &date, int weeks);
// Neither before `start` nor after `end`; the later bound comes first.
bool isBetween(const QDateTime &date, const QDateTime &end, const QDateTime &start);
bool isSameDate(const QDateTime &a, const QDateTime &b);
}  // namespace DateTimeExtension

namespace ColorBrightness {
// HSL lightness raised or lowered by `amount`, clamped to 0..1; hue,
// saturation and opacity kept.
QColor lighten(const QColor &color, double amount = 0.1);
QColor darken(const QColor &color, double amount = 0.1);
}  // namespace ColorBrightness

// The colour that marks personal-record sets: the standard yellow darkened by 0.3.
const QColor &kRecordSetColor();

// The text with its first letter upper-cased as at the start of a sentence.
QString toSentenceCase(const QString &text, const QString &localeName = QStringLiteral("en_US"));

// Removes, in place, every element whose key was already met earlier.
template <typename T, typename KeyFn>
void unique(std::vector<T> &list, KeyFn key) {
    std::unordered_set<std::decay_t<decltype(key(list.front()))>> seen;
    std::vector<T> kept;
    kept.reserve(list.size());
    for (auto &element : list) {
        if (seen.insert(key(element)).second) kept.push_back(std::move(element));
    }
    list = std::move(kept);
}

enum class AxisDirection { up, right, down, left };

namespace OffsetUtils {
// (-1, -1) at the top-left corner of `size`, (0, 0) at its centre.
QPointF toAlignment(const QPointF &offset, const QSizeF &size);
AxisDirection toAxisDirection(const QPointF &offset);
}  // namespace OffsetUtils

}  // namespace korvella
