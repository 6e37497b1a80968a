#pragma once

#include "domain/workout_plan/exercise_log_service_protocol.h"

#include <QDateTime>

namespace korvella {

// The history calendar: the streak numbers and the weekly target, the shown
// month and the selected day, the sessions of the three months around the
// shown one and those of the selected day. Session lists compare by the
// identity of their records.
struct WorkoutHistoryCalendarState {
    bool recalculating = false;
    int currentKorvellaCount = 0;
    int recordKorvellaCount = 0;
    int targetWeeklyWorkoutGoal = 0;
    QDateTime currentCalendarPage;
    QDateTime currentSelectedDay;
    ExerciseLogServiceProtocol::SessionList threeMonthWorkoutSessions;
    ExerciseLogServiceProtocol::SessionList dayWorkoutSessions;

    bool operator==(const WorkoutHistoryCalendarState &) const = default;
};

}  // namespace korvella
