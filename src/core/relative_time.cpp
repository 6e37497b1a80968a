#include "core/relative_time.h"

#include "core/clock.h"
#include "core/locale_helpers.h"

#include <QStringList>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <cmath>
#include <map>
#include <memory>

namespace korvella {

const RelativeTimeMessages &englishRelativeTimeMessages() {
    static const RelativeTimeMessages english{
        .prefixAgo = QString(),
        .suffixAgo = QStringLiteral("ago"),
        .lessThanOneMinute = QStringLiteral("a moment"),
        .aboutAMinute = QStringLiteral("a minute"),
        .minutes = QStringLiteral("%1 minutes"),
        .aboutAnHour = QStringLiteral("about an hour"),
        .hours = QStringLiteral("%1 hours"),
        .aDay = QStringLiteral("a day"),
        .days = QStringLiteral("%1 days"),
        .aboutAMonth = QStringLiteral("about a month"),
        .months = QStringLiteral("%1 months"),
        .aboutAYear = QStringLiteral("about a year"),
        .years = QStringLiteral("%1 years"),
    };
    return english;
}

namespace RelativeTime {

namespace {
std::map<QString, RelativeTimeMessages> &relativeTimeTable() {
    static std::map<QString, RelativeTimeMessages> table;
    return table;
}

// The CLDR plural category of a whole count under the rules of `locale`.
icu::UnicodeString pluralKeyword(const QString &locale, qint64 count) {
    // Rules are made once per locale and kept for the life of the process.
    static std::map<QString, std::unique_ptr<icu::PluralRules>> rulesByLocale;
    auto it = rulesByLocale.find(locale);
    if (it == rulesByLocale.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::PluralRules> rules(
            icu::PluralRules::forLocale(icu::Locale(locale.toLatin1().constData()), status));
        if (U_FAILURE(status)) rules.reset();
        it = rulesByLocale.emplace(locale, std::move(rules)).first;
    }
    if (!it->second) return icu::UnicodeString(u"other");
    return it->second->select(double(count));
}

const QString &formFor(const CountedText &slot, const QString &locale, qint64 count) {
    if (locale.isEmpty()) return slot.other;
    const icu::UnicodeString keyword = pluralKeyword(locale, count);
    const QString *form = &slot.other;
    if (keyword == u"zero") form = &slot.zero;
    else if (keyword == u"one") form = &slot.one;
    else if (keyword == u"two") form = &slot.two;
    else if (keyword == u"few") form = &slot.few;
    else if (keyword == u"many") form = &slot.many;
    return form->isEmpty() ? slot.other : *form;
}

QString withCount(const CountedText &slot, double count, const QString &locale) {
    const qint64 n = qint64(std::llround(count));
    return QString(formFor(slot, locale, n)).replace(QLatin1String("%1"), QString::number(n));
}
}  // namespace

void setLocaleMessages(const QString &languageCode, const RelativeTimeMessages &messages) {
    relativeTimeTable()[languageCode] = messages;
}

const RelativeTimeMessages &messagesFor(const QString &languageCode) {
    const auto &table = relativeTimeTable();
    const auto it = table.find(languageCode);
    return it == table.end() ? englishRelativeTimeMessages() : it->second;
}

bool hasLocaleMessages(const QString &languageCode) { return relativeTimeTable().count(languageCode) > 0; }

QString format(qint64 elapsedMs, const RelativeTimeMessages &m) {
    const double seconds = double(elapsedMs < 0 ? 0 : elapsedMs) / 1000.0;
    const double minutes = seconds / 60;
    const double hours = minutes / 60;
    const double days = hours / 24;
    const double months = days / 30;
    const double years = days / 365;

    QString duration;
    if (seconds < 45) {
        duration = m.lessThanOneMinute;
    } else if (seconds < 90) {
        duration = m.aboutAMinute;
    } else if (minutes < 45) {
        duration = withCount(m.minutes, minutes, m.pluralLocale);
    } else if (minutes < 90) {
        duration = m.aboutAnHour;
    } else if (hours < 24) {
        duration = withCount(m.hours, hours, m.pluralLocale);
    } else if (hours < 48) {
        duration = m.aDay;
    } else if (days < 30) {
        duration = withCount(m.days, days, m.pluralLocale);
    } else if (days < 60) {
        duration = m.aboutAMonth;
    } else if (days < 365) {
        duration = withCount(m.months, months, m.pluralLocale);
    } else if (years < 2) {
        duration = m.aboutAYear;
    } else {
        duration = withCount(m.years, years, m.pluralLocale);
    }
    QStringList parts;
    for (const QString &part : {m.prefixAgo, duration, m.suffixAgo}) {
        if (!part.isEmpty()) parts << part;
    }
    return parts.join(m.wordSeparator);
}

}  // namespace RelativeTime

QString timeAgoFormat(const QDateTime &date) {
    const qint64 elapsed = appClock().nowMs() - date.toMSecsSinceEpoch();
    return RelativeTime::format(elapsed, RelativeTime::messagesFor(returnCurrentBaseLocale()));
}

}  // namespace korvella
