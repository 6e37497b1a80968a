#include "ui/signature/signature_controller.h"

#include <utility>

namespace korvella {

SignatureController::SignatureController(QObject *parent) : QObject(parent) {}

SignatureController::SignatureController(Pen pen, QObject *parent) : QObject(parent), pen_(std::move(pen)) {}

void SignatureController::setPenColor(const QColor &color) {
    if (pen_.color == color) return;
    pen_.color = color;
    Q_EMIT penChanged();
}

void SignatureController::setPenWidth(double width) {
    if (pen_.width == width) return;
    pen_.width = width;
    Q_EMIT penChanged();
}

SignatureController::Callback SignatureController::setOnDrawStart(Callback callback) {
    return std::exchange(onStart_, std::move(callback));
}
SignatureController::Callback SignatureController::setOnDrawMove(Callback callback) {
    return std::exchange(onMove_, std::move(callback));
}
SignatureController::Callback SignatureController::setOnDrawEnd(Callback callback) {
    return std::exchange(onEnd_, std::move(callback));
}

void SignatureController::beginStroke(QPointF position) {
    if (drawing_) endStroke();
    const SignaturePoint point{position, SignaturePoint::Kind::tap};
    points_.push_back(point);
    strokes_.push_back({point});
    drawing_ = true;
    Q_EMIT drawingChanged();
    Q_EMIT pointsChanged();
    if (onStart_) onStart_();
}

void SignatureController::moveStroke(std::optional<QPointF> position) {
    if (!drawing_) return;
    if (position) {
        const SignaturePoint point{*position, SignaturePoint::Kind::move};
        points_.push_back(point);
        strokes_.back().push_back(point);
        Q_EMIT pointsChanged();
    }
    if (onMove_) onMove_();
}

void SignatureController::endStroke() {
    if (!drawing_) return;
    drawing_ = false;
    Q_EMIT drawingChanged();
    if (onEnd_) onEnd_();
}

void SignatureController::clear() {
    endStroke();
    if (points_.empty() && strokes_.empty()) return;
    points_.clear();
    strokes_.clear();
    Q_EMIT pointsChanged();
}

}  // namespace korvella
