#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace korvella {

// The outline of a thick tick in a box, as an SVG path for a
// ShapePath: one closed outline through the tick's main points, its three ends
// rounded by cubic curves (Catmull-Rom through the points of each end, so the
// curves meet the straight edges without a kink). `Checkmark` strokes it, then
// fills it. The box is `width` × `height`.
class CheckmarkPainter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY pathChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY pathChanged)
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
public:
    explicit CheckmarkPainter(QObject *parent = nullptr) : QObject(parent) {}

    // One segment of the outline: a straight edge, or a cubic curve with its
    // two control points; `to` is always one of the main points.
    struct Segment {
        bool curve = false;
        QPointF control1, control2, to;
    };
    // The main points, as fractions of the width and height, in drawing order.
    static const QList<QPointF> &mainPoints();
    // The outline in a box of `size`: it starts at the first main point and
    // its segments end at the other main points, then back at the first.
    static QList<Segment> outline(QSizeF size);
    static QString svgPath(QSizeF size);

    double width() const { return size_.width(); }
    void setWidth(double width);
    double height() const { return size_.height(); }
    void setHeight(double height);
    QString path() const { return svgPath(size_); }

Q_SIGNALS:
    void pathChanged();

private:
    QSizeF size_;
};

}  // namespace korvella
