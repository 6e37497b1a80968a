#pragma once

// What the coach and the home page need of the body tracking service: the
// user's measurements and progress photos (both newest first), the tracking
// preferences, whether they have been loaded, and logging a measurement.
// Readers never start the loading.

#include "domain/body/body_tracking_records.h"
#include "domain/domain_enums.h"

#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace korvella {

class BodyTrackingServiceProtocol {
public:
    virtual ~BodyTrackingServiceProtocol() = default;

    virtual const std::vector<MeasurementEntry> &measurements() const = 0;
    virtual const std::vector<ProgressPhoto> &photos() const = 0;
    virtual const BodyTrackingPreferences &preferences() const = 0;
    // True once measurements, photos and preferences are loaded for a
    // signed-in user.
    virtual bool isDataLoaded() const = 0;
    // Inserts the entry at the front, notifies, then writes it for the
    // signed-in user (a failed write is logged, not reported).
    virtual QCoro::Task<void> addMeasurement(MeasurementEntry entry) = 0;

    // The measurements of the type, newest first (a new list).
    std::vector<MeasurementEntry> entriesForType(BodyMeasurementType type) const;
    // The first photo, none when there is none.
    std::optional<ProgressPhoto> latestPhoto() const;
    // The photos of the pose, in the service's order (a new list).
    std::vector<ProgressPhoto> photosForPose(PhotoPose pose) const;
};

}  // namespace korvella
