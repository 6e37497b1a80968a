#pragma once

// The state holder of the Workout tab. It decides which workout the tab shows
// (the running session's, else the plan's temporary one, else the plan's
// current one) and decides again on every change of the workout store or the
// exercise-log store; it logs and un-logs sets during a session (records
// checked and celebrated, rest started); and it saves a named copy of the
// shown workout to the saved workouts.

#include "core/async.h"
#include "core/cubit.h"
#include "features/workout/cubit/workout_page_cubit/set_logging_protocol.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_state.h"

#include "domain/domain_enums.h"
#include "core/change_notifier.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class AlertProtocol;
class Clock;
class ExerciseLogService;
class ExerciseStandardSet;
class Haptics;
class PersonalRecordCelebrationProtocol;
class ScheduledTask;
class Scheduler;
class Workout;
class WorkoutExercise;
class WorkoutItem;
class WorkoutPlanServiceProtocol;
class WorkoutSessionCubit;
class WorkoutSuperSet;

class WorkoutPageCubit : public Cubit<WorkoutPageState>, public SetLoggingProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router with the Workout tab's page")
    KORVELLA_STATE_PROPERTY(bool, hasWorkout, s.workout != nullptr)
    KORVELLA_STATE_PROPERTY(bool, isTemporaryWorkout, s.isTemporaryWorkout)
    KORVELLA_STATE_PROPERTY(int, forceLoadCount, s.forceLoadCount)

public:
    // Shared, all outliving the holder; the hooks and pointers marked so may
    // be empty.
    struct Services {
        WorkoutPlanServiceProtocol *workoutPlanService = nullptr;
        ExerciseLogService *exerciseLogService = nullptr;
        AlertProtocol *alert = nullptr;
        WorkoutSessionCubit *session = nullptr;
        // The app state's unit system.
        std::function<UnitSystem()> unitSystem;
        // Closes the workout keyboard and takes the focus from the root
        // navigator (closing a system keyboard); may be empty.
        std::function<void()> closeKeyboard;
        PersonalRecordCelebrationProtocol *celebration = nullptr;  // may be null
        // The personal-record check; the exercise-log store's when empty.
        std::function<QCoro::Task<std::vector<std::pair<SetFieldType, bool>>>(
            const Workout &, const ExerciseStandardSet &, UnitSystem, const WorkoutExercise &)>
            recordCheck;
        Haptics *haptics = nullptr;      // required
        Clock *clock = nullptr;          // appClock() when null
        Scheduler *scheduler = nullptr;  // appScheduler() when null
    };

    explicit WorkoutPageCubit(Services services, QObject *parent = nullptr);
    ~WorkoutPageCubit() override;

    // Logs `set` when it is not logged, else un-logs it. `superSet` is the
    // superset that holds the set's exercise, null for a single exercise.
    // Without a running session only the inactive-workout alert shows.
    void logSetAction(std::shared_ptr<ExerciseStandardSet> set, std::shared_ptr<WorkoutSuperSet> superSet = nullptr) override;
    // Asks for a name; true when a copy of the shown workout under that name
    // went to the saved workouts.
    QCoro::Task<bool> saveCurrentWorkoutToBank();

protected:
    void onClose() override;

private:
    void workoutPlanServiceListener();
    GuardedTask logSet(std::shared_ptr<ExerciseStandardSet> set, std::shared_ptr<WorkoutSuperSet> superSet);
    // Step after the record check: the rest timer, the keyboard, the save
    // and the new state.
    void finishLogSet(const ExerciseStandardSet &set, const WorkoutSuperSet *superSet);
    // The item of the set's workout that holds `set` (its exercise, or the
    // superset it is a member of); null when the set is in none.
    static const WorkoutItem *itemHolding(const ExerciseStandardSet &set, const WorkoutSuperSet *superSet);
    void celebrate(const std::vector<std::pair<SetFieldType, bool>> &records,
                   const std::shared_ptr<ExerciseStandardSet> &set);
    static QCoro::Task<bool> saveToBank(std::shared_ptr<Workout> workout, AlertProtocol *alert,
                                        WorkoutPlanServiceProtocol *plans);
    UnitSystem unitSystem() const;
    Haptics &haptics() const;
    Scheduler &scheduler() const;

    Services services_;
    QMetaObject::Connection planListener_;
    QMetaObject::Connection logListener_;
    QMetaObject::Connection sessionListener_;
    bool sessionWasActive_ = false;
    std::vector<std::unique_ptr<ScheduledTask>> confetti_;
};

}  // namespace korvella
