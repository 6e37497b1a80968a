#include "features/workout/cubit/workout_bank/workout_bank_options_cubit.h"

#include "domain/workout_plan/workout_plan.h"
#include "features/alert/cubit/alert_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>

namespace korvella {

WorkoutBankOptionsCubit::WorkoutBankOptionsCubit(std::shared_ptr<Workout> workout, Services services, QObject *parent)
    : Cubit(WorkoutBankOptionsState{std::move(workout)}, parent), services_(std::move(services)) {
    requiredHaptics(services_.haptics, "WorkoutBankOptionsCubit");
    const auto plan = services_.plans ? services_.plans->workoutPlan() : nullptr;
    showsApply_ = !plan || !plan->temporaryWorkout;
    showsAdd_ = !plan || plan->planType != WorkoutPlanType::dynamic;
}

bool WorkoutBankOptionsCubit::mayProceed(bool refusedDuringSession) {
    const AppLocalizations &l = Translations();
    if (!services_.plans || !services_.plans->workoutPlan()) {
        if (services_.alert) services_.alert->showAlert(l.no_active_workout_plan(), l.no_active_workout_plan_message());
        return false;
    }
    if (refusedDuringSession && services_.isSessionActive && services_.isSessionActive()) {
        if (services_.alert)
            services_.alert->showAlert(l.active_workout_session(), l.cant_perform_action_during_workout_message());
        return false;
    }
    return state().workout != nullptr;
}

void WorkoutBankOptionsCubit::addAsTemporaryWorkout() {
    if (!mayProceed(false)) return;
    services_.plans->setTemporaryWorkout(state().workout->copyObject());
    if (services_.showTrain) services_.showTrain();
}

void WorkoutBankOptionsCubit::applyToCurrentWorkout() {
    if (!mayProceed(true)) return;
    const UnitSystem units = services_.unitSystem ? services_.unitSystem() : UnitSystem::metric;
    services_.plans->updateCurrentWorkout(units, state().workout);
    services_.haptics->mediumImpact();
    if (services_.showTrain) services_.showTrain();
}

void WorkoutBankOptionsCubit::addToWorkoutPlan() {
    runDetached([self = QPointer<WorkoutBankOptionsCubit>(this)]() -> QCoro::Task<void> {
        if (!self) co_return;
        auto flow = self->addToWorkoutPlanFlow();
        co_await std::move(flow);
    }, QStringLiteral("WorkoutBankOptionsCubit.addToWorkoutPlan"));
}

QCoro::Task<void> WorkoutBankOptionsCubit::addToWorkoutPlanFlow() {
    if (choosing_ || !mayProceed(true) || !services_.chooseDay) co_return;
    choosing_ = true;
    QPointer<WorkoutBankOptionsCubit> self(this);
    auto asked = services_.chooseDay();
    const std::optional<WeekDay> day = co_await std::move(asked);
    if (!self) co_return;
    choosing_ = false;
    // No choice keeps the sheet as it was; so does a plan that went meanwhile.
    if (!day || !services_.plans->workoutPlan()) co_return;
    services_.plans->addAndSelectWorkoutToWorkoutDay(*day, state().workout->copyObject());
    const auto showSchedule = services_.showSchedule;
    if (services_.showTrain) services_.showTrain();
    if (showSchedule) showSchedule();
}

void WorkoutBankOptionsCubit::pop() {
    if (services_.closeSheet) services_.closeSheet();
}

}  // namespace korvella
