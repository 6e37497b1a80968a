#pragma once

// The transformation of a zoom view: a 4 × 4 matrix (a scale and a
// translation) that can be read and set, with a signal at every change.
// Pinches and drags go through zoomBy and panBy, which keep the scale within
// the limits (1 to 4 times by default) and the content covering the view.

#include <QMatrix4x4>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class ZoomController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page that shows a zoom view")
    Q_PROPERTY(QMatrix4x4 matrix READ matrix WRITE setMatrix NOTIFY matrixChanged)
    Q_PROPERTY(double scale READ scale NOTIFY matrixChanged)
    Q_PROPERTY(double translateX READ translateX NOTIFY matrixChanged)
    Q_PROPERTY(double translateY READ translateY NOTIFY matrixChanged)
    Q_PROPERTY(QSizeF viewSize READ viewSize WRITE setViewSize NOTIFY viewSizeChanged)
public:
    explicit ZoomController(QObject *parent = nullptr, double minScale = 1.0, double maxScale = 4.0);

    QMatrix4x4 matrix() const { return matrix_; }
    // Notifies only when the matrix differs.
    void setMatrix(const QMatrix4x4 &matrix);
    double scale() const { return matrix_(0, 0); }
    double translateX() const { return matrix_(0, 3); }
    double translateY() const { return matrix_(1, 3); }
    double minScale() const { return min_; }
    double maxScale() const { return max_; }
    QSizeF viewSize() const { return view_; }
    void setViewSize(const QSizeF &size);

    // Scales by `factor` about `focus` (view coordinates), within the limits.
    Q_INVOKABLE void zoomBy(double factor, QPointF focus);
    Q_INVOKABLE void panBy(double dx, double dy);
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void matrixChanged();
    void viewSizeChanged();

private:
    void apply(double scale, double tx, double ty);

    QMatrix4x4 matrix_;
    QSizeF view_;
    double min_;
    double max_;
};

}  // namespace korvella
