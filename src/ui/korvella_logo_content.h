#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace korvella {

// Draws the product logo ("assets/svg/korvellalogo.svg") scaled to fit the
// item, keeping its aspect ratio and centred, tinted: the artwork's shape
// painted in one colour (source-in). The colour is `tint` when one is given,
// else `defaultColor` (KorvellaLogo sets it to the theme's inverse surface).
class KorvellaLogoContent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant tint READ tint WRITE setTint NOTIFY colorChanged)
    Q_PROPERTY(QColor defaultColor READ defaultColor WRITE setDefaultColor NOTIFY defaultColorChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(bool loaded READ loaded CONSTANT)
public:
    static constexpr const char *kResource = ":/assets/svg/korvellalogo.svg";

    explicit KorvellaLogoContent(QQuickItem *parent = nullptr);

    // The logo at `size`, tinted; transparent where the artwork is.
    static QImage render(QSize size, const QColor &color);
    // The artwork's own size (its aspect ratio).
    static QSizeF naturalSize();

    // The colour drawn for a given tint: the tint when it is a colour, else
    // `fallback`.
    static QColor colorFor(const QVariant &tint, const QColor &fallback);

    QVariant tint() const { return tint_; }
    void setTint(const QVariant &tint);
    QColor defaultColor() const { return defaultColor_; }
    void setDefaultColor(const QColor &color);
    QColor color() const { return colorFor(tint_, defaultColor_); }
    bool loaded() const { return !naturalSize().isEmpty(); }

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

Q_SIGNALS:
    void colorChanged();
    void defaultColorChanged();

private:
    QVariant tint_;
    QColor defaultColor_{Qt::white};
};

}  // namespace korvella
