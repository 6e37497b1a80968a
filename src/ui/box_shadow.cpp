#include "ui/box_shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace korvella {

namespace {

// The box grown by the spread and moved by the offset, with its corner
// radius grown alike.
QRectF shapeRect(QSizeF box, const BoxShadowStyle &style) {
    const double s = style.spreadRadius;
    return QRectF(QPointF(0, 0), box).adjusted(-s, -s, s, s).translated(style.offsetX, style.offsetY);
}

// A normalised Gaussian of deviation `sigma` pixels, out to three deviations.
std::vector<float> gaussianKernel(double sigma) {
    const int reach = int(std::ceil(3 * sigma));
    std::vector<float> kernel(std::size_t(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double w = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[std::size_t(i + reach)] = float(w);
        sum += w;
    }
    for (float &w : kernel) w = float(w / sum);
    return kernel;
}

// Convolves the rows (`step` 1) or the columns (`step` width) of a
// `width` x `height` mask with `kernel`; outside the mask counts as empty.
std::vector<float> blurPass(const std::vector<float> &mask, int width, int height, const std::vector<float> &kernel,
                            bool rows) {
    const int reach = int(kernel.size() / 2);
    std::vector<float> out(mask.size(), 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int along = rows ? x : y;
            const int length = rows ? width : height;
            const int from = std::max(-reach, -along);
            const int to = std::min(reach, length - 1 - along);
            float sum = 0;
            for (int k = from; k <= to; ++k) {
                const int sx = rows ? x + k : x;
                const int sy = rows ? y : y + k;
                sum += kernel[std::size_t(k + reach)] * mask[std::size_t(sy * width + sx)];
            }
            out[std::size_t(y * width + x)] = sum;
        }
    }
    return out;
}

// `style` with one field changed.
template <typename T>
BoxShadowStyle with(BoxShadowStyle style, T BoxShadowStyle::*field, const T &value) {
    style.*field = value;
    return style;
}

}  // namespace

double BoxShadowPainter::sigmaFor(double blurRadius) {
    // The usual reading of a blur radius as a Gaussian deviation: radius
    // times 1/sqrt(3), plus half a pixel.
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0.0;
}

QRectF BoxShadowPainter::area(QSizeF box, const BoxShadowStyle &style) {
    const double reach = std::ceil(3 * sigmaFor(style.blurRadius));
    return shapeRect(box, style).adjusted(-reach, -reach, reach, reach);
}

QImage BoxShadowPainter::paint(QSizeF box, const BoxShadowStyle &style, double scale) {
    const QRectF shape = shapeRect(box, style);
    if (box.isEmpty() || shape.isEmpty() || style.color.alpha() == 0 || scale <= 0) return {};
    const QRectF where = area(box, style);
    const int width = int(std::ceil(where.width() * scale));
    const int height = int(std::ceil(where.height() * scale));

    // The shape, sharp, as coverage from 0 to 1.
    QImage sharp(width, height, QImage::Format_ARGB32_Premultiplied);
    sharp.fill(Qt::transparent);
    {
        QPainter p(&sharp);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-where.topLeft());
        const double radius = std::clamp(style.cornerRadius + style.spreadRadius, 0.0,
                                         std::min(shape.width(), shape.height()) / 2);
        QPainterPath path;
        path.addRoundedRect(shape, radius, radius);
        p.fillPath(path, Qt::black);
    }
    std::vector<float> mask(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(sharp.constScanLine(y));
        for (int x = 0; x < width; ++x) mask[std::size_t(y * width + x)] = float(qAlpha(line[x])) / 255.0f;
    }

    const double sigma = sigmaFor(style.blurRadius) * scale;
    if (sigma > 0) {
        const std::vector<float> kernel = gaussianKernel(sigma);
        mask = blurPass(blurPass(mask, width, height, kernel, true), width, height, kernel, false);
    }

    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(scale);
    const QColor c = style.color.toRgb();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double a = std::clamp(double(mask[std::size_t(y * width + x)]), 0.0, 1.0) * c.alphaF();
            line[x] = qRgba(qRound(c.redF() * a * 255), qRound(c.greenF() * a * 255), qRound(c.blueF() * a * 255),
                            qRound(a * 255));
        }
    }
    return shadow;
}

BoxShadow::BoxShadow(QQuickItem *parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void BoxShadow::setStyle(BoxShadowStyle style) {
    if (style == style_) return;
    style_ = std::move(style);
    dirty_ = true;
    update();
    Q_EMIT styleChanged();
}

void BoxShadow::setColor(const QColor &color) { setStyle(with(style_, &BoxShadowStyle::color, color)); }
void BoxShadow::setCornerRadius(double radius) { setStyle(with(style_, &BoxShadowStyle::cornerRadius, radius)); }
void BoxShadow::setOffsetX(double offset) { setStyle(with(style_, &BoxShadowStyle::offsetX, offset)); }
void BoxShadow::setOffsetY(double offset) { setStyle(with(style_, &BoxShadowStyle::offsetY, offset)); }
void BoxShadow::setBlurRadius(double radius) { setStyle(with(style_, &BoxShadowStyle::blurRadius, radius)); }
void BoxShadow::setSpreadRadius(double radius) { setStyle(with(style_, &BoxShadowStyle::spreadRadius, radius)); }

void BoxShadow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        dirty_ = true;
        update();
    }
}

QSGNode *BoxShadow::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    const double scale = window()->effectiveDevicePixelRatio();
    if (old && !dirty_ && scale == paintedScale_) return old;
    // A new picture gets a new node, which owns its texture: the old node
    // takes the old texture with it.
    delete old;
    dirty_ = false;
    paintedScale_ = scale;
    const QImage image = BoxShadowPainter::paint(size(), style_, scale);
    if (image.isNull()) return nullptr;
    QSGImageNode *node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    // The picture reaches past the item on every side the shadow does.
    node->setRect(QRectF(BoxShadowPainter::area(size(), style_).topLeft(), QSizeF(image.size()) / scale));
    return node;
}

}  // namespace korvella
