#pragma once

// Dates written by a fixed ICU pattern ("d MMM yyyy", "d MMM y") or by a
// skeleton ("yMMMd": the fields wanted, ordered and punctuated as the locale
// orders them) in a locale's own month names and digits, at the date's own
// offset.

#include <QDateTime>
#include <QString>

namespace korvella {

// `dateTime` written with the ICU date pattern `pattern` in `locale` (a
// locale text such as "en_US" or "de"); the app locale (returnCurrentLocale)
// when `locale` is empty. An invalid date, or a pattern ICU refuses, gives an
// empty text.
QString formatDateWithPattern(const QDateTime &dateTime, const QString &pattern,
                              const QString &locale = QString());

// The locale's own pattern for the skeleton `skeleton` (ICU's pattern
// generator): "yMMMd" gives "MMM d, y" in en_US and "d. MMM y" in de_DE. The
// app locale when `locale` is empty; an empty text when ICU has none.
QString bestDatePattern(const QString &skeleton, const QString &locale = QString());

// `dateTime` written with the locale's pattern for `skeleton`: "Mar 7, 2025"
// for "yMMMd" in en_US. An invalid date or an unknown skeleton gives an empty
// text.
QString formatDateWithSkeleton(const QDateTime &dateTime, const QString &skeleton,
                               const QString &locale = QString());

}  // namespace korvella
