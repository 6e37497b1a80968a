#pragma once

// One measurement card's data, as the measurements page shows it and its
// detail pages receive it: the type's latest entry, the change since the one
// before, the newest entries, the goal and the weekly streak.

#include "domain/body/body_tracking_records.h"

#include <optional>
#include <vector>

namespace korvella {

struct MeasurementCardData {
    BodyMeasurementType type = BodyMeasurementType::waist;
    std::optional<MeasurementEntry> latest;
    // latest minus the entry before it, both as display values; none with
    // fewer than two entries.
    std::optional<double> change;
    std::vector<MeasurementEntry> history;  // newest first, at most 10
    std::optional<double> goal;             // as typed, in the display unit of its day
    int streakWeeks = 0;                    // 0 to 52

    bool operator==(const MeasurementCardData &) const = default;
};

}  // namespace korvella
