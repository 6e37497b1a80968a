#pragma once

#include <memory>

namespace korvella {

class Workout;
class WorkoutSessionItem;

// What the app's services and screens ask of the workout generator. The
// generator itself comes later; until then callers get it through this
// interface, and tests hand in fakes with scripted results.
class WorkoutPlanGeneratorServiceProtocol {
public:
    virtual ~WorkoutPlanGeneratorServiceProtocol() = default;

    // A new workout (new id, the current user's, stamped with the app version)
    // named after the session's workout and holding, in workout order, the
    // items of the session's exercise logs, each with its log's id as
    // "source_log_id"; marked as rebuilt from a session. A session without
    // logs gives an empty workout. Stores nothing and never fails.
    virtual std::shared_ptr<Workout> createMockWorkoutFromSession(const WorkoutSessionItem &session) = 0;
};

}  // namespace korvella
