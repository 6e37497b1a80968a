#include "ui/charts/pie_chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvella {

namespace {

constexpr double kFullCircle = 360.0;

double pieRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }

QPointF pieOnCircle(QPointF center, double radius, double degrees) {
    return {center.x() + radius * std::cos(pieRadians(degrees)), center.y() + radius * std::sin(pieRadians(degrees))};
}

QString pieNumber(double v) { return QString::number(v, 'f', 3); }

QString piePoint(QPointF p) { return pieNumber(p.x()) + QLatin1Char(' ') + pieNumber(p.y()); }

// Arc commands from the current point, split so that none spans more than 180 degrees.
QString pieArcTo(QPointF center, double radius, double from, double sweep) {
    QString out;
    const int parts = std::max(1, int(std::ceil(std::abs(sweep) / 179.0)));
    const double step = sweep / parts;
    for (int i = 1; i <= parts; ++i) {
        const QPointF end = pieOnCircle(center, radius, from + step * i);
        out += QStringLiteral(" A %1 %1 0 0 %2 %3").arg(pieNumber(radius), sweep > 0 ? QStringLiteral("1") : QStringLiteral("0"), piePoint(end));
    }
    return out;
}

double pieSanitized(double value) { return std::isfinite(value) && value > 0 ? value : 0.0; }

}  // namespace

QString annularSectorPath(QPointF center, double innerRadius, double outerRadius, double startAngle,
                          double sweepAngle, double gap, double inset) {
    const double outer = outerRadius - inset;
    const double inner = innerRadius > 0 ? innerRadius + inset : 0.0;
    if (outer <= inner || sweepAngle <= 0) return {};
    if (sweepAngle >= kFullCircle - 1e-9 && gap <= 0) {
        // A whole ring: the outer circle one way, the inner the other way.
        QString path = QStringLiteral("M ") + piePoint(pieOnCircle(center, outer, startAngle)) +
                       pieArcTo(center, outer, startAngle, kFullCircle) + QStringLiteral(" Z");
        if (inner > 0)
            path += QStringLiteral(" M ") + piePoint(pieOnCircle(center, inner, startAngle)) +
                    pieArcTo(center, inner, startAngle, -kFullCircle) + QStringLiteral(" Z");
        return path;
    }
    // Each side edge moves in by half the gap plus the inset, as an angle at each radius.
    const double edge = gap / 2 + inset;
    const auto cut = [edge](double radius) { return radius > 0 ? edge / radius * 180.0 / std::numbers::pi : 0.0; };
    const double outerCut = cut(outer);
    const double outerSweep = sweepAngle - 2 * outerCut;
    if (outerSweep <= 0) return {};
    QString path = QStringLiteral("M ") + piePoint(pieOnCircle(center, outer, startAngle + outerCut)) +
                   pieArcTo(center, outer, startAngle + outerCut, outerSweep);
    const double innerCut = cut(inner);
    const double innerSweep = sweepAngle - 2 * innerCut;
    if (inner > 0 && innerSweep > 0) {
        path += QStringLiteral(" L ") + piePoint(pieOnCircle(center, inner, startAngle + sweepAngle - innerCut)) +
                pieArcTo(center, inner, startAngle + sweepAngle - innerCut, -innerSweep);
    } else {
        path += QStringLiteral(" L ") + piePoint(center);
    }
    return path + QStringLiteral(" Z");
}

namespace {

void pieFinish(PieSectionGeometry &s, QPointF center, const PieChartInput &input) {
    const double middle = s.startAngle + s.sweepAngle / 2;
    s.badge = pieOnCircle(center, s.innerRadius + (s.outerRadius - s.innerRadius) * input.badgeOffset, middle);
    s.path = annularSectorPath(center, s.innerRadius, s.outerRadius, s.startAngle, s.sweepAngle,
                               input.sections.size() > 1 ? input.sectionsSpace : 0.0, input.borderWidth / 2);
}

}  // namespace

PieChartGeometry layoutPieChart(const PieChartInput &input) {
    PieChartGeometry g;
    g.center = QPointF(input.size.width() / 2, input.size.height() / 2);
    double total = 0;
    for (const auto &s : input.sections) total += pieSanitized(s.value);
    const auto ring = [](const PieSectionInput &in) { return std::max(0.0, std::isfinite(in.radius) ? in.radius : 0.0); };
    // A pie wider than its item is drawn smaller as a whole (the centre and
    // every ring by the same factor), so that no section runs over what lies
    // around the chart.
    double widest = 0;
    for (const auto &s : input.sections) widest = std::max(widest, ring(s));
    const double inner = std::max(0.0, input.centerRadius);
    const double room = std::min(input.size.width(), input.size.height()) / 2;
    const double fit = room > 0 && inner + widest > room ? room / (inner + widest) : 1.0;
    double angle = input.startAngle;
    for (const auto &in : input.sections) {
        PieSectionGeometry s;
        s.startAngle = angle;
        s.sweepAngle = total > 0 ? pieSanitized(in.value) / total * kFullCircle : 0.0;
        s.innerRadius = inner * fit;
        s.outerRadius = s.innerRadius + ring(in) * fit;
        angle += s.sweepAngle;
        pieFinish(s, g.center, input);
        g.sections.push_back(std::move(s));
    }
    return g;
}

std::vector<PieSectionGeometry> interpolatePieSections(const std::vector<PieSectionGeometry> &from,
                                                       const std::vector<PieSectionGeometry> &to, double t,
                                                       const PieChartInput &input) {
    t = std::clamp(t, 0.0, 1.0);
    const QPointF center(input.size.width() / 2, input.size.height() / 2);
    const double end = input.startAngle + kFullCircle;
    const auto empty = [end](const PieSectionGeometry &like) {
        PieSectionGeometry e = like;
        e.startAngle = end;
        e.sweepAngle = 0;
        return e;
    };
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    std::vector<PieSectionGeometry> out;
    const std::size_t n = std::max(from.size(), to.size());
    for (std::size_t i = 0; i < n; ++i) {
        const PieSectionGeometry a = i < from.size() ? from[i] : empty(to[i]);
        const PieSectionGeometry b = i < to.size() ? to[i] : empty(from[i]);
        PieSectionGeometry s;
        s.startAngle = mix(a.startAngle, b.startAngle);
        s.sweepAngle = mix(a.sweepAngle, b.sweepAngle);
        s.innerRadius = mix(a.innerRadius, b.innerRadius);
        s.outerRadius = mix(a.outerRadius, b.outerRadius);
        pieFinish(s, center, input);
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace korvella
