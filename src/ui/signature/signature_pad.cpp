#include "ui/signature/signature_pad.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace korvella {

SignaturePad::SignaturePad(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    setFillColor(Qt::transparent);
}

void SignaturePad::setController(SignatureController *controller) {
    if (controller_ == controller) return;
    if (repaint_) disconnect(repaint_);
    if (penRepaint_) disconnect(penRepaint_);
    controller_ = controller;
    if (controller_) {
        repaint_ = connect(controller_, &SignatureController::pointsChanged, this, [this] { update(); });
        penRepaint_ = connect(controller_, &SignatureController::penChanged, this, [this] { update(); });
    }
    update();
    Q_EMIT controllerChanged();
}

void SignaturePad::paintStrokes(QPainter &painter, const SignatureController &controller) {
    const auto &pen = controller.pen();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen stroke(pen.color, pen.width, Qt::SolidLine, pen.cap, pen.join);
    painter.setPen(stroke);
    painter.setBrush(Qt::NoBrush);
    for (const auto &points : controller.strokes()) {
        if (points.empty()) continue;
        if (points.size() == 1) {
            // A tap: a dot of the pen's width.
            painter.setPen(Qt::NoPen);
            painter.setBrush(pen.color);
            painter.drawEllipse(points.front().position, pen.width / 2, pen.width / 2);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(stroke);
            continue;
        }
        QPainterPath path(points.front().position);
        for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].position);
        painter.drawPath(path);
    }
}

void SignaturePad::paint(QPainter *painter) {
    if (controller_) paintStrokes(*painter, *controller_);
}

void SignaturePad::mousePressEvent(QMouseEvent *event) {
    if (!controller_ || !inside(event->position())) {
        event->ignore();
        return;
    }
    event->accept();
    // A scrolling parent (the coach's feed) would otherwise take the drag
    // over once it passes the drag threshold, and end the stroke.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    controller_->beginStroke(event->position());
}

void SignaturePad::mouseMoveEvent(QMouseEvent *event) {
    if (!controller_) return;
    const QPointF p = event->position();
    controller_->moveStroke(inside(p) ? std::optional(p) : std::nullopt);
}

void SignaturePad::mouseReleaseEvent(QMouseEvent *) {
    releaseGrabs();
    if (controller_) controller_->endStroke();
}

void SignaturePad::mouseUngrabEvent() {
    releaseGrabs();
    if (controller_) controller_->endStroke();
}

void SignaturePad::releaseGrabs() {
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
}

}  // namespace korvella
