#pragma once

// The signature pad: records the pointer's positions inside its bounds as
// the controller's points and draws the strokes with the controller's pen on
// a transparent background (no pressure). A press starts a stroke (a press
// without a move stays a tap point); a move outside the bounds records
// nothing but still counts as a move of the stroke. One finger draws at a
// time: the first one down (touch reaches the pad as the first point's
// synthesised mouse events).

#include "ui/signature/signature_controller.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class SignaturePad : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::SignatureController *controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit SignaturePad(QQuickItem *parent = nullptr);

    SignatureController *controller() const { return controller_; }
    void setController(SignatureController *controller);

    void paint(QPainter *painter) override;
    // The strokes of `controller` drawn with its pen.
    static void paintStrokes(QPainter &painter, const SignatureController &controller);

Q_SIGNALS:
    void controllerChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    bool inside(QPointF p) const { return p.x() >= 0 && p.y() >= 0 && p.x() <= width() && p.y() <= height(); }
    void releaseGrabs();

    QPointer<SignatureController> controller_;
    QMetaObject::Connection repaint_, penRepaint_;
};

}  // namespace korvella
