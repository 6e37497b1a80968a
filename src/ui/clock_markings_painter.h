#pragma once

#include <QLineF>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace korvella {

// The markings of a clock face around (`centerX`, `centerY`), as an SVG path for one
// stroked ShapePath: a circle of `radius`, then 60 tick marks, one every 6°
// from the 3 o'clock position clockwise; every fifth mark runs from 0.85 of
// the radius to the rim, the others from 0.925. All are stroked with
// `strokeWidth`, 0.009 of the radius.
class ClockMarkingsPainter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY pathChanged)
    Q_PROPERTY(double centerX READ centerX WRITE setCenterX NOTIFY pathChanged)
    Q_PROPERTY(double centerY READ centerY WRITE setCenterY NOTIFY pathChanged)
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth NOTIFY pathChanged)
public:
    explicit ClockMarkingsPainter(QObject *parent = nullptr) : QObject(parent) {}

    static constexpr int kTickCount = 60;
    // The tick marks, from the inner end to the rim.
    static QList<QLineF> ticks(QPointF center, double radius);
    static QString svgPath(QPointF center, double radius);

    double radius() const { return radius_; }
    void setRadius(double radius);
    QPointF center() const { return center_; }
    double centerX() const { return center_.x(); }
    void setCenterX(double x);
    double centerY() const { return center_.y(); }
    void setCenterY(double y);
    QString path() const { return svgPath(center_, radius_); }
    double strokeWidth() const { return 0.009 * radius_; }

Q_SIGNALS:
    void pathChanged();

private:
    double radius_ = 0;
    QPointF center_;
};

}  // namespace korvella
