#include "features/setup/view/setup_calculating_model.h"

#include "core/async.h"
#include "features/setup/cubit/setup_cubit.h"
#include "l10n/translations.h"

#include <algorithm>
#include <chrono>

namespace korvella {

SetupCalculatingModel::SetupCalculatingModel(Inputs inputs, QObject *parent)
    : Cubit(SetupCalculatingState{}, parent),
      in_(std::move(inputs)),
      scheduler_(in_.scheduler ? *in_.scheduler : appScheduler()) {
    const QPointer<SetupCalculatingModel> alive(this);
    starter_ = scheduler_.schedule(std::chrono::milliseconds(kStartDelayMs), [alive] {
        if (alive && alive->shown_) alive->startTicking();
    });
}

SetupCalculatingModel::~SetupCalculatingModel() = default;

QString SetupCalculatingModel::phaseTitleOf(int phase) {
    const AppLocalizations &t = Translations();
    switch (phase) {
    case 0: return t.phase_creating_personalized_plan();
    case 1: return t.phase_designing_workout_schedule();
    case 2: return t.phase_calculating_nutrition_targets();
    case 3: return t.phase_optimizing_recovery_plan();
    default: return t.phase_finalizing_program();
    }
}

int SetupCalculatingModel::phaseFor(double progress) {
    if (progress < 0.2) return 0;
    if (progress < 0.4) return 1;
    if (progress < 0.6) return 2;
    if (progress < 0.8) return 3;
    return 4;
}

void SetupCalculatingModel::startTicking() {
    emit({state().progress, phaseFor(state().progress)});
    const QPointer<SetupCalculatingModel> alive(this);
    ticker_ = scheduler_.schedule(
        std::chrono::milliseconds(kTickMs),
        [alive] {
            if (alive && alive->shown_) alive->tick();
        },
        true);
}

void SetupCalculatingModel::tick() {
    double progress = std::clamp(state().progress + kStep, 0.0, 1.0);
    if (progress >= 1 - 1e-9) progress = 1;
    emit({progress, phaseFor(progress)});
    if (progress >= 1) tryComplete();
}

void SetupCalculatingModel::tryComplete() {
    if (!shown_ || state().progress < 1 || completed_) return;
    completed_ = true;
    const QPointer<SetupCalculatingModel> alive(this);
    std::function<QCoro::Task<void>()> generate = in_.generate;
    if (!generate) {
        const QPointer<SetupCubit> cubit(in_.cubit);
        const SetupPlanServices services = in_.services;
        generate = [cubit, services]() { return generateSetupPlans(cubit, services); };
    }
    Scheduler *scheduler = &scheduler_;
    const QPointer<SetupCubit> holder(in_.cubit);
    runDetached(
        [alive, generate, scheduler, holder]() -> QCoro::Task<void> {
            try {
                co_await generate();
            } catch (...) {
            }
            if (!alive || !alive->shown_) co_return;
            co_await sleepFor(std::chrono::milliseconds(kJumpDelayMs), *scheduler);
            if (!alive || !alive->shown_) co_return;
            alive->ticker_.reset();
            if (holder) holder->jumpTo(QStringLiteral("analysisComplete"));
        },
        QStringLiteral("SetupCalculatingModel.complete"));
}

void SetupCalculatingModel::dispose() {
    shown_ = false;
    starter_.reset();
    ticker_.reset();
}

}  // namespace korvella
