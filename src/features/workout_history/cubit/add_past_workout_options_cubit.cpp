#include "features/workout_history/cubit/add_past_workout_options_cubit.h"

#include "domain/user/user_service_protocol.h"
#include "core/clock.h"
#include "core/id_generator.h"
#include "features/workout_history/cubit/workout_history_navigator.h"
#include "l10n/translations.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

namespace korvella {

AddPastWorkoutOptionsCubit::AddPastWorkoutOptionsCubit(UserServiceProtocol &userService,
                                                       WorkoutPlanGeneratorServiceProtocol &generator,
                                                       WorkoutHistoryNavigatorProtocol &navigator, Options options,
                                                       QObject *parent)
    : Cubit(AddPastWorkoutOptionsState{}, parent),
      userService_(userService),
      generator_(generator),
      navigator_(navigator),
      options_(options) {}

WorkoutSessionItemPtr AddPastWorkoutOptionsCubit::createNewPastWorkoutSessionItem() const {
    const QDateTime now = (options_.clock ? *options_.clock : appClock()).now();
    auto session = std::make_shared<WorkoutSessionItem>();
    session->sessionId = (options_.ids ? *options_.ids : appIdGenerator()).newId();
    session->userID = userService_.currentUserId();
    session->startTime = now;
    session->workoutName = Translations().manual_workout();
    session->workoutDuration = 0;
    session->createdByAppVersion = userService_.appVersion();
    session->dateCreated = now;
    session->lastDateUpdated = now;
    return session;
}

std::shared_ptr<Workout> AddPastWorkoutOptionsCubit::createNewPastWorkout(const WorkoutSessionItem &session) const {
    return generator_.createMockWorkoutFromSession(session);
}

void AddPastWorkoutOptionsCubit::addSessionManually() {
    runGuarded(this, QStringLiteral("AddPastWorkoutOptionsCubit.addSessionManually"),
               &AddPastWorkoutOptionsCubit::openManualSession);
}

GuardedTask AddPastWorkoutOptionsCubit::openManualSession() {
    const WorkoutSessionItemPtr session = createNewPastWorkoutSessionItem();
    const std::shared_ptr<Workout> workout = createNewPastWorkout(*session);
    co_await navigator_.openSummary(session, workout, true);
    // Resumes only while the sheet's holder lives: close the sheet under it.
    navigator_.closeSheet();
}

}  // namespace korvella
