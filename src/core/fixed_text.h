#pragma once

// Text forms of numbers and dates that do not depend on the locale: what
// model prompts, tool results and other machine-read texts write.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace korvella {

// `value` with exactly `decimals` digits after the point (no point for 0),
// rounded on its exact binary value with halves away from zero, in the C
// locale (ASCII digits, "." as the point, no grouping). Zero is written
// without a sign; non-finite values give "NaN", "Infinity", "-Infinity".
QString fixedDecimals(double value, int decimals);

// The local date and time of `time` in ISO 8601 without a zone:
// "2024-03-31T09:05:07.250" (always three fractional digits: a QDateTime
// holds milliseconds, no finer part).
QString isoLocalDateTime(const QDateTime &time);
// "2024-03-31".
QString isoDate(const QDate &date);

}  // namespace korvella
