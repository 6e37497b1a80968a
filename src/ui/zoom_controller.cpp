#include "ui/zoom_controller.h"

#include <algorithm>

namespace korvella {

ZoomController::ZoomController(QObject *parent, double minScale, double maxScale)
    : QObject(parent), min_(minScale), max_(maxScale) {}

void ZoomController::setMatrix(const QMatrix4x4 &matrix) {
    if (qFuzzyCompare(matrix, matrix_)) return;
    matrix_ = matrix;
    Q_EMIT matrixChanged();
}

void ZoomController::setViewSize(const QSizeF &size) {
    if (size == view_) return;
    view_ = size;
    Q_EMIT viewSizeChanged();
    apply(scale(), translateX(), translateY());
}

void ZoomController::apply(double s, double tx, double ty) {
    s = std::clamp(s, min_, max_);
    // The scaled content keeps covering the view: the translation lies
    // between (1 - s) × size and 0.
    if (view_.isValid()) {
        tx = std::clamp(tx, (1.0 - s) * view_.width(), 0.0);
        ty = std::clamp(ty, (1.0 - s) * view_.height(), 0.0);
    }
    QMatrix4x4 m;
    m(0, 0) = float(s);
    m(1, 1) = float(s);
    m(0, 3) = float(tx);
    m(1, 3) = float(ty);
    setMatrix(m);
}

void ZoomController::zoomBy(double factor, QPointF focus) {
    if (factor <= 0) return;
    const double s = std::clamp(scale() * factor, min_, max_);
    const double applied = s / scale();
    // The content point under the focus stays under it.
    apply(s, focus.x() - (focus.x() - translateX()) * applied, focus.y() - (focus.y() - translateY()) * applied);
}

void ZoomController::panBy(double dx, double dy) { apply(scale(), translateX() + dx, translateY() + dy); }

void ZoomController::reset() { apply(1.0, 0.0, 0.0); }

}  // namespace korvella
