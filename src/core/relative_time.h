#pragma once

// Relative-time texts ("3 hours ago"): a process-wide table from a language
// code to the set of texts of that language, English built in. timeAgoFormat
// picks the set of the app's base language, falling back to English.

#include <QDateTime>
#include <QString>

#include <utility>

namespace korvella {

// A slot that shows a count: "%1" marks where the count goes, written as a
// plain integer. `other` serves every count; a language whose grammar changes
// the text with the count gives the text of each further CLDR plural category
// it uses (an empty one falls back to `other`), chosen by the plural rules of
// the set's `pluralLocale`.
struct CountedText {
    QString other;
    QString zero, one, two, few, many;

    CountedText() = default;
    CountedText(QString text) : other(std::move(text)) {}  // NOLINT: a plain text is one form
    CountedText(QString otherText, QString zeroText, QString oneText, QString twoText, QString fewText,
                QString manyText)
        : other(std::move(otherText)), zero(std::move(zeroText)), one(std::move(oneText)), two(std::move(twoText)),
          few(std::move(fewText)), many(std::move(manyText)) {}

    bool operator==(const CountedText &) const = default;
};

// The slots of one language. A phrase is the text before the duration, the
// duration and the text after it, the non-empty ones joined by
// `wordSeparator`.
struct RelativeTimeMessages {
    QString prefixAgo{};
    QString suffixAgo{};
    QString lessThanOneMinute{};  // shows no seconds
    QString aboutAMinute{};
    CountedText minutes{};  // "%1 minutes"
    QString aboutAnHour{};
    CountedText hours{};
    QString aDay{};
    CountedText days{};
    QString aboutAMonth{};
    CountedText months{};
    QString aboutAYear{};
    CountedText years{};
    QString wordSeparator = QStringLiteral(" ");
    // The ICU locale whose plural rules choose among the forms of a counted
    // slot; empty: every count takes `other`.
    QString pluralLocale{};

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
