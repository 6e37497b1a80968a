#pragma once

// A local user ("Ada") with a plan of the registered generator, saved: what
// a first run leaves in a data folder for the next start to find.

#include "app/models/workout_plan/workout_plan.h"
#include "core/blocking_wait.h"
#include "di/service_locator.h"
#include "platform/device/shared_prefs.h"
#include "utilities/services/user/user_service.h"
#include "utilities/services/workout_plan/exercise_service.h"
#include "utilities/services/workout_plan/workout_plan_service.h"

#include <chrono>
#include <memory>

namespace korvella::test {

// Returns the current plan (null when the generator made none).
inline std::shared_ptr<WorkoutPlan> seedLocalUserWithGeneratedPlan(di::ServiceLocator &locator) {
    using namespace std::chrono_literals;
    blockingWait(locator.get<UserService>()->createLocalUser(QStringLiteral("Ada")), 60s);
    blockingWait(locator.get<ExerciseService>()->loadExerciseData(QStringLiteral("en_US")), 60s);
    auto plans = locator.get<WorkoutPlanService>();
    blockingWait(plans->generateWorkoutPlan(nullptr, ExperienceLevel::intermediate, GoalType::bodybuilding,
                                            WorkoutPlanType::fixed, {WeekDay::monday, WeekDay::thursday}, 45,
                                            std::nullopt, QStringLiteral("Spring block")),
                 60s);
    blockingWait(plans->saveCurrentWorkoutPlanToDatabase(), 60s);
    // Ada has been shown the tour that follows the onboarding: the coach
    // does not open it over the tests' screens at the next start.
    locator.get<SharedPrefs>()->setBool(QStringLiteral("post_onboarding_completed"), true);
    return plans->workoutPlan();
}

}  // namespace korvella::test
