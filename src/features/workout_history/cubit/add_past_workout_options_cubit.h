#pragma once

// The add-past-workout sheet: makes a manual session dated now with an empty
// workout for it and opens them in the summary; nothing is stored until the
// summary saves a logged set.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "core/async.h"
#include "core/cubit.h"

#include <QtQml/qqmlregistration.h>

namespace korvella {

class Clock;
class IdGenerator;
class UserServiceProtocol;
class Workout;
class WorkoutHistoryNavigatorProtocol;
class WorkoutPlanGeneratorServiceProtocol;

// No fields: every instance is equal and it never changes.
struct AddPastWorkoutOptionsState {
    bool operator==(const AddPastWorkoutOptionsState &) const = default;
};

struct AddPastWorkoutOptionsCubitOptions {
    Clock *clock = nullptr;      // appClock() when null
    IdGenerator *ids = nullptr;  // appIdGenerator() when null
};

class AddPastWorkoutOptionsCubit : public Cubit<AddPastWorkoutOptionsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the add-past-workout sheet")

public:
    using Options = AddPastWorkoutOptionsCubitOptions;
    AddPastWorkoutOptionsCubit(UserServiceProtocol &userService, WorkoutPlanGeneratorServiceProtocol &generator,
                               WorkoutHistoryNavigatorProtocol &navigator, Options options = {},
                               QObject *parent = nullptr);

    // A new session: new id, the current user's, dated now, named by
    // "manual_workout" in the current language, 0 seconds. Stores nothing.
    WorkoutSessionItemPtr createNewPastWorkoutSessionItem() const;
    // The (empty) workout rebuilt from that session. Stores nothing.
    std::shared_ptr<Workout> createNewPastWorkout(const WorkoutSessionItem &session) const;

    // The sheet's one option: the summary of a new manual session, pushed on
    // the sheet's router; the sheet closes when the summary has closed.
    Q_INVOKABLE void addSessionManually();

private:
    GuardedTask openManualSession();

    UserServiceProtocol &userService_;
    WorkoutPlanGeneratorServiceProtocol &generator_;
    WorkoutHistoryNavigatorProtocol &navigator_;
    Options options_;
};

}  // namespace korvella
