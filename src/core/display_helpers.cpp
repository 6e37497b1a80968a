#include "core/display_helpers.h"

#include "core/number_formatters.h"
#include "l10n/translations.h"

#include <QStringList>

namespace korvella {

HoursMinutesSeconds secondsToHoursMinutesSeconds(long long seconds) {
    long long hours = seconds / 3600;
    long long rest = seconds % 3600;
    if (rest < 0) {  // floor division and a non-negative rest
        rest += 3600;
        --hours;
    }
    return {hours, rest / 60, rest % 60};
}

QString secondsToHoursMinutesSecondsString(long long seconds) {
    const auto [h, m, s] = secondsToHoursMinutesSeconds(seconds);
    const AppLocalizations &l = Translations();
    const NumberFormatter f = integerNumberFormatter();
    if (h < 1) {
        if (m < 1) return l.seconds(f.format(s));
        if (s < 1) return l.minutes(f.format(m));
        return l.minutesSeconds(f.format(m), f.format(s));
    }
    if (m < 1) return l.hours(f.format(h));
    if (s < 1) return l.hoursMinutes(f.format(h), f.format(m));
    return l.hoursMinutesSeconds(f.format(h), f.format(m), f.format(s));
}

QString secondsToHoursMinutesString(long long seconds) {
    const auto [h, m, s] = secondsToHoursMinutesSeconds(seconds);
    const AppLocalizations &l = Translations();
    const NumberFormatter f = integerNumberFormatter();
    if (h < 1) return l.minutes(f.format(m));
    if (m < 1) return l.hours(f.format(h));
    return l.hoursMinutes(f.format(h), f.format(m));
}

bool compareDate(const std::optional<QDateTime> &a, const QDateTime &b) {
    return a.has_value() && a->date() == b.date();
}

QString convertToTitleCase(const QString &text) {
    if (text.size() <= 1) return text.toUpper();
    QStringList pieces = text.split(QLatin1Char(' '));
    for (QString &piece : pieces) {
        piece = piece.trimmed();
        if (!piece.isEmpty()) piece = piece.left(1).toUpper() + piece.mid(1);
    }
    return pieces.join(QLatin1Char(' '));
}

}  // namespace korvella
