#include "ui/korvella_logo_content.h"

#include <QFile>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSvgRenderer>

#include <cmath>

namespace korvella {

namespace {
// The artwork, read once; a renderer is made for each use.
const QByteArray &logoSvg() {
    static const QByteArray svg = [] {
        QFile file(QString::fromLatin1(KorvellaLogoContent::kResource));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return svg;
}
}  // namespace

KorvellaLogoContent::KorvellaLogoContent(QQuickItem *parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    const QSizeF natural = naturalSize();
    setImplicitSize(natural.width(), natural.height());
}

QSizeF KorvellaLogoContent::naturalSize() {
    QSvgRenderer renderer(logoSvg());
    return renderer.isValid() ? renderer.viewBoxF().size() : QSizeF();
}

QImage KorvellaLogoContent::render(QSize size, const QColor &color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QSizeF natural = naturalSize();
    if (size.isEmpty() || natural.isEmpty()) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF fitted = natural.scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
    QSvgRenderer(logoSvg()).render(&painter, target);
    // Keep the artwork's coverage, in the tint colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

QColor KorvellaLogoContent::colorFor(const QVariant &tint, const QColor &fallback) {
    if (tint.metaType() == QMetaType::fromType<QColor>()) return tint.value<QColor>();
    if (tint.metaType() == QMetaType::fromType<QString>()) {
        const QColor named = QColor::fromString(tint.toString());
        if (named.isValid()) return named;
    }
    return fallback;
}

void KorvellaLogoContent::setDefaultColor(const QColor &color) {
    if (defaultColor_ == color) return;
    const QColor before = this->color();
    defaultColor_ = color;
    Q_EMIT defaultColorChanged();
    if (this->color() == before) return;
    Q_EMIT colorChanged();
    update();
}

void KorvellaLogoContent::setTint(const QVariant &tint) {
    if (tint_ == tint) return;
    const QColor before = color();
    tint_ = tint;
    if (color() == before) return;
    Q_EMIT colorChanged();
    update();
}

void KorvellaLogoContent::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode *KorvellaLogoContent::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    auto *node = static_cast<QSGImageNode *>(old);
    QQuickWindow *w = window();
    if (!w || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    // Drawn at the screen's pixel density, then shown at the item's size.
    const qreal dpr = w->effectiveDevicePixelRatio();
    const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
    if (!node) {
        node = w->createImageNode();
        node->setOwnsTexture(true);
    }
    node->setTexture(w->createTextureFromImage(render(pixels, color())));
    node->setRect(boundingRect());
    node->setFiltering(QSGTexture::Linear);
    return node;
}

}  // namespace korvella
