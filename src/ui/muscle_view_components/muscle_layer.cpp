#include "ui/muscle_view_components/muscle_layer.h"

#include <QPainter>

#include <algorithm>

namespace korvella {

MuscleLayer::MuscleLayer(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void MuscleLayer::setPainterName(const QString &name) {
    if (name == name_) return;
    name_ = name;
    rebuild(true);
    Q_EMIT painterChanged();
}

void MuscleLayer::setStrokeWidth(double width) {
    if (width == strokeWidth_) return;
    strokeWidth_ = width;
    rebuild(false);
    Q_EMIT strokeWidthChanged();
}

void MuscleLayer::setStrokeColor(const QColor &color) {
    if (color == strokeColor_) return;
    strokeColor_ = color;
    rebuild(false);
    Q_EMIT strokeColorChanged();
}

void MuscleLayer::setFillColor(const QColor &color) {
    if (color == fillColor_) return;
    fillColor_ = color;
    rebuild(false);
    Q_EMIT fillColorChanged();
}

void MuscleLayer::rebuild(bool nameChanged) {
    auto next = makeMusclePainter(name_.toStdString(), strokeWidth_, strokeColor_, fillColor_);
    const bool repaint = nameChanged || !painter_ || !next || next->shouldRepaint(*painter_);
    painter_ = std::move(next);
    if (repaint) {
        ++repaintRequests_;
        update();
    }
}

void MuscleLayer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    const QSizeF size = newGeometry.size();
    const double longest = std::max(size.width(), size.height());
    if (longest > kMaxTextureSide) {
        const double k = kMaxTextureSide / longest;
        setTextureSize(QSize(std::max(1, int(size.width() * k)), std::max(1, int(size.height() * k))));
    } else {
        setTextureSize(size.toSize());
    }
}

void MuscleLayer::paint(QPainter *painter) {
    if (!painter_ || !(width() > 0) || !(height() > 0)) return;
    painter_->paint(*painter, size());
}

}  // namespace korvella
