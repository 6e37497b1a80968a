#pragma once

// The kit's progress ring: a track circle and an arc from the top, clockwise,
// over the value's share of the circle, stroked `lineWidth` wide on a circle
// of `radius` (the stroke's centre line). The square that holds it is
// 2 × radius + lineWidth on each side. Drawn by ProgressRing.qml.

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct ProgressRingGeometry {
    // The value limited to 0..1; not-a-number counts as 0.
    static double fraction(double value);
    // The side of the square around the ring (0 for a negative size).
    static double side(double radius, double lineWidth);
    // The arc's start (the top) and sweep, in degrees clockwise.
    static constexpr double kStartAngle = -90;
    static double sweepAngle(double value);
    // Where the arc ends, in the square's coordinates.
    static QPointF endPoint(double value, double radius, double lineWidth);
};

// The geometry as QML binds to it.
class ProgressRingModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY geometryChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY geometryChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY geometryChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY geometryChanged)
    Q_PROPERTY(double side READ side NOTIFY geometryChanged)
    Q_PROPERTY(double centre READ centre NOTIFY geometryChanged)
    Q_PROPERTY(double startAngle READ startAngle CONSTANT)
    Q_PROPERTY(double sweepAngle READ sweepAngle NOTIFY geometryChanged)
    Q_PROPERTY(bool hasArc READ hasArc NOTIFY geometryChanged)
    Q_PROPERTY(QPointF endPoint READ endPoint NOTIFY geometryChanged)

public:
    using QObject::QObject;

    double value() const { return value_; }
    void setValue(double value);
    double radius() const { return radius_; }
    void setRadius(double radius);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double lineWidth);

    double fraction() const { return ProgressRingGeometry::fraction(value_); }
    double side() const { return ProgressRingGeometry::side(radius_, lineWidth_); }
    double centre() const { return side() / 2; }
    static double startAngle() { return ProgressRingGeometry::kStartAngle; }
    double sweepAngle() const { return ProgressRingGeometry::sweepAngle(value_); }
    bool hasArc() const { return fraction() > 0; }
    QPointF endPoint() const { return ProgressRingGeometry::endPoint(value_, radius_, lineWidth_); }

Q_SIGNALS:
    void geometryChanged();

private:
    void set(double &field, double value);

    double value_ = 0;
    double radius_ = 0;
    double lineWidth_ = 0;
};

}  // namespace korvella
