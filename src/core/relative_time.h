#pragma once

// Relative-time texts ("3 hours ago"): a process-wide table from a language
// code to the set of texts of that language, English built in. timeAgoFormat
// picks the set of the app's base language, falling back to English.

#include <QDateTime>
#include <QString>

namespace korvella {

// The slots of one language. A phrase is the text before the duration, the
// duration and the text after it, the non-empty ones joined by
// `wordSeparator`. Slots that show a count hold "%1" where the count goes,
// written as a plain integer.
struct RelativeTimeMessages {
    QString prefixAgo;
    QString suffixAgo;
    QString lessThanOneMinute;  // shows no seconds
    QString aboutAMinute;
    QString minutes;  // "%1 minutes"
    QString aboutAnHour;
    QString hours;
    QString aDay;
    QString days;
    QString aboutAMonth;
    QString months;
    QString aboutAYear;
    QString years;
    QString wordSeparator = QStringLiteral(" ");

    bool operator==(const RelativeTimeMessages &) const = default;
};

// The built-in English set.
const RelativeTimeMessages &englishRelativeTimeMessages();

namespace RelativeTime {
// Registers the set of a language under its code, replacing an earlier set of
// that code. Nothing is ever removed. UI thread.
void setLocaleMessages(const QString &languageCode, const RelativeTimeMessages &messages);
// The set registered under the code, or the English set when none is.
const RelativeTimeMessages &messagesFor(const QString &languageCode);
// Whether a set is registered under the code ("en" is built in, not registered).
bool hasLocaleMessages(const QString &languageCode);

// The phrase for `elapsedMs` milliseconds ago in the given set; a moment in
// the future counts as now. Thresholds, on the elapsed time:
//   under 45 s: less than a minute;  under 90 s: about a minute;
//   under 45 min: n minutes;         under 90 min: about an hour;
//   under 24 h: n hours;             under 48 h: a day;
//   under 30 days: n days;           under 60 days: about a month;
//   under 365 days: n months (days / 30);
//   under 2 years (of 365 days): about a year;  else n years.
// Counts are rounded to the nearest whole number.
QString format(qint64 elapsedMs, const RelativeTimeMessages &messages);
}  // namespace RelativeTime

// How long ago `date` was, measured from the app clock's now, in the app's
// base language (returnCurrentBaseLocale()).
QString timeAgoFormat(const QDateTime &date);

}  // namespace korvella
