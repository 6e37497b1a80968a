#pragma once

// The measurements page's state: one card per tracked measurement type, in
// the user's order (MeasurementCardData, in the domain layer because the
// detail routes' records carry it), the expanded card and the insights.

#include "domain/body/body_tracking_records.h"
#include "domain/body/measurement_card_data.h"
#include "features/body/domain/measurement_insights.h"

#include <optional>
#include <vector>

namespace korvella {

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
