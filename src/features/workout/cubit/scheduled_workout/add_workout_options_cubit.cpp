#include "features/workout/cubit/scheduled_workout/add_workout_options_cubit.h"

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/async.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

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

bool AddWorkoutOptionsCubit::canCreateAutomaticWorkout() const {
    const auto plan = services_.plans ? services_.plans->workoutPlan() : nullptr;
    return plan && !plan->settings.targetMuscles.empty() && services_.chooseDay;
}

void AddWorkoutOptionsCubit::chooseAutomaticWorkout() {
    runDetached([self = QPointer<AddWorkoutOptionsCubit>(this)]() -> QCoro::Task<void> {
        if (self) co_await self->automaticWorkoutFlow();
    }, QStringLiteral("AddWorkoutOptionsCubit.chooseAutomaticWorkout"));
}

QCoro::Task<void> AddWorkoutOptionsCubit::automaticWorkoutFlow() {
    if (busy_ || !canCreateAutomaticWorkout()) co_return;
    busy_ = true;
    QPointer<AddWorkoutOptionsCubit> self(this);
    const std::optional<WeekDay> day = co_await services_.chooseDay();
    if (!self) co_return;
    busy_ = false;
    const std::shared_ptr<WorkoutPlan> plan = services_.plans->workoutPlan();
    if (!day || (services_.isShown && !services_.isShown()) || !plan || plan->settings.targetMuscles.empty())
        co_return;
    if (WorkoutEditCoachProtocol *coach = services_.coach; coach && coach->canOpen(AssistantMode::guidedWorkout)) {
        // The coach asks for the workout and builds it on that day. The sheet
        // goes first: the coach closes when the page under it changes.
        const WeekDay target = *day;
        if (services_.closeSheet) services_.closeSheet();
        coach->openGuidedWorkout(target);
        co_return;
    }
    std::shared_ptr<UserEquipmentProfile> profile =
        services_.profiles ? services_.profiles->returnEquipmentProfile(plan->equipmentProfileId) : nullptr;
    WorkoutPlanServiceProtocol *plans = services_.plans;
    Haptics *haptics = services_.haptics;
    const std::function<void()> close = services_.closeSheet;
    const std::vector<SplitCategory> targets = plan->settings.targetMuscles;
    const WeekDay target = *day;
    busy_ = true;
    // The sheet closes once the workout is on its day, so that the schedule's
    // refresh after the sheet shows it. Only locals are used after the wait:
    // the holder may go with its sheet meanwhile.
    co_await plans->generateAndAddAutomaticWorkoutToPlan(profile, plan->experienceLevel, plan->goal, targets, target,
                                                         plan->settings.timePerWorkout);
    if (self) self->busy_ = false;
    if (haptics) haptics->mediumImpact();
    if (close) close();
}

}  // namespace korvella
