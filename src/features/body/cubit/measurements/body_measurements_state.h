#pragma once

// The measurements page's state: one card per tracked measurement type, in
// the user's order, the expanded card and the insights.

#include "domain/body/body_tracking_records.h"
#include "features/body/domain/measurement_insights.h"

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

struct BodyMeasurementsState {
    bool isLoaded = false;
    bool hasSetupMeasurements = false;
    std::vector<BodyMeasurementType> trackedTypes;
    std::vector<MeasurementCardData> cards;
    std::optional<BodyMeasurementType> expandedType;
    std::vector<MeasurementInsight> insights;

    bool operator==(const BodyMeasurementsState &) const = default;
};

}  // namespace korvella
