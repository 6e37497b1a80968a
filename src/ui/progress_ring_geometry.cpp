#include "ui/progress_ring_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvella {

double ProgressRingGeometry::fraction(double value) {
    if (std::isnan(value)) return 0;
    return std::clamp(value, 0.0, 1.0);
}

double ProgressRingGeometry::side(double radius, double lineWidth) { return std::max(0.0, 2 * radius + lineWidth); }

double ProgressRingGeometry::sweepAngle(double value) { return 360 * fraction(value); }

QPointF ProgressRingGeometry::endPoint(double value, double radius, double lineWidth) {
    const double c = side(radius, lineWidth) / 2;
    const double angle = 2 * std::numbers::pi * fraction(value) - std::numbers::pi / 2;
    return {c + radius * std::cos(angle), c + radius * std::sin(angle)};
}

void ProgressRingModel::set(double &field, double value) {
    if (field == value) return;
    field = value;
    Q_EMIT geometryChanged();
}

void ProgressRingModel::setValue(double value) { set(value_, value); }
void ProgressRingModel::setRadius(double radius) { set(radius_, radius); }
void ProgressRingModel::setLineWidth(double lineWidth) { set(lineWidth_, lineWidth); }

}  // namespace korvella
