#include "features/workout/cubit/edit_super_set_exercises_cubit.h"

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/workout/cubit/workout_item_row_content.h"
#include "features/workout/cubit/workout_list_navigator_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>

#include <algorithm>

namespace korvella {

EditSuperSetExercisesCubit::EditSuperSetExercisesCubit(std::shared_ptr<WorkoutSuperSet> superSet,
                                                       std::shared_ptr<WorkoutSessionItem> session, Services services,
                                                       QObject *parent)
    : Cubit<EditSuperSetExercisesState>(EditSuperSetExercisesState{std::move(superSet), std::move(session), 0}, parent),
      services_(std::move(services)) {
    items_.setContentMaker([this](const std::shared_ptr<WorkoutItem> &item, QObject *owner) -> QObject * {
        WorkoutItemRowContent::Context context;
        context.mode = WorkoutViewMode::edit_mode;
        context.listMode = ExerciseListViewMode::superset;
        context.parentSuperSet = state().superSet;
        context.session = state().workoutSessionItem;
        context.navigator = services_.navigator;
        context.refresh = [self = QPointer<EditSuperSetExercisesCubit>(this)] {
            if (self) self->refresh();
        };
        context.parts = services_.parts;
        return new WorkoutItemRowContent(item, context, owner);
    });
    items_.setContentRefresher([](QObject *content) { WorkoutItemRowContent::refreshContent(content); });
    sync();
    storeListener_ = connect(&services_.store, &WorkoutPlanServiceProtocol::changed, this, [this] { refresh(); },
                             Qt::DirectConnection);
}

EditSuperSetExercisesCubit::~EditSuperSetExercisesCubit() { close(); }

void EditSuperSetExercisesCubit::onClose() {
    disconnect(storeListener_);
}

void EditSuperSetExercisesCubit::sync() {
    std::vector<std::shared_ptr<WorkoutItem>> members;
    if (state().superSet)
        for (const auto &member : state().superSet->exercises) members.push_back(member);
    items_.sync(members, state().forceLoadCount);
}

void EditSuperSetExercisesCubit::stateChanged(const EditSuperSetExercisesState &before,
                                              const EditSuperSetExercisesState &after) {
    Cubit<EditSuperSetExercisesState>::stateChanged(before, after);
    sync();
}

bool EditSuperSetExercisesCubit::superSetInItsWorkout() const {
    const auto &superSet = state().superSet;
    if (!superSet || !superSet->workout) return false;
    const auto &items = superSet->workout->workoutItems();
    return std::any_of(items.begin(), items.end(), [&](const auto &item) { return item && *item == *superSet; });
}

void EditSuperSetExercisesCubit::refresh() {
    if (isClosed()) return;
    auto next = state();
    ++next.forceLoadCount;
    emit(next);
    if (!superSetInItsWorkout()) pop();
}

void EditSuperSetExercisesCubit::reorder(int oldIndex, int newIndex) {
    if (isClosed() || !state().superSet) return;
    std::vector<std::shared_ptr<WorkoutExercise>> members = state().superSet->exercises;
    if (oldIndex < 0 || oldIndex >= int(members.size())) return;
    const int target = std::clamp(newIndex > oldIndex ? newIndex - 1 : newIndex, 0, int(members.size()) - 1);
    auto moved = members[std::size_t(oldIndex)];
    members.erase(members.begin() + oldIndex);
    members.insert(members.begin() + target, moved);
    services_.store.setAndSaveSuperSetWorkoutItems(std::move(members), state().workoutSessionItem, state().superSet);
    refresh();
}

void EditSuperSetExercisesCubit::addExercises() {
    if (isClosed() || !services_.navigator) return;
    WorkoutListNavigatorProtocol::PickerRequest request;
    request.workoutSessionItem = state().workoutSessionItem;
    request.targetSuperSet = state().superSet;
    services_.navigator->pushPicker(std::move(request));
}

void EditSuperSetExercisesCubit::pop() {
    if (closedSheet_) return;
    closedSheet_ = true;
    if (services_.closeSheet) services_.closeSheet();
}

}  // namespace korvella
