#pragma once

// Short rule-based observations over the measurement cards: body
// recomposition, a plateau, an unusual change, logging consistency, a new
// personal record and steady progress, at most three, in that order. Values
// are compared as display values in the user's unit system; a week is a
// calendar week, Monday 00:00 to the next Monday 00:00 local time.

#include "domain/domain_enums.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace korvella {

struct MeasurementCardData;

struct MeasurementInsight {
    QString title;
    QString message;
    char32_t icon = 0;  // a Material icon's code point
    unsigned color = 0;  // ARGB

    // Equal by title and message; icon and colour take no part.
    bool operator==(const MeasurementInsight &other) const {
        return title == other.title && message == other.message;
    }
};

namespace measurement_insight_icons {
inline constexpr char32_t recomposition = 0xE8D9;  // swap_vertical_circle
inline constexpr char32_t plateau = 0xE8E4;        // trending_flat
inline constexpr char32_t unusualChange = 0xE002;  // warning
inline constexpr char32_t consistency = 0xE86C;    // check_circle
inline constexpr char32_t record = 0xE8D0;         // stars
inline constexpr char32_t trendingDown = 0xE8E3;   // trending_down
inline constexpr char32_t trendingUp = 0xE8E5;     // trending_up
}  // namespace measurement_insight_icons

class MeasurementInsightsEngine {
public:
    // The insights of `cards` (in display order), at most three; `now` gives
    // the current week.
    static std::vector<MeasurementInsight> generate(const std::vector<MeasurementCardData> &cards,
                                                    UnitSystem unitSystem, const QDateTime &now);

    // Waist, hips and body fat count as better when lower.
    static bool lowerIsBetter(BodyMeasurementType type);
    // Monday 00:00 local time of the week `now` lies in.
    static QDateTime weekStart(const QDateTime &now);
    // The type's name from the message catalogue ("Waist", "Body Fat %").
    static QString typeName(BodyMeasurementType type);
};

}  // namespace korvella
