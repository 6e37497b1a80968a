#pragma once

// A user ("Ada") with a plan of the registered generator, saved: what a
// first run leaves in a data folder for the next start to find. Like the
// seed program, the user signs up in the folder's embedded backend and stays
// signed in unless `SeedAccount::none` keeps the local user without an
// account (whom the coach sends to the sign-up sheet from every page).
// `seedPastSessions` adds logged sessions of the plan's current workout, as
// the seed program's --sessions does.

#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/blocking_wait.h"
#include "shell/registry/service_locator.h"
#include "platform/device/shared_prefs.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/workout_plan_service.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QUuid>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace korvella::test {

enum class SeedAccount { signedUp, none };

// Returns the current plan (null when the generator made none).
inline std::shared_ptr<WorkoutPlan> seedLocalUserWithGeneratedPlan(
    di::ServiceLocator &locator, SeedAccount account = SeedAccount::signedUp,
    std::vector<WeekDay> weekdays = {WeekDay::monday, WeekDay::thursday}) {
    using namespace std::chrono_literals;
    auto users = locator.get<UserService>();
    blockingWait(users->createLocalUser(QStringLiteral("Ada")), 60s);
    blockingWait(locator.get<ExerciseService>()->loadExerciseData(QStringLiteral("en_US")), 60s);
    auto plans = locator.get<WorkoutPlanService>();
    blockingWait(plans->generateWorkoutPlan(nullptr, ExperienceLevel::intermediate, GoalType::bodybuilding,
                                            WorkoutPlanType::fixed, weekdays, 45,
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
    // And the home page's welcome overlays, which would cover the screens
    // too (clearSeenWelcome() brings them back).
    locator.get<SharedPrefs>()->setBool(QStringLiteral("welcome_sequence_seen_home_welcome_v1"), true);
    locator.get<SharedPrefs>()->setBool(QStringLiteral("welcome_sequence_seen_whats_new_v1"), true);
    return plans->workoutPlan();
}

// Forgets that the welcome overlays were seen: the next home page offers one.
inline void clearSeenWelcome(di::ServiceLocator &locator) {
    locator.get<SharedPrefs>()->remove(QStringLiteral("welcome_sequence_seen_home_welcome_v1"));
    locator.get<SharedPrefs>()->remove(QStringLiteral("welcome_sequence_seen_whats_new_v1"));
}

// Stores `count` past sessions of the current plan's current workout, one a
// day going back from yesterday, each set logged as the plan prescribes it;
// for a signed-in user they go to the cloud store too. Returns the workout
// (null without a plan).
inline WorkoutPtr seedPastSessions(di::ServiceLocator &locator, int count, SeedAccount account = SeedAccount::signedUp) {
    using namespace std::chrono_literals;
    const auto plan = locator.get<WorkoutPlanService>()->workoutPlan();
    const WorkoutPtr workout = plan ? plan->currentWorkout() : nullptr;
    if (!workout) return nullptr;
    auto logs = locator.get<ExerciseLogService>();
    auto catalogue = locator.get<ExerciseService>();
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 1; i <= count; ++i) {
        const QDateTime start = now.addDays(-i).addSecs(-3600);
        auto session = std::make_shared<WorkoutSessionItem>();
        session->sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        session->workoutPlanId = plan->planId.value_or(QString());
        session->workoutName = workout->name;
        session->targetMuscles = workout->returnTargetMuscleString();  // as the app records them
        session->startTime = start;
        session->endTime = start.addSecs(45 * 60);
        session->workoutDuration = 45 * 60;
        ExerciseLogServiceProtocol::LogList sessionLogs;
        for (const auto &item : workout->workoutItems()) {
            auto copy = item->copyObject();
            for (const auto &set : copy->returnSequentialSets()) {
                set->setUpForTracking();
                set->setLogged = true;
                for (const auto &drop : set->dropSets) drop->setLogged = true;
            }
            copy->setTimestampForAllSets(start);
            auto log = std::make_shared<AdvancedExerciseLogItem>(catalogue.get());
            log->id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            log->workoutItem = copy;
            log->workoutSessionId = session->sessionId;
            log->timeStamp = StoredDateTime(start);
            sessionLogs.push_back(log);
        }
        blockingWait(logs->storeWorkoutSessionAndLogs(session, sessionLogs), 60s);
        if (account == SeedAccount::signedUp) blockingWait(logs->uploadWorkoutSessionAndLogs(session, sessionLogs), 60s);
    }
    return workout;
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
