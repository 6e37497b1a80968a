#pragma once

#include "domain/domain_enums.h"
#include "features/exercises/domain/exercise_page_params.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class ExerciseItem;
class UserEquipment;

// The exercise table's state: the page's parameters (shared, compared by
// identity), the raw search text, the rows, both filters and the muscle
// groups the filter sheet offers. Exercise and equipment entries compare by
// identity.
struct ExerciseTableState {
    std::shared_ptr<const ExercisePageParams> params;
    QString searchQuery;
    std::vector<std::shared_ptr<ExerciseItem>> filteredExercises;
    std::vector<SplitCategory> muscleGroupFilterArray;
    std::vector<std::shared_ptr<UserEquipment>> equipmentFilterArray;
    std::vector<SplitCategory> allMuscleGroups;

    struct Changes {
        std::optional<std::shared_ptr<const ExercisePageParams>> params = {};
        std::optional<QString> searchQuery = {};
        std::optional<std::vector<std::shared_ptr<ExerciseItem>>> filteredExercises = {};
        std::optional<std::vector<SplitCategory>> muscleGroupFilterArray = {};
        std::optional<std::vector<std::shared_ptr<UserEquipment>>> equipmentFilterArray = {};
        std::optional<std::vector<SplitCategory>> allMuscleGroups = {};
    };
    // A left-out field keeps its value.
    ExerciseTableState copyWith(Changes c) const {
        return {c.params ? std::move(*c.params) : params,
                c.searchQuery ? std::move(*c.searchQuery) : searchQuery,
                c.filteredExercises ? std::move(*c.filteredExercises) : filteredExercises,
                c.muscleGroupFilterArray ? std::move(*c.muscleGroupFilterArray) : muscleGroupFilterArray,
                c.equipmentFilterArray ? std::move(*c.equipmentFilterArray) : equipmentFilterArray,
                c.allMuscleGroups ? std::move(*c.allMuscleGroups) : allMuscleGroups};
    }
    bool operator==(const ExerciseTableState &) const = default;
};

}  // namespace korvella
