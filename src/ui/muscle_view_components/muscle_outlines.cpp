#include "ui/muscle_view_components/muscle_outlines.h"

namespace korvella {

QPainterPath outlinePath(std::span<const OutlineStep> steps, QSizeF size) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double w = size.width();
    const double h = size.height();
    for (const OutlineStep &s : steps) {
        switch (s.kind) {
        case OutlineStep::Move: path.moveTo(s.x1 * w, s.y1 * h); break;
        case OutlineStep::Line: path.lineTo(s.x1 * w, s.y1 * h); break;
        case OutlineStep::Cubic: path.cubicTo(s.x1 * w, s.y1 * h, s.x2 * w, s.y2 * h, s.x3 * w, s.y3 * h); break;
        case OutlineStep::Close: path.closeSubpath(); break;
        }
    }
    return path;
}

}  // namespace korvella
