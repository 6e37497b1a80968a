#pragma once

#include "ui/muscle_view_components/muscle_painter.h"

namespace korvella {

// The cardio symbol, a filled pulse line: it only fills; its stroke width and
// stroke colour are not drawn.
class CardioMusclePainter : public MusclePainter {
public:
    using MusclePainter::MusclePainter;
    std::string_view name() const override { return "CardioMusclePainter"; }
    void paint(QPainter &painter, QSizeF size) const override { fill(painter, outlinePath(outline(), size)); }
};

}  // namespace korvella
