#include "ui/charts/series_chart_geometry.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace korvella {

namespace {

QString chartNum(double v) { return QString::number(v, 'f', 2); }

bool finitePoint(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

QString horizontalLines(const std::vector<ChartGridLine> &lines, const QRectF &plot) {
    QString path;
    for (const auto &line : lines)
        path += QStringLiteral("M %1 %2 L %3 %2 ").arg(chartNum(plot.left()), chartNum(line.y), chartNum(plot.right()));
    return path.trimmed();
}

std::vector<ChartGridLine> gridLinesOf(double low, double high, double step, const LinearScale &scale) {
    std::vector<ChartGridLine> out;
    for (double v : chartGridValues(low, high, step)) out.push_back({v, scale.map(v)});
    return out;
}

}  // namespace

std::vector<double> chartGridValues(double low, double high, double step) {
    std::vector<double> out;
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(low) || !std::isfinite(high) || high < low) return out;
    if ((high - low) / step > 200) step = (high - low) / 200;
    const double first = std::ceil(low / step - 1e-9);
    for (double k = first;; k += 1) {
        const double v = k * step;
        if (v > high + step * 1e-9) break;
        out.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    }
    return out;
}

namespace {

// Appends " x y" with two decimals (the same text as chartNum()).
void appendChartPoint(QString &path, QPointF q) {
    path += QLatin1Char(' ');
    path += QString::number(q.x(), 'f', 2);
    path += QLatin1Char(' ');
    path += QString::number(q.y(), 'f', 2);
}

}  // namespace

QString seriesPath(const std::vector<QPointF> &p, double smoothness, const QRectF &bounds) {
    if (p.size() < 2) return {};
    QString path;
    path.reserve(int(p.size()) * (smoothness <= 0 ? 18 : 50));
    path += QLatin1Char('M');
    appendChartPoint(path, p.front());
    if (smoothness <= 0) {
        for (size_t i = 1; i < p.size(); ++i) {
            path += QStringLiteral(" L");
            appendChartPoint(path, p[i]);
        }
        return path;
    }
    for (const CubicSegment &c : smoothSegments(p, smoothness, bounds)) {
        path += QStringLiteral(" C");
        appendChartPoint(path, c.control1);
        appendChartPoint(path, c.control2);
        appendChartPoint(path, c.end);
    }
    return path;
}


QString seriesAreaPath(const std::vector<QPointF> &p, double smoothness, const QRectF &bounds) {
    if (p.size() < 2) return {};
    return seriesPath(p, smoothness, bounds) + QStringLiteral(" L %1 %2 L %3 %2 Z")
                                                   .arg(chartNum(p.back().x()), chartNum(bounds.bottom()), chartNum(p.front().x()));
}

QString seriesStrokeOutline(const std::vector<QPointF> &p, double smoothness, const QRectF &bounds, double width,
                            bool roundCaps, const std::vector<double> &dash) {
    if (p.size() < 2 || !(width > 0)) return {};
    QPainterPath line(p.front());
    if (smoothness <= 0) {
        for (size_t i = 1; i < p.size(); ++i) line.lineTo(p[i]);
    } else {
        for (const CubicSegment &c : smoothSegments(p, smoothness, bounds)) line.cubicTo(c.control1, c.control2, c.end);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(roundCaps ? Qt::RoundCap : Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    if (!dash.empty()) stroker.setDashPattern(QList<qreal>(dash.begin(), dash.end()));
    const QPainterPath outline = stroker.createStroke(line);
    QString path;
    path.reserve(outline.elementCount() * 16);
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: path += QStringLiteral(" M"); break;
        case QPainterPath::LineToElement: path += QStringLiteral(" L"); break;
        case QPainterPath::CurveToElement: path += QStringLiteral(" C"); break;
        case QPainterPath::CurveToDataElement: break;
        }
        appendChartPoint(path, QPointF(e.x, e.y));
    }
    return path.trimmed();
}

SeriesChartGeometry layoutSeriesChart(const SeriesChartInput &in) {
    SeriesChartGeometry g;
    if (!(in.size.width() > 0) || !(in.size.height() > 0)) return g;
    for (double v : {in.minX, in.maxX, in.minY, in.maxY})
        if (!std::isfinite(v)) return g;
    if (in.maxX < in.minX || in.maxY <= in.minY) return g;
    const auto &m = in.margins;
    g.plot = QRectF(m.left, m.top, in.size.width() - m.left - m.right, in.size.height() - m.top - m.bottom);
    if (!(g.plot.width() > 0) || !(g.plot.height() > 0)) return g;
    g.xScale = {in.minX, in.maxX, g.plot.left(), g.plot.right()};
    g.yScale = {in.minY, in.maxY, g.plot.bottom(), g.plot.top()};

    g.series.reserve(in.series.size());
    for (const auto &s : in.series) {
        SeriesGeometry out;
        bool allFinite = true;
        out.screenPoints.reserve(s.points.size());
        for (const auto &pt : s.points) {
            if (!finitePoint(pt)) {
                allFinite = false;
                continue;
            }
            out.screenPoints.emplace_back(g.xScale.map(pt.x()), g.yScale.map(pt.y()));
        }
        if (allFinite) {
            out.linePath = seriesPath(out.screenPoints, s.smoothness, g.plot);
            if (s.area) out.areaPath = seriesAreaPath(out.screenPoints, s.smoothness, g.plot);
        }
        g.series.push_back(std::move(out));
    }
    g.grid = gridLinesOf(in.minY, in.maxY, in.gridStepY, g.yScale);
    g.gridPath = horizontalLines(g.grid, g.plot);
    g.axisPath = chartAxisPath(g.plot);
    for (double v : in.referenceValues)
        if (std::isfinite(v)) g.referenceYs.push_back(g.yScale.map(v));
    g.drawable = true;
    return g;
}

