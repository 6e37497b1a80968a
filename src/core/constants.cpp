#include "core/constants.h"

#include "core/local_time.h"

#include <QLocale>

#include <array>
#include <tuple>

namespace korvella::Constants {

namespace {
int digits(const QString &t, int from, int count, bool &ok) {
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            ok = false;
            return 0;
        }
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}
}  // namespace

namespace {
// The local date and time a stored date shows.
std::pair<QDate, QTime> databaseDateParts(const QDateTime &date) {
    if (date.timeSpec() == Qt::LocalTime || !date.isValid()) {
        // Already local (toLocalTime keeps it as it is, a time in a gap too).
        const QDateTime local = date.toLocalTime();
        return {local.date(), local.time()};
    }
    return LocalZone::localDateTime(date.toMSecsSinceEpoch());
}

// printf's "%0*d": at least `width` characters, zeros after a minus sign.
void appendPadded(std::string &out, int value, int width) {
    std::array<char, 16> digits{};
    const bool negative = value < 0;
    long long magnitude = negative ? -static_cast<long long>(value) : value;
    int count = 0;
    do {
        digits[std::size_t(count++)] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        out += '-';
        --width;
    }
    for (int i = count; i < width; ++i) out += '0';
    while (count > 0) out += digits[std::size_t(--count)];
}
}  // namespace

QString formatDatabaseDate(const QDateTime &date) {
    std::string text;
    appendDatabaseDate(text, date);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void appendDatabaseDate(std::string &out, const QDateTime &date) {
    const auto [d, t] = databaseDateParts(date);
    appendPadded(out, d.year(), 4);
    out += '-';
    appendPadded(out, d.month(), 2);
    out += '-';
    appendPadded(out, d.day(), 2);
    out += ' ';
    appendPadded(out, t.hour(), 2);
    out += ':';
    appendPadded(out, t.minute(), 2);
    out += ':';
    appendPadded(out, t.second(), 2);
    out += ' ';
}

QDateTime parseDatabaseDate(const QString &text) {
    // yyyy-MM-dd HH:mm:ss followed by one blank
    const bool shapeOk = text.size() == 20 && text.at(19) == QLatin1Char(' ') &&
                         text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-') &&
                         text.at(10) == QLatin1Char(' ') && text.at(13) == QLatin1Char(':') &&
                         text.at(16) == QLatin1Char(':');
    if (!shapeOk) throw FormatError("Trying to read yyyy-MM-dd HH:mm:ss from " + text.toStdString());
    bool ok = true;
    const int y = digits(text, 0, 4, ok), mo = digits(text, 5, 2, ok), d = digits(text, 8, 2, ok);
    const int h = digits(text, 11, 2, ok), mi = digits(text, 14, 2, ok), s = digits(text, 17, 2, ok);
    const QDate date(y, mo, d);
    const QTime time(h, mi, s);
    if (!ok || !date.isValid() || !time.isValid()) {
        throw FormatError("Trying to read yyyy-MM-dd HH:mm:ss from " + text.toStdString());
    }
    return QDateTime(date, time, Qt::LocalTime);
}

std::optional<QDateTime> tryParseDatabaseDate(const QString &text) {
    try {
        return parseDatabaseDate(text);
    } catch (const FormatError &) {
        return std::nullopt;
    }
}

QString TimeFormatter::format(const QDateTime &date) const {
    static const QLocale enUs(QLocale::English, QLocale::UnitedStates);
    return enUs.toString(date.time(), QStringLiteral("h:mm AP"));
}

const TimeFormatter &timeFormatter() {
    static const TimeFormatter formatter;
    return formatter;
}

}  // namespace korvella::Constants
