#include "features/body/view/photos/annotation/photo_annotation_painter.h"

#include "features/body/cubit/photos/photo_annotation_model.h"

#include <QPainter>
#include <QQuickWindow>
#include <QtMath>

namespace korvella {

AnnotationPainter::AnnotationPainter(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void AnnotationPainter::setModel(AnnotationModel *model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &AnnotationModel::strokesChanged, this, [this] { update(); });
        connect(model_, &AnnotationModel::inProgressChanged, this, [this] { update(); });
    }
    update();
    Q_EMIT modelChanged();
}

void AnnotationPainter::paint(QPainter *painter) {
    if (!model_) return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    cache_.paint(*painter, *model_, pixels, ratio);
}

}  // namespace korvella
