#pragma once

// The texts the photo screens build from dates: the fixed US English date
// patterns, the days between two photos, the "apart" text of the compare
// header and the comparison's title, and the share card's title. Counts are
// rounded half away from zero.

#include "domain/body/body_tracking_records.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>

#include <QDateTime>
#include <QString>

#include <array>

namespace korvella {

class AppLocalizations;

namespace photo_texts {

// Whole days between the two dates (after minus before, truncated toward
// zero), as an absolute value.
qint64 daysApart(const QDateTime &before, const QDateTime &after);
// `value` rounded to a whole number, halves away from zero.
qint64 roundHalfAway(double value);
// From one month (days / 30 rounded) `monthsApart`, else "<days> days apart".
QString apartText(qint64 days, const AppLocalizations &texts);
// "1 Month Progress", "2 Weeks Progress", "0 Day Progress".
QString progressTitle(qint64 days);
// "MMM d" ("May 8"), "MMM d, yyyy" and "MMMM yyyy", in US English whatever the locale.
QString dayLabel(const QDateTime &date);
QString fullDate(const QDateTime &date);
QString monthLabel(const QDateTime &date);
// "yyyy-MM-dd".
QString dayKey(const QDateTime &date);
// "F", "S", "B", "Fc".
QString poseLetter(PhotoPose pose);

// The poses in their order: front, side, back, face.
inline constexpr std::array<PhotoPose, 4> kPoses{PhotoPose::front, PhotoPose::side, PhotoPose::back, PhotoPose::face};
// A Material icon at a size.
IconGlyph materialIcon(char32_t code, int size);
// The photo screens' accent blue (0xFF007AFF) and white, at an opacity.
QColor accentAt(double alpha);
QColor whiteAt(double alpha);

}  // namespace photo_texts
}  // namespace korvella
