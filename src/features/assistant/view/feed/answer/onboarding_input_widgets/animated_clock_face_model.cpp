#include "features/assistant/view/feed/answer/onboarding_input_widgets/animated_clock_face_model.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvella {

namespace {

constexpr double kClockFullTurn = 6.28318;

// The standard ease-out curve, cubic (0, 0, 0.58, 1).
double clockFaceEaseOut(double t) {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

}  // namespace

AnimatedClockFaceModel::AnimatedClockFaceModel(QObject *parent) : Cubit(AnimatedClockFaceState{}, parent) {}

double AnimatedClockFaceModel::dialRadius(int dial) { return (dial + 1) * 100.0; }
double AnimatedClockFaceModel::dialPeriodMs(int dial) { return (10.0 + 5.0 * dial) * 1000.0; }
double AnimatedClockFaceModel::dialOpacity(int dial) { return std::clamp(1.0 - 0.35 * dial, 0.0, 1.0); }

double AnimatedClockFaceModel::dialAngle(int dial, double elapsedMs) {
    const double period = dialPeriodMs(dial);
    const double progress = std::fmod(std::max(0.0, elapsedMs), period) / period;
    return (dial % 2 == 0 ? kClockFullTurn : -kClockFullTurn) * progress;
}

double AnimatedClockFaceModel::stackOpacityAt(double elapsedMs) {
    return kStackOpacity * clockFaceEaseOut((elapsedMs - kFadeDelayMs) / kFadeMs);
}

QVariantList AnimatedClockFaceModel::dialAnglesAt(double elapsedMs) {
    QVariantList out;
    for (int i = 0; i < kDials; ++i) out << dialAngle(i, elapsedMs) * 180.0 / std::numbers::pi;
    return out;
}

QVariantList AnimatedClockFaceModel::dialRadii() const {
    QVariantList out;
    for (int i = 0; i < kDials; ++i) out << dialRadius(i);
    return out;
}

QVariantList AnimatedClockFaceModel::dialOpacities() const {
    QVariantList out;
    for (int i = 0; i < kDials; ++i) out << dialOpacity(i);
    return out;
}

void AnimatedClockFaceModel::advance(double deltaMs) {
    if (isClosed() || !(deltaMs > 0)) return;
    setElapsed(state().elapsedMs + deltaMs);
}

void AnimatedClockFaceModel::setElapsed(double elapsedMs) {
    if (isClosed() || !std::isfinite(elapsedMs)) return;
    safeEmit({std::max(0.0, elapsedMs)});
}

}  // namespace korvella
