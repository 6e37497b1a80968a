#pragma once

// The ring layer of a glowing border: a box with rounded corners at
// `ringRect` (in the item's coordinates), filled with a sweep gradient over the full
// circle around its centre and turned by `angle` radians clockwise. The
// colours go round as given and then back in reverse order (c1 ... cn,
// cn ... c1), the colour at position i of those 2n starting at the fraction
// i / 2n of the circle, clockwise from three o'clock.

#include <QColor>
#include <QConicalGradient>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class AnimatedGradientContainer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The ring colours: colours or colour names.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(double angle READ angle WRITE setAngle NOTIFY angleChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(QRectF ringRect READ ringRect WRITE setRingRect NOTIFY ringRectChanged)
public:
    struct Stop {
        double position = 0;   // fraction of the circle, clockwise
        QColor color;
        bool operator==(const Stop &) const = default;
    };
    // The sweep's stops for `colors`: none for no colours.
    static std::vector<Stop> sweepStops(const std::vector<QColor> &colors);
    // The same sweep as a painter's gradient around `center`, turned by
    // `angle` radians clockwise (a painter's conical gradient runs
    // counter-clockwise from its start angle).
    static QConicalGradient sweepGradient(const std::vector<QColor> &colors, double angle, QPointF center);

    explicit AnimatedGradientContainer(QQuickItem *parent = nullptr);

    QVariantList colors() const;
    void setColors(const QVariantList &colors);
    double angle() const { return angle_; }
    void setAngle(double angle);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    QRectF ringRect() const { return ringRect_; }
    void setRingRect(const QRectF &rect);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorsChanged();
    void angleChanged();
    void cornerRadiusChanged();
    void ringRectChanged();

private:
    std::vector<QColor> colors_;
    double angle_ = 0;
    double cornerRadius_ = 0;
    QRectF ringRect_;
};

}  // namespace korvella
