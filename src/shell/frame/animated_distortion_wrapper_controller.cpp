#include "shell/frame/animated_distortion_wrapper_controller.h"

#include "shell/chrome/coach_status_protocol.h"
#include "core/clock.h"

namespace korvella {

AnimatedDistortionWrapperController::AnimatedDistortionWrapperController(CoachStatusProtocol *coach, QObject *parent)
    : QObject(parent), coach_(coach) {
    if (coach) connect(coach, &CoachStatusProtocol::statusChanged, this, &AnimatedDistortionWrapperController::follow);
    follow();
}

AnimatedDistortionWrapperController::~AnimatedDistortionWrapperController() = default;

void AnimatedDistortionWrapperController::follow() {
    const bool loading = coach_ && coach_->status() == AssistantStatus::loading;
    if (loading == active_) return;
    const bool plainBefore = showsPlainChild();
    active_ = loading;
    if (loading) {
        if (stop_) stop_->cancel();
        stop_.reset();
        setClockRunning(true);
    } else {
        // The clock runs on while the amount eases back to 0.
        stop_ = appScheduler().schedule(std::chrono::milliseconds(kChangeDurationMs), [this] { setClockRunning(false); }
);
    }
    Q_EMIT activeChanged();
    if (plainBefore != showsPlainChild()) Q_EMIT showsPlainChildChanged();
}

void AnimatedDistortionWrapperController::setClockRunning(bool running) {
    if (running == clockRunning_) return;
    const bool plainBefore = showsPlainChild();
    clockRunning_ = running;
    Q_EMIT clockRunningChanged();
    if (plainBefore != showsPlainChild()) Q_EMIT showsPlainChildChanged();
}

}  // namespace korvella
