#pragma once

// The home workout card's holder: the workout plan service's current plan
// and the workout the card shows (the plan's temporary workout, else its
// current workout, else none). Plans and workouts compare by value, and an
// object always equals itself, so a change inside the same objects emits
// nothing. It listens from construction (running its listener once) until
// it is closed.

#include "core/cubit.h"

#include <memory>
#include <optional>

namespace korvella {

class Workout;
class WorkoutPlan;
class WorkoutPlanServiceProtocol;

struct WorkoutHomeCardState {
    std::shared_ptr<WorkoutPlan> workoutPlan;
    std::shared_ptr<Workout> workout;

    bool operator==(const WorkoutHomeCardState &other) const;

    // An omitted field keeps its value; one given as nullptr clears it.
    struct Changes {
        std::optional<std::shared_ptr<Workout>> workout = std::nullopt;
        std::optional<std::shared_ptr<WorkoutPlan>> workoutPlan = std::nullopt;
    };
    WorkoutHomeCardState copyWith(const Changes &changes) const;
};

class WorkoutHomeCardCubit : public Cubit<WorkoutHomeCardState> {
    Q_OBJECT
public:
    explicit WorkoutHomeCardCubit(WorkoutPlanServiceProtocol &plans, QObject *parent = nullptr);
    ~WorkoutHomeCardCubit() override;

    // The workout a card shows for `plan`.
    static std::shared_ptr<Workout> workoutOf(const std::shared_ptr<WorkoutPlan> &plan);

protected:
    void onClose() override;

private:
    void onWorkoutPlanChanged();

    WorkoutPlanServiceProtocol &plans_;
    QMetaObject::Connection listener_;
};

}  // namespace korvella
