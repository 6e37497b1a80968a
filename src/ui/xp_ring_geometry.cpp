#include "ui/xp_ring_geometry.h"

#include <QConicalGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvella {

namespace {

QColor withAlpha(QColor c, double a) {
    c.setAlphaF(float(c.alphaF() * a));
    return c;
}

}  // namespace

XpRingGeometry::XpRingGeometry(double size, double strokeWidth, double progress)
    : size_(size), stroke_(strokeWidth), progress_(std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0) {}

QPointF XpRingGeometry::endPoint() const {
    const double a = (sweepDegrees() + kStartDegrees) * std::numbers::pi / 180;
    return centre() + QPointF(radius() * std::cos(a), radius() * std::sin(a));
}

std::array<XpRingGeometry::GradientStop, 3> XpRingGeometry::gradientStops(const QColor &first, const QColor &second) {
    return {{{0, first}, {0.5, second}, {1, withAlpha(first, 0.5)}}};
}

double XpRingGeometry::gradientPositionAt(double degrees) {
    double turned = std::fmod(degrees - kGradientRotationDegrees, 360.0);
    if (turned < 0) turned += 360;
    return std::clamp((turned - kGradientStartDegrees) / (kGradientEndDegrees - kGradientStartDegrees), 0.0, 1.0);
}

QColor XpRingGeometry::gradientColourAt(double position, const QColor &first, const QColor &second) {
    const auto stops = gradientStops(first, second);
    const double t = std::clamp(position, 0.0, 1.0);
    const std::size_t i = t <= stops[1].position ? 0 : 1;
    const double f = (t - stops[i].position) / (stops[i + 1].position - stops[i].position);
    const QColor &a = stops[i].colour;
    const QColor &b = stops[i + 1].colour;
    const auto mix = [f](float x, float y) { return x + float(f) * (y - x); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

XpRingItem::XpRingItem(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void XpRingItem::setProgress(double p) {
    if (p == progress_) return;
    const bool repaint = shouldRepaint(progress_, first_, p, first_);
    progress_ = p;
    Q_EMIT progressChanged();
    if (repaint) update();
}

void XpRingItem::setFirstColor(const QColor &c) {
    if (c == first_) return;
    first_ = c;
    Q_EMIT firstColorChanged();
    update();
}

void XpRingItem::setSecondColor(const QColor &c) {
    if (c == second_) return;
    second_ = c;  // drawn with the next change of the progress or the first colour
    Q_EMIT secondColorChanged();
}

void XpRingItem::setStrokeWidth(double w) {
    if (w == stroke_) return;
    stroke_ = w;
    Q_EMIT strokeWidthChanged();
    update();
}

void XpRingItem::paint(QPainter *painter) {
    const double side = std::min(width(), height());
    const XpRingGeometry g(side, stroke_, progress_);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate((width() - side) / 2, (height() - side) / 2);
    const QPointF c = g.centre();
    const double r = g.radius();
    const QRectF square(c.x() - r, c.y() - r, 2 * r, 2 * r);

    QPen track(withAlpha(Qt::white, XpRingGeometry::kTrackOpacity), g.strokeWidth());
    track.setCapStyle(Qt::RoundCap);
    painter->setPen(track);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(c, r, r);

    if (g.progress() <= 0) return;
    // QConicalGradient runs counter-clockwise from the top (its angle 90):
    // its position p lies 360 (1 - p) degrees clockwise from the top. The
    // colour is linear in the angle between the stops, so the top's two
    // sides and the second colour's angle are all the stops it needs.
    QConicalGradient sweep(c, 90);
    const auto at = [&](double clockwiseFromTop) {
        return XpRingGeometry::gradientColourAt(
            XpRingGeometry::gradientPositionAt(XpRingGeometry::kStartDegrees + clockwiseFromTop), first_, second_);
    };
    const double secondAt = 0.5 * (XpRingGeometry::kGradientEndDegrees - XpRingGeometry::kGradientStartDegrees) +
                            XpRingGeometry::kGradientStartDegrees + XpRingGeometry::kGradientRotationDegrees -
                            XpRingGeometry::kStartDegrees;  // 135 clockwise from the top
    sweep.setColorAt(0, at(359.999));
    sweep.setColorAt(1 - secondAt / 360, second_);
    sweep.setColorAt(1, at(0));
    QPen arc(QBrush(sweep), g.strokeWidth());
    arc.setCapStyle(Qt::RoundCap);
    painter->setPen(arc);
    // Qt's angles run counter-clockwise in 1/16 degree.
    painter->drawArc(square, int(-XpRingGeometry::kStartDegrees * 16), int(-g.sweepDegrees() * 16));

    const QPointF end = g.endPoint();
    // The blurred glow as a radial fall-off reaching two sigmas beyond the dot.
    const double reach = g.glowDotRadius() + 2 * XpRingGeometry::kGlowSigma;
    QRadialGradient glow(end, reach);
    const QColor dot = withAlpha(second_, XpRingGeometry::kGlowOpacity);
    glow.setColorAt(0, dot);
    glow.setColorAt(g.glowDotRadius() / reach, withAlpha(dot, 0.5));
    glow.setColorAt(1, withAlpha(dot, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(glow);
    painter->drawEllipse(end, reach, reach);
    painter->setBrush(Qt::white);
    painter->drawEllipse(end, g.whiteDotRadius(), g.whiteDotRadius());
}

}  // namespace korvella
