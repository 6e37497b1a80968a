#include "ui/charts/line_chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

QString number(double v) { return QString::number(v, 'f', 2); }

// Grid positions at multiples of `step` inside [low, high], mapped by `scale`.
std::vector<double> gridLines(double low, double high, double step, const LinearScale &scale) {
    std::vector<double> out;
    if (!(step > 0) || !std::isfinite(step) || high < low) return out;
    // Bounded: a tiny step over a wide domain draws at most 200 lines.
    if ((high - low) / step > 200) step = (high - low) / 200;
    for (double v = std::ceil(low / step - 1e-9) * step; v <= high + 1e-9; v += step)
        out.push_back(scale.map(v));
    return out;
}

}  // namespace

double LinearScale::map(double value) const {
    const double span = domainMax - domainMin;
    if (span == 0) return (rangeMin + rangeMax) / 2;
    return rangeMin + (value - domainMin) / span * (rangeMax - rangeMin);
}

double LinearScale::invert(double position) const {
    const double span = rangeMax - rangeMin;
    if (span == 0) return (domainMin + domainMax) / 2;
    return domainMin + (position - rangeMin) / span * (domainMax - domainMin);
}

std::vector<CubicSegment> smoothSegments(const std::vector<QPointF> &p, double smoothness, const QRectF &bounds) {
    std::vector<CubicSegment> out;
    if (p.size() < 2) return out;
    const double s = std::clamp(smoothness, 0.0, 1.0);
    auto clampIn = [&bounds](QPointF q) {
        return QPointF(std::clamp(q.x(), bounds.left(), bounds.right()),
                       std::clamp(q.y(), bounds.top(), bounds.bottom()));
    };
    const auto n = p.size();
    out.reserve(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        const QPointF before = i == 0 ? p[i] : p[i - 1];
        const QPointF after = i + 2 < n ? p[i + 2] : p[i + 1];
        const QPointF c1 = p[i] + (p[i + 1] - before) * (s / 2);
        const QPointF c2 = p[i + 1] - (after - p[i]) * (s / 2);
        out.push_back({clampIn(c1), clampIn(c2), p[i + 1]});
    }
    return out;
}

QString svgPath(QPointF start, const std::vector<CubicSegment> &segments) {
    QString path = QStringLiteral("M %1 %2").arg(number(start.x()), number(start.y()));
    for (const auto &c : segments) {
        path += QStringLiteral(" C %1 %2 %3 %4 %5 %6")
                    .arg(number(c.control1.x()), number(c.control1.y()), number(c.control2.x()),
                         number(c.control2.y()), number(c.end.x()), number(c.end.y()));
    }
    return path;
}

QString svgAreaPath(QPointF start, const std::vector<CubicSegment> &segments, double baseline) {
    if (segments.empty()) return {};
    return svgPath(start, segments) +
           QStringLiteral(" L %1 %2 L %3 %2 Z")
               .arg(number(segments.back().end.x()), number(baseline), number(start.x()));
}

LineChartGeometry layoutLineChart(const LineChartInput &in) {
    LineChartGeometry g;
    if (in.points.size() < 2 || !(in.size.width() > 0) || !(in.size.height() > 0)) return g;
    for (const auto &pt : in.points)
        if (!std::isfinite(pt.x()) || !std::isfinite(pt.y())) return g;
    if (in.lowestY && !std::isfinite(*in.lowestY)) return g;
    if (in.highestY && !std::isfinite(*in.highestY)) return g;

    const auto &m = in.margins;
    g.plot = QRectF(m.left, m.top, in.size.width() - m.left - m.right, in.size.height() - m.top - m.bottom);
    if (!(g.plot.width() > 0) || !(g.plot.height() > 0)) return g;

    const auto [minX, maxX] = std::minmax_element(in.points.begin(), in.points.end(),
                                                  [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(in.points.begin(), in.points.end(),
                                                  [](QPointF a, QPointF b) { return a.y() < b.y(); });
    double low = in.lowestY ? std::min(*in.lowestY, minY->y()) : minY->y();
    double high = in.highestY ? std::max(*in.highestY, maxY->y()) : maxY->y();
    // A flat series sits in the middle of a one-unit band.
    if (high == low) {
        low -= 0.5;
        high += 0.5;
    }
    g.xScale = {minX->x(), maxX->x(), g.plot.left(), g.plot.right()};
    g.yScale = {low, high, g.plot.bottom(), g.plot.top()};

    g.screenPoints.reserve(in.points.size());
    for (const auto &pt : in.points) g.screenPoints.emplace_back(g.xScale.map(pt.x()), g.yScale.map(pt.y()));
    g.segments = smoothSegments(g.screenPoints, in.smoothness, g.plot);
    g.linePath = svgPath(g.screenPoints.front(), g.segments);
    g.areaPath = svgAreaPath(g.screenPoints.front(), g.segments, g.plot.bottom());

    g.gridXs = gridLines(minX->x(), maxX->x(), in.gridStepX, g.xScale);
    g.gridYs = gridLines(low, high, in.gridStepY, g.yScale);
    for (double x : g.gridXs)
        g.gridPath += QStringLiteral("M %1 %2 L %1 %3 ").arg(number(x), number(g.plot.top()), number(g.plot.bottom()));
    for (double y : g.gridYs)
        g.gridPath += QStringLiteral("M %1 %2 L %3 %2 ").arg(number(g.plot.left()), number(y), number(g.plot.right()));
    g.gridPath = g.gridPath.trimmed();
    g.drawable = true;
    return g;
}

int nearestPointIndex(const std::vector<QPointF> &screenPoints, double x) {
    int best = -1;
    double bestDistance = 0;
    for (size_t i = 0; i < screenPoints.size(); ++i) {
        const double d = std::abs(screenPoints[i].x() - x);
        if (best < 0 || d < bestDistance) {
            best = int(i);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace korvella
