#pragma once

// The trend of the user's weight history: an exponential moving average with
// a lag step, one point per weigh-in, and the trend's change per week.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace korvella {

struct TrendPoint {
    QDateTime date;  // the weigh-in's date
    double raw = 0;  // the logged weight, in kilograms (metric) or pounds
    double trend = 0;
    bool operator==(const TrendPoint &) const = default;
};

class WeightTrendCalculator {
public:
    WeightTrendCalculator() = delete;

    // One point per entry whose value converts to the unit system, in the
    // history's own order (never sorted or merged). With fewer than three
    // points the trend equals the raw value.
    static std::vector<TrendPoint> compute(const std::vector<TrackedValuePtr> &history, UnitSystem unitSystem);
    // The change of the trend per week over the points dated after now
    // minus 28 days; none with fewer than two such points or when their
    // first and last lie less than a whole day apart.
    static std::optional<double> weeklyChange(const std::vector<TrendPoint> &points);
};

}  // namespace korvella
