#pragma once

// The geometry of a pie chart, in item pixels: sections in proportion to
// their values, clockwise from a start angle (degrees, 0 at three o'clock),
// each an annular sector from the empty centre out to the centre radius plus
// the section's own radius, with an optional gap between sections and the
// border drawn inside the section; a pie larger than its item is scaled down
// as a whole to fit it. A badge point sits at each section's
// middle. Pure functions: PieChartModel hands the results to the view.

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace korvella {

struct PieSectionInput {
    double value = 0;   // NaN or below 0 counts as 0
    double radius = 40; // the ring's thickness outside the empty centre
};

struct PieChartInput {
    std::vector<PieSectionInput> sections{};
    QSizeF size{};
    double centerRadius = 50;   // the empty centre
    double sectionsSpace = 0;   // pixels between neighbouring sections
    double borderWidth = 1;     // the border stroke, kept inside the section
    double startAngle = 0;      // degrees, clockwise from three o'clock
    double badgeOffset = 0.5;   // where the badge sits across the ring (0 inner, 1 outer)
};

struct PieSectionGeometry {
    double startAngle = 0;  // degrees
    double sweepAngle = 0;  // degrees, clockwise
    double innerRadius = 0;
    double outerRadius = 0;
    QPointF badge;          // the section's middle
    QString path;           // SVG path data of the sector, inset for the border; empty when nothing shows
};

struct PieChartGeometry {
    QPointF center;
    std::vector<PieSectionGeometry> sections;  // one per input section, in order
};

PieChartGeometry layoutPieChart(const PieChartInput &input);

// The sections at `t` (0 to 1) of a linear move from `from` to `to`; a
// section only one side has grows from (or shrinks to) nothing at the end of
// the circle. Paths and badges are made again for the interpolated shapes.
std::vector<PieSectionGeometry> interpolatePieSections(const std::vector<PieSectionGeometry> &from,
                                                       const std::vector<PieSectionGeometry> &to, double t,
                                                       const PieChartInput &input);

// The SVG path of one annular sector around `center` (a full ring when the
// sweep reaches 360 degrees), with `gap` pixels cut off each side edge and
// `inset` pixels taken off every edge.
QString annularSectorPath(QPointF center, double innerRadius, double outerRadius, double startAngle,
                          double sweepAngle, double gap, double inset);

}  // namespace korvella
