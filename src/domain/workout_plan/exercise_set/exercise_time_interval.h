#pragma once

// Interval settings of a timed set; stored, copied and compared only, so
// never edited in place: a set that changes its interval is given another
// object. Reading the default interval (all zero, the case of every set that
// is not an interval set) hands out one shared object instead of a new one.

#include "core/json.h"

#include <cstddef>
#include <memory>

namespace korvella {

class ExerciseTimeInterval;
using ExerciseTimeIntervalPtr = std::shared_ptr<const ExerciseTimeInterval>;

class ExerciseTimeInterval {
public:
    explicit ExerciseTimeInterval(const Json &dictionary = Json());
    // The shared default object when `dictionary` reads as all zero.
    static ExerciseTimeIntervalPtr create(const Json &dictionary = Json());

    int high = 0;
    int low = 0;
    int cycles = 0;

    Json dictionaryObject() const;
    // The fields of dictionaryObject() to a record writer (record_writer.h).
    template <typename Writer>
    void writeFields(Writer &writer) const;
    bool operator==(const ExerciseTimeInterval &other) const = default;
    std::size_t hashCode() const;
};

// Equality of two possibly absent intervals (both absent: equal).
bool sameInterval(const ExerciseTimeIntervalPtr &a, const ExerciseTimeIntervalPtr &b);

}  // namespace korvella
