#pragma once

// The workout card's line figure: an upside-down T whose bar crosses the
// card at 80 % of its height and whose stem runs from the bar's middle down
// to the bottom edge. The view draws the three lines from here.

#include <QLineF>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace korvella {

// The three lines for `size`, each from the joint P = (w / 2, h / 1.25):
// down to the bottom edge, left to the left edge, right to the right edge.
std::array<QLineF, 3> yShapeLines(const QSizeF &size);

class YShapeGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY sizeChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY sizeChanged)
    Q_PROPERTY(QPointF joint READ joint NOTIFY sizeChanged)
    Q_PROPERTY(QPointF bottom READ bottom NOTIFY sizeChanged)
    Q_PROPERTY(QPointF left READ left NOTIFY sizeChanged)
    Q_PROPERTY(QPointF right READ right NOTIFY sizeChanged)
    // Stroke: 2 wide, black at 26 %.
    Q_PROPERTY(double strokeWidth READ strokeWidth CONSTANT)
    Q_PROPERTY(double strokeOpacity READ strokeOpacity CONSTANT)

public:
    using QObject::QObject;
    double width() const { return size_.width(); }
    double height() const { return size_.height(); }
    void setWidth(double w);
    void setHeight(double h);
    QPointF joint() const { return yShapeLines(size_)[0].p1(); }
    QPointF bottom() const { return yShapeLines(size_)[0].p2(); }
    QPointF left() const { return yShapeLines(size_)[1].p2(); }
    QPointF right() const { return yShapeLines(size_)[2].p2(); }
    static double strokeWidth() { return 2; }
    static double strokeOpacity() { return 0.26; }

Q_SIGNALS:
    void sizeChanged();

private:
    QSizeF size_;
};

}  // namespace korvella
