#pragma once

// One layer of the muscle map in its own repaint boundary: a painted item
// that draws one painter over its whole box. Setting a property builds the
// new painter and asks for a repaint only when shouldRepaint says it differs
// from the one it replaces, so an unchanged layer keeps its painting.

#include "ui/muscle_view_components/muscle_painter.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class MuscleLayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString painter READ painterName WRITE setPainterName NOTIFY painterChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY strokeColorChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
public:
    // The longest side of the texture a layer paints into; a larger item is
    // painted at this size and scaled, so a huge figure costs no huge texture.
    static constexpr int kMaxTextureSide = 2048;

    explicit MuscleLayer(QQuickItem *parent = nullptr);

    QString painterName() const { return name_; }
    void setPainterName(const QString &name);
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width);
    QColor strokeColor() const { return strokeColor_; }
    void setStrokeColor(const QColor &color);
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor &color);

    void paint(QPainter *painter) override;

    // How many repaints this layer asked for since it was made (for tests).
    int repaintRequests() const { return repaintRequests_; }
    const MusclePainter *currentPainter() const { return painter_.get(); }

Q_SIGNALS:
    void painterChanged();
    void strokeWidthChanged();
    void strokeColorChanged();
    void fillColorChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void rebuild(bool nameChanged);

    QString name_;
    double strokeWidth_ = 2.0;
    QColor strokeColor_ = Qt::black;
    QColor fillColor_ = Qt::gray;
    std::unique_ptr<MusclePainter> painter_;
    int repaintRequests_ = 0;
};

}  // namespace korvella
