#pragma once

// What the workout records need of the exercise catalogue service.

#include "app/models/domain_enums.h"

#include <memory>

namespace korvella {

class ExerciseItem;
class MeasurementUnit;
class WorkoutExercise;

class ExerciseServiceProtocol {
public:
    virtual ~ExerciseServiceProtocol() = default;
    // The catalogue or custom entry of the exercise (by identifier, then by
    // name; a made-up custom entry once the catalogue is loaded), or null.
    virtual std::shared_ptr<const ExerciseItem> returnExerciseItem(const WorkoutExercise &exercise) const = 0;
    // The unit of a set's weight or distance for the counter type, in the
    // current user's unit system.
    virtual const MeasurementUnit *returnTrackedUnit(ExerciseCounterType counterType) const = 0;
};

}  // namespace korvella
