#pragma once

// The number a logged set's field reads as in the record summaries and the
// record check: what ExerciseLogService::convertRawStringToValue gives for
// the set's raw entry text, found without the text where the text would
// only be the number written out and read back (whole counts and seconds,
// measurements of at most two decimals). A history folds every past set of
// an exercise this way, so the texts, their number formats and their
// parsing are left to the few values that need them.

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "services/workout_plan/exercise_log_service.h"

#include <cmath>

namespace korvella {

// The measurement a raw entry of a mass or length field shows, in the
// field's unit: the logged value, else the planned one, else none.
inline std::optional<double> loggedMeasurementValue(const ExerciseStandardSet &set, const SetUnits &units,
                                                    SetFieldType field) {
    const MeasurementUnit *unit = units.unitFor(field);
    if (!unit) return std::nullopt;
    const bool isMass = field == SetFieldType::weight || field == SetFieldType::added_weight;
    const TrackedValuePtr &tracked = set.actualTrackedValue && set.actualTrackedValue->measurement
                                         ? set.actualTrackedValue
                                         : set.trackedValue;
    if (!tracked || !tracked->measurement) return 0.0;
    Measurement m = *tracked->measurement;
    if (m.unit().type() == (isMass ? UnitType::mass : UnitType::length)) m = m.converted(*unit);
    return m.value;
}

inline double loggedSetValue(const ExerciseStandardSet &set, const SetUnits &units, const NumberFormatter &format,
                             SetFieldType field) {
    switch (field) {
    case SetFieldType::reps:
        // Written as the whole number and read back as it.
        return double(set.actualReps.value_or(set.reps));
    case SetFieldType::time:
        // Raw entries are plain seconds.
        return double(set.actualExerciseTime.value_or(set.exerciseTime));
    case SetFieldType::weight:
    case SetFieldType::added_weight:
    case SetFieldType::long_distance:
    case SetFieldType::short_distance:
    case SetFieldType::swimming_distance: {
        const std::optional<double> value = loggedMeasurementValue(set, units, field);
        if (!value) break;
        if (!(*value > 0)) return 0;  // no text at all
        // A value that is the nearest double of a number of hundredths is
        // written with those decimals and read back as itself; others are
        // rounded by the formatter, as the text does.
        const double hundredths = *value * 100;
        if (std::fabs(hundredths) < 1e13 && hundredths == std::nearbyint(hundredths) &&
            std::nearbyint(hundredths) / 100 == *value) {
            return *value;
        }
        break;
    }
    default:
        break;
    }
    return ExerciseLogService::convertRawStringToValue(set.returnEntry(units, format, field, {.rawValues = true}));
}

}  // namespace korvella
