#pragma once

#include "domain/domain_enums.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class ExerciseItem;

// The custom exercise form's state. copyWith replaces what it is given and
// keeps the rest, so a field can be replaced but never emptied of its value
// (an empty list is a value); the edited exercise is always carried over.
struct AddCustomExerciseState {
    std::vector<SplitCategory> primaryMuscle;
    std::vector<SplitCategory> secondaryMuscles;  // in the order picked
    std::optional<ExerciseCounterType> logType{};
    QString exerciseName;
    bool canSave = false;
    std::shared_ptr<const ExerciseItem> editedExercise;  // none when creating; by identity

    struct Changes {
        std::optional<bool> canSave{};
        std::optional<QString> exerciseName{};
        std::optional<ExerciseCounterType> logType{};
        std::optional<std::vector<SplitCategory>> primaryMuscle{};
        std::optional<std::vector<SplitCategory>> secondaryMuscles{};
    };
    AddCustomExerciseState copyWith(Changes c) const {
        AddCustomExerciseState next = *this;
        if (c.canSave) next.canSave = *c.canSave;
        if (c.exerciseName) next.exerciseName = std::move(*c.exerciseName);
        if (c.logType) next.logType = c.logType;
        if (c.primaryMuscle) next.primaryMuscle = std::move(*c.primaryMuscle);
        if (c.secondaryMuscles) next.secondaryMuscles = std::move(*c.secondaryMuscles);
        return next;
    }
    bool operator==(const AddCustomExerciseState &) const = default;
};

}  // namespace korvella
