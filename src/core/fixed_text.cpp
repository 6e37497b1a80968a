#include "core/fixed_text.h"

#include "core/local_time.h"

#include <charconv>
#include <cmath>
#include <string>
#include <tuple>

namespace korvella {

QString fixedDecimals(double value, int decimals) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (decimals < 0) decimals = 0;
    const bool negative = std::signbit(value) && value != 0;
    const double magnitude = std::fabs(value);
    // The exact decimal expansion: a double's fraction has at most 1074 digits.
    std::string digits(1400, '\0');
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed, 1074);
    digits.resize(std::size_t(written.ptr - digits.data()));
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    fraction.resize(std::max<std::size_t>(fraction.size(), std::size_t(decimals) + 1), '0');
    // Halves and above go up, away from zero.
    const bool roundUp = fraction[std::size_t(decimals)] >= '5';
    std::string kept = whole + fraction.substr(0, std::size_t(decimals));
    if (roundUp) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[std::size_t(i)] == '9') kept[std::size_t(i--)] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[std::size_t(i)];
        }
    }
    const std::size_t wholeDigits = kept.size() - std::size_t(decimals);
    std::string out = kept.substr(0, wholeDigits);
    if (decimals > 0) out += '.' + kept.substr(wholeDigits);
    const bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (negative && !allZero) out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString isoLocalDateTime(const QDateTime &time) {
    // The local fields from the cached zone offsets: a tool result writes
    // hundreds of dates, and Qt asks the system zone for each.
    QDate date;
    QTime clock;
    if (time.isValid()) {
        std::tie(date, clock) = LocalZone::localDateTime(LocalZone::msecsSinceEpoch(time));
    } else {
        const QDateTime local = time.toLocalTime();
        date = local.date();
        clock = local.time();
    }
    return isoDate(date) + QLatin1Char('T') +
           QStringLiteral("%1:%2:%3.%4")
               .arg(clock.hour(), 2, 10, QLatin1Char('0'))
               .arg(clock.minute(), 2, 10, QLatin1Char('0'))
               .arg(clock.second(), 2, 10, QLatin1Char('0'))
               .arg(clock.msec(), 3, 10, QLatin1Char('0'));
}

QString isoDate(const QDate &date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

}  // namespace korvella
