#include "services/workout_plan/set_details.h"

#include "domain/record_reading.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace korvella {

namespace {

constexpr std::string_view kSetDetailsRecord = "SetDetails";

// A number of the entry: 0 when missing or null.
double setDetailsNumber(const Json &entry, std::string_view key, bool becomesInteger) {
    const auto it = entry.find(std::string(key));
    if (it == entry.end() || it->is_null()) return 0;
    if (!it->is_number()) throw RecordReadError(kSetDetailsRecord, key, "is not a number");
    const double value = it->get<double>();
    if (!std::isfinite(value)) throw RecordReadError(kSetDetailsRecord, key, "is not a finite number");
    if (becomesInteger) {
        const double whole = std::trunc(value);
        if (whole < double(std::numeric_limits<int>::min()) || whole > double(std::numeric_limits<int>::max())) {
            throw RecordReadError(kSetDetailsRecord, key, "lies outside the integer range");
        }
    }
    return value;
}

}  // namespace

SetDetails SetDetails::fromJson(const Json &entry) {
    if (!entry.is_object()) throw RecordReadError(kSetDetailsRecord, "", "the set entry is not a map");
    SetDetails details;
    const auto type = entry.find("set_type");
    if (type == entry.end() || !type->is_string()) {
        throw RecordReadError(kSetDetailsRecord, "set_type", "is not a text");
    }
    details.setType = QString::fromStdString(type->get_ref<const std::string &>());
    // Read, checked and then ignored: the number of sets is the number of
    // entries, and elevation is not planned.
    setDetailsNumber(entry, "sets", false);
    setDetailsNumber(entry, "elevation", false);
    details.reps = setDetailsNumber(entry, "reps", true);
    details.weight = setDetailsNumber(entry, "weight", false);
    details.time = setDetailsNumber(entry, "time", true);
    details.distance = setDetailsNumber(entry, "distance", false);
    details.incline = setDetailsNumber(entry, "incline", false);
    details.floors = setDetailsNumber(entry, "floors", false);
    details.steps = setDetailsNumber(entry, "steps", true);
    details.laps = setDetailsNumber(entry, "laps", false);
    details.resistance = setDetailsNumber(entry, "resistance", false);
    details.restTime = setDetailsNumber(entry, "rest_time", true);
    const auto band = entry.find("resistance_band_strength");
    if (band != entry.end() && !band->is_null()) {
        if (!band->is_string()) throw RecordReadError(kSetDetailsRecord, "resistance_band_strength", "is not a text");
        details.resistanceBandStrength = QString::fromStdString(band->get_ref<const std::string &>());
    }
    return details;
}

}  // namespace korvella
