#pragma once

// The geometry of the kit's multi-series charts, in item pixels, beside the
// single-line chart's: a line chart of several series (smoothed or straight)
// over fixed x and y ranges, with horizontal grid lines and left-axis labels
// at a step and horizontal reference lines; a bar chart whose bars run from
// the zero line to their value; the point or bar under a touch; and the
// place of a tooltip near a point. Pure functions, no Qt Quick.

#include "ui/charts/line_chart_geometry.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <limits>
#include <vector>

namespace korvella {

// A horizontal grid line: its data value and its pixel y.
struct ChartGridLine {
    double value = 0;
    double y = 0;
    bool operator==(const ChartGridLine &) const = default;
};

// The values that are multiples of `step` inside [low, high] (at most 200 of
// them; a finer step over a wide range is widened), lowest first.
std::vector<double> chartGridValues(double low, double high, double step);

struct LineSeriesInput {
    std::vector<QPointF> points{};  // data units, in order of x
    double smoothness = 0;        // 0: straight segments
    bool area = false;            // lay out the area under the line too
};

struct SeriesChartInput {
    std::vector<LineSeriesInput> series{};
    QSizeF size{};
    ChartMargins margins{};
    double minX = 0;
    double maxX = 1;
    double minY = 0;
    double maxY = 1;
    double gridStepY = 0;                 // 0: no grid lines
    std::vector<double> referenceValues{};  // y of horizontal reference lines
};

struct SeriesGeometry {
    std::vector<QPointF> screenPoints{};
    QString linePath{};
    QString areaPath{};  // the line closed along the plot's bottom (only when asked for)
};

struct SeriesChartGeometry {
    // False for an empty item, an empty or non-finite range: nothing is drawn.
    bool drawable = false;
    QRectF plot{};
    LinearScale xScale{};
    LinearScale yScale{};
    std::vector<SeriesGeometry> series{};  // one per input series, in order
    std::vector<ChartGridLine> grid{};
    QString gridPath{};
    std::vector<double> referenceYs{};  // pixel y of each reference line
    QString axisPath{};                 // the plot's left and bottom edges
};

// The left and bottom edges of a plot as one path (the axis lines).
QString chartAxisPath(const QRectF &plot);

// A series with fewer than two points, or one with a non-finite value, is
// laid out without a path (its finite points still placed).
SeriesChartGeometry layoutSeriesChart(const SeriesChartInput &input);
// The path of already placed points: straight segments at smoothness 0,
// else smoothed segments kept inside `bounds`.
QString seriesPath(const std::vector<QPointF> &screenPoints, double smoothness, const QRectF &bounds);
QString seriesAreaPath(const std::vector<QPointF> &screenPoints, double smoothness, const QRectF &bounds);
// The outline of the same path stroked at `width` (round or flat caps, round
// joins, `dash` in stroke widths when not empty), to be filled: a stroke with
// a gradient along it is drawn as this outline filled with the gradient.
QString seriesStrokeOutline(const std::vector<QPointF> &screenPoints, double smoothness, const QRectF &bounds,
                            double width, bool roundCaps, const std::vector<double> &dash = {});

// The point nearest in x to the touch among all series, when its distance in
// x is at most `threshold` (ties: the nearer in y, then the earlier series).
struct ChartHit {
    int series = -1;
    int index = -1;
    bool hit() const { return series >= 0; }
    bool operator==(const ChartHit &) const = default;
};
ChartHit hitTestSeries(const std::vector<std::vector<QPointF>> &screenSeries, QPointF touch, double threshold);

// A tooltip of `content` size (its width capped at `maxWidth`) centred over
// `anchor`, its bottom `gap` above it, moved inside `bounds` on both axes.
QRectF placeTooltip(QPointF anchor, QSizeF content, const QRectF &bounds, double gap = 16, double maxWidth = 120);

struct BarChartInput {
    std::vector<double> values{};  // one bar each, at positions 0, 1, 2, ...
    QSizeF size{};
    ChartMargins margins{};
    double minY = -1;
    double maxY = 1;
    double barWidth = 8;
    double cornerRadius = 0;  // the two corners away from the zero line
    double gridStep = 0;      // 0: no grid lines
    // A background bar behind each bar, from the zero line to this value
    // (with the same corners); not finite: none.
    double backgroundTo = std::numeric_limits<double>::quiet_NaN();
};

struct BarGeometry {
    QRectF rect{};        // zero height for a zero or non-finite value
    double centerX = 0;
    bool rising = true; // value >= 0 (non-finite values count as 0)
    QString path{};       // the bar with its rounded outer corners
    QRectF backgroundRect{};
    QString backgroundPath{};  // empty without a background bar
};

struct BarChartGeometry {
    bool drawable = false;
    QRectF plot{};
    LinearScale yScale{};
    double slotWidth = 0;  // the room of one bar, the bar centred in it
    std::vector<BarGeometry> bars{};
    std::vector<ChartGridLine> grid{};
    QString gridPath{};      // every grid line but the zero line
    QString zeroLinePath{};  // the grid line within 0.001 of 0, when there is one
    QString axisPath{};      // the plot's left and bottom edges
};

// No values lay out the plot, its grid and axes without bars.
BarChartGeometry layoutBarChart(const BarChartInput &input);
// The bar whose slot holds `x`; -1 outside every slot.
int hitTestBars(const BarChartGeometry &geometry, double x);

}  // namespace korvella