ChartHit hitTestSeries(const std::vector<std::vector<QPointF>> &screenSeries, QPointF touch, double threshold) {
    ChartHit best;
    double bestX = 0, bestY = 0;
    for (size_t s = 0; s < screenSeries.size(); ++s) {
        const auto &pts = screenSeries[s];
        if (pts.empty()) continue;
        // Points are in order of x: start the scan where x reaches the touch.
        auto it = std::lower_bound(pts.begin(), pts.end(), touch.x() - threshold,
                                   [](QPointF p, double x) { return p.x() < x; });
        for (; it != pts.end() && it->x() <= touch.x() + threshold; ++it) {
            const double dx = std::abs(it->x() - touch.x());
            const double dy = std::abs(it->y() - touch.y());
            if (!best.hit() || dx < bestX || (dx == bestX && dy < bestY)) {
                best = {int(s), int(it - pts.begin())};
                bestX = dx;
                bestY = dy;
            }
        }
    }
    return best;
}

QRectF placeTooltip(QPointF anchor, QSizeF content, const QRectF &bounds, double gap, double maxWidth) {
    const double w = std::min(content.width(), maxWidth);
    const double h = content.height();
    double x = anchor.x() - w / 2;
    double y = anchor.y() - gap - h;
    x = std::clamp(x, bounds.left(), std::max(bounds.left(), bounds.right() - w));
    y = std::clamp(y, bounds.top(), std::max(bounds.top(), bounds.bottom() - h));
    return {x, y, w, h};
}

QString chartAxisPath(const QRectF &plot) {
    if (!(plot.width() > 0) || !(plot.height() > 0)) return {};
    return QStringLiteral("M %1 %2 L %1 %3 L %4 %3")
        .arg(chartNum(plot.left()), chartNum(plot.top()), chartNum(plot.bottom()), chartNum(plot.right()));
}

namespace {

// A bar from the zero line `zero` to `end`, `w` wide around `centerX`, its
// two corners away from the zero line rounded by up to `radius`.
std::pair<QRectF, QString> barShape(double centerX, double zero, double end, double w, double radius) {
    const QRectF rect(centerX - w / 2, std::min(zero, end), w, std::abs(end - zero));
    if (!(rect.height() > 0)) return {rect, QString()};
    const bool rising = end <= zero;
    const double r = std::max(0.0, std::min({radius, w / 2, rect.height()}));
    const double l = rect.left(), rt = rect.right();
    const double outer = rising ? rect.top() : rect.bottom();
    const double inner = rising ? rect.bottom() : rect.top();
    const double toward = rising ? r : -r;
    return {rect, QStringLiteral("M %1 %2 L %1 %3 Q %1 %4 %5 %4 L %6 %4 Q %7 %4 %7 %3 L %7 %2 Z")
                      .arg(chartNum(l), chartNum(inner), chartNum(outer + toward), chartNum(outer), chartNum(l + r),
                           chartNum(rt - r), chartNum(rt))};
}

}  // namespace

BarChartGeometry layoutBarChart(const BarChartInput &in) {
    BarChartGeometry g;
    if (!(in.size.width() > 0) || !(in.size.height() > 0)) return g;
    if (!std::isfinite(in.minY) || !std::isfinite(in.maxY) || !(in.maxY > in.minY)) return g;
    const auto &m = in.margins;
    g.plot = QRectF(m.left, m.top, in.size.width() - m.left - m.right, in.size.height() - m.top - m.bottom);
    if (!(g.plot.width() > 0) || !(g.plot.height() > 0)) return g;
    g.yScale = {in.minY, in.maxY, g.plot.bottom(), g.plot.top()};
    g.slotWidth = in.values.empty() ? 0 : g.plot.width() / double(in.values.size());
    const double zero = g.yScale.map(std::clamp(0.0, in.minY, in.maxY));
    const double w = std::max(0.0, in.barWidth);
    const bool background = std::isfinite(in.backgroundTo);
    const double backgroundEnd = background ? g.yScale.map(std::clamp(in.backgroundTo, in.minY, in.maxY)) : zero;
    g.bars.reserve(in.values.size());
    for (size_t i = 0; i < in.values.size(); ++i) {
        BarGeometry bar;
        const double value = std::isfinite(in.values[i]) ? std::clamp(in.values[i], in.minY, in.maxY) : 0.0;
        bar.rising = value >= 0;
        bar.centerX = g.plot.left() + (double(i) + 0.5) * g.slotWidth;
        std::tie(bar.rect, bar.path) = barShape(bar.centerX, zero, g.yScale.map(value), w, in.cornerRadius);
        if (background)
            std::tie(bar.backgroundRect, bar.backgroundPath) =
                barShape(bar.centerX, zero, backgroundEnd, w, in.cornerRadius);
        g.bars.push_back(std::move(bar));
    }
    std::vector<ChartGridLine> others;
    for (const auto &line : gridLinesOf(in.minY, in.maxY, in.gridStep, g.yScale)) {
        g.grid.push_back(line);
        if (std::abs(line.value) <= 0.001)
            g.zeroLinePath = horizontalLines({line}, g.plot);
        else
            others.push_back(line);
    }
    g.gridPath = horizontalLines(others, g.plot);
    g.axisPath = chartAxisPath(g.plot);
    g.drawable = true;
    return g;
}

int hitTestBars(const BarChartGeometry &g, double x) {
    if (!g.drawable || g.slotWidth <= 0 || x < g.plot.left() || x >= g.plot.right()) return -1;
    const int i = int((x - g.plot.left()) / g.slotWidth);
    return i >= 0 && i < int(g.bars.size()) ? i : -1;
}

}  // namespace korvella
