#include "features/workout/cubit/scheduled_workout/add_workout_options_cubit.h"

#include "core/async.h"
#include "platform/apple/haptics.h"
#include "utilities/services/workout_plan/workout_plan_service_protocol.h"

namespace korvella {

AddWorkoutOptionsCubit::AddWorkoutOptionsCubit(Services services, QObject *parent)
    : QObject(parent), services_(std::move(services)) {}

void AddWorkoutOptionsCubit::createCustomWorkout(WeekDay day) {
    if (services_.plans) services_.plans->generateAndAddEmptyWorkoutToPlan(day);
    if (services_.haptics) services_.haptics->mediumImpact();
}

void AddWorkoutOptionsCubit::chooseCustomWorkout() {
    runDetached([self = QPointer<AddWorkoutOptionsCubit>(this)]() -> QCoro::Task<void> {
        if (self) co_await self->customWorkoutFlow();
    }, QStringLiteral("AddWorkoutOptionsCubit.chooseCustomWorkout"));
}

QCoro::Task<void> AddWorkoutOptionsCubit::customWorkoutFlow() {
    // One question at a time: a second tap while the chooser is open does nothing.
    if (busy_ || !services_.chooseDay) co_return;
    busy_ = true;
    QPointer<AddWorkoutOptionsCubit> self(this);
    const std::optional<WeekDay> day = co_await services_.chooseDay();
    if (!self) co_return;
    busy_ = false;
    if (!day || (services_.isShown && !services_.isShown())) co_return;
    createCustomWorkout(*day);
    if (services_.closeSheet) services_.closeSheet();
}

}  // namespace korvella
