#pragma once

#include "domain/domain_enums.h"
#include "ui/muscle_view_components/muscle_view.h"

#include <optional>
#include <vector>

namespace korvella {

// The muscle selector's state: the selection in the order of picking, the
// limit the holder was made with (never changes) and the side shown.
struct MuscleSelectorState {
    std::vector<SplitCategory> selectedMuscles;
    int limit = -1;
    MuscleViewPerspective perspective = MuscleViewPerspective::front;

    struct Changes {
        std::optional<MuscleViewPerspective> perspective;
        std::optional<std::vector<SplitCategory>> selectedMuscles;
    };
    // A left-out field keeps its value; the limit is always carried over.
    MuscleSelectorState copyWith(Changes c) const {
        return {c.selectedMuscles ? std::move(*c.selectedMuscles) : selectedMuscles, limit,
                c.perspective.value_or(perspective)};
    }
    bool operator==(const MuscleSelectorState &) const = default;
};

}  // namespace korvella
