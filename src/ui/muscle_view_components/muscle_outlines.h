#pragma once

// The muscle map's outlines as data: per painter, a list of path steps whose
// coordinates are fractions of the canvas (x of its width, y of its height).
// The tables are generated at build time from the drawings in
// assets/muscle_map (tools/muscle_map/gen_muscle_outlines.py).

#include <QPainterPath>
#include <QSizeF>

#include <span>
#include <string_view>
#include <vector>

namespace korvella {

struct OutlineStep {
    enum Kind : unsigned char { Move, Line, Cubic, Close };
    Kind kind;
    // Move and Line: (x1, y1) is the point. Cubic: (x1, y1) and (x2, y2) are
    // the control points, (x3, y3) the end point. Close: no point.
    double x1, y1, x2, y2, x3, y3;
};

// The steps of one painter, by its class name; empty for an unknown name.
std::span<const OutlineStep> muscleOutline(std::string_view painter);
// Every painter that has a table, sorted by name.
const std::vector<std::string_view> &muscleOutlineNames();

// The path of `steps` on a canvas of `size`: each fraction times the current
// width or height, filled with the non-zero winding rule.
QPainterPath outlinePath(std::span<const OutlineStep> steps, QSizeF size);

}  // namespace korvella
