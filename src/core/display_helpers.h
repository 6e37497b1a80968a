#pragma once

// Small display helpers: duration texts from the catalogue, the same-day
// test and title case.

#include <QDateTime>
#include <QString>

#include <optional>

namespace korvella {

struct HoursMinutesSeconds {
    long long hours = 0;
    long long minutes = 0;
    long long seconds = 0;
    bool operator==(const HoursMinutesSeconds &) const = default;
};

// hours = floor(seconds / 3600); the rest, taken non-negative, split into
// minutes and seconds. A negative count gives negative hours and never throws.
HoursMinutesSeconds secondsToHoursMinutesSeconds(long long seconds);
// The catalogue message for the parts that are at least 1, the numbers
// written by integerNumberFormatter(): "seconds" (s), "minutes" (m),
// "minutesSeconds" (m, s), "hours" (h, seconds not shown), "hoursMinutes"
// (h, m), "hoursMinutesSeconds" (h, m, s).
QString secondsToHoursMinutesSecondsString(long long seconds);
// Hours and minutes only: "minutes" under an hour, "hours" for whole hours,
// else "hoursMinutes".
QString secondsToHoursMinutesString(long long seconds);

// True when `a` is given and both have the same year, month and day (each
// read in its own time zone).
bool compareDate(const std::optional<QDateTime> &a, const QDateTime &b);

// A text of at most one character is upper-cased whole. A longer one is split
// at every blank; each piece is trimmed and, unless empty, gets its first
// character upper-cased; the pieces are joined with blanks again (so doubled
// blanks survive): "sports conditioning" -> "Sports Conditioning".
QString convertToTitleCase(const QString &text);

}  // namespace korvella
