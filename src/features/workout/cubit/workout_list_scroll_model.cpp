#include "features/workout/cubit/workout_list_scroll_model.h"

namespace korvella {

void WorkoutListScrollModel::attach(double maxExtent) {
    attached_ = true;
    maxExtent_ = maxExtent;
}

void WorkoutListScrollModel::detach() { attached_ = false; }

void WorkoutListScrollModel::animateTo(double offset, int durationMs) { Q_EMIT scrollRequested(offset, durationMs); }

}  // namespace korvella
