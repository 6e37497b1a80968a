#include "app/models/workout_plan/exercise_set/exercise_time_interval.h"

#include "app/models/record_reading.h"

#include <functional>

namespace korvella {

ExerciseTimeInterval::ExerciseTimeInterval(const Json &dictionary)
    : high(record::integerOr(dictionary, "high", 0)),
      low(record::integerOr(dictionary, "low", 0)),
      cycles(record::integerOr(dictionary, "cycles", 0)) {}

Json ExerciseTimeInterval::dictionaryObject() const {
    Json map = Json::object();
    map["high"] = high;
    map["low"] = low;
    map["cycles"] = cycles;
    return map;
}

std::size_t ExerciseTimeInterval::hashCode() const {
    std::hash<int> h;
    return h(high) ^ h(low) ^ h(cycles);
}

bool sameInterval(const ExerciseTimeIntervalPtr &a, const ExerciseTimeIntervalPtr &b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

}  // namespace korvella
