#include "features/workout/cubit/workout_item_row_content.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/protocols/workout_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/workout/cubit/workout_list_navigator_protocol.h"

namespace korvella {

namespace {

std::shared_ptr<WorkoutSuperSet> superSetOf(const std::shared_ptr<WorkoutItem> &item) {
    return item && item->workoutItemType == WorkoutItemType::superset ? std::static_pointer_cast<WorkoutSuperSet>(item)
                                                                        : nullptr;
}

std::shared_ptr<WorkoutExercise> exerciseOf(const std::shared_ptr<WorkoutItem> &item) {
    return item && item->workoutItemType != WorkoutItemType::superset ? std::static_pointer_cast<WorkoutExercise>(item)
                                                                        : nullptr;
}

}  // namespace

WorkoutExerciseRowContent::WorkoutExerciseRowContent(std::shared_ptr<WorkoutExercise> exercise,
                                                     std::shared_ptr<WorkoutSuperSet> parent, WorkoutViewMode mode,
                                                     const WorkoutRowParts &parts, QObject *owner)
    : QObject(owner) {
    if (!exercise) return;
    const auto entry = exercise->exerciseItem();
    name_ = entry ? entry->name : QString();
    recommendation_ = entry ? exercise->returnCounterTypeRecommendationLabel().value_or(QString()) : QString();
    completed_ = exercise->isLoggingCompleted();
    primary_ = storedNames(exercise->returnSplitCategoriesFromPrimaryMuscles());
    secondary_ = storedNames(exercise->returnSplitCategoriesFromSecondaryMuscles());
    showsDetails_ = detailsShownIn(mode);
    showsNotes_ = notesShownIn(mode, exercise->trackedNotes);
    if (showsNotes_ && parts.notes) {
        notes_ = parts.notes(exercise, this);
        notesView_ = parts.notesView;
    }
    if (showsDetails_ && parts.setTable) {
        setTable_ = parts.setTable(exercise, std::move(parent), mode, this);
        setTableView_ = parts.setTableView;
    }
}

WorkoutItemRowContent::WorkoutItemRowContent(std::shared_ptr<WorkoutItem> item, const Context &context,
                                             QObject *parent)
    : QObject(parent), item_(std::move(item)), superSet_(superSetOf(item_)), context_(context) {
    if (superSet_) {
        superSetCompleted_ = superSet_->isLoggingCompleted();
        for (const auto &member : superSet_->exercises)
            exercises_ << new WorkoutExerciseRowContent(member, superSet_, context_.mode, context_.parts, this);
    } else if (const auto exercise = exerciseOf(item_)) {
        exercises_ << new WorkoutExerciseRowContent(exercise, nullptr, context_.mode, context_.parts, this);
    }
}

bool WorkoutItemRowContent::highlightAsNew() const { return item_ && item_->highlightAsNew; }
bool WorkoutItemRowContent::highlightAsSwapped() const { return item_ && item_->highlightAsSwapped; }

void WorkoutItemRowContent::finishHighlight() {
    if (!item_ || (!item_->highlightAsNew && !item_->highlightAsSwapped)) return;
    item_->highlightAsNew = false;
    item_->highlightAsSwapped = false;
    Q_EMIT highlightChanged();
}

void WorkoutItemRowContent::tap() {
    if (!item_ || !context_.navigator || context_.listMode != ExerciseListViewMode::workout) return;
    context_.navigator->pushSetEntry(item_, context_.list, context_.session, context_.mode);
}

void WorkoutItemRowContent::openOptions() {
    if (!item_ || !context_.navigator || !showsOptions()) return;
    WorkoutListNavigatorProtocol::ItemOptionsRequest request;
    request.parentSuperSet = context_.parentSuperSet;
    request.workoutItem = item_;
    request.workoutViewMode = context_.mode;
    request.workoutSessionItem = context_.session;
    const auto refresh = context_.refresh;
    request.onShuffle = [refresh](std::shared_ptr<WorkoutExercise>) {
        if (refresh) refresh();
    };
    request.onDelete = [refresh] {
        if (refresh) refresh();
    };
    // The swap opens the picker without waiting for it, then refreshes.
    WorkoutListNavigatorProtocol::PickerRequest picker;
    picker.swap = true;
    Workout *owner = context_.parentSuperSet && context_.parentSuperSet->workout ? context_.parentSuperSet->workout
                                                                                 : item_->workout;
    picker.isPastWorkout = item_->workout && item_->workout->isPastWorkout;
    // Not owned: the workout lives in its plan or session while the picker shows.
    picker.workout = std::shared_ptr<Workout>(std::shared_ptr<Workout>(), owner);
    picker.workoutSessionItem = context_.session;
    picker.targetSuperSet = context_.parentSuperSet;
    picker.exerciseToSwap = exerciseOf(item_);
    request.onSwap = [navigator = context_.navigator, picker, refresh] {
        navigator->pushPicker(picker);
        if (refresh) refresh();
    };
    context_.navigator->pushItemOptions(std::move(request));
}

}  // namespace korvella
