#include "features/set_entry/cubit/active_timer_panel_cubit.h"

#include "domain/workout_plan/workout_exercise.h"
#include "core/clock.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/timer_service.h"

#include <algorithm>

namespace korvella {

ActiveTimerPanelCubit::ActiveTimerPanelCubit(ExerciseStandardSetPtr currentSet, int exerciseTime,
                                             WorkoutExercise *exercise, Services services, QObject *parent)
    : Cubit(ActiveTimerPanelState{.exerciseTime = exerciseTime, .currentSet = std::move(currentSet), .exercise = exercise},
            parent),
      services_(std::move(services)),
      timer_(std::make_unique<TimerService>(services_.clock ? *services_.clock : appClock(),
                                            services_.scheduler ? *services_.scheduler : appScheduler())) {
    requiredHaptics(services_.haptics, "ActiveTimerPanelCubit");
    listener_ = connect(timer_.get(), &TimerServiceProtocol::changed, this, [this] { updateTimerState(); },
                        Qt::DirectConnection);
}

ActiveTimerPanelCubit::~ActiveTimerPanelCubit() {
    if (!isClosed()) close();
}

void ActiveTimerPanelCubit::start() {
    if (isClosed()) return;
    timer_->startStandardTimer(state().exerciseTime, {.countDownActive = true, .endlessTimerMode = false});
}

Haptics &ActiveTimerPanelCubit::haptics() const { return *services_.haptics; }

double ActiveTimerPanelCubit::ringOf(const ActiveTimerPanelState &s) {
    return std::clamp(1.0 - s.progressFraction, 0.0, 1.0);
}

QString ActiveTimerPanelCubit::nameOf(const ActiveTimerPanelState &s) {
    return s.exercise ? s.exercise->exerciseName : QString();
}

void ActiveTimerPanelCubit::updateTimerState() {
    if (isClosed()) return;
    emit(state().copyWith(timer_->timerString(), timer_->statusString(), timer_->elapsedString(),
                          timer_->isTimerPaused(), timer_->progressFraction()));
    if (timer_->timerState() != TimerState::inactive) return;
    haptics().mediumImpact();
    if (services_.playRestOverSound) services_.playRestOverSound();
    if (services_.closeSheet) services_.closeSheet();
}

IconGlyph ActiveTimerPanelCubit::closeIcon() const { return IconFonts::icon(IconStyle::material, 0xE5CD, 30); }
IconGlyph ActiveTimerPanelCubit::checkIcon() const { return IconFonts::icon(IconStyle::material, 0xE5CA, 30); }

void ActiveTimerPanelCubit::logTime() { timer_->endTimer(); }

void ActiveTimerPanelCubit::closeTapped() {
    haptics().lightImpact();
    if (services_.closeSheet) services_.closeSheet();
}

void ActiveTimerPanelCubit::checkTapped() {
    logTime();
    if (services_.closeSheet) services_.closeSheet();
    haptics().mediumImpact();
}

void ActiveTimerPanelCubit::onClose() {
    disconnect(listener_);
    timer_->endTimer();
}

}  // namespace korvella
