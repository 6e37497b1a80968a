#include "domain/workout_plan/exercise_set/exercise_time_interval.h"

#include "domain/record_reading.h"
#include "domain/record_writer.h"
#include "core/helper_functions.h"

#include <functional>

namespace korvella {

ExerciseTimeInterval::ExerciseTimeInterval(const Json &dictionary)
    : high(tryCastAt<int>(dictionary, "high").value_or(0)),
      low(tryCastAt<int>(dictionary, "low").value_or(0)),
      cycles(tryCastAt<int>(dictionary, "cycles").value_or(0)) {}

ExerciseTimeIntervalPtr ExerciseTimeInterval::create(const Json &dictionary) {
    static const ExerciseTimeIntervalPtr zero = std::make_shared<const ExerciseTimeInterval>();
    ExerciseTimeInterval read(dictionary);
    if (read == *zero) return zero;
    return std::make_shared<const ExerciseTimeInterval>(read);
}

template <typename Writer>
void ExerciseTimeInterval::writeFields(Writer &writer) const {
    writer.integer("high", high);
    writer.integer("low", low);
    writer.integer("cycles", cycles);
}
template void ExerciseTimeInterval::writeFields(record::MapWriter &) const;
template void ExerciseTimeInterval::writeFields(record::TextWriter &) const;

Json ExerciseTimeInterval::dictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeFields(writer); });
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
