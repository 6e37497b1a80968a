#include "features/assistant/view/assistant_character_canvas.h"

#include "core/clock.h"
#include "features/assistant/cubit/assistant_state.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace assistant_character_canvas_detail {

double easeInOut(double t) {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

double easeOutBack(double t) {
    static const QEasingCurve curve(QEasingCurve::OutBack);
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

}  // namespace assistant_character_canvas_detail

using namespace assistant_character_canvas_detail;

int AssistantCharacterInputs::count(const QString &input) const {
    return int(std::count_if(writes_.begin(), writes_.end(), [&](const Write &w) { return w.input == input; }));
}

void AssistantCharacterInputs::setActivated(bool on) {
    writes_.push_back({QStringLiteral("activated"), on});
    if (activated_ == on) return;
    activated_ = on;
    Q_EMIT activatedChanged();
}

void AssistantCharacterInputs::setThinking(bool on) {
    writes_.push_back({QStringLiteral("thinking"), on});
    if (thinking_ == on) return;
    thinking_ = on;
    Q_EMIT thinkingChanged();
}

void AssistantCharacterInputs::setProgress(double value) {
    writes_.push_back({QStringLiteral("progress"), value});
    if (progress_ == value) return;
    progress_ = value;
    Q_EMIT progressChanged();
}

void AssistantCharacterInputs::fireDigest() {
    writes_.push_back({QStringLiteral("digest"), QVariant()});
    Q_EMIT digest();
}

AssistantCharacterCanvasState::AssistantCharacterCanvasState(FrameScheduler &frames, Clock &clock, QObject *parent)
    : QObject(parent), frames_(frames), clock_(clock) {}

double AssistantCharacterCanvasState::scale() const { return 1.0 + kBounceScale * easeOutBack(bounce_); }

void AssistantCharacterCanvasState::follow(const AssistantState &s) {
    const double target = std::clamp(s.progress, 0.0, 1.0) * 100;
    if (target != glideTo_) {
        glideFrom_ = progress_;
        glideTo_ = target;
        glideElapsedMs_ = 0;
        glideDurationMs_ = kProgressRunMs * std::abs(glideTo_ - glideFrom_) / 100;
    }
    inputs_.setActivated(s.status == AssistantStatus::active || s.status == AssistantStatus::loading);
    inputs_.setThinking(s.isWorking);
    if (s.inputTransitioning) inputs_.fireDigest();
    inputs_.setProgress(progress_);
    if (glideRunning()) requestFrame();
}

void AssistantCharacterCanvasState::triggerBounce() {
    bounceDirection_ = 1;
    requestFrame();
}

void AssistantCharacterCanvasState::requestFrame() {
    if (frameRequested_) return;
    frameRequested_ = true;
    lastFrameMs_ = clock_.nowMs();
    frames_.addPostFrameCallback([self = QPointer<AssistantCharacterCanvasState>(this)] {
        if (self) self->onFrame();
    });
}

void AssistantCharacterCanvasState::onFrame() {
    frameRequested_ = false;
    const qint64 now = clock_.nowMs();
    const double dt = double(std::max<qint64>(0, now - lastFrameMs_));
    lastFrameMs_ = now;

    if (glideRunning()) {
        glideElapsedMs_ += dt;
        progress_ = glideElapsedMs_ >= glideDurationMs_
                        ? glideTo_
                        : glideFrom_ + (glideTo_ - glideFrom_) * easeInOut(glideElapsedMs_ / glideDurationMs_);
    }
    if (bounceDirection_ != 0) {
        const double before = scale();
        bounce_ += bounceDirection_ * dt / kBounceRunMs;
        if (bounceDirection_ > 0 && bounce_ >= 1) {
            bounce_ = 1;
            bounceDirection_ = -1;  // at the top it runs back
        } else if (bounceDirection_ < 0 && bounce_ <= 0) {
            bounce_ = 0;
            bounceDirection_ = 0;
        }
        if (scale() != before) Q_EMIT scaleChanged();
    }
    inputs_.setProgress(progress_);
    if (animating()) {
        frameRequested_ = true;
        frames_.addPostFrameCallback([self = QPointer<AssistantCharacterCanvasState>(this)] {
            if (self) self->onFrame();
        });
    }
}

}  // namespace korvella
