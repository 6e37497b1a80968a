#pragma once

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "features/set_entry/cubit/set_equality.h"
#include "services/workout_plan/timer_service_protocol.h"

#include <QString>

namespace korvella {

class WorkoutExercise;

// What the timer sheet shows of its countdown, for one set.
struct ActiveTimerPanelState {
    QString statusString = {};
    QString elapsedString = {};
    QString timerString = {};
    double progressFraction = 0.0;
    bool isTimerPaused = false;
    int exerciseTime = 0;
    ExerciseStandardSetPtr currentSet = {};
    WorkoutExercise *exercise = nullptr;  // the set's parent; not owned
    TimerState timerState = TimerState::activeStandard;

    // A copy with the timer's texts, paused flag and fraction.
    ActiveTimerPanelState copyWith(QString timer, QString status, QString elapsed, bool paused, double fraction) const {
        ActiveTimerPanelState next = *this;
        next.timerString = std::move(timer);
        next.statusString = std::move(status);
        next.elapsedString = std::move(elapsed);
        next.isTimerPaused = paused;
        next.progressFraction = fraction;
        return next;
    }

    bool operator==(const ActiveTimerPanelState &o) const {
        return statusString == o.statusString && elapsedString == o.elapsedString && timerString == o.timerString &&
               progressFraction == o.progressFraction && isTimerPaused == o.isTimerPaused &&
               exerciseTime == o.exerciseTime && sameSetValue(currentSet, o.currentSet) && exercise == o.exercise && timerState == o.timerState;
    }
};

}  // namespace korvella
