#pragma once

// A user ("Ada") with a plan of the registered generator, saved: what a
// first run leaves in a data folder for the next start to find. Like the
// seed program, the user signs up in the folder's embedded backend and stays
// signed in unless `SeedAccount::none` keeps the local user without an
// account (whom the coach sends to the sign-up sheet from every page).

#include "app/models/workout_plan/workout_plan.h"
#include "core/blocking_wait.h"
#include "di/service_locator.h"
#include "platform/device/shared_prefs.h"
#include "utilities/services/user/user_service.h"
#include "utilities/services/workout_plan/exercise_service.h"
#include "utilities/services/workout_plan/workout_plan_service.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUuid>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace korvella::test {

enum class SeedAccount { signedUp, none };

// Returns the current plan (null when the generator made none).
inline std::shared_ptr<WorkoutPlan> seedLocalUserWithGeneratedPlan(di::ServiceLocator &locator,
                                                                  SeedAccount account = SeedAccount::signedUp) {
    using namespace std::chrono_literals;
    auto users = locator.get<UserService>();
    blockingWait(users->createLocalUser(QStringLiteral("Ada")), 60s);
    blockingWait(locator.get<ExerciseService>()->loadExerciseData(QStringLiteral("en_US")), 60s);
    auto plans = locator.get<WorkoutPlanService>();
    blockingWait(plans->generateWorkoutPlan(nullptr, ExperienceLevel::intermediate, GoalType::bodybuilding,
                                            WorkoutPlanType::fixed, {WeekDay::monday, WeekDay::thursday}, 45,
                                            std::nullopt, QStringLiteral("Spring block")),
                 60s);
    blockingWait(plans->saveCurrentWorkoutPlanToDatabase(), 60s);
    if (account == SeedAccount::signedUp) {
        // The password is not kept: the folder stays signed in.
        const auto user = blockingWait(users->createUser(QStringLiteral("ada@seeded.invalid"), QStringLiteral("Ada"),
                                                         QUuid::createUuid().toString(QUuid::WithoutBraces)),
                                       60s);
        if (!user) throw std::runtime_error("the seeded user's sign-up failed");
        blockingWait(plans->saveCurrentWorkoutPlanToDatabase(), 60s);
        blockingWait(users->saveUserInDatabaseAsync(), 60s);
    }
    // Ada has been shown the tour that follows the onboarding: the coach
    // does not open it over the tests' screens at the next start.
    locator.get<SharedPrefs>()->setBool(QStringLiteral("post_onboarding_completed"), true);
    return plans->workoutPlan();
}

// Turns the event loop until the plan service holds the seeded plan, at most
// `ms`: a signed-in user's plan arrives with the user's data, after the start.
inline std::shared_ptr<WorkoutPlan> waitForSeededPlan(di::ServiceLocator &locator, int ms = 10000) {
    auto plans = locator.get<WorkoutPlanService>();
    QDeadlineTimer deadline(ms);
    while (!plans->workoutPlan() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return plans->workoutPlan();
}

}  // namespace korvella::test
