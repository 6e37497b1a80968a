#pragma once

// What happens to a workout taken from the bank: run it once as the plan's
// temporary workout, overwrite the plan's current workout with it, or add it
// to a weekday of the plan's current week. The second row shows only while
// the plan has no temporary workout, the third only for a plan that is not
// dynamic; both are refused during a running session. The plan gets its own
// copy of the workout, never the bank's object. Without a current plan every
// row says so and the sheet stays open.

#include "domain/enums.h"
#include "core/async.h"
#include "core/cubit.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class AlertProtocol;
class Haptics;
class Workout;
class WorkoutPlanServiceProtocol;

struct WorkoutBankOptionsState {
    std::shared_ptr<Workout> workout;  // by identity
    bool operator==(const WorkoutBankOptionsState &) const = default;
};

class WorkoutBankOptionsCubit : public Cubit<WorkoutBankOptionsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the options sheet's route")
    Q_PROPERTY(bool showsApplyToCurrentWorkout READ showsApplyToCurrentWorkout CONSTANT)
    Q_PROPERTY(bool showsAddToWorkoutPlan READ showsAddToWorkoutPlan CONSTANT)

public:
    struct Services {
        WorkoutPlanServiceProtocol *plans = nullptr;
        AlertProtocol *alert = nullptr;
        Haptics *haptics = nullptr;  // required
        std::function<bool()> isSessionActive;
        std::function<UnitSystem()> unitSystem;
        // Opens the weekday chooser; none when it closed without a choice.
        std::function<QCoro::Task<std::optional<WeekDay>>()> chooseDay;
        // The app's navigation to the Train tab, and after it to the plan schedule.
        std::function<void()> showTrain;
        std::function<void()> showSchedule;
        std::function<void()> closeSheet;
    };

    WorkoutBankOptionsCubit(std::shared_ptr<Workout> workout, Services services, QObject *parent = nullptr);

    // Decided from the plan when the sheet is made.
    bool showsApplyToCurrentWorkout() const { return showsApply_; }
    bool showsAddToWorkoutPlan() const { return showsAdd_; }

    Q_INVOKABLE void addAsTemporaryWorkout();
    Q_INVOKABLE void applyToCurrentWorkout();
    Q_INVOKABLE void addToWorkoutPlan();
    QCoro::Task<void> addToWorkoutPlanFlow();
    Q_INVOKABLE void pop();

private:
    // Shows why nothing can happen: no plan, or (for rows 2 and 3) a running
    // session. True when the row may go on.
    bool mayProceed(bool refusedDuringSession);

    Services services_;
    bool showsApply_ = true;
    bool showsAdd_ = true;
    bool choosing_ = false;
};

}  // namespace korvella
