#include "ui/clock_markings_painter.h"

#include "ui/svg_path_text.h"

#include <cmath>
#include <numbers>

namespace korvella {

QList<QLineF> ClockMarkingsPainter::ticks(QPointF center, double radius) {
    QList<QLineF> lines;
    lines.reserve(kTickCount);
    for (int i = 0; i < kTickCount; ++i) {
        // Screen y grows downwards, so a growing angle turns clockwise.
        const double angle = i * 6.0 * std::numbers::pi / 180.0;
        const QPointF direction(std::cos(angle), std::sin(angle));
        const double inner = (i % 5 == 0 ? 0.85 : 0.925) * radius;
        lines.append(QLineF(center + direction * inner, center + direction * radius));
    }
    return lines;
}

QString ClockMarkingsPainter::svgPath(QPointF center, double radius) {
    if (radius <= 0) return {};
    const QString r = svgNumber(radius);
    // The circle as two half arcs from the 3 o'clock point.
    QString path = QStringLiteral("M %1 %2 A %3 %3 0 1 1 %4 %2 A %3 %3 0 1 1 %1 %2")
                       .arg(svgNumber(center.x() + radius), svgNumber(center.y()), r, svgNumber(center.x() - radius));
    for (const QLineF &tick : ticks(center, radius)) {
        path += QStringLiteral(" M %1 %2 L %3 %4")
                    .arg(svgNumber(tick.x1()), svgNumber(tick.y1()), svgNumber(tick.x2()), svgNumber(tick.y2()));
    }
    return path;
}

void ClockMarkingsPainter::setRadius(double radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    Q_EMIT pathChanged();
}

void ClockMarkingsPainter::setCenterX(double x) {
    if (center_.x() == x) return;
    center_.setX(x);
    Q_EMIT pathChanged();
}

void ClockMarkingsPainter::setCenterY(double y) {
    if (center_.y() == y) return;
    center_.setY(y);
    Q_EMIT pathChanged();
}

}  // namespace korvella
