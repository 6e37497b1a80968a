#pragma once

#include "domain/workout_plan/exercise_log_service_protocol.h"

#include <memory>

namespace korvella {

// The history tab: the weekly streak, this week's progress against the
// target, and every session newest first. The session list is the store's
// own list object, compared by identity: the holder sorts it in place.
struct WorkoutHistoryState {
    int currentKorvellaCount = 0;
    int workoutsLeftThisWeek = 0;
    int targetWorkoutCount = 0;
    std::shared_ptr<ExerciseLogServiceProtocol::SessionList> allWorkoutSessions;

    bool operator==(const WorkoutHistoryState &o) const {
        return currentKorvellaCount == o.currentKorvellaCount && workoutsLeftThisWeek == o.workoutsLeftThisWeek &&
               targetWorkoutCount == o.targetWorkoutCount && allWorkoutSessions == o.allWorkoutSessions;
    }
};

}  // namespace korvella
