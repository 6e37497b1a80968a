#include "features/exercises/cubit/exercise_table/exercise_table_filter_screen.h"

#include "platform/apple/haptics.h"
#include "features/exercises/cubit/exercise_table/exercise_table_cubit.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_grid.h"

namespace korvella {

ExerciseTableFilterScreen::ExerciseTableFilterScreen(ExerciseTableCubit &table, std::function<void()> close,
                                                     Haptics *haptics, QObject *parent)
    : QObject(parent), table_(&table), close_(std::move(close)), haptics_(requiredHaptics(haptics, "ExerciseTableFilterScreen")) {
    table.listen(this, [this](const ExerciseTableState &) { tableChanged(); });
    tableChanged();
}

ExerciseTableFilterScreen::~ExerciseTableFilterScreen() = default;

void ExerciseTableFilterScreen::pop() {
    if (close_) close_();
}

void ExerciseTableFilterScreen::tableChanged() {
    if (!table_) return;
    const ExerciseTableState &s = table_->state();
    const bool selectionChanged = selection_ != s.muscleGroupFilterArray;
    selection_ = s.muscleGroupFilterArray;
    if (!grid_ || offered_ != s.allMuscleGroups) {
        offered_ = s.allMuscleGroups;
        auto next = std::make_unique<MuscleSelectorGrid>(
            offered_, selection_,
            [table = table_](std::vector<SplitCategory> &selected) {
                if (table) table->updateMuscleGroupFilter(selected);
            },
            &haptics_);
        // The old grid goes once the view has let go of it.
        if (grid_) grid_.release()->deleteLater();
        grid_ = std::move(next);
        Q_EMIT gridChanged();
    } else if (selectionChanged) {
        Q_EMIT grid_->selectedMusclesChanged();
    }
}

}  // namespace korvella
