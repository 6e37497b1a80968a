#include "ui/muscle_view_components/muscle_icon_canvas.h"

#include "ui/muscle_view_components/muscle_painter.h"
#include "ui/muscle_view_components/muscle_view_model.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace korvella {

MuscleIconCanvas::MuscleIconCanvas(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    rebuild();
}

void MuscleIconCanvas::setPrimaryMuscles(const QStringList &v) {
    if (v == primary_) return;
    primary_ = v;
    rebuild();
}

void MuscleIconCanvas::setSecondaryMuscles(const QStringList &v) {
    if (v == secondary_) return;
    secondary_ = v;
    rebuild();
}

void MuscleIconCanvas::setHighlightColor(const QVariant &v) {
    if (v == highlight_) return;
    highlight_ = v;
    rebuild();
}

void MuscleIconCanvas::setCornerRadius(double v) {
    if (v == cornerRadius_) return;
    cornerRadius_ = v;
    rebuild();
}

QString MuscleIconCanvas::shownPerspective() const {
    return QString::fromUtf8(muscleViewPerspectiveName(view_.perspective()).data());
}

void MuscleIconCanvas::rebuild() {
    MuscleViewArgs args;
    args.primaryMuscles = MuscleViewModel::groupsFromNames(primary_);
    args.secondaryMuscles = MuscleViewModel::groupsFromNames(secondary_);
    const QColor highlight = highlight_.value<QColor>();
    if (highlight_.isValid() && !highlight_.isNull() && highlight.isValid()) {
        args.highlightedPrimaryMuscleColor = highlight;
    }
    view_ = MuscleView(true, args);
    Q_EMIT figureChanged();
    update();
}

void MuscleIconCanvas::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) Q_EMIT figureBoxChanged();
}

void MuscleIconCanvas::paintTile(QPainter &painter, QSizeF size, const MuscleView &view, double cornerRadius,
                                 qreal devicePixelRatio) {
    if (!(size.width() > 0) || !(size.height() > 0)) return;
    const QSize pixels(std::max(1, int(std::ceil(size.width() * devicePixelRatio))),
                       std::max(1, int(std::ceil(size.height() * devicePixelRatio))));
    QImage tile(pixels, QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(devicePixelRatio);
    tile.fill(Qt::transparent);
    {
        QPainter p(&tile);
        const QRectF box = MuscleView::paintHolderBox(size);
        const QPointF fixed(box.left() + view.fixedPoint().x() * box.width(),
                            box.top() + view.fixedPoint().y() * box.height());
        p.translate(fixed);
        p.scale(view.zoomFactor(), view.zoomFactor());
        p.translate(-fixed + box.topLeft());
        for (const MuscleLayerSpec &layer : view.layers()) {
            if (auto painter = makeMusclePainter(layer.painter, layer.strokeWidth, layer.strokeColor, layer.color)) {
                painter->paint(p, box.size());
            }
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(tile));
    const double r = std::max(0.0, std::min(cornerRadius, std::min(size.width(), size.height()) / 2));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), r, r);
    painter.restore();
}

QSizeF MuscleIconCanvas::tileSize(const QVariant &size, const QVariant &width, const QVariant &height,
                                  double parentWidth, double parentHeight) const {
    auto number = [](const QVariant &v) -> std::optional<double> {
        if (!v.isValid() || v.isNull()) return std::nullopt;
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok && !std::isnan(d) ? std::optional<double>(d) : std::nullopt;
    };
    return muscleIconTileSize(number(size), number(width), number(height), QSizeF(parentWidth, parentHeight));
}

void MuscleIconCanvas::paint(QPainter *painter) {
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    paintTile(*painter, size(), view_, cornerRadius_, dpr);
}

}  // namespace korvella
