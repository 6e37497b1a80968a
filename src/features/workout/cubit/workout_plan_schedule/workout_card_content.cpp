#include "features/workout/cubit/workout_plan_schedule/workout_card_content.h"

#include "domain/workout_plan/workout.h"
#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_cubit.h"

namespace korvella {

WorkoutCardContent::WorkoutCardContent(WorkoutPlanScheduleCubit *schedule, int dayIndex, int position,
                                       std::shared_ptr<Workout> workout, Texts texts, bool isSelected, QObject *parent)
    : QObject(parent),
      schedule_(schedule),
      dayIndex_(dayIndex),
      position_(position),
      workout_(std::move(workout)),
      texts_(std::move(texts)),
      isSelected_(isSelected) {}

QString WorkoutCardContent::workoutId() const { return workout_ ? workout_->workoutId.value_or(QString()) : QString(); }

bool WorkoutCardContent::highlightAsNew() const { return workout_ && workout_->highlightAsNew; }

void WorkoutCardContent::select() {
    if (schedule_) schedule_->selectFromCard(dayIndex_, position_);
}

void WorkoutCardContent::openOptions() {
    if (schedule_) schedule_->openOptionsFromCard(dayIndex_, position_, workout_);
}

void WorkoutCardContent::selectTime() {
    if (schedule_) schedule_->selectTimeFromCard(dayIndex_, workout_);
}

void WorkoutCardContent::finishHighlight() {
    if (!workout_ || !workout_->highlightAsNew) return;
    workout_->highlightAsNew = false;
    Q_EMIT highlightAsNewChanged();
}

}  // namespace korvella
