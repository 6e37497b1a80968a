#include "features/body/cubit/photos/photo_texts.h"

#include "core/date_pattern_formatter.h"
#include "l10n/translations.h"

#include <cmath>
#include <cstdlib>

namespace korvella::photo_texts {

namespace {

const QString kPhotoDateLocale = QStringLiteral("en_US");

}  // namespace

qint64 daysApart(const QDateTime &before, const QDateTime &after) {
    const qint64 ms = after.toMSecsSinceEpoch() - before.toMSecsSinceEpoch();
    return std::llabs(ms / (24LL * 60 * 60 * 1000));
}

qint64 roundHalfAway(double value) { return qint64(std::round(value)); }

QString apartText(qint64 days, const AppLocalizations &texts) {
    const qint64 months = roundHalfAway(double(days) / 30.0);
    if (months >= 1) return texts.monthsApart(int(months));
    return QString::number(days) + QStringLiteral(" days apart");
}

QString progressTitle(qint64 days) {
    const qint64 weeks = roundHalfAway(double(days) / 7.0);
    const qint64 months = roundHalfAway(double(days) / 30.0);
    auto title = [](qint64 n, const char *unit) {
        return QString::number(n) + QLatin1Char(' ') + QLatin1String(unit) + (n >= 2 ? QStringLiteral("s") : QString()) +
               QStringLiteral(" Progress");
    };
    if (months >= 1) return title(months, "Month");
    if (weeks >= 1) return title(weeks, "Week");
    return title(days, "Day");
}

QString dayLabel(const QDateTime &date) { return formatDateWithPattern(date, QStringLiteral("MMM d"), kPhotoDateLocale); }
QString fullDate(const QDateTime &date) { return formatDateWithPattern(date, QStringLiteral("MMM d, yyyy"), kPhotoDateLocale); }
QString monthLabel(const QDateTime &date) { return formatDateWithPattern(date, QStringLiteral("MMMM yyyy"), kPhotoDateLocale); }
QString dayKey(const QDateTime &date) { return formatDateWithPattern(date, QStringLiteral("yyyy-MM-dd"), kPhotoDateLocale); }

QString poseLetter(PhotoPose pose) {
    switch (pose) {
    case PhotoPose::front: return QStringLiteral("F");
    case PhotoPose::side: return QStringLiteral("S");
    case PhotoPose::back: return QStringLiteral("B");
    case PhotoPose::face: return QStringLiteral("Fc");
    }
    return QString();
}

IconGlyph materialIcon(char32_t code, int size) { return IconFonts::icon(IconStyle::material, code, size); }

QColor accentAt(double alpha) {
    QColor c(0x00, 0x7A, 0xFF);
    c.setAlphaF(float(alpha));
    return c;
}

QColor whiteAt(double alpha) {
    QColor c(Qt::white);
    c.setAlphaF(float(alpha));
    return c;
}

}  // namespace korvella::photo_texts
