#pragma once

// Interval settings of a timed set; stored, copied and compared only.

#include "core/json.h"

#include <cstddef>
#include <memory>

namespace korvella {

class ExerciseTimeInterval;
using ExerciseTimeIntervalPtr = std::shared_ptr<ExerciseTimeInterval>;

class ExerciseTimeInterval {
public:
    explicit ExerciseTimeInterval(const Json &dictionary = Json());
    static ExerciseTimeIntervalPtr create(const Json &dictionary = Json()) {
        return std::make_shared<ExerciseTimeInterval>(dictionary);
    }

    int high = 0;
    int low = 0;
    int cycles = 0;

    Json dictionaryObject() const;
    bool operator==(const ExerciseTimeInterval &other) const = default;
    std::size_t hashCode() const;
};

// Equality of two possibly absent intervals (both absent: equal).
bool sameInterval(const ExerciseTimeIntervalPtr &a, const ExerciseTimeIntervalPtr &b);

}  // namespace korvella
