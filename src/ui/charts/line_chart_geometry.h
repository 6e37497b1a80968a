#pragma once

// The geometry of a line chart, in item pixels: linear scales from the data
// to the plot area (with an optional lowest and highest y), the points placed, a smoothed
// path through them (cubic segments), the area below the line, the grid lines
// at a step, and the point nearest to a touch. Pure functions, no Qt Quick:
// LineChartModel hands the results to the view, which draws them with shapes.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace korvella {

// Maps [domainMin, domainMax] linearly onto [rangeMin, rangeMax] (a range may
// run downwards, as screen y does). An empty domain maps to the middle of the
// range.
struct LinearScale {
    double domainMin = 0;
    double domainMax = 1;
    double rangeMin = 0;
    double rangeMax = 1;
    double map(double value) const;
    double invert(double position) const;
};

struct ChartMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct LineChartInput {
    std::vector<QPointF> points{}; // data units, in order of x
    QSizeF size{};                 // the item
    ChartMargins margins{};        // kept free around the plot area
    std::optional<double> lowestY{}; // the data y at the plot's bottom; else the lowest point
    std::optional<double> highestY{}; // the data y at the plot's top; else the highest point
    double smoothness = 0.35;      // 0: straight segments; 0.5: round
    double gridStepX = 0;          // data units between vertical grid lines; 0: none
    double gridStepY = 0;          // data units between horizontal grid lines; 0: none
};

// One cubic segment from the previous end point.
struct CubicSegment {
    QPointF control1;
    QPointF control2;
    QPointF end;
};

struct LineChartGeometry {
    // False for fewer than two points, a non-finite value or an empty item:
    // nothing is drawn.
    bool drawable = false;
    QRectF plot;
    LinearScale xScale;
    LinearScale yScale;
    std::vector<QPointF> screenPoints;
    std::vector<CubicSegment> segments;  // screenPoints.size() - 1 of them
    QString linePath;   // SVG path data of the line
    QString areaPath;   // the line closed along the plot's bottom
    std::vector<double> gridXs;  // pixel x of each vertical grid line
    std::vector<double> gridYs;  // pixel y of each horizontal grid line
    QString gridPath;   // all grid lines as one SVG path
};

LineChartGeometry layoutLineChart(const LineChartInput &input);

// The smoothed segments through already placed points, their control points
// kept inside `bounds`. Each segment leaves a point along the chord of its
// neighbours, scaled by `smoothness`; the end points use their one neighbour.
std::vector<CubicSegment> smoothSegments(const std::vector<QPointF> &points, double smoothness,
                                         const QRectF &bounds);

// SVG path data of `segments` starting at `start`.
QString svgPath(QPointF start, const std::vector<CubicSegment> &segments);
// The same path closed down to `baseline` and back to the start's x.
QString svgAreaPath(QPointF start, const std::vector<CubicSegment> &segments, double baseline);

// The index of the point nearest in x to `x` (ties to the earlier); -1 when
// there are none.
int nearestPointIndex(const std::vector<QPointF> &screenPoints, double x);

}  // namespace korvella
