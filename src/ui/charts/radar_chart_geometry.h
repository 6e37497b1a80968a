#pragma once

// The geometry of a radar chart, in item pixels: N axes from the centre, the
// first pointing up and the others clockwise; a number of tick circles; one
// data set whose value on each axis is placed linearly between the smallest
// value (the centre) and the largest (the outer circle); and the axis titles
// just outside the circle at a title offset (a share of the radius), upright,
// each leaning away from the circle (a title on the right starts at its
// point, one on the left ends there, the top one sits above it), so that the
// titles of neighbouring axes near the top or the bottom do not run into
// each other.
// Pure functions: RadarChartModel hands the results to the view.

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace korvella {

struct RadarChartInput {
    std::vector<double> entries{};  // one per axis; NaN counts as the smallest value
    QSizeF size{};
    int tickCount = 4;
    double titleOffset = 0.1;       // share of the radius between the circle and a title
    double titleRoom = 0;           // pixels kept free around the circle for the titles
};

struct RadarChartGeometry {
    bool drawable = false;          // at least three axes and room to draw
    QPointF center;
    double radius = 0;
    double minimum = 0;             // the scale's value at the centre
    double maximum = 0;             // and at the outer circle
    std::vector<double> axisAngles;       // degrees, clockwise from three o'clock (the first is -90)
    std::vector<QPointF> axisEnds;        // where each axis meets the outer circle
    std::vector<double> tickRadii;        // one per tick, the last the outer circle
    std::vector<double> tickValues;       // the scale's value at each tick
    std::vector<QPointF> vertices;        // the data set, one per axis
    std::vector<QPointF> titlePositions;  // each title's point, 10 % (the offset) beyond the circle
    // Which point of each title's box lies on its point, as shares of the
    // box's width and height: (0, 0.5) its left edge's middle for the axis
    // pointing right, (0.5, 1) its bottom edge's middle for the one pointing up.
    std::vector<QPointF> titleAnchors;
    QString gridPath;                     // the axes as one SVG path
    QString ticksPath;                    // the tick circles as one SVG path
    QString dataPath;                     // the data set's closed outline
};

RadarChartGeometry layoutRadarChart(const RadarChartInput &input);

// The entries at `t` (0 to 1) of a linear move from `from` to `to` (a value
// one side lacks moves from or to the other's).
std::vector<double> interpolateRadarEntries(const std::vector<double> &from, const std::vector<double> &to, double t);

}  // namespace korvella
