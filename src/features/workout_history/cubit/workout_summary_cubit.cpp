#include "features/workout_history/cubit/workout_summary_cubit.h"

#include "domain/workout_plan/workout.h"

#include <stdexcept>

namespace korvella {

namespace {

WorkoutSummaryState checked(WorkoutSessionItemPtr session, std::shared_ptr<Workout> workout, bool isEditMode) {
    if (!session || !workout) throw std::invalid_argument("WorkoutSummaryCubit needs a session and a workout");
    return {std::move(session), std::move(workout), isEditMode};
}

}  // namespace

WorkoutSummaryCubit::WorkoutSummaryCubit(WorkoutSessionItemPtr workoutSessionItem, std::shared_ptr<Workout> workout,
                                         bool isEditMode, QObject *parent)
    : Cubit(checked(std::move(workoutSessionItem), std::move(workout), isEditMode), parent) {}

QString WorkoutSummaryCubit::nameOf(const WorkoutSummaryState &s) { return s.workout->name.value_or(QString()); }

}  // namespace korvella
