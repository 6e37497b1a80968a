#include "core/constants.h"

#include "core/local_time.h"

#include <QLocale>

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

QString formatDatabaseDate(const QDateTime &date) {
    QDate d;
    QTime t;
    if (date.timeSpec() == Qt::LocalTime || !date.isValid()) {
        // Already local (toLocalTime keeps it as it is, a time in a gap too).
        const QDateTime local = date.toLocalTime();
        d = local.date();
        t = local.time();
    } else {
        std::tie(d, t) = LocalZone::localDateTime(date.toMSecsSinceEpoch());
    }
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d ", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second());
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
