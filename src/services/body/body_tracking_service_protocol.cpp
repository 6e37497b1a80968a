#include "services/body/body_tracking_service_protocol.h"

#include <algorithm>

namespace korvella {

std::vector<MeasurementEntry> BodyTrackingServiceProtocol::entriesForType(BodyMeasurementType type) const {
    std::vector<MeasurementEntry> out;
    for (const MeasurementEntry &entry : measurements()) {
        if (entry.type == type) out.push_back(entry);
    }
    std::stable_sort(out.begin(), out.end(), [](const MeasurementEntry &a, const MeasurementEntry &b) {
        return a.dateAdded.toMSecsSinceEpoch() > b.dateAdded.toMSecsSinceEpoch();
    });
    return out;
}

std::vector<std::pair<BodyMeasurementType, std::optional<MeasurementEntry>>>
BodyTrackingServiceProtocol::latestMeasurements() const {
    std::vector<std::pair<BodyMeasurementType, std::optional<MeasurementEntry>>> out;
    for (BodyMeasurementType type : preferences().trackedMeasurements) {
        std::vector<MeasurementEntry> entries = entriesForType(type);
        std::optional<MeasurementEntry> latest;
        if (!entries.empty()) latest = std::move(entries.front());
        out.emplace_back(type, std::move(latest));
    }
    return out;
}

std::optional<ProgressPhoto> BodyTrackingServiceProtocol::latestPhoto() const {
    if (photos().empty()) return std::nullopt;
    return photos().front();
}

std::vector<ProgressPhoto> BodyTrackingServiceProtocol::photosForPose(PhotoPose pose) const {
    std::vector<ProgressPhoto> out;
    for (const ProgressPhoto &photo : photos()) {
        if (photo.pose == pose) out.push_back(photo);
    }
    return out;
}

}  // namespace korvella
