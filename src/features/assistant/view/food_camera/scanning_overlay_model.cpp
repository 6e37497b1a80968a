#include "features/assistant/view/food_camera/scanning_overlay_model.h"

#include <QEasingCurve>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

constexpr double kScanMs = 2000;
constexpr double kPulseMs = 800;
constexpr double kBracket = 20;
constexpr double kBracketInset = 10;

double scanEaseInOut(double t) {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

QVariantMap point(double x, double y, double size, double scale) {
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("size"), size},
            {QStringLiteral("scale"), scale}};
}

}  // namespace

ScanningOverlayModel::ScanningOverlayModel(QObject *parent) : Cubit(ScanningOverlayState{}, parent) {}

double ScanningOverlayModel::scanAt(double elapsedMs) {
    return scanEaseInOut(std::fmod(std::max(0.0, elapsedMs), kScanMs) / kScanMs);
}

double ScanningOverlayModel::pulseAt(double elapsedMs) {
    // Forward on even runs, back on odd ones.
    const double t = std::max(0.0, elapsedMs) / kPulseMs;
    const double run = std::floor(t);
    double progress = t - run;
    if (std::fmod(run, 2.0) == 1.0) progress = 1 - progress;
    return 0.8 + 0.4 * scanEaseInOut(progress);
}

QVariantList ScanningOverlayModel::pointsOf(const ScanningOverlayState &s) {
    if (!(s.width > 0) || !(s.height > 0)) return {};
    const double pulse = pulseAt(s.elapsedMs);
    return {point(40 + 6, 60 + 6, 12, pulse), point(s.width - 50 - 5, 80 + 5, 10, pulse * 0.8),
            point(80 + 7, s.height - 40 - 7, 14, pulse * 1.1)};
}

QVariantList ScanningOverlayModel::bracketsOf(const ScanningOverlayState &s) {
    if (!(s.width > 0) || !(s.height > 0)) return {};
    const double right = s.width - kBracketInset - kBracket;
    const double bottom = s.height - kBracketInset - kBracket;
    return {QRectF(kBracketInset, kBracketInset, kBracket, kBracket), QRectF(right, kBracketInset, kBracket, kBracket),
            QRectF(kBracketInset, bottom, kBracket, kBracket), QRectF(right, bottom, kBracket, kBracket)};
}

void ScanningOverlayModel::advance(double deltaMs) {
    if (isClosed() || !(deltaMs > 0)) return;
    setElapsed(state().elapsedMs + deltaMs);
}

void ScanningOverlayModel::setElapsed(double elapsedMs) {
    if (isClosed() || !std::isfinite(elapsedMs)) return;
    safeEmit({std::max(0.0, elapsedMs), state().width, state().height});
}

void ScanningOverlayModel::setSize(double width, double height) {
    if (isClosed()) return;
    safeEmit({state().elapsedMs, std::max(0.0, width), std::max(0.0, height)});
}

}  // namespace korvella
