#include "ui/effects/animated_gradient_state.h"

#include <QAbstractAnimation>

#include <cmath>

namespace korvella {

// An endless animation that hands the state the time passed since its last
// tick; it keeps no position of its own, so a new period needs no restart.
class AnimatedGradientState::Ticker : public QAbstractAnimation {
public:
    explicit Ticker(AnimatedGradientState &state) : state_(state) {}
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int currentTime) override {
        const qint64 step = qint64(currentTime) - last_;
        last_ = currentTime;
        if (step > 0) state_.advance(step);
    }
    void updateState(State newState, State oldState) override {
        if (newState == Running && oldState == Stopped) last_ = 0;
    }

private:
    AnimatedGradientState &state_;
    qint64 last_ = 0;
};

AnimatedGradientState::AnimatedGradientState(QObject *parent)
    : QObject(parent), ticker_(std::make_unique<Ticker>(*this)) {}

AnimatedGradientState::~AnimatedGradientState() { ticker_->stop(); }

void AnimatedGradientState::setPeriodSeconds(int seconds) {
    if (seconds == periodSeconds_) return;
    periodSeconds_ = seconds;
    Q_EMIT periodSecondsChanged();
}

void AnimatedGradientState::setRunning(bool running) {
    if (running == running_) return;
    running_ = running;
    if (running_) {
        ticker_->start();
    } else {
        ticker_->stop();
    }
    Q_EMIT runningChanged();
}

void AnimatedGradientState::advance(qint64 ms) {
    if (ms <= 0 || periodSeconds_ < 1) return;
    const double turned = phase_ + double(ms) / (periodSeconds_ * 1000.0);
    phase_ = turned - std::floor(turned);
    Q_EMIT angleChanged();
}

}  // namespace korvella
