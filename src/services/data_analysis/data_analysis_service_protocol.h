#pragma once

// What finishing a workout asks of the insights service: the energy a
// workout burned.

#include "domain/workout_plan/exercise_set/measurement.h"

#include <memory>

namespace korvella {

class KorvellaUser;

class DataAnalysisServiceProtocol {
public:
    virtual ~DataAnalysisServiceProtocol() = default;

    // The energy burned over `durationSeconds` in the user's energy unit
    // (kilocalories), a whole number, never negative. A heart rate of 0 is
    // estimated from the user's age.
    virtual Measurement calculateCaloriesBurned(std::shared_ptr<KorvellaUser> user, int durationSeconds,
                                                int averageHeartRateBPM = 0) const = 0;
};

}  // namespace korvella
