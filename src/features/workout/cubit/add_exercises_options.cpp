#include "features/workout/cubit/add_exercises_options.h"

#include "domain/workout_plan/workout.h"
#include "core/async.h"

namespace korvella {

AddExercisesOptions::AddExercisesOptions(Services services, Args args, QObject *parent)
    : QObject(parent), services_(std::move(services)), args_(std::move(args)) {}

WorkoutListNavigatorProtocol::PickerRequest AddExercisesOptions::requestFor(bool newSuperSet) const {
    WorkoutListNavigatorProtocol::PickerRequest request;
    request.newSuperSet = newSuperSet;
    request.isPastWorkout = args_.workout && args_.workout->isPastWorkout;
    request.workout = args_.workout;
    request.workoutSessionItem = args_.workoutSessionItem;
    request.targetSuperSet = args_.targetSuperSet;
    return request;
}

QCoro::Task<void> AddExercisesOptions::pick(bool newSuperSet) {
    // What runs after the picker is copied first: the sheet may be gone by then.
    auto close = services_.closeSheet;
    auto shown = services_.isShown;
    if (services_.openPicker) co_await services_.openPicker(requestFor(newSuperSet));
    if (close && (!shown || shown())) close();
}

void AddExercisesOptions::addIndividualExercises() { runDetached(pick(false)); }
void AddExercisesOptions::addSuperSet() { runDetached(pick(true)); }

}  // namespace korvella
