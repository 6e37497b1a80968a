#pragma once

#include "features/exercises/domain/exercise_page_params.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class ExerciseItem;

// The exercises page's state: its parameters (shared, by identity), the
// picked exercises in picking order (by identity) and the route the user is
// on, which decides whether the picked-exercises panel shows.
struct ExercisesPageState {
    std::shared_ptr<const ExercisePageParams> params;
    std::vector<std::shared_ptr<ExerciseItem>> selectedExercises;
    QString currentRoute;

    struct Changes {
        std::optional<std::vector<std::shared_ptr<ExerciseItem>>> selectedExercises = {};
        std::optional<QString> currentRoute = {};
    };
    ExercisesPageState copyWith(Changes c) const {
        return {params, c.selectedExercises ? std::move(*c.selectedExercises) : selectedExercises,
                c.currentRoute ? std::move(*c.currentRoute) : currentRoute};
    }
    bool operator==(const ExercisesPageState &) const = default;
};

}  // namespace korvella
