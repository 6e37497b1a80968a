#pragma once

// A soft box shadow drawn behind a rounded box: the box grown by the spread
// on every side, moved by the offset and blurred with the blur radius. It is
// drawn from a picture made here, so it looks the same on every scene-graph
// backend, shaders or not. Place the item over the box it shadows (it takes
// the box's size and corner radius); the shadow reaches beyond the item.

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct BoxShadowStyle {
    QColor color = Qt::black;
    double cornerRadius = 0;   // of the box
    double offsetX = 0;
    double offsetY = 0;
    double blurRadius = 0;
    double spreadRadius = 0;
    bool operator==(const BoxShadowStyle &) const = default;
};

class BoxShadowPainter {
public:
    // The standard deviation of the Gaussian a blur radius stands for; 0
    // (no blur) for a radius of 0 or less.
    static double sigmaFor(double blurRadius);
    // Where the shadow of a box of `box` size (at the origin) can be seen:
    // the shadow's shape out to three deviations of its blur.
    static QRectF area(QSizeF box, const BoxShadowStyle &style);
    // The shadow over `area`, `scale` device pixels per unit, premultiplied.
    // Empty for an empty box or a transparent colour.
    static QImage paint(QSizeF box, const BoxShadowStyle &style, double scale = 1.0);
};

class BoxShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY styleChanged)
    Q_PROPERTY(double offsetX READ offsetX WRITE setOffsetX NOTIFY styleChanged)
    Q_PROPERTY(double offsetY READ offsetY WRITE setOffsetY NOTIFY styleChanged)
    Q_PROPERTY(double blurRadius READ blurRadius WRITE setBlurRadius NOTIFY styleChanged)
    Q_PROPERTY(double spreadRadius READ spreadRadius WRITE setSpreadRadius NOTIFY styleChanged)

public:
    explicit BoxShadow(QQuickItem *parent = nullptr);

    QColor color() const { return style_.color; }
    void setColor(const QColor &color);
    double cornerRadius() const { return style_.cornerRadius; }
    void setCornerRadius(double radius);
    double offsetX() const { return style_.offsetX; }
    void setOffsetX(double offset);
    double offsetY() const { return style_.offsetY; }
    void setOffsetY(double offset);
    double blurRadius() const { return style_.blurRadius; }
    void setBlurRadius(double radius);
    double spreadRadius() const { return style_.spreadRadius; }
    void setSpreadRadius(double radius);

Q_SIGNALS:
    void styleChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setStyle(BoxShadowStyle style);

    BoxShadowStyle style_;
    bool dirty_ = true;   // the picture no longer fits the style or size
    double paintedScale_ = 0;
};

}  // namespace korvella
