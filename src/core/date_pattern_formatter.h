#pragma once

// Dates written by a fixed ICU pattern ("d MMM yyyy", "d MMM y") in a
// locale's own month names and digits, at the date's own offset.

#include <QDateTime>
#include <QString>

namespace korvella {

// `dateTime` written with the ICU date pattern `pattern` in `locale` (a
// locale text such as "en_US" or "de"); the app locale (returnCurrentLocale)
// when `locale` is empty. An invalid date, or a pattern ICU refuses, gives an
// empty text.
QString formatDateWithPattern(const QDateTime &dateTime, const QString &pattern,
                              const QString &locale = QString());

}  // namespace korvella
