#include "features/home/cubit/cards/workout_card_cubit.h"

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

namespace korvella {

namespace {

template <typename T>
bool sameValue(const std::shared_ptr<T> &a, const std::shared_ptr<T> &b) {
    if (a == b) return true;
    return a && b && *a == *b;
}

}  // namespace

bool WorkoutHomeCardState::operator==(const WorkoutHomeCardState &other) const {
    return sameValue(workoutPlan, other.workoutPlan) && sameValue(workout, other.workout);
}

WorkoutHomeCardState WorkoutHomeCardState::copyWith(const Changes &changes) const {
    WorkoutHomeCardState next = *this;
    if (changes.workout) next.workout = *changes.workout;
    if (changes.workoutPlan) next.workoutPlan = *changes.workoutPlan;
    return next;
}

std::shared_ptr<Workout> WorkoutHomeCardCubit::workoutOf(const std::shared_ptr<WorkoutPlan> &plan) {
    if (!plan) return nullptr;
    if (plan->temporaryWorkout) return plan->temporaryWorkout;
    return plan->currentWorkout();
}

WorkoutHomeCardCubit::WorkoutHomeCardCubit(WorkoutPlanServiceProtocol &plans, QObject *parent)
    : Cubit<WorkoutHomeCardState>(
          [&] {
              const auto plan = plans.workoutPlan();
              return WorkoutHomeCardState{.workoutPlan = plan, .workout = workoutOf(plan)};
          }(),
          parent),
      plans_(plans) {
    listener_ = QObject::connect(&plans_, &WorkoutPlanServiceProtocol::changed, this,
                                 [this](const QString &) { onWorkoutPlanChanged(); }, Qt::DirectConnection);
    onWorkoutPlanChanged();
}

WorkoutHomeCardCubit::~WorkoutHomeCardCubit() { QObject::disconnect(listener_); }

void WorkoutHomeCardCubit::onClose() { QObject::disconnect(listener_); }

void WorkoutHomeCardCubit::onWorkoutPlanChanged() {
    const auto plan = plans_.workoutPlan();
    emit(state().copyWith({.workout = workoutOf(plan), .workoutPlan = plan}));
}

}  // namespace korvella
