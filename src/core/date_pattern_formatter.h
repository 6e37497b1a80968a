#pragma once

// Dates written by a fixed ICU pattern ("d MMM yyyy", "d MMM y"), or by the
// locale's best pattern for an ICU skeleton ("yMMMd"), in a locale's own
// month names and digits, at the date's own offset.

#include <QDateTime>
#include <QString>

namespace korvella {

// `dateTime` written with the ICU date pattern `pattern` in `locale` (a
// locale text such as "en_US" or "de"); the app locale (returnCurrentLocale)
// when `locale` is empty. An invalid date, or a pattern ICU refuses, gives an
// empty text.
QString formatDateWithPattern(const QDateTime &dateTime, const QString &pattern,
                              const QString &locale = QString());

// The locale's best pattern for the ICU skeleton `skeleton` (the fields
// wanted, such as "yMMMd", in the locale's order and punctuation); the app
// locale when `locale` is empty. Empty when ICU has none.
QString bestDatePattern(const QString &skeleton, const QString &locale = QString());

// `dateTime` written with the locale's best pattern for `skeleton`.
QString formatDateWithSkeleton(const QDateTime &dateTime, const QString &skeleton,
                               const QString &locale = QString());

}  // namespace korvella
