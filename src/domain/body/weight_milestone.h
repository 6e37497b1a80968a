#pragma once

// Steps on the way from a start weight to a goal weight (in memory only).
// All weights are in the unit the caller uses.

#include <QDateTime>

#include <optional>
#include <vector>

namespace korvella {

class WeightMilestone {
public:
    double fromWeight = 0;
    double toWeight = 0;
    double currentWeight = 0;
    std::optional<QDateTime> estimatedDate;
    bool isReached = false;

    // Splits |goal - start| into 2 to 10 steps of about 2 (metric) or 5
    // (imperial) each; none when the way is shorter than 0.5. Open steps get
    // an estimated date from `weeklyRate` (signed change per week), counted
    // in whole days from now.
    static std::vector<WeightMilestone> calculate(bool isMetric, std::optional<double> weeklyRate,
                                                  double startWeight, double goalWeight, double currentWeight);

    // Share of this step already covered, 0 to 1.
    double progress() const;
    double remaining() const;
};

}  // namespace korvella
