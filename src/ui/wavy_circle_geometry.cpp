#include "ui/wavy_circle_geometry.h"

#include <cmath>
#include <numbers>

namespace korvella {

std::vector<double> WavyCircleGeometry::scaleFactors() {
    std::vector<double> factors;
    for (double b = 1.0; b > 0.1; b -= 0.1) factors.push_back(b);
    return factors;
}

std::vector<QPolygonF> WavyCircleGeometry::rings(double t, double side) {
    std::vector<QPolygonF> result;
    if (!(side > 0)) return result;
    const double height = side;  // the painter's square: width = height = side
    const QPointF centre(side / 2, height / 2);
    const double phase = 2 * std::numbers::pi * t;
    for (const double b : scaleFactors()) {
        QPolygonF ring;
        ring.reserve(kPointsPerRing);
        for (int i = 0; i < kPointsPerRing; ++i) {
            const double theta = i * std::numbers::pi / 180;
            const double radius = height * b + std::sin(10 * theta + phase);
            ring.append(centre + radius * QPointF(std::cos(2 * theta), std::sin(2 * theta)));
        }
        result.push_back(std::move(ring));
    }
    return result;
}

WavyCircleModel::WavyCircleModel(QObject *parent) : QObject(parent) {}

void WavyCircleModel::setT(double t) {
    if (t == t_) return;
    t_ = t;
    Q_EMIT tChanged();
    rebuild();
}

void WavyCircleModel::setSide(double side) {
    if (side == side_) return;
    side_ = side;
    Q_EMIT sideChanged();
    rebuild();
}

int WavyCircleModel::ringCount() const { return int(WavyCircleGeometry::scaleFactors().size()); }

void WavyCircleModel::rebuild() {
    QVariantList next;
    for (const QPolygonF &ring : WavyCircleGeometry::rings(t_, side_)) next.append(QVariant::fromValue(ring));
    rings_ = std::move(next);
    Q_EMIT ringsChanged();
}

}  // namespace korvella
