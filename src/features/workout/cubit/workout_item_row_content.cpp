#include "features/workout/cubit/workout_item_row_content.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/protocols/workout_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/workout/cubit/workout_list_navigator_protocol.h"

#include <tuple>
#include <utility>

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
    : QObject(owner), exercise_(std::move(exercise)), parent_(std::move(parent)), mode_(mode), parts_(parts) {
    if (!exercise_) return;
    readLabel();
    showsDetails_ = detailsShownIn(mode_);
    if (parts_.notes) notesView_ = parts_.notesView;
    makeNotes();
    if (showsDetails_ && parts_.setTable) {
        setTable_ = parts_.setTable(exercise_, parent_, mode_, this);
        setTableView_ = parts_.setTableView;
    }
}

void WorkoutExerciseRowContent::readLabel() {
    const auto entry = exercise_->exerciseItem();
    name_ = entry ? entry->name : QString();
    recommendation_ = entry ? exercise_->returnCounterTypeRecommendationLabel().value_or(QString()) : QString();
    completed_ = exercise_->isLoggingCompleted();
    primary_ = storedNames(exercise_->returnSplitCategoriesFromPrimaryMuscles());
    secondary_ = storedNames(exercise_->returnSplitCategoriesFromSecondaryMuscles());
    showsNotes_ = notesShownIn(mode_, exercise_->trackedNotes);
}

void WorkoutExerciseRowContent::makeNotes() {
    notesText_ = exercise_->trackedNotes;
    if (notes_) notes_->deleteLater();
    notes_ = showsNotes_ && parts_.notes ? parts_.notes(exercise_, this) : nullptr;
}

void WorkoutExerciseRowContent::refresh() {
    if (!exercise_) return;
    const auto label = std::make_tuple(name_, recommendation_, completed_, primary_, secondary_, showsNotes_);
    readLabel();
    const bool labelChanged =
        label != std::make_tuple(name_, recommendation_, completed_, primary_, secondary_, showsNotes_);
    bool partsReplaced = false;
    if (std::get<5>(label) != showsNotes_ || notesText_ != exercise_->trackedNotes) {
        makeNotes();
        partsReplaced = true;
    }
    if (setTable_) {
        if (parts_.refreshSetTable) {
            parts_.refreshSetTable(setTable_);
        } else {
            setTable_->deleteLater();
            setTable_ = parts_.setTable(exercise_, parent_, mode_, this);
            partsReplaced = true;
        }
    }
    if (labelChanged) Q_EMIT changed();
    if (partsReplaced) Q_EMIT partsChanged();
}

WorkoutItemRowContent::WorkoutItemRowContent(std::shared_ptr<WorkoutItem> item, const Context &context,
                                             QObject *parent)
    : QObject(parent), item_(std::move(item)), superSet_(superSetOf(item_)), context_(context) {
    if (superSet_) superSetCompleted_ = superSet_->isLoggingCompleted();
    makeExercises();
}

void WorkoutItemRowContent::makeExercises() {
    for (QObject *old : std::as_const(exercises_)) old->deleteLater();
    exercises_.clear();
    members_.clear();
    if (superSet_) {
        members_ = superSet_->exercises;
        for (const auto &member : members_)
            exercises_ << new WorkoutExerciseRowContent(member, superSet_, context_.mode, context_.parts, this);
    } else if (const auto exercise = exerciseOf(item_)) {
        exercises_ << new WorkoutExerciseRowContent(exercise, nullptr, context_.mode, context_.parts, this);
    }
}

void WorkoutItemRowContent::refresh() {
    if (superSet_) {
        const bool completed = superSet_->isLoggingCompleted();
        if (members_ != superSet_->exercises) {
            makeExercises();
            Q_EMIT exercisesChanged();
        } else {
            for (QObject *block : std::as_const(exercises_)) static_cast<WorkoutExerciseRowContent *>(block)->refresh();
        }
        if (completed != superSetCompleted_) {
            superSetCompleted_ = completed;
            Q_EMIT changed();
        }
    } else {
        for (QObject *block : std::as_const(exercises_)) static_cast<WorkoutExerciseRowContent *>(block)->refresh();
    }
    // A mark set since the card was made plays its highlight now.
    if (highlightAsNew() || highlightAsSwapped()) Q_EMIT highlightChanged();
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
