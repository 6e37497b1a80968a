#include "services/body/body_tracking_service_protocol.h"

#include <algorithm>

namespace korvella {

std::vector<MeasurementEntry> BodyTrackingServiceProtocol::entriesForType(BodyMeasurementType type) const {
    // Each date is turned into its instant once (a local time costs a zone
    // lookup), then the entries are sorted by it.
    std::vector<std::pair<qint64, const MeasurementEntry *>> keyed;
    for (const MeasurementEntry &entry : measurements()) {
        if (entry.type == type) keyed.emplace_back(entry.dateAdded.toMSecsSinceEpoch(), &entry);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<MeasurementEntry> out;
    out.reserve(keyed.size());
    for (const auto &[instant, entry] : keyed) out.push_back(*entry);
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
