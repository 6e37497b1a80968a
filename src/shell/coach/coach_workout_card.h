#pragma once

// The workout card of the coach's workout answer: the workout feature's share
// card in the app's share frame, sharing under the generated-workout event.
// The shell hands it to the answer's host, since the coach cannot reach the
// workout feature's views itself.

#include "features/assistant/view/feed/answer/workout_answer_model.h"

#include <memory>

namespace korvella {

class AnalyticsServiceProtocol;
class Haptics;
class ProgressOverlayProtocol;
class ShareHelper;
class Workout;

struct CoachWorkoutCardServices {
    ShareHelper *share = nullptr;
    AnalyticsServiceProtocol *analytics = nullptr;
    ProgressOverlayProtocol *progress = nullptr;
    Haptics *haptics = nullptr;
};

WorkoutCardView coachWorkoutCard(std::shared_ptr<Workout> workout, const CoachWorkoutCardServices &services);

}  // namespace korvella
