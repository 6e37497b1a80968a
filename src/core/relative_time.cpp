#include "core/relative_time.h"

#include "core/clock.h"
#include "core/locale_helpers.h"

#include <QStringList>

#include <cmath>
#include <map>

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

QString withCount(const QString &slot, double count) {
    return QString(slot).replace(QLatin1String("%1"), QString::number(qint64(std::llround(count))));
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
        duration = withCount(m.minutes, minutes);
    } else if (minutes < 90) {
        duration = m.aboutAnHour;
    } else if (hours < 24) {
        duration = withCount(m.hours, hours);
    } else if (hours < 48) {
        duration = m.aDay;
    } else if (days < 30) {
        duration = withCount(m.days, days);
    } else if (days < 60) {
        duration = m.aboutAMonth;
    } else if (days < 365) {
        duration = withCount(m.months, months);
    } else if (years < 2) {
        duration = m.aboutAYear;
    } else {
        duration = withCount(m.years, years);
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
