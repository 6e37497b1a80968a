#include "ui/effects/animated_gradient_container.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <numbers>

namespace korvella {

std::vector<AnimatedGradientContainer::Stop> AnimatedGradientContainer::sweepStops(
    const std::vector<QColor> &colors) {
    std::vector<QColor> round(colors);
    round.insert(round.end(), colors.rbegin(), colors.rend());
    std::vector<Stop> stops;
    stops.reserve(round.size());
    for (std::size_t i = 0; i < round.size(); ++i) {
        stops.push_back({double(i) / double(round.size()), round[i]});
    }
    return stops;
}

QConicalGradient AnimatedGradientContainer::sweepGradient(const std::vector<QColor> &colors, double angle,
                                                          QPointF center) {
    // Clockwise on screen is counter-clockwise turned round: a point a
    // fraction f of the way round clockwise from the start sits at 1 - f of
    // the painter's gradient, which starts at the same line.
    QConicalGradient gradient(center, -angle * 180.0 / std::numbers::pi);
    const auto stops = sweepStops(colors);
    for (const Stop &stop : stops) gradient.setColorAt(1.0 - stop.position, stop.color);
    // Past the last stop the sweep keeps the last colour up to the full circle.
    if (!stops.empty()) gradient.setColorAt(0.0, stops.back().color);
    return gradient;
}

AnimatedGradientContainer::AnimatedGradientContainer(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

QVariantList AnimatedGradientContainer::colors() const {
    QVariantList list;
    for (const QColor &c : colors_) list.append(c);
    return list;
}

void AnimatedGradientContainer::setColors(const QVariantList &colors) {
    std::vector<QColor> next;
    next.reserve(colors.size());
    for (const QVariant &v : colors) {
        next.push_back(v.typeId() == QMetaType::QColor ? v.value<QColor>() : QColor(v.toString()));
    }
    if (next == colors_) return;
    colors_ = std::move(next);
    update();
    Q_EMIT colorsChanged();
}

void AnimatedGradientContainer::setAngle(double angle) {
    if (angle == angle_) return;
    angle_ = angle;
    update();
    Q_EMIT angleChanged();
}

void AnimatedGradientContainer::setCornerRadius(double radius) {
    if (radius == cornerRadius_) return;
    cornerRadius_ = radius;
    update();
    Q_EMIT cornerRadiusChanged();
}

void AnimatedGradientContainer::setRingRect(const QRectF &rect) {
    if (rect == ringRect_) return;
    ringRect_ = rect;
    update();
    Q_EMIT ringRectChanged();
}

void AnimatedGradientContainer::paint(QPainter *painter) {
    const QRectF box = ringRect_;
    if (colors_.empty() || box.width() <= 0 || box.height() <= 0) return;
    const double radius = std::clamp(cornerRadius_, 0.0, std::min(box.width(), box.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, sweepGradient(colors_, angle_, box.center()));
}

}  // namespace korvella
