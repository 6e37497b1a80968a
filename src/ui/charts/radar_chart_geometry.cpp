#include "ui/charts/radar_chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace korvella {

namespace {

QPointF radarOnCircle(QPointF center, double radius, double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    return {center.x() + radius * std::cos(r), center.y() + radius * std::sin(r)};
}

QString radarNumber(double v) { return QString::number(v, 'f', 3); }
QString radarPoint(QPointF p) { return radarNumber(p.x()) + QLatin1Char(' ') + radarNumber(p.y()); }

QString radarCirclePath(QPointF center, double radius) {
    const QPointF left(center.x() - radius, center.y());
    const QPointF right(center.x() + radius, center.y());
    return QStringLiteral("M %1 A %2 %2 0 1 1 %3 A %2 %2 0 1 1 %1 Z").arg(radarPoint(left), radarNumber(radius), radarPoint(right));
}

}  // namespace

RadarChartGeometry layoutRadarChart(const RadarChartInput &input) {
    RadarChartGeometry g;
    const std::size_t n = input.entries.size();
    g.center = QPointF(input.size.width() / 2, input.size.height() / 2);
    const double room = std::min(input.size.width(), input.size.height()) / 2 - std::max(0.0, input.titleRoom);
    g.radius = std::max(0.0, room / (1 + std::max(0.0, input.titleOffset)));
    g.drawable = n >= 3 && g.radius > 0;
    if (!g.drawable) return g;

    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    for (double v : input.entries) {
        if (!std::isfinite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (!std::isfinite(lo)) lo = hi = 0;
    g.minimum = lo;
    g.maximum = hi;
    // All values alike: they sit on the outer circle.
    const auto scaled = [&](double v) {
        if (!std::isfinite(v)) v = lo;
        return hi > lo ? (v - lo) / (hi - lo) * g.radius : g.radius;
    };

    for (std::size_t i = 0; i < n; ++i) {
        const double angle = -90.0 + 360.0 * double(i) / double(n);
        g.axisAngles.push_back(angle);
        g.axisEnds.push_back(radarOnCircle(g.center, g.radius, angle));
        g.vertices.push_back(radarOnCircle(g.center, scaled(input.entries[i]), angle));
        g.titlePositions.push_back(radarOnCircle(g.center, g.radius * (1 + input.titleOffset), angle));
        const double r = angle * std::numbers::pi / 180.0;
        g.titleAnchors.push_back({0.5 - 0.5 * std::cos(r), 0.5 - 0.5 * std::sin(r)});
        g.gridPath += QStringLiteral("M %1 L %2 ").arg(radarPoint(g.center), radarPoint(g.axisEnds.back()));
    }
    const int ticks = std::max(1, input.tickCount);
    for (int k = 1; k <= ticks; ++k) {
        const double share = double(k) / ticks;
        g.tickRadii.push_back(g.radius * share);
        g.tickValues.push_back(lo + (hi - lo) * share);
        g.ticksPath += radarCirclePath(g.center, g.radius * share) + QLatin1Char(' ');
    }
    for (std::size_t i = 0; i < n; ++i)
        g.dataPath += (i == 0 ? QStringLiteral("M ") : QStringLiteral(" L ")) + radarPoint(g.vertices[i]);
    g.dataPath += QStringLiteral(" Z");
    g.gridPath = g.gridPath.trimmed();
    g.ticksPath = g.ticksPath.trimmed();
    return g;
}

std::vector<double> interpolateRadarEntries(const std::vector<double> &from, const std::vector<double> &to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    std::vector<double> out;
    for (std::size_t i = 0; i < to.size(); ++i) {
        const double b = to[i];
        const double a = i < from.size() && std::isfinite(from[i]) ? from[i] : b;
        out.push_back(std::isfinite(b) ? a + (b - a) * t : b);
    }
    return out;
}

}  // namespace korvella
