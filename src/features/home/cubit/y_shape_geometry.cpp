#include "features/home/cubit/y_shape_geometry.h"

namespace korvella {

std::array<QLineF, 3> yShapeLines(const QSizeF &size) {
    const double w = size.width();
    const double h = size.height();
    const QPointF joint(w / 2, h / 1.25);
    return {QLineF(joint, QPointF(w / 2, h)), QLineF(joint, QPointF(0, h / 1.25)), QLineF(joint, QPointF(w, h / 1.25))};
}

void YShapeGeometry::setWidth(double w) {
    if (size_.width() == w) return;
    size_.setWidth(w);
    Q_EMIT sizeChanged();
}

void YShapeGeometry::setHeight(double h) {
    if (size_.height() == h) return;
    size_.setHeight(h);
    Q_EMIT sizeChanged();
}

}  // namespace korvella
