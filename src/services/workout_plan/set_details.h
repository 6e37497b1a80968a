#pragma once

// One planned set as the coach describes it (a set entry map), read into a
// record the generator writes into a new set.

#include "core/json.h"

#include <QString>

#include <optional>

namespace korvella {

struct SetDetails {
    // "warmup", "dropset" or any other text (a standard set).
    QString setType;
    double reps = 0;
    double weight = 0;
    double time = 0;  // seconds
    double distance = 0;
    double incline = 0;
    double floors = 0;
    double steps = 0;
    double laps = 0;
    double resistance = 0;
    // The band strength's name as given; none when the entry has none.
    std::optional<QString> resistanceBandStrength;
    double restTime = 0;  // seconds

    // Reads a set entry. Every number may be an integer or a real; a missing
    // or null number reads as 0. Throws RecordReadError when the entry is not
    // a map, "set_type" is not a text, a number is of another kind or not
    // finite, a number that becomes an integer ("reps", "time", "steps",
    // "rest_time") lies outside the int range once its fraction is cut off,
    // or "resistance_band_strength" is neither a text nor null.
    static SetDetails fromJson(const Json &entry);

    bool operator==(const SetDetails &) const = default;
};

}  // namespace korvella
